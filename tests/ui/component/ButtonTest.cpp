/*
 * Checks buttons, toggles and the numeric stepper through what a user would see and do: sizes
 * after layout, pixels of the rendered stage, and clicks at stage coordinates. The add() helper
 * puts a control on the root and steps frames until it is laid out. After that, changes() can
 * attach a counter, so that set-up is not counted, and count() reads it. Click positions rely on
 * the control sitting at 0, 0 unless a test moves it.
 */
#include "ui/UiFixture.h"

#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/component/NumericStepper.h"
#include "ui/component/TextInput.h"
#include "ui/component/ToggleButton.h"
#include "ui/component/ToggleSwitch.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

using namespace pexo;
using namespace pexo::component;
using pexo::event::UIEvent;
using pexo::test::rgbAt;
using platform::events::Event;

namespace {

class ButtonTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
    }

    // Puts the control on the root and runs three frames, so sizes and positions can be read
    // straight away. Anything set afterwards needs a frame of its own before layout or pixels show
    // it.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> c)
    {
        root->addChild(c);
        frame(3);
        return c;
    }

    // Attaches a counter for CHANGE events and returns its number for count(). The listener shares
    // ownership of the counter, so the counter stays valid when the vector grows and for as long
    // as the control keeps the listener.
    int changes(const std::shared_ptr<core::UIComponent>& c)
    {
        auto n = std::make_shared<int>(0);
        c->addEventListener(UIEvent::CHANGE, [n](Event&) { ++*n; });
        counters.push_back(n);
        return int(counters.size()) - 1;
    }
    // The id must come from changes(), as the index is not checked.
    int count(int id) const { return *counters[id]; }

    std::vector<std::shared_ptr<int>> counters;
};

} // namespace

TEST_F(ButtonTest, AButtonMeasuresAtLeast100By30AndItsCaptionPlusTen)
{
    auto empty = add(std::make_shared<Button>());
    EXPECT_EQ(empty->width(), 100);
    EXPECT_EQ(empty->height(), 30);

    const QString longText = QStringLiteral("A rather long caption for one button");
    // A bare label with the same text supplies the expected width, so the test holds no number
    // that depends on the installed font.
    auto alone = add(std::make_shared<Label>());
    alone->setText(longText);
    frame(2);
    auto wide = std::make_shared<Button>();
    wide->setLabel(longText);
    add(wide);
    // With a shorter text the minimum of 100 would decide the width and hide the padding of 10.
    ASSERT_GT(alone->width(), 100);
    EXPECT_EQ(wide->width(), alone->width() + 10);
    EXPECT_EQ(wide->height(), 30);
    // The caption covers the whole button.
    EXPECT_EQ(wide->caption()->width(), wide->width());
    EXPECT_EQ(wide->caption()->height(), wide->height());
}

TEST_F(ButtonTest, PressingFillsInTheSelectedColourUntilReleasedOrLeft)
{
    // The pressed fill takes the theme's selected colour, so red stands for pressed and green for
    // normal below.
    DoroZO::themeBackgroundColorSelected = 0xFF0000;
    auto b = std::make_shared<Button>();
    b->setBackgroundColor(0x00FF00);
    b->setX(100);
    b->setY(100);
    b->setWidth(200);
    b->setHeight(60);
    add(b);
    // The button starts at 100, 100, so this point is 10 pixels inside its corner.
    EXPECT_EQ(rgbAt(render(), 110, 110), 0x00FF00u);

    driver->press(110, 110);
    frame();
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(rgbAt(render(), 110, 110), 0xFF0000u);

    driver->move(500, 500); // off the button: the normal look
    frame();
    EXPECT_EQ(rgbAt(render(), 110, 110), 0x00FF00u);
    driver->move(120, 120); // back on while still held: stays normal
    frame();
    EXPECT_EQ(rgbAt(render(), 110, 110), 0x00FF00u);
    driver->release(120, 120);

    // Press and release fall between two frames, so the one frame after them must already show the
    // normal look.
    driver->press(110, 110);
    driver->release(110, 110);
    frame();
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(rgbAt(render(), 110, 110), 0x00FF00u);

    // Without a skin of its own the pressed fill is still drawn.
    b->setAutoDrawSkin(false);
    frame();
    // Point 600, 600 is bare stage. The same colour at both points means the button draws nothing.
    EXPECT_EQ(rgbAt(render(), 110, 110), rgbAt(render(), 600, 600));
    // With nothing drawn a press finds no target on the button; send it the press itself.
    b->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::MOUSE_DOWN));
    frame();
    EXPECT_EQ(rgbAt(render(), 110, 110), 0xFF0000u);
}

