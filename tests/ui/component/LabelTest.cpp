/*
 * Follows text settings from Label, TextInput and TextArea into the TextField each of them holds.
 * Setters store a value and mark a change, frame() commits it to the field and then measures and
 * places the field, and the tests compare both ends. Text operations such as appendText wait in a
 * queue until the next frame(), while the driver's clicks and keys act on the focused field at
 * once. Global DoroZO values are read at construction or at a commit, so the point at which a test
 * sets them matters.
 */
#include "ui/UiFixture.h"

#include "ui/component/Label.h"
#include "ui/component/TextAlign.h"
#include "ui/component/TextArea.h"
#include "ui/component/TextInput.h"
#include "ui/event/UIEvent.h"
#include "platform/display/TextField.h"

#include <cmath>

using namespace pexo;
using pexo::component::Label;
using pexo::component::TextArea;
using pexo::component::TextInput;
using platform::display::TextField;
using platform::events::Event;
using pexo::test::rgbAt;

namespace {

// Opens the protected field and counts commits, for the tests' eyes only.
template <class Base>
class Open : public Base {
public:
    // Dereferences the field pointer, which a label that was just constructed does not have yet;
    // call it after a frame().
    TextField& field() { return *this->textDisplay; }
    bool hasField() const { return bool(this->textDisplay); }
    // Counts commit passes, not changes: setters called together before one frame() add a single
    // commit.
    int commits = 0;

protected:
    void commitProperties() override
    {
        ++commits;
        // Without forwarding to the base class the settings would not reach the field.
        Base::commitProperties();
    }
};

using OpenLabel = Open<Label>;
using OpenInput = Open<TextInput>;
using OpenArea = Open<TextArea>;

class LabelTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
    }

    // Returns before any frame has run, so what a test sets next goes into the component's first
    // commit.
    template <class T>
    std::shared_ptr<T> add(double x = 0, double y = 0)
    {
        auto c = std::make_shared<T>();
        c->setX(x);
        c->setY(y);
        root->addChild(c);
        return c;
    }
};

// --- settings and text

TEST_F(LabelTest, NewLabelReadsItsDefaults)
{
    // Set before the label is made, because its constructor copies these globals.
    DoroZO::fontSize = 20;
    DoroZO::fontColor = 0x123456;
    auto label = std::make_shared<OpenLabel>();
    DoroZO::fontSize = 30; // reaches only labels made afterwards
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->htmlText(), std::nullopt);
    EXPECT_EQ(label->maxChars(), 0);
    EXPECT_EQ(label->fontSize(), 20);
    EXPECT_EQ(label->color(), 0x123456u);
    EXPECT_EQ(label->textAlign(), component::TextAlign::CENTER);
    EXPECT_EQ(label->antiAliasType(), "normal");
    EXPECT_EQ(label->gridFitType(), "pixel");
    EXPECT_FALSE(label->selectable());
    EXPECT_TRUE(label->mouseWheelEnabled());
    EXPECT_FALSE(label->autoDrawSkin());
    EXPECT_FALSE(label->mouseChildren());
    EXPECT_EQ(label->selectionBeginIndex(), -1) << "no field yet";
    EXPECT_EQ(label->selectionEndIndex(), -1);
    EXPECT_EQ(label->toolTip(), std::nullopt);
    label->setToolTip(QStringLiteral("tip"));
    EXPECT_EQ(label->toolTip(), "tip");
    // A negative limit is stored as 0, the same value a new label starts with.
    label->setMaxChars(-4);
    EXPECT_EQ(label->maxChars(), 0);
    EXPECT_EQ(std::make_shared<Label>()->fontSize(), 30);
}

TEST_F(LabelTest, SettingTheTextItReadsIsIgnored)
{
    auto label = add<OpenLabel>();
    frame();
    // The first frame commits once even though no text was set; the later counts build on this,
    // hence the ASSERT.
    ASSERT_EQ(label->commits, 1);
    // A null QString compares equal to an empty one, so no change is marked.
    label->setText(QString()); // reads "" already
    frame();
    EXPECT_EQ(label->commits, 1);
    label->setText(QStringLiteral("abc"));
    frame();
    EXPECT_EQ(label->commits, 2);
    label->setText(QStringLiteral("abc"));
    // Each setter is handed the value it already holds, so nothing is marked and the count stays
    // at 2.
    label->setFontSize(label->fontSize());
    label->setSelectable(label->selectable());
    frame();
    EXPECT_EQ(label->commits, 2);
    EXPECT_EQ(label->field().text(), "abc");
}

