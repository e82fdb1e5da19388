// The quantity steppers: the value table (steps in exact decimals, range limits, typed
// texts), the change events, presses kept from the containers, and the auto-hidden look.
#include "widgets/component/WidgetShots.h"

#include "component/IconButton.h"
#include "component/NumericStepperForCus.h"
#include "component/NumericStepperForCusWithBigIcon.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/TextInput.h"
#include "ui/event/UIEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"

#include <cmath>
#include <limits>

using namespace orvalen::component;
using orvalen::theme::AssetsBitmapData;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::events::TouchEvent;
using screentest::averageColour;
using screentest::isPlain;
using widgettest::near;
using widgettest::pictureMiddleColour;

namespace {

// Drives the quantity steppers by taps on their buttons, typed text and setters, then compares the
// value, the shown text, the number of change events and the drawn pixels. The fixture's stepper()
// puts a new stepper on the root and ties its CHANGE event to the shared changes counter, which
// therefore adds up over the steppers of one test. Values are compared exactly, with no tolerance,
// so decimal steps have to be free of binary rounding. Layout, visibility and pictures are read
// after frames have run, and a direct render is preceded by a redraw.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class NumericStepperForCusTest : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        makeRoot();
    }

    template <class S = NumericStepperForCus>
    std::shared_ptr<S> stepper(double x = 100, double y = 100)
    {
        auto s = place(std::make_shared<S>(), x, y);
        s->addEventListener(pexo::event::UIEvent::CHANGE, [this](Event&) { ++changes; });
        // Gives the new stepper time to lay itself out before a test measures it or taps its
        // buttons.
        advanceFrames(3);
        return s;
    }

    // Types `text` over the whole entry and leaves it, as a user would.
    void typeOver(NumericStepperForCus& s, const QString& text)
    {
        // The base class is named because this method hides the base method of the same name; an
        // unqualified call would find only this one, which takes other arguments.
        screentest::ScreenFixture::typeOver(*s.entry(), text, QPointF(900, 700));  // elsewhere: the entry loses the focus
    }

    // Fed only by steppers made through stepper(); one created directly, as in the container test,
    // leaves it alone.
    int changes = 0;
};

} // namespace

