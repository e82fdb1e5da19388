// A container may add children inside its own constructor, before any shared_ptr owns it:
// the parent link does not need shared_from_this.
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {
class Framed : public Sprite {
public:
    Framed()
    {
        inner = std::make_shared<Sprite>();
        addChild(inner);
        inner->setX(5);
    }
    std::shared_ptr<Sprite> inner;
};
} // namespace

TEST(ChildrenInConstructor, ParentLinkStandsOnceTheContainerIsOwned)
{
    auto framed = std::make_shared<Framed>();
    EXPECT_EQ(framed->inner->parent(), framed.get());
    EXPECT_EQ(framed->inner->parentRef(), framed);
    EXPECT_EQ(framed->inner->root(), framed.get());

    auto stage = std::make_shared<Stage>(100, 100);
    stage->addChild(framed);
    EXPECT_EQ(framed->inner->stage(), stage.get());
    EXPECT_EQ(framed->inner->localToGlobal(QPointF(1, 1)), QPointF(6, 1));

    // Moving the child to another parent takes it out of the first.
    auto other = std::make_shared<Sprite>();
    other->addChild(framed->inner);
    EXPECT_EQ(framed->numChildren(), 0);
    EXPECT_EQ(framed->inner->parent(), other.get());

    // The link does not keep its parent alive.
    auto child = framed->inner;
    framed->addChild(child);
    stage->removeChild(framed.get());
    framed.reset();
    EXPECT_EQ(child->parent(), nullptr);
}