TEST_F(LabelTest, FontSizeIsScaledByTheGlobalScaleAtEachFormatCommit)
{
    auto label = add<OpenLabel>();
    label->setFontSize(15);
    DoroZO::fontScale = 1.2;
    label->setText(QStringLiteral("x"));
    frame();
    // 15 * 1.2 = 18. The label keeps the unscaled 15, and the scale is applied as the format is
    // written.
    EXPECT_DOUBLE_EQ(label->field().defaultTextFormat().size.value_or(0), 18);

    DoroZO::fontScale = 2;
    label->setText(QStringLiteral("y")); // not a format change
    frame();
    EXPECT_DOUBLE_EQ(label->field().defaultTextFormat().size.value_or(0), 18);
    // Any format setting rewrites the whole format, which picks up the scale now in force: 15 * 2
    // = 30.
    label->setBold(true);
    frame();
    EXPECT_DOUBLE_EQ(label->field().defaultTextFormat().size.value_or(0), 30);
}

TEST_F(LabelTest, FormatAndFieldSettingsReachTheField)
{
    auto label = add<OpenLabel>();
    label->setText(QStringLiteral("abc"));
    label->setColor(0xFF0000);
    label->setTextAlign(component::TextAlign::RIGHT);
    label->setFontFamily(QStringLiteral("SimHei"));
    label->setItalic(true);
    label->setUnderline(true);
    label->setLeftMargin(3);
    label->setTabStops(std::vector<double>{10, 20});
    label->setUrl(QStringLiteral("event:go"));
    label->setDisplayAsPassword(true);
    label->setSelectable(true);
    label->setMaxChars(5);
    label->setCondenseWhite(true);
    frame();
    const auto& f = label->field().defaultTextFormat();
    EXPECT_EQ(f.color, 0xFF0000u);
    EXPECT_EQ(f.align, "right");
    EXPECT_EQ(f.font, "SimHei");
    EXPECT_EQ(f.italic, true);
    EXPECT_EQ(f.underline, true);
    EXPECT_EQ(f.leftMargin, 3);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(f.tabStops, (std::vector<double>{10, 20}));
    EXPECT_EQ(f.url, "event:go");
    EXPECT_EQ(label->field().getTextFormat(0, 3).color, 0xFF0000u) << "the text is rewritten in the new format";
    EXPECT_TRUE(label->field().displayAsPassword());
    EXPECT_TRUE(label->field().selectable());
    EXPECT_EQ(label->field().maxChars(), 5);
    EXPECT_TRUE(label->field().condenseWhite());
    // The field does not size itself; the component sets its box from the measured text.
    EXPECT_EQ(label->field().autoSize(), "none");
    EXPECT_TRUE(label->field().multiline());
}

TEST_F(LabelTest, LineBreaksAreEscapedOnlyInASingleLineField)
{
    auto input = add<OpenInput>();
    auto area = add<OpenArea>(0, 200);
    auto label = add<OpenLabel>(0, 400);
    // The casts bring three different component types to one pointer type, which the braced list
    // needs.
    for (Label* l : {static_cast<Label*>(input.get()), static_cast<Label*>(area.get()), static_cast<Label*>(label.get())})
        l->setText(QStringLiteral("a\nb\rc"));
    frame();
    // Each break becomes two visible characters, a backslash and a letter, so the text stays on
    // one line.
    EXPECT_EQ(input->field().text(), "a\\nb\\rc");
    EXPECT_EQ(input->text(), "a\\nb\\rc") << "reads back what it shows after the commit";
    EXPECT_EQ(input->field().numLines(), 1);
    // A multi-line field keeps the breaks but reads a carriage return back as a newline.
    EXPECT_EQ(area->field().text(), "a\nb\nc");
    EXPECT_EQ(area->field().numLines(), 3);
    EXPECT_EQ(label->field().numLines(), 3) << "a plain label's field is multi-line";
}

