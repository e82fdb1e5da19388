/*
 * Places children in a Group through a HorizontalLayout or a BasicLayout, and checks when a change
 * makes the placing run again. The fixture shares one group, 400 by 100, and one layout between
 * its helpers and the tests. Setters take effect on the children at the next frame(), so a test
 * changes values, calls frame() and then reads positions. Traces show how often a pass ran, and a
 * one-block allocator lets a test rebuild a component at an address used before.
 */
#include "ui/UiFixture.h"

#include "ui/component/Group.h"
#include "ui/layout/HorizontalLayout.h"

#include <cstddef>

using namespace pexo;
using pexo::component::Group;
using pexo::layout::BasicLayout;
using pexo::layout::HorizontalLayout;

namespace {

class GroupTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the root the group is added to. The closing frame()
        // attaches the layout, so tests start from a settled group.
        UiFixture::SetUp();
        makeRoot();
        group = std::make_shared<Group>();
        group->setWidth(400);
        group->setHeight(100);
        layout = std::make_shared<HorizontalLayout>();
        group->setLayout(layout);
        root->addChild(group);
        frame();
    }

    // Adds the child without running a frame, so its x is not placed until the caller's next
    // frame().
    std::shared_ptr<core::UIComponent> child(double w, double h = 30)
    {
        auto c = std::make_shared<core::UIComponent>();
        c->setWidth(w);
        c->setHeight(h);
        group->addChild(c);
        return c;
    }

    QList<double> xs(const QList<std::shared_ptr<core::UIComponent>>& children)
    {
        QList<double> out;
        for (const auto& c : children)
            out << c->x();
        return out;
    }

    std::shared_ptr<Group> group;
    std::shared_ptr<HorizontalLayout> layout;
};

// Hands out one block of memory again and again, so that a component made after another one
// is gone lands at the address the first one had, as the heap often arranges by itself.
struct OneSlot {
    // Maximum alignment lets the object and its reference counts, which share one allocation,
    // start at the first byte.
    alignas(std::max_align_t) std::byte bytes[4096];
    bool inUse = false;
};

template <class T>
struct OneSlotAllocator {
    using value_type = T;
    OneSlot* slot;
    explicit OneSlotAllocator(OneSlot* s) : slot(s) {}
    // allocate_shared rebinds the allocator to a type of its own; the converted copy keeps the
    // same slot, so the inUse flag stays common to both.
    template <class U>
    OneSlotAllocator(const OneSlotAllocator<U>& other) : slot(other.slot) {}
    T* allocate(std::size_t n)
    {
        // A taken or too small slot fails the test but still yields usable heap memory, so the run
        // can go on.
        if (slot->inUse || n * sizeof(T) > sizeof(slot->bytes)) {
            ADD_FAILURE() << "the slot is still taken";
            return std::allocator<T>().allocate(n);
        }
        slot->inUse = true;
        return reinterpret_cast<T*>(slot->bytes);
    }
    void deallocate(T* p, std::size_t n)
    {
        // The address tells which source the memory came from; heap memory must go back to
        // std::allocator and leave the flag alone.
        if (reinterpret_cast<std::byte*>(p) == slot->bytes)
            slot->inUse = false;
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const OneSlotAllocator<U>& other) const { return slot == other.slot; }
};

} // namespace

TEST_F(GroupTest, TheRowIsPlacedByItsHorizontalAlignment)
{
    // Braced initialisers are evaluated left to right, so the children join the group in the order
    // 50, 60, 70.
    const QList<std::shared_ptr<core::UIComponent>> kids{child(50), child(60), child(70)};
    layout->setGap(10);
    layout->setPaddingLeft(5);
    layout->setPaddingRight(15);
    struct Row { QString align; QList<double> x; };
    // The row is 50 + 60 + 70 + 2 * 10 = 200 wide. Right gives 400 - 15 - 200 = 185; centre gives
    // (400 - 200) / 2 = 100, without regard to the paddings. Justify places the row as left does.
    for (const Row& row : {Row{"left", {5, 65, 135}}, Row{"center", {100, 160, 230}}, Row{"right", {185, 245, 315}},
                           Row{"justify", {5, 65, 135}}}) {
        SCOPED_TRACE(row.align.toStdString());
        layout->setHorizontalAlign(row.align);
        frame();
        EXPECT_EQ(xs(kids), row.x);
    }
}

TEST_F(GroupTest, TheChildrenArePlacedByTheVerticalAlignment)
{
    auto c = child(50, 30);
    struct Row { QString align; double top, bottom; double y; };
    // Middle is (100 - 30) / 2 = 35 and bottom is 100 - 10 - 30 = 60; justify starts at the top
    // padding like top.
    for (const Row& row : {Row{"middle", 0, 0, 35}, Row{"bottom", 0, 10, 60}, Row{"top", 4, 0, 4}, Row{"justify", 4, 0, 4}}) {
        SCOPED_TRACE(row.align.toStdString());
        layout->setVerticalAlign(row.align);
        layout->setPaddingTop(row.top);
        layout->setPaddingBottom(row.bottom);
        frame();
        EXPECT_EQ(c->y(), row.y);
    }
}