TEST_F(ButtonTest, AnHtmlCaptionWinsOverTheLabelWhileSet)
{
    auto b = std::make_shared<Button>();
    b->setLabel(QStringLiteral("plain"));
    b->setHtmlText(QStringLiteral("<b>html</b>"));
    add(b);
    EXPECT_EQ(b->caption()->htmlText(), QStringLiteral("<b>html</b>"));
    // An empty optional takes the html caption away, and the label set earlier shows again.
    b->setHtmlText(std::nullopt);
    frame(2);
    EXPECT_EQ(b->caption()->text(), QStringLiteral("plain"));
}

TEST_F(ButtonTest, AToggleFlipsOnEachClickAndReportsOnlyClicks)
{
    auto t = std::make_shared<ToggleButton>();
    add(t);
    const int changed = changes(t);
    EXPECT_FALSE(t->selected());
    // The middle of the 100 x 30 button at 0, 0.
    driver->click(50, 15);
    EXPECT_TRUE(t->selected());
    EXPECT_EQ(count(changed), 1);
    driver->click(50, 15);
    EXPECT_FALSE(t->selected());
    EXPECT_EQ(count(changed), 2);
    // Setting the state from code changes it without an event, so the count stays at 2.
    t->setSelected(true);
    EXPECT_EQ(count(changed), 2);

    // Drawn in its selected colour, with no pressed fill.
    t->setBackgroundColorSelected(0x0000FF);
    frame();
    EXPECT_EQ(rgbAt(render(), 10, 10), 0x0000FFu);
}

TEST_F(ButtonTest, AToggleSwitchMeasures100By30WhateverItsCaption)
{
    auto s = std::make_shared<ToggleSwitch>();
    s->setLabel(QStringLiteral("A caption far wider than one hundred pixels, surely"));
    add(s);
    EXPECT_EQ(s->width(), 100);
    EXPECT_EQ(s->height(), 30);
}

TEST_F(ButtonTest, ANewStepperShowsZeroAndLaysOutItsThreeParts)
{
    auto s = add(std::make_shared<NumericStepper>());
    EXPECT_EQ(s->entry()->text(), QStringLiteral("0"));
    EXPECT_EQ(s->width(), 120);
    EXPECT_EQ(s->height(), 40);
    s->setWidth(200);
    frame(2);
    // The outer buttons keep their width of 40 and the entry takes the rest: 200 - 40 - 40 = 120,
    // which puts the increment at 160. At the usual 120, the three parts are 40 wide each.
    EXPECT_EQ(s->decrement()->x(), 0);
    EXPECT_EQ(s->decrement()->width(), 40);
    EXPECT_EQ(s->entry()->x(), 40);
    EXPECT_EQ(s->entry()->width(), 120);
    EXPECT_EQ(s->increment()->x(), 160);
    EXPECT_EQ(s->increment()->height(), 40);
}