TEST_F(LabelTest, MaxCharsCutsTheTextAtTheCommit)
{
    auto label = add<OpenLabel>();
    label->setMaxChars(3);
    label->setText(QStringLiteral("abcdef"));
    EXPECT_EQ(label->text(), "abcdef") << "before the commit the stored text";
    frame();
    EXPECT_EQ(label->field().text(), "abc");
    EXPECT_EQ(label->text(), "abc");
    // A character of two code units is kept whole or not at all, never cut in half.
    label->setText(QString::fromUtf8("ab\U0001F600cd"));
    // The emoji takes code units three and four. A cut at 3 would split it, so the commit goes
    // back to two units, "ab".
    frame();
    EXPECT_EQ(label->text(), "ab");
}

TEST_F(LabelTest, TextReadsTheFieldOnceCommitted)
{
    auto label = add<OpenLabel>();
    label->setText(QStringLiteral("one"));
    frame();
    // Writes to the field directly, so no change is marked on the label and text() keeps reading
    // the field.
    label->field().setText(QStringLiteral("edited")); // as an entry field's own code would
    EXPECT_EQ(label->text(), "edited");
    label->setText(QStringLiteral("two"));
    EXPECT_EQ(label->text(), "two") << "a pending change reads the stored text";
    frame();
    EXPECT_EQ(label->field().text(), "two");
}

// --- HTML mode

TEST_F(LabelTest, HtmlModeSkipsFormatChangesForGood)
{
    auto label = add<OpenLabel>();
    // Committed in plain mode, so blue becomes the field's default and serves as the mark to
    // compare with later.
    label->setColor(0x0000FF);
    label->setText(QStringLiteral("plain"));
    frame();
    ASSERT_EQ(label->field().defaultTextFormat().color, 0x0000FFu);

    label->setHtmlText(QStringLiteral("<b>bold</b> text"));
    EXPECT_EQ(label->htmlText(), "<b>bold</b> text");
    // Both values are stored in the label, but the HTML commit uses up their change marks without
    // writing them to the field.
    label->setColor(0xFF0000);
    label->setSelectable(true);
    frame();
    EXPECT_EQ(label->field().text(), "bold text");
    EXPECT_EQ(label->field().getTextFormat(0, 4).bold, true);
    EXPECT_EQ(label->field().defaultTextFormat().color, 0x0000FFu) << "the markup alone decides";
    EXPECT_FALSE(label->field().selectable());
    EXPECT_EQ(label->htmlText(), "<b>bold</b> text") << "the stored HTML, not the field's";
    // In HTML mode text() gives the field's markup rather than the plain "bold text".
    EXPECT_EQ(label->text(), label->field().htmlText());

    // Back to plain mode: the change made in HTML mode stays dropped...
    label->setText(QStringLiteral("plain again"));
    frame();
    EXPECT_EQ(label->field().text(), "plain again");
    EXPECT_EQ(label->field().defaultTextFormat().color, 0x0000FFu);
    EXPECT_FALSE(label->field().selectable());
    // ...until some format setting changes again.
    label->setItalic(true);
    frame();
    // The italic change writes all format settings together, so the red stored during HTML mode
    // arrives now. Selectable belongs to the field settings and has its own mark, which stays
    // unset.
    EXPECT_EQ(label->field().defaultTextFormat().color, 0xFF0000u);
    EXPECT_FALSE(label->field().selectable()) << "field settings wait for a field change";
}

// --- measuring and placing

TEST_F(LabelTest, LabelWithoutWidthNeverWrapsAndMeasuresItsText)
{
    auto label = add<OpenLabel>();
    // Wrapping is asked for, yet without a width there is nothing to wrap against, so the commit
    // leaves it off.
    label->setWordWrap(true);
    label->setLeftMargin(3);
    label->setRightMargin(5);
    label->setText(QStringLiteral("a rather long line of text that would wrap in a narrow box"));
    frame();
    // The label keeps the same field through later commits, so this reference stays usable after
    // the width changes.
    TextField& f = label->field();
    EXPECT_FALSE(f.wordWrap());
    EXPECT_EQ(f.numLines(), 1);
    // The width is the text plus 4 for the field's gutters plus the margins 3 and 5, rounded up to
    // a whole pixel.
    EXPECT_EQ(label->measuredWidth(), std::ceil(f.textWidth() + 4 + 3 + 5));
    EXPECT_EQ(label->measuredHeight(), std::ceil(f.textHeight() + 4));
    EXPECT_GT(f.textHeight(), 0);

    label->setWidth(80);
    label->setSelectable(true); // a field change: word wrap now follows the setting
    frame();
    EXPECT_TRUE(f.wordWrap());
    EXPECT_GT(f.numLines(), 1);
    EXPECT_EQ(f.width(), 80);
    // An explicit width takes the place of the measured one; gutters and margins are not added on
    // top of it.
    EXPECT_EQ(label->measuredWidth(), 80);
}

