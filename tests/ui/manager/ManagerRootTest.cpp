/*
 * Checks how the pop-up and animation managers come by their application root. Constructing an
 * Application offers it to both managers, which keep the first one until it is destroyed or the
 * globals are reset. The first case destroys the root in the middle of an animation with a pop-up
 * open, then brings in a new root; the second resets while the old root still lives.
 */
#include "ui/UiFixture.h"

#include "ui/animation/Animation.h"
#include "ui/core/SkinComponent.h"
#include "ui/manager/AnimationManager.h"
#include "ui/manager/PopUpManager.h"

using namespace pexo;
using pexo::animation::Animation;
using pexo::core::Application;
using pexo::core::SkinComponent;
using pexo::manager::AnimationManager;
using pexo::manager::PopUpManager;

namespace {

class ManagerRootTest : public test::UiFixture {};

TEST_F(ManagerRootTest, ManagersKeepTheFirstRootAndForgetItWhenItIsGone)
{
    auto first = makeRoot();
    // Made while the first root is alive, so neither manager takes it. It stays alive to the end
    // of the case, which lets the later checks show that it is not picked up once the first is
    // gone.
    auto second = std::make_shared<Application>();
    EXPECT_EQ(PopUpManager::application(), first.get());
    EXPECT_EQ(AnimationManager::application(), first.get());

    auto box = std::make_shared<SkinComponent>();
    first->addChild(box);
    auto popUp = std::make_shared<SkinComponent>();
    PopUpManager::addPopUp(popUp);
    ASSERT_TRUE(popUp->isPopUp());
    auto moving = std::make_shared<Animation>(box, 1000);
    moving->add(QStringLiteral("x"), 500);
    moving->start();
    clock.advance(100);
    frame();
    ASSERT_TRUE(AnimationManager::playing());

    // The first root leaves the stage and dies while an animation runs and a pop-up is up.
    stage().removeChild(first.get());
    // The fixture and the local variable share ownership, so both must let go before the
    // application dies.
    root.reset();
    first.reset();
    EXPECT_EQ(PopUpManager::application(), nullptr);
    EXPECT_EQ(AnimationManager::application(), nullptr);
    clock.advance(100);
    frame(3);
    // Without a root, adding still hands back its argument but leaves it unmarked as a pop-up. The
    // same object is added again below, once a root exists.
    auto late = std::make_shared<SkinComponent>();
    EXPECT_EQ(PopUpManager::addPopUp(late), late);
    EXPECT_FALSE(late->isPopUp());
    PopUpManager::removePopUp(popUp);
    PopUpManager::removeAllPopUp();
    moving->stop();
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(" | ").toStdString();

    // The next root made takes over; the one ignored earlier is not offered again.
    auto third = makeRoot();
    EXPECT_EQ(PopUpManager::application(), third.get());
    EXPECT_EQ(AnimationManager::application(), third.get());
    EXPECT_EQ(PopUpManager::addPopUp(late), late);
    EXPECT_TRUE(late->isPopUp());
}

TEST_F(ManagerRootTest, ResetLetsTheNextCaseStartWithANewRoot)
{
    auto first = makeRoot();
    resetGlobals(); // what the fixture does between cases
    EXPECT_EQ(PopUpManager::application(), nullptr);
    EXPECT_EQ(AnimationManager::application(), nullptr);
    EXPECT_FALSE(AnimationManager::playing());
    auto next = std::make_shared<Application>();
    EXPECT_EQ(PopUpManager::application(), next.get()) << "taken although the first still lives";
    EXPECT_EQ(AnimationManager::application(), next.get());
}

} // namespace
