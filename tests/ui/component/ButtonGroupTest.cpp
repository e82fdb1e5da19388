// The button bar: one row of buttons sharing the width, single selection with deselection on
// a second tap, and buttons that take a tap also without data.
#include "ui/UiFixture.h"

#include "ui/component/ButtonGroup.h"
#include "ui/component/ButtonGroupButton.h"
#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"

using namespace pexo;
using pexo::component::ButtonGroup;
using pexo::component::ButtonGroupButton;
using pexo::test::rgbAt;
using platform::core::Value;

namespace {

// Gives each test an empty bar of 400 x 40 at y 100 on the stage, with a listener counting its
// CHANGE events. The tests set the data and step a frame before they look at the buttons.
class ButtonGroupTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
        bar = std::make_shared<ButtonGroup>();
        bar->setY(100);
        bar->setWidth(400);
        bar->setHeight(40);
        bar->addEventListener(event::UIEvent::CHANGE, [this](platform::events::Event&) { ++changes; });
        root->addChild(bar);
    }
    // Finds a button by the data index it shows and not by its place among the children, so the
    // tests do not depend on child order. Null when no button has that index.
    ButtonGroupButton* button(int index) const
    {
        for (int i = 0; i < bar->numChildren(); ++i)
            if (auto* b = dynamic_cast<ButtonGroupButton*>(bar->getChildAt(i).get()); b && b->index() == index)
                return b;
        return nullptr;
    }

    std::shared_ptr<ButtonGroup> bar;
    int changes = 0;
};

} // namespace

TEST_F(ButtonGroupTest, FourButtonsShareTheWidthAtTheFullHeight)
{
    // These two are never put on the stage, so the checks see plain defaults. An index of -1 means
    // no data item yet.
    ButtonGroup fresh;
    EXPECT_FALSE(fresh.horizontalScrollEnabled());
    EXPECT_FALSE(fresh.verticalScrollEnabled());
    EXPECT_EQ(fresh.itemRendererRowCount(), 1);
    ButtonGroupButton plain;
    EXPECT_EQ(plain.index(), -1);
    EXPECT_FALSE(plain.labelField());
    EXPECT_EQ(plain.backgroundColorSelected(), 0xFFFFFFu);

    // The items are mixed on purpose: objects show their "label" entry, a string shows itself and
    // a number its text.
    bar->setDataProvider(std::make_shared<QList<Value>>(QList<Value>{
        Value::object({{"label", "堂食"}}), Value::object({{"label", "外卖"}}), "take", 7}));
    frame();
    ASSERT_EQ(bar->numChildren(), 4);
    for (int i = 0; i < 4; ++i) {
        ButtonGroupButton* b = button(i);
        ASSERT_TRUE(b) << i;
        // Four buttons share 400, so each is 100 wide and they start at 0, 100, 200 and 300.
        EXPECT_EQ(b->x(), 100 * i);
        EXPECT_EQ(b->y(), 0);
        EXPECT_EQ(b->width(), 100);
        EXPECT_EQ(b->height(), 40);
    }
    EXPECT_EQ(button(0)->caption()->text(), QString::fromUtf8("堂食"));
    EXPECT_EQ(button(2)->caption()->text(), "take");
    EXPECT_EQ(button(3)->caption()->text(), "7");
    // The bar never scrolls.
    EXPECT_EQ(bar->maxHorizontalScrollPosition(), 400);
    // With no data and no size set, the bar falls back to 100 x 30.
    auto free = std::make_shared<ButtonGroup>();
    root->addChild(free);
    frame();
    EXPECT_EQ(free->width(), 100);
    EXPECT_EQ(free->height(), 30);
}

TEST_F(ButtonGroupTest, TapsSelectOneButtonAndASecondTapDeselectsIt)
{
    DoroZO::themeBackgroundColorSelected = 0x3366CC;
    // The second item is null, yet it still gets a button that can be selected, with an empty
    // caption.
    bar->setDataProvider(std::make_shared<QList<Value>>(QList<Value>{"a", Value::null(), "c", "d"}));
    frame();
    // The buttons are 100 wide and the bar covers y 100 to 140, so x 150 hits index 1; 250 below
    // hits index 2.
    driver->click(150, 120);  // the button without data takes the tap
    frame();
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(button(1)->caption()->text(), "");
    driver->click(250, 120);
    frame();
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_FALSE(button(1)->selected());
    EXPECT_TRUE(button(2)->selected());
    const QImage img = render();
    // Sampled near the bar's bottom edge, after the click was released.
    EXPECT_EQ(rgbAt(img, 250, 135), 0x3366CCu) << "the selected fill, not the pressed look";
    EXPECT_EQ(rgbAt(img, 350, 135), 0xFFFBF0u);
    // A tap on the selected button clears the selection to -1. That counts as a change too: two
    // selections and one deselection make 3.
    driver->click(250, 120);
    frame();
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_FALSE(button(2)->selected());
    EXPECT_EQ(changes, 3);
}