TEST_F(LabelTest, FieldIsCentredVerticallyAndNoHigherThanItsText)
{
    auto label = add<OpenLabel>();
    label->setText(QStringLiteral("one line"));
    label->setWidth(200);
    label->setHeight(100);
    frame();
    TextField& f = label->field();
    const double fit = f.textHeight() + 4;
    EXPECT_DOUBLE_EQ(f.height(), fit);
    // The spare height is split evenly above and below. A field 20 high, for example, would sit at
    // (100 - 20) / 2 = 40.
    EXPECT_DOUBLE_EQ(f.y(), (100 - fit) / 2);
    EXPECT_DOUBLE_EQ(f.x(), 0);
    EXPECT_DOUBLE_EQ(f.width(), 200);

    label->setHeight(10); // lower than its text: the field is cut to the label
    frame();
    EXPECT_DOUBLE_EQ(f.height(), 10);
    // The cut field fills the label exactly, so the offset is 0 rather than negative.
    EXPECT_DOUBLE_EQ(f.y(), 0);
}

TEST_F(LabelTest, EmptyTextInputMeasuresAtLeastOneHundredByThirty)
{
    auto input = add<OpenInput>();
    frame();
    EXPECT_EQ(input->width(), 100);
    EXPECT_EQ(input->height(), 30);
    TextField& f = input->field();
    EXPECT_EQ(f.x(), 5);
    // The field is inset by 5 on both sides: 100 - 10 = 90 here, and 300 - 10 = 290 after the
    // resize.
    EXPECT_EQ(f.width(), 90);
    EXPECT_DOUBLE_EQ(f.height(), f.textHeight() + 4);
    EXPECT_DOUBLE_EQ(f.y(), (30 - f.height()) / 2);

    input->setWidth(300);
    input->setHeight(8); // the field keeps the height of its text
    frame();
    EXPECT_EQ(f.width(), 290);
    EXPECT_DOUBLE_EQ(f.height(), f.textHeight() + 4);
    // Unlike a plain label, an input does not cut its field to the box, so this offset turns
    // negative once the text's height plus 4 exceeds 8.
    EXPECT_DOUBLE_EQ(f.y(), (8 - f.height()) / 2);
}

TEST_F(LabelTest, TextInputLooksLikeAnEntryField)
{
    // These defaults come from the constructors alone, so neither a stage nor a frame is needed.
    auto input = std::make_shared<TextInput>();
    EXPECT_EQ(input->backgroundColor(), 0xFFFFFFu);
    EXPECT_TRUE(input->autoDrawSkin());
    // A plain label has this off; an input needs it on so that the mouse can reach the field
    // inside.
    EXPECT_TRUE(input->mouseChildren());
    EXPECT_TRUE(input->selectable());
    EXPECT_EQ(input->textAlign(), "left");
    EXPECT_TRUE(input->editable());
    EXPECT_EQ(input->restrict(), std::nullopt);
    auto area = std::make_shared<TextArea>();
    EXPECT_TRUE(area->wordWrap());
    EXPECT_EQ(area->textAlign(), "left");
}

TEST_F(LabelTest, TextAreaMeasuresOneHundredSquareAndInsetsItsField)
{
    auto area = add<OpenArea>();
    // One unbroken run of 400 letters is far more than fits, which shows that the measured size
    // does not grow with the text.
    area->setText(QString(400, QLatin1Char('w')));
    frame();
    EXPECT_EQ(area->width(), 100);
    EXPECT_EQ(area->height(), 100);
    TextField& f = area->field();
    EXPECT_EQ(f.x(), 5);
    EXPECT_EQ(f.y(), 5);
    // The inset of 5 applies to all four sides: 100 - 10 = 90, then 240 - 10 = 230 and 120 - 10 =
    // 110.
    EXPECT_EQ(f.width(), 90);
    EXPECT_EQ(f.height(), 90);

    area->setWidth(240);
    area->setHeight(120);
    frame();
    EXPECT_EQ(f.width(), 230);
    EXPECT_EQ(f.height(), 110);
}

// --- the user's edits