TEST_F(GroupTest, AChildLeftOutOfTheLayoutKeepsItsPlaceAndIsNotCounted)
{
    auto outside = std::make_shared<core::UIComponent>();
    outside->setIncludeInLayout(false);
    outside->setWidth(500);
    outside->setX(7);
    group->addChild(outside);
    auto a = child(50), b = child(60);
    layout->setGap(10);
    layout->setHorizontalAlign("center");
    frame();
    // Two counted children and one gap make 120, so the row starts at (400 - 120) / 2 = 140.
    // Neither the 500 wide child nor a gap for it enters the sum.
    EXPECT_EQ(a->x(), 140);
    EXPECT_EQ(b->x(), 200);
    EXPECT_EQ(outside->x(), 7);
    // Its resizes are not watched either.
    frame();
    outside->setWidth(20);
    frame();
    EXPECT_EQ(a->x(), 140);
}

TEST_F(GroupTest, ACentredRowStartsOnAWholePixelAndAWideRowRunsPastTheView)
{
    auto a = child(125);
    layout->setHorizontalAlign("center");
    frame();
    EXPECT_EQ(a->x(), 138); // 137.5 rounded up
    // The row now needs 125 + 400 = 525 of the 400 available; the child keeps its width and no
    // scroll rectangle clips it.
    auto b = child(400);
    layout->setHorizontalAlign("left");
    frame();
    EXPECT_EQ(b->x(), 125);
    EXPECT_EQ(b->width(), 400);
    EXPECT_FALSE(group->scrollRect().has_value());
}

TEST_F(GroupTest, AChildResizeOrAnAddedChildRunsTheLayoutAgain)
{
    auto a = child(50), b = child(60);
    frame();
    // No gap or padding is set, so b starts where a ends: at 50 now, at 80 after the resize.
    EXPECT_EQ(b->x(), 50);
    a->setWidth(80);
    frame(2);
    EXPECT_EQ(b->x(), 80);
    group->removeChild(a.get());
    frame();
    EXPECT_EQ(b->x(), 0);
    a->setWidth(10); // no longer watched
    frame(2);
    EXPECT_EQ(b->x(), 0);
}

TEST_F(GroupTest, AChildAtTheAddressOfOneEmptiedOutIsWatchedAgain)
{
    static OneSlot slot; // outlives every weak reference to what it holds
    // Object and reference counts share the slot, so it becomes free when the last strong and the
    // last weak reference are gone.
    auto first = std::allocate_shared<core::UIComponent>(OneSlotAllocator<core::UIComponent>(&slot));
    first->setWidth(50);
    group->addChild(first);
    frame();
    group->removeAllChild();
    first.reset();
    frame();

    // Had anything still held the first component's memory, this allocation would report the slot
    // as taken and the two addresses would differ.
    auto second = std::allocate_shared<core::UIComponent>(OneSlotAllocator<core::UIComponent>(&slot));
    second->setWidth(50);
    group->addChild(second);
    auto after = child(60);
    frame();
    EXPECT_EQ(after->x(), 50);
    second->setWidth(80);
    frame(2);
    EXPECT_EQ(after->x(), 80);
    group->removeAllChild();
}

TEST_F(GroupTest, PaddingSetsAllFourSidesOnly)
{
    layout->setPadding(8);
    EXPECT_EQ(layout->paddingLeft(), 8);
    EXPECT_EQ(layout->paddingTop(), 8);
    EXPECT_EQ(layout->paddingRight(), 8);
    EXPECT_EQ(layout->paddingBottom(), 8);
    layout->setPaddingLeft(2);
    // Changing one side leaves padding() at the value last given to setPadding.
    EXPECT_EQ(layout->padding(), 8);
}

TEST_F(GroupTest, PositionChangesScheduleOneLayoutUpdatePerDrain)
{
    DoroZO::useCore = true;
    // Drops the traces of the setup passes, so the count below covers just the two position
    // changes.
    traces.clear();
    group->setVerticalScrollPosition(150);
    group->setVerticalScrollPosition(170);
    frame();
    EXPECT_EQ(traces.filter("validateLayout()").size(), 1);
    // A display pass returns the group to the start, and it cannot scroll.
    group->invalidateDisplayList();
    frame();
    // With the group 100 high, the position and its maximum both read 100, so the start is 100 and
    // not 0.
    EXPECT_EQ(group->verticalScrollPosition(), 100);
    EXPECT_EQ(group->maxVerticalScrollPosition(), 100);
}

TEST_F(GroupTest, ANewLayoutDetachesTheOldAtOnceAndAttachesAtTheNextPass)
{
    auto next = std::make_shared<HorizontalLayout>();
    EXPECT_EQ(layout->layoutView(), group.get());
    group->setLayout(next);
    EXPECT_EQ(layout->layoutView(), nullptr);
    EXPECT_EQ(next->layoutView(), nullptr);
    auto a = child(50);
    a->setX(33);
    next->setPaddingLeft(9);
    frame();
    EXPECT_EQ(next->layoutView(), group.get());
    EXPECT_EQ(a->x(), 9);
    // The old one no longer touches the group.
    layout->setPaddingLeft(1);
    // Run by hand, the detached layout would move the child to 1 if it still reached the group.
    layout->updateLayout();
    EXPECT_EQ(a->x(), 9);
}

TEST_F(GroupTest, TheDefaultLayoutLeavesChildrenWhereTheyAre)
{
    group->setLayout(std::make_shared<BasicLayout>());
    auto a = child(50);
    a->setX(42);
    frame();
    EXPECT_EQ(a->x(), 42);
    EXPECT_FALSE(group->verticalScrollEnabled());
    EXPECT_FALSE(group->horizontalScrollEnabled());
    // The child spans 42 to 92, yet it adds nothing to the group's measured width under this
    // layout.
    EXPECT_EQ(group->measuredWidth(), 0);
}