TEST_F(NumericStepperForCusTest, ValueTable)
{
    enum Action { Plus, Minus, Type, Set };
    struct Row {
        const char* what;
        double minimum, maximum, step, start;
        Action action;
        QString typed;  // Type; Set uses `setTo`
        double setTo;
        double value;
        // Null means that the exact digits are not compared, only that neither "nan" nor "inf"
        // appears.
        const char* shown;
        // A press or a typed text counts as one change even when the value stays put; setting in
        // code counts as none.
        int changes;
    };
    // The step rows use decimals that doubles cannot add exactly: 0.2 + 0.1 gives
    // 0.30000000000000004, yet 0.3 is expected. Limits apply after the step: 999.5 + 1 is 1000.5
    // and reads 999.99. In the rounding row the double nearest to 2.675 lies slightly below it, so
    // rounding the binary value would show 2.67, while rounding its decimal form gives 2.68.
    const Row rows[] = {
        {"plus from 0", 0, 100, 1, 0, Plus, {}, 0, 1, "1.00", 1},
        {"minus at the minimum keeps it, still a change", 0, 100, 1, 0, Minus, {}, 0, 0, "0.00", 1},
        {"plus at the maximum keeps it, still a change", 0, 100, 1, 100, Plus, {}, 0, 100, "100.00", 1},
        {"1.2 + 0.5 is exactly 1.7", 0, 100, 0.5, 1.2, Plus, {}, 0, 1.7, "1.70", 1},
        {"0.2 + 0.1 is exactly 0.3", 0, 100, 0.1, 0.2, Plus, {}, 0, 0.3, "0.30", 1},
        {"1.15 + 0.01 is exactly 1.16", 0, 100, 0.01, 1.15, Plus, {}, 0, 1.16, "1.16", 1},
        {"0.3 - 0.1 is exactly 0.2", 0, 100, 0.1, 0.3, Minus, {}, 0, 0.2, "0.20", 1},
        {"4.35 - 0.05 is exactly 4.3", 0, 100, 0.05, 4.35, Minus, {}, 0, 4.3, "4.30", 1},
        {"a step of 0 leaves the value", 0, 100, 0, 3, Plus, {}, 0, 3, "3.00", 1},
        {"a step that is no number leaves the value", 0, 100, kNaN, 3, Plus, {}, 0, 3, "3.00", 1},
        {"a step past the cart's maximum stops there", 0, 999.99, 1, 999.5, Plus, {}, 0, 999.99, "999.99", 1},
        {"typed 2.5", 0, 100, 1, 0, Type, QStringLiteral("2.5"), 0, 2.5, "2.50", 1},
        {"typed nothing is 0", 0, 100, 1, 3, Type, QStringLiteral(""), 0, 0, "0.00", 1},
        {"typed past the maximum", 0, 100, 1, 0, Type, QStringLiteral("150"), 0, 100, "100.00", 1},
        {"typed beyond any number", 0, 9999, 1, 0, Type, QStringLiteral("99999999999999999999999999"), 0, 9999, "9999.00", 1},
        {"typed two points reads as the minimum", 1, 100, 1, 5, Type, QStringLiteral("1.2.3"), 0, 1, "1.00", 1},
        {"typed a point alone reads as the minimum", 0, 100, 1, 5, Type, QStringLiteral("."), 0, 0, "0.00", 1},
        {"set in code: no change event", 0, 100, 1, 0, Set, {}, 42.5, 42.5, "42.50", 0},
        {"set below the minimum reads as it", 2, 100, 1, 0, Set, {}, -5, 2, "2.00", 0},
        {"set to no number reads as the minimum", 0, 100, 1, 4, Set, {}, kNaN, 0, "0.00", 0},
        {"set to infinity reads as the maximum", 0, 100, 1, 4, Set, {}, HUGE_VAL, 100, "100.00", 0},
        {"two decimals round half up", 0, 100, 1, 0, Set, {}, 2.675, 2.675, "2.68", 0},
        {"an absurd maximum shows digits, never NaN", 0, 1e300, 1, 0, Set, {}, 1e300, 1e300, nullptr, 0},
    };
    for (const Row& row : rows) {
        auto s = stepper();
        // The limits go in before the start value, so that a start such as 999.5 meets the row's
        // own maximum and not the default of 100.
        s->setMinimum(row.minimum);
        s->setMaximum(row.maximum);
        s->setStepSize(row.step);
        s->setValue(row.start);
        advanceFrames(2);
        // Drops whatever the preparation counted, so the counter covers just the row's single
        // action.
        changes = 0;
        switch (row.action) {
        case Plus: tap(*s->incrementIconButton()); break;
        case Minus: tap(*s->decrementIconButton()); break;
        case Type: typeOver(*s, row.typed); break;
        case Set: s->setValue(row.setTo); break;
        }
        advanceFrames(2);
        EXPECT_EQ(s->value(), row.value) << row.what;
        const QString shown = s->entry()->text();
        if (row.shown)
            EXPECT_EQ(shown, QString::fromUtf8(row.shown)) << row.what;
        // Runs for the row with a null text too: at 1e300 the text may be long, but it must not
        // turn into a word.
        EXPECT_FALSE(shown.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << row.what;
        EXPECT_FALSE(shown.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << row.what;
        EXPECT_EQ(changes, row.changes) << row.what;
        // The next row puts its stepper at the same 100, 100, so this one has to leave the root
        // first.
        root->removeChild(s.get());
    }
}

TEST_F(NumericStepperForCusTest, DecimalStepsNeverDriftOverManyPresses)
{
    auto s = stepper();
    // Ten additions of 0.1 in doubles already give 0.9999999999999999, so landing on exactly 3
    // after 30 presses needs decimal arithmetic.
    s->setStepSize(0.1);
    advanceFrames(1);
    for (int i = 0; i < 30; ++i)
        tap(*s->incrementIconButton());
    EXPECT_EQ(s->value(), 3.0);
    EXPECT_EQ(s->decimalValue(), platform::core::Decimal(3));
    EXPECT_EQ(s->entry()->text(), QStringLiteral("3.00"));
    for (int i = 0; i < 7; ++i)
        tap(*s->decrementIconButton());
    EXPECT_EQ(s->value(), 2.3);
    // The text form shows that the stored decimal is 2.3 itself (3 less seven steps of 0.1), with
    // no tail of stray digits that a double comparison might hide.
    EXPECT_EQ(s->decimalValue().toString(), QStringLiteral("2.3"));
    // 30 presses up and 7 down.
    EXPECT_EQ(changes, 37);

    struct Row {
        double current, step;
        bool up;
        double next;
    };
    // nextValue knows no limits, so -0.3 + 0.1 may stay negative. Near 1e20 neighbouring doubles
    // are 16384 apart, so 1e20 + 1 equals 1e20 and that row in fact expects the value unchanged.
    const Row rows[] = {
        {1.2, 0.5, true, 1.7},     {0.1, 0.2, true, 0.3},     {1.15, 0.01, true, 1.16}, {2.3, 0.1, false, 2.2},
        {10, 0.25, false, 9.75},   {0.7, 0.1, true, 0.8},     {5, 2, true, 7},          {0, 0, true, 0},
        {1e20, 1, true, 1e20 + 1}, {1e-7, 1e-7, true, 2e-7}, {-0.3, 0.1, true, -0.2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(NumericStepperForCus::nextValue(r.current, r.step, r.up), r.next) << r.current << " " << r.step;
    // Infinity comes back as it is, and in the check below a sum that overflows returns the
    // current value, so that step does not turn a finite number infinite.
    EXPECT_EQ(NumericStepperForCus::nextValue(HUGE_VAL, 1, true), HUGE_VAL);
    EXPECT_EQ(NumericStepperForCus::nextValue(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), true),
              std::numeric_limits<double>::max())
        << "a sum past any number keeps the value";
}

TEST_F(NumericStepperForCusTest, PressesOnTheButtonsStopAtTheStepper)
{
    auto tile = std::make_shared<pexo::core::UIComponent>();
    tile->graphics().beginFill(0xEEEEEE);
    tile->graphics().drawRect(0, 0, 300, 120);
    tile->graphics().endFill();
    QStringList tileSaw;
    // One tap brings both mouse and touch events, as the last two checks show, so both families
    // are watched. The lambda copies type because the loop's list is gone by the time the events
    // arrive.
    for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_BEGIN,
                                TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP})
        tile->addEventListener(type, [&tileSaw, type](Event&) { tileSaw << type; });
    place(tile, 50, 50);
    auto s = std::make_shared<NumericStepperForCus>();
    // In the tile's coordinates: with the tile at 50, 50 the stepper stands at 150, 90 on the
    // stage, clear of the later tap at 60, 60.
    s->setX(100);
    s->setY(40);
    tile->addChild(s);
    advanceFrames(3);

    tap(*s->incrementIconButton());
    tap(*s->incrementIconButton());
    tap(*s->decrementIconButton());
    // Two up and one down leave 1, which proves the presses arrived; an empty tileSaw alone could
    // also mean that nothing was hit.
    EXPECT_EQ(s->value(), 1);
    EXPECT_TRUE(tileSaw.isEmpty()) << qPrintable(tileSaw.join(QLatin1Char(',')));

    // The tile still takes a tap on itself.
    tapAt(QPointF(60, 60));
    EXPECT_TRUE(tileSaw.contains(MouseEvent::CLICK));
    EXPECT_TRUE(tileSaw.contains(TouchEvent::TOUCH_END));
}

TEST_F(NumericStepperForCusTest, AutoHideLeavesOnlyThePlusButtonAtZero)
{
    auto s = stepper(100, 100);
    s->setAutoHide(true);
    s->setBackgroundColor(0xFFE0B0);
    advanceFrames(2);
    // At 0 the stepper still takes its full 100 by 32, although only the plus button shows.
    EXPECT_EQ(s->width(), 100);
    EXPECT_EQ(s->height(), 32);

    const QImage zero = shot(QRect(90, 90, 120, 52), QStringLiteral("zero"));
    EXPECT_FALSE(s->entry()->visible());
    EXPECT_FALSE(s->decrementIconButton()->visible());
    EXPECT_TRUE(s->incrementIconButton()->visible());
    // Nothing but the plus picture: no fill, no number, no minus.
    EXPECT_TRUE(isPlain(zero, QRect(100, 100, 68, 32), rootColour()));
    // The plus button covers the last 32 pixels, x 168 to 200; the sample is the middle 16 by 16
    // of it.
    EXPECT_TRUE(near(averageColour(zero, QRect(168 + 8, 100 + 8, 16, 16)),
                     pictureMiddleColour(AssetsBitmapData::incrementIcon, 32, 32, rootColour())));

    s->setValue(1);
    advanceFrames(2);
    const QImage one = shot(QRect(90, 90, 120, 52), QStringLiteral("one"));
    EXPECT_TRUE(s->entry()->visible());
    EXPECT_TRUE(s->decrementIconButton()->visible());
    // The fill from x 16 to width - 16, 2 px inside top and bottom, behind the number.
    EXPECT_TRUE(isPlain(one, QRect(133, 102, 2, 28), 0xFFE0B0));
    // The two rows above the fill must still show the root's colour.
    EXPECT_TRUE(isPlain(one, QRect(132, 100, 4, 2), rootColour()));
    // A bare fill would give one colour; digits with softened edges add several.
    EXPECT_GT(screentest::distinctColours(one, QRect(135, 104, 30, 24)), 2) << "the number is drawn";

    // Back to 0 by a press: the look follows the user's change too.
    tap(*s->decrementIconButton());
    advanceFrames(2);
    EXPECT_EQ(s->value(), 0);
    EXPECT_FALSE(s->entry()->visible());
    driver->redrawNow();
    // The same 68 pixels left of the plus button that were bare at the start must be bare again.
    EXPECT_TRUE(isPlain(driver->render(), QRect(100, 100, 68, 32), rootColour()));

    // Without autoHide a 0 keeps the whole stepper and its fill.
    s->setAutoHide(false);
    advanceFrames(2);
    EXPECT_TRUE(s->entry()->visible());
    driver->redrawNow();
    EXPECT_TRUE(isPlain(driver->render(), QRect(133, 102, 2, 28), 0xFFE0B0));
}

TEST_F(NumericStepperForCusTest, StepperAtItsMaximumAndTypedPastIt)
{
    auto atMax = stepper(100, 100);
    // 100 is the default maximum, so the press on plus further down has nothing to add.
    atMax->setValue(100);
    auto typed = stepper(100, 160);
    // Raised above the default so that the typed 1500 is cut to 999.99, a text long enough to need
    // the smaller font.
    typed->setMaximum(999.99);
    advanceFrames(2);
    typeOver(*typed, QStringLiteral("1500"));

    // The pixel checks at the end use this picture, taken before plus is pressed and before a
    // third stepper joins the root.
    const QImage image = shot(QRect(90, 90, 120, 112));
    EXPECT_EQ(atMax->entry()->text(), QStringLiteral("100.00"));
    EXPECT_EQ(typed->value(), 999.99);
    EXPECT_EQ(typed->entry()->text(), QStringLiteral("999.99"));
    tap(*atMax->incrementIconButton());
    EXPECT_EQ(atMax->value(), 100);
    EXPECT_EQ(atMax->entry()->text(), QStringLiteral("100.00"));
    // A long number is drawn smaller so it is read whole between the buttons; a short one
    // keeps the look's size.
    EXPECT_LT(typed->entry()->fontSize(), 15);
    EXPECT_EQ(stepper(300, 100)->entry()->fontSize(), 15);
    // Both show their number in the default dark text on the white fill, clear of the buttons.
    for (int y : {100, 160}) {
        // The buttons take 32 pixels on either side, so x 132 to 134 and 166 to 168 are the strips
        // next to them; white there means the digits touch neither button.
        EXPECT_TRUE(isPlain(image, QRect(132, y + 2, 2, 28), 0xFFFFFF)) << y;
        EXPECT_TRUE(isPlain(image, QRect(166, y + 2, 2, 28), 0xFFFFFF)) << y;
        // Above the digits, which reach across the middle of this wide number.
        EXPECT_TRUE(isPlain(image, QRect(134, y + 2, 32, 4), 0xFFFFFF));
        EXPECT_GT(screentest::countColour(image, QRect(132, y + 4, 36, 24), 0x000000, 120), 10);
    }
}

TEST_F(NumericStepperForCusTest, BigStepperShowsAWhiteNumberOnAGreenField)
{
    auto s = stepper<NumericStepperForCusWithBigIcon>(100, 100);
    s->setValue(2);
    advanceFrames(2);
    EXPECT_EQ(s->width(), 158);
    EXPECT_EQ(s->height(), 41);
    EXPECT_EQ(s->decrementIconButton()->x(), 2);
    EXPECT_EQ(s->decrementIconButton()->y(), 2);
    EXPECT_EQ(s->decrementIconButton()->width(), 37);
    // This gives 119: 37 pixels of button and a margin of 2 on the right, to match the 2 on the
    // left of the minus button.
    EXPECT_EQ(s->incrementIconButton()->x(), 158 - 39);
    EXPECT_EQ(s->incrementIconButton()->icon().bitmapdata(), AssetsBitmapData::incrementIcon1);
    EXPECT_EQ(s->decrementIconButton()->icon().bitmapdata(), AssetsBitmapData::decrementIcon1);

    const QImage image = shot(QRect(90, 90, 178, 61));
    // The field is see-through at 0.8, so the expected colour is mixed channel by channel with the
    // root's: for red, 0.8 * 102 plus 0.2 times the root's red. Taking rootColour() here keeps the
    // check right if the backdrop changes, and the tolerance of 2 below allows for rounding.
    const quint32 green = [] {
        quint32 out = 0;
        for (int shift : {16, 8, 0}) {
            const double c = 0.8 * ((0x66CC99 >> shift) & 0xFF) + 0.2 * ((rootColour() >> shift) & 0xFF);
            out |= quint32(std::lround(c)) << shift;
        }
        return out;
    }();
    EXPECT_TRUE(isPlain(image, QRect(100, 100, 158, 1), green, 2));
    // The minus button ends at 139 and the number is looked for from 150, so this strip shows bare
    // field.
    EXPECT_TRUE(isPlain(image, QRect(145, 102, 2, 37), green, 2));
    EXPECT_GT(screentest::countColour(image, QRect(150, 104, 58, 33), 0xFFFFFF, 60), 15) << "white number";
    tap(*s->incrementIconButton());
    EXPECT_EQ(s->entry()->text(), QStringLiteral("3.00"));
}