TEST_F(LabelTest, UserEditsSendOneChangeEachAndCodeSendsNone)
{
    auto input = add<OpenInput>(100, 100);
    input->setWidth(200);
    int changes = 0;
    // Listeners see the component as the target, not its inner field, and a parent hears nothing
    // as the event does not bubble.
    input->addEventListener(event::UIEvent::CHANGE, [&](Event& e) {
        ++changes;
        EXPECT_FALSE(e.bubbles());
        EXPECT_EQ(e.target(), input.get());
    });
    input->setText(QStringLiteral("code"));
    frame();
    EXPECT_EQ(changes, 0);

    // The input is 30 high by default, so y 115 is its middle. The press lands to the right of the
    // short text and puts the caret at its end, which is why the typed letters are appended.
    driver->click(150, 115);
    // Keys go to the focused field, so without focus the rest of the test would prove nothing.
    ASSERT_EQ(stage().focus(), &input->field());
    driver->typeText(QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(input->text(), "codeab");
    driver->pressKey(8); // backspace
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(input->text(), "codea");

    input->setText(QStringLiteral("again in code"));
    frame();
    EXPECT_EQ(changes, 3);

    // Enter breaks the line in an area, and is one change too; a single-line input takes none.
    driver->pressKey(13);
    EXPECT_EQ(input->text(), "again in code");
    auto area = add<OpenArea>(400, 100);
    int areaChanges = 0;
    area->addEventListener(event::UIEvent::CHANGE, [&](Event&) { ++areaChanges; });
    frame();
    // The area measures 100 square from (400, 100), which makes this its centre.
    driver->click(450, 150);
    ASSERT_EQ(stage().focus(), &area->field());
    driver->typeText(QStringLiteral("x"));
    driver->pressKey(13);
    driver->typeText(QStringLiteral("y"));
    EXPECT_EQ(area->text(), "x\ny");
    // Two letters and one Enter, each counted as a single change.
    EXPECT_EQ(areaChanges, 3);
}

TEST_F(LabelTest, RestrictAndEditableReachTheField)
{
    auto input = add<OpenInput>(100, 100);
    input->setRestrict(QStringLiteral("0-9."));
    frame();
    driver->click(150, 115);
    // Digits and the dot pass the filter while both letters are dropped one by one, leaving "1.2".
    driver->typeText(QStringLiteral("a1.b2"));
    EXPECT_EQ(input->text(), "1.2");
    EXPECT_EQ(input->field().type(), "input");

    // Turning editing off changes the field's type at the next commit; the key typed afterwards
    // has no effect on the text.
    input->setEditable(false);
    frame();
    EXPECT_EQ(input->field().type(), "dynamic");
    driver->typeText(QStringLiteral("3"));
    EXPECT_EQ(input->text(), "1.2");
}

TEST_F(LabelTest, PressOnTheBoxFocusesTheField)
{
    auto input = add<OpenInput>(100, 100);
    input->setWidth(200);
    input->setHeight(60);
    frame();
    // Inside the box, above the field (which is only as high as its text).
    driver->click(102, 102);
    EXPECT_EQ(stage().focus(), &input->field());
}

// --- deferred text operations

TEST_F(LabelTest, ReplaceTextRunsAtTheNextDrainAndFocusesTheField)
{
    // Deferred operations are traced under this switch, and the trace is checked below.
    DoroZO::useCore = true;
    auto input = add<OpenInput>();
    input->setText(QStringLiteral("abcd"));
    frame();
    int changes = 0;
    input->addEventListener(event::UIEvent::CHANGE, [&](Event&) { ++changes; });
    // The end index is exclusive: characters 0 and 1, "ab", give way to "x", which makes "xcd".
    input->replaceText(0, 2, QStringLiteral("x"));
    EXPECT_EQ(input->text(), "abcd") << "deferred";
    traces.clear();
    frame();
    EXPECT_EQ(input->text(), "xcd");
    EXPECT_EQ(stage().focus(), &input->field());
    EXPECT_TRUE(traces.contains("[dorozo4.0.8][Core] [" + input->name() + "] replaceText(0,2,x)")) << traces.join(" | ").toStdString();
    EXPECT_EQ(input->commits, 1) << "no change mark, no commit";
    EXPECT_EQ(changes, 0) << "an edit made in code is not the user's";
}

TEST_F(LabelTest, DeferredOperationsKeepTheirOrderAndDescriptions)
{
    DoroZO::useCore = true;
    auto label = add<OpenLabel>();
    label->setText(QStringLiteral("hello"));
    frame();
    traces.clear();
    // Each operation works on what the one before it left: "hello world", then 0 to 5 selected,
    // then "HELLO world", then 1 to 3 selected. In another order the selection would cover other
    // letters.
    label->appendText(QStringLiteral(" world"));
    label->setSelection(0, 5);
    label->replaceSelectedText(QStringLiteral("HELLO"));
    label->setSelection(1, 3);
    frame();
    EXPECT_EQ(label->text(), "HELLO world");
    EXPECT_EQ(label->selectionBeginIndex(), 1);
    EXPECT_EQ(label->selectionEndIndex(), 3);
    const QString p = "[dorozo4.0.8][Core] [" + label->name() + "] ";
    // Then the one display-list pass they ask for, as the text's height may have changed.
    EXPECT_EQ(traces, QStringList({p + "appendText( world)", p + "setSelection(0,5)", p + "replaceSelectedText(HELLO)",
                                   p + "setSelection(1,3)", p + "validateDisplayList()"}));

    // A password's texts are traced as stars, never as they are.
    auto secret = add<OpenInput>();
    secret->setDisplayAsPassword(true);
    // Gets the first commit out of the way, so that its traces are cleared and the list below
    // holds just the operations.
    frame();
    traces.clear();
    secret->appendText(QStringLiteral("1234"));
    secret->replaceText(0, 1, QStringLiteral("9"));
    secret->replaceSelectedText(QString::fromUtf8("中5"));
    frame();
    // "1234" becomes "9234" when its first character is replaced, and the last call inserts at the
    // caret, which is at the end.
    EXPECT_EQ(secret->field().text(), QString::fromUtf8("9234中5"));
    // One star stands for each character, not each byte: four for "1234" and two for the mixed
    // text.
    const QString q = "[dorozo4.0.8][Core] [" + secret->name() + "] ";
    EXPECT_EQ(traces, QStringList({q + "appendText(****)", q + "replaceText(0,1,*)", q + "replaceSelectedText(**)",
                                   q + "validateDisplayList()"}));
}

TEST_F(LabelTest, DeferredOperationOfALabelOffTheStageDoesNothing)
{
    auto label = add<OpenLabel>();
    label->setText(QStringLiteral("keep"));
    frame();
    label->appendText(QStringLiteral("!"));
    // The label is still alive through the local pointer, so the queued call finds it but must see
    // that it has left the stage, and must not take the focus.
    root->removeChild(label.get()); // the call stays in the application queue
    frame();
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(" | ").toStdString();
    EXPECT_EQ(label->field().text(), "keep");
    EXPECT_EQ(stage().focus(), nullptr);

    // And one whose label is gone is skipped.
    auto gone = add<OpenLabel>();
    gone->appendText(QStringLiteral("x"));
    root->removeChild(gone.get());
    // Drops the last reference held here after the root let go of its own, so the queued call has
    // to cope with a label that no longer exists.
    gone.reset();
    frame();
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(" | ").toStdString();
}

// --- pixels

TEST_F(LabelTest, PlainLabelDrawsOnlyItsTextAndAnInputDrawsAWhiteBox)
{
    // On opaque black, the soft edges of red glyphs are just darker reds, so any green or blue
    // would give away a box behind the text.
    root->setBackgroundColor(0x000000);
    root->setBackgroundAlpha(1);
    auto label = add<OpenLabel>(20, 20);
    label->setText(QStringLiteral("MMMM"));
    label->setColor(0xFF0000);
    label->setFontSize(24);
    auto input = add<OpenInput>(20, 100);
    input->setWidth(200);
    input->setHeight(40);
    input->setText(QStringLiteral("WWWW"));
    input->setColor(0x0000FF);
    frame();
    const QImage img = render();

    // The label: red glyph pixels on the root's black, no box.
    int red = 0;
    for (int y = 20; y < 20 + int(label->height()); ++y)
        for (int x = 20; x < 20 + int(label->width()); ++x) {
            const quint32 c = rgbAt(img, x, y);
            EXPECT_TRUE(c == 0 || (qRed(c) > 0 && qGreen(c) == 0 && qBlue(c) == 0)) << std::hex << c;
            // Adds 1 for a strongly red pixel and 0 otherwise. An empty black area would pass the
            // colour check above, so this count proves that text was drawn.
            red += qRed(c) > 200;
        }
    EXPECT_GT(red, 20);

    // The input: theme border, white inside, blue text starting 5 in from its left edge.
    EXPECT_EQ(rgbAt(img, 20 + 100, 100), quint32(DoroZO::themeBorderColor));
    EXPECT_EQ(rgbAt(img, 21, 120), 0xFFFFFFu);
    int blue = 0, leftOfText = 0;
    // Starts and ends one pixel inside the box of 200 by 40 at (20, 100), which leaves its border
    // out of the count.
    for (int y = 101; y < 139; ++y)
        for (int x = 21; x < 219; ++x) {
            const quint32 c = rgbAt(img, x, y);
            // White also has full blue, so low red is what tells a glyph pixel from the
            // background.
            if (qBlue(c) > 200 && qRed(c) < 60) {
                ++blue;
                // The box starts at 20 and its field is inset by 5, so text may begin at 25 and
                // not before.
                leftOfText += x < 25;
            }
        }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(leftOfText, 0);
}

// An empty entry's field is only its gutter high (no text, text height 0): the caret, a
// composition and the first typed characters must show all the same, centred in the box.
TEST_F(LabelTest, WhatIsTypedIntoAnEmptyInputShowsCentred)
{
    auto input = add<OpenInput>(100, 100);
    input->setWidth(200);
    frame();
    driver->click(150, 115);
    TextField& f = input->field();
    ASSERT_EQ(stage().focus(), &f);
    // The rows of the box (inside its border) that hold dark pixels, and how many pixels.
    struct Ink { int top = -1, bottom = -1, pixels = 0; };
    auto ink = [&] {
        const QImage img = render();
        Ink k;
        // The box covers rows 100 to 129, and scanning 102 to 127 keeps its border out.
        for (int y = 102; y < 128; ++y)
            for (int x = 102; x < 298; ++x)
                if (qRed(rgbAt(img, x, y)) < 128) {
                    // Rows are visited from the top down, so the first hit fixes the top and the
                    // latest hit is the bottom.
                    k.top = k.top < 0 ? y : k.top;
                    k.bottom = y;
                    ++k.pixels;
                }
        return k;
    };
    // Measured on a separate field holding a letter, since the empty input's own text has no
    // height to compare with.
    const double lineHeight = [] { TextField probe; probe.setText("x"); return probe.textHeight(); }();
    // The steps build on each other: the composition is committed before more letters are typed,
    // so their order matters. Those that change the text run a frame; the composition has to show
    // without one.
    struct Step { const char* what; std::function<void()> act; int minPixels; };
    const Step steps[] = {
        {"caret", [] {}, int(lineHeight) - 2},
        {"composition", [&] { driver->inputMethodPreedit(QStringLiteral("ni")); }, 20},
        {"commit", [&] { driver->inputMethodCommit(QString::fromUtf8("你")); frame(); }, 20},
        {"typing", [&] { driver->typeText(QStringLiteral("ab")); frame(); }, 30},
    };
    // The blank rows are top - 100 above the ink and 129 - bottom below it. Ink on rows 108 to 121
    // leaves 8 and 8, a difference of 0.
    for (const Step& s : steps) {
        s.act();
        const Ink k = ink();
        EXPECT_GE(k.pixels, s.minPixels) << s.what;
        // Both rows belong to the ink, hence the + 1; a field cut to its empty height would fall
        // short of a line.
        EXPECT_GE(k.bottom - k.top + 1, int(lineHeight) - 2) << s.what;
        // Centred: as far from the box's top as from its bottom, give or take the font's shape.
        EXPECT_NEAR((k.top - 100) - (130 - 1 - k.bottom), 0, 5) << s.what << " " << k.top << ".." << k.bottom;
    }
    // And the field's box follows the text again, edited by the user or by a deferred call.
    EXPECT_DOUBLE_EQ(f.height(), f.textHeight() + 4);
    EXPECT_DOUBLE_EQ(f.y(), (30 - f.height()) / 2);
    auto keypad = add<OpenInput>(100, 200);
    frame();
    // The text grows from nothing without a property commit, so the field's box has to be fitted
    // by the display pass that the operation asks for.
    keypad->replaceSelectedText(QStringLiteral("12"));
    frame();
    EXPECT_EQ(keypad->text(), "12");
    EXPECT_DOUBLE_EQ(keypad->field().height(), keypad->field().textHeight() + 4);
    EXPECT_DOUBLE_EQ(keypad->field().y(), (30 - keypad->field().height()) / 2);
}

} // namespace