TEST_F(ButtonTest, StepperValueTable)
{
    // `stored` is the bare result of the step and `shown` the same kept within the bounds. They
    // differ where a step leaves the range, as in 100 + 1 = 101, shown as 100.
    struct Row {
        const char* name;
        double start, minimum, maximum, step;
        bool plus;
        double stored, shown;
    };
    // A start outside the range is brought to its bound before the step: 101 becomes 100, and
    // minus 1 gives 99. In doubles 0.2 + 0.1 is 0.30000000000000004, which EXPECT_DOUBLE_EQ
    // accepts as 0.3, so the entry's text is compared as well.
    const Row rows[] = {
        {"plus at the maximum", 100, 0, 100, 1, true, 101, 100},
        {"minus from above the maximum", 101, 0, 100, 1, false, 99, 99},
        {"half step up", 1, 0, 100, 0.5, true, 1.5, 1.5},
        {"half step down", 1, 0, 100, 0.5, false, 0.5, 0.5},
        {"tenth step without drift", 0.2, 0, 100, 0.1, true, 0.3, 0.3},
        {"quarter step", 0.5, 0, 100, 0.25, true, 0.75, 0.75},
        {"zero step", 3, 0, 100, 0, true, 3, 3},
        {"minus at the minimum", 0, 0, 100, 1, false, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto s = std::make_shared<NumericStepper>();
        s->setMinimum(row.minimum);
        s->setMaximum(row.maximum);
        s->setStepSize(row.step);
        s->setValue(row.start);
        add(s);
        const int changed = changes(s);
        // At a width of 120 the decrement covers x 0 to 40 and the increment 80 to 120.
        const double x = row.plus ? 100 : 20;
        driver->click(x, 20);
        frame(2);
        // A click reports one change even when the value stays put, as with the zero step or plus
        // at the maximum.
        EXPECT_EQ(count(changed), 1);
        EXPECT_DOUBLE_EQ(s->value(), row.shown);
        EXPECT_EQ(s->entry()->text(), NumericStepper::valueText(row.shown));
        // The next row's stepper takes the same place at 0, 0 and has to be the one that gets the
        // click.
        root->removeChild(s.get());
        if (row.stored != row.shown) {
            // What was stored lies outside the range; the next step starts from the bound.
            s->setValue(row.stored);
            EXPECT_DOUBLE_EQ(s->value(), row.shown);
        }
    }
}

TEST_F(ButtonTest, StepperBoundsAndRanges)
{
    auto s = add(std::make_shared<NumericStepper>());
    s->setValue(150);
    frame();
    EXPECT_EQ(s->value(), 100);
    EXPECT_EQ(s->entry()->text(), QStringLiteral("100"));

    // Both bounds are set before a frame runs and they cross, 5 below 10. The maximum gives way
    // and becomes 10.
    s->setMaximum(5);
    s->setMinimum(10);
    frame();
    EXPECT_EQ(s->maximum(), 10);

    auto t = add(std::make_shared<NumericStepper>());
    // Here only the minimum moves, past the usual maximum of 100, and this time the minimum gives
    // way.
    t->setMinimum(200);
    frame();
    EXPECT_EQ(t->minimum(), 100);
    EXPECT_EQ(t->maximum(), 100);
}

TEST_F(ButtonTest, LeavingTheEntryTakesTheWholeNumberAndShowsWhatIsHeld)
{
    auto s = std::make_shared<NumericStepper>();
    // Moved to x 200, the entry covers 240 to 280, which is where the clicks at 260 land.
    s->setX(200);
    add(s);
    const int changed = changes(s);
    struct Row { const char* typed; double value; const char* shown; };
    // Fractions are cut off, not rounded, so 7.9 gives 7. Text that is no number gives 0, and a
    // number too large for the range ends at the maximum of 100.
    const Row rows[] = {
        {"7.9", 7, "7"},
        {"7.2", 7, "7"}, // converts to the value already held: still rewritten, still reported
        {"", 0, "0"},
        {"1.2.3", 0, "0"},
        {"99999999999999999999999", 100, "100"},
        {"1", 1, "1"},
    };
    int expected = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        driver->click(260, 20); // into the entry
        // Without focus in the entry, clearing it below would cause no focus loss, and the text
        // would never be taken over.
        ASSERT_NE(stage().focus(), nullptr);
        s->entry()->setText(QString::fromLatin1(row.typed));
        frame();
        // Losing the focus is what converts the text; setting it alone is not enough.
        stage().setFocus(nullptr);
        frame(2);
        // Each row must add exactly one event, also where the value does not change, as from "" to
        // "1.2.3", both 0.
        EXPECT_EQ(count(changed), ++expected);
        EXPECT_EQ(s->value(), row.value);
        EXPECT_EQ(s->entry()->text(), QString::fromLatin1(row.shown));
    }
}

TEST_F(ButtonTest, StepperConversionsNeverOverflow)
{
    // 1e400 is beyond the largest double, about 1.8e308, and counts as no number, as does "nan".
    // Values are cut towards zero, so -3.7 gives -3 and not -4.
    EXPECT_EQ(NumericStepper::wholeNumber(QStringLiteral("1e400")), 0);
    EXPECT_EQ(NumericStepper::wholeNumber(QStringLiteral("nan")), 0);
    EXPECT_EQ(NumericStepper::wholeNumber(QStringLiteral("-3.7")), -3);
    EXPECT_EQ(NumericStepper::valueText(1), QStringLiteral("1"));
    EXPECT_EQ(NumericStepper::valueText(0.5), QStringLiteral("0.5"));
    auto s = add(std::make_shared<NumericStepper>());
    // A step of seven decimals must still count in full: 1 + 0.0000001.
    s->setStepSize(1e-7);
    s->setValue(1);
    // The value is read without a frame in between, so the click itself has to update it.
    driver->click(100, 20);
    EXPECT_DOUBLE_EQ(s->value(), 1.0000001);
}
