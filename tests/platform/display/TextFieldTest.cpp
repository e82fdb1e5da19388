#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/runtime/HeadlessStage.h"
#include "support/QtPrint.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace platform::display;
using platform::core::FakeClock;
using platform::events::Event;
using platform::events::FocusEvent;
using platform::events::Keyboard;
using platform::runtime::HeadlessStage;
using platform::runtime::KeyModifiers;

namespace {

struct Field : ::testing::Test {
    FakeClock clock;
    HeadlessStage h{300, 200, false};
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    int changes = 0;
    Field()
    {
        field->setType("input");
        field->setX(10);
        field->setY(10);
        field->setWidth(200);
        field->setHeight(24);
        h.stage().addChild(field);
        field->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
    }
    ~Field() override { platform::core::Scheduler::instance().clear(); }
    void focus() { h.stage().setFocus(field.get()); }
    void key(uint code, bool ctrl = false, bool shift = false) { h.pressKey(code, KeyModifiers{ctrl, false, shift}); }
};

int countPixels(const QImage& img, const QRect& area, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(img.pixelColor(x, y)))
                ++n;
    return n;
}

QRect inkBounds(const QImage& img, const std::function<bool(QColor)>& test)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (test(img.pixelColor(x, y)))
                r = r.isNull() ? QRect(x, y, 1, 1) : r.united(QRect(x, y, 1, 1));
    return r;
}

bool dark(QColor c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; }

} // namespace

TEST_F(Field, TypingAsciiAndChineseThroughTheInputMethod)
{
    h.click(20, 20);  // a press on an input field gives it the focus
    ASSERT_EQ(h.stage().focus(), field.get());
    h.typeText("ab");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changes, 2);
    const double before = field->textWidth();
    h.inputMethodPreedit("ni");  // shown at the caret, not yet text
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->preeditText(), "ni");
    EXPECT_GT(field->textWidth(), before);
    EXPECT_EQ(changes, 2);
    h.inputMethodCommit(QString::fromUtf8("你"));
    EXPECT_EQ(field->text(), QString::fromUtf8("ab你"));
    EXPECT_EQ(field->preeditText(), "");
    EXPECT_EQ(field->caretIndex(), 3);
    EXPECT_EQ(changes, 3);
    // A commit lands at the caret, wherever it is.
    key(Keyboard::HOME);
    h.inputMethodCommit(QString::fromUtf8("好"));
    EXPECT_EQ(field->text(), QString::fromUtf8("好ab你"));
}

TEST_F(Field, RestrictRangesExclusionsAndEscapes)
{
    struct Row { const char* restrict; const char* typed; const char* expected; };
    const Row rows[] = {
        {"0-9", "a1b2.3", "123"},
        {"0-9.", "12.5x", "12.5"},
        {"^0-9", "a1b2", "ab"},
        {"A-Z^Q", "AQZq", "AZ"},
        {"a-z\\-", "a-b_", "a-b"},
        {"\\^a", "^ab", "^a"},
        {"", "abc", ""},  // an empty set lets nothing through
    };
    focus();
    for (const Row& r : rows) {
        field->setText("");
        field->setRestrict(QString::fromUtf8(r.restrict));
        h.typeText(QString::fromUtf8(r.typed));
        EXPECT_EQ(field->text(), QString::fromUtf8(r.expected)) << "restrict " << r.restrict;
    }
    field->setRestrict(std::nullopt);
    field->setText("");
    h.typeText("any 中");
    EXPECT_EQ(field->text(), QString::fromUtf8("any 中"));
}

TEST_F(Field, MaxCharsLimitsTypingButNotCode)
{
    focus();
    field->setMaxChars(3);
    h.typeText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(changes, 3);
    h.inputMethodCommit(QString::fromUtf8("中文"));
    EXPECT_EQ(field->text(), "abc");
    field->setSelection(1, 3);  // typing over a selection frees its room
    h.inputMethodCommit(QString::fromUtf8("中文字"));
    EXPECT_EQ(field->text(), QString::fromUtf8("a中文"));
    field->setText("longer than three");
    EXPECT_EQ(field->length(), 17);
}

TEST_F(Field, PasswordTextIsNeverDrawnNorCopied)
{
    auto shown = std::make_shared<TextField>();
    shown->setWidth(200);
    shown->setHeight(24);
    shown->setX(10);
    shown->setY(100);
    h.stage().addChild(shown);
    field->setDisplayAsPassword(true);
    field->setText("abc");
    shown->setText("***");
    QImage img = h.render();
    // The password field looks exactly like a field showing "***".
    EXPECT_EQ(img.copy(10, 10, 200, 24), img.copy(10, 100, 200, 24));
    EXPECT_GT(countPixels(img, QRect(10, 10, 200, 24), dark), 0);
    focus();
    QGuiApplication::clipboard()->setText("before");
    key(Keyboard::A, true);
    key(Keyboard::C, true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    // Nor is what the input method composes into it: two compositions of one length look alike.
    key(Keyboard::END);
    h.inputMethodPreedit("xyz");
    const QImage composing = h.render().copy(10, 10, 200, 24);
    h.inputMethodPreedit("qrs");
    EXPECT_EQ(h.render().copy(10, 10, 200, 24), composing);
    h.inputMethodCommit("qrs");
    EXPECT_EQ(field->text(), "abcqrs");
}

TEST_F(Field, SelectionReplaceCaretMovesAndDeletes)
{
    focus();
    h.typeText("hello");
    field->setSelection(1, 3);
    h.typeText("X");
    EXPECT_EQ(field->text(), "hXlo");
    EXPECT_EQ(field->caretIndex(), 2);
    struct Step { uint key; bool shift; const char* text; int begin, end; };
    const Step steps[] = {
        {Keyboard::LEFT, false, "hXlo", 1, 1},
        {Keyboard::BACKSPACE, false, "Xlo", 0, 0},
        {Keyboard::BACKSPACE, false, "Xlo", 0, 0},  // at the start: nothing
        {Keyboard::END, false, "Xlo", 3, 3},
        {Keyboard::LEFT, true, "Xlo", 2, 3},
        {Keyboard::LEFT, true, "Xlo", 1, 3},
        {Keyboard::DELETE, false, "X", 1, 1},
        {Keyboard::HOME, false, "X", 0, 0},
        {Keyboard::DELETE, false, "", 0, 0},
        {Keyboard::DELETE, false, "", 0, 0},
    };
    for (const Step& s : steps) {
        key(s.key, false, s.shift);
        EXPECT_EQ(field->text(), s.text) << "key " << s.key;
        EXPECT_EQ(field->selectionBeginIndex(), s.begin) << "key " << s.key;
        EXPECT_EQ(field->selectionEndIndex(), s.end) << "key " << s.key;
    }
    // Code edits keep the field's selection sensible and send nothing.
    const int before = changes;
    field->setText("abcd");
    field->replaceText(0, 2, "Z");
    EXPECT_EQ(field->text(), "Zcd");
    field->setSelection(1, 2);
    field->replaceSelectedText("__");
    EXPECT_EQ(field->text(), "Z__d");
    EXPECT_EQ(field->caretIndex(), 3);
    field->appendText("!");
    EXPECT_EQ(field->text(), "Z__d!");
    EXPECT_EQ(changes, before);
}

TEST_F(Field, SelectionDrawnAsABandWithTheTextOverIt)
{
    TextFormat big;
    big.size = 20;
    field->setDefaultTextFormat(big);
    field->setText("MMMMMM");
    focus();
    field->setSelection(0, 3);
    const QRectF first = field->getCharBoundaries(0), third = field->getCharBoundaries(2);
    const QRect band = QRectF(10 + first.left(), 10 + first.top(), third.right() - first.left(), first.height())
                           .toAlignedRect()
                           .adjusted(2, 2, -2, -3);  // inside the band's edges
    const QRect rest(band.right() + 4, band.top(), band.width(), band.height());
    auto white = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    QImage img = h.render();
    // Focused: a black band, the selected letters in white on it; the rest dark on white.
    EXPECT_GT(countPixels(img, band, dark), band.width() * band.height() / 2);
    EXPECT_GT(countPixels(img, band, white), 10);
    EXPECT_GT(countPixels(img, rest, dark), 10);
    EXPECT_GT(countPixels(img, rest, white), rest.width() * rest.height() / 2);
    // Without the focus the selection is shown only when asked for, in grey.
    h.stage().setFocus(nullptr);
    img = h.render();
    EXPECT_EQ(countPixels(img, band, [](QColor c) { return c == QColor(0xCC, 0xCC, 0xCC); }), 0);
    field->setAlwaysShowSelection(true);
    img = h.render();
    EXPECT_GT(countPixels(img, band, [](QColor c) { return c == QColor(0xCC, 0xCC, 0xCC); }), band.width() * band.height() / 4);
    EXPECT_GT(countPixels(img, band, dark), 10);  // letters keep their colour
}

TEST_F(Field, CopyCutAndPaste)
{
    focus();
    h.typeText("abc");
    key(Keyboard::A, true);
    key(Keyboard::C, true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
    key(Keyboard::END);
    key(Keyboard::V, true);
    EXPECT_EQ(field->text(), "abcabc");
    field->setSelection(0, 3);
    key(Keyboard::X, true);
    EXPECT_EQ(field->text(), "abc");
    QGuiApplication::clipboard()->setText("x\ny");  // a single-line field drops line breaks
    key(Keyboard::V, true);
    EXPECT_EQ(field->text(), "xyabc");
    EXPECT_EQ(changes, 3 + 3);
}

TEST_F(Field, ChangeOnlyForUserEditsAndMultilineEnter)
{
    focus();
    field->setText("code");
    field->appendText(" more");
    EXPECT_EQ(changes, 0);
    key(Keyboard::ENTER);  // single line: nothing
    EXPECT_EQ(field->text(), "code more");
    field->setMultiline(true);
    key(Keyboard::END);
    h.typeText("\nx");
    EXPECT_EQ(field->text(), "code more\nx");
    EXPECT_EQ(changes, 2);
    // A dynamic field takes no typing at all.
    field->setType("dynamic");
    h.typeText("zz");
    EXPECT_EQ(field->text(), "code more\nx");
    // "\r" from code is a line break too.
    field->setText("a\r\nb\rc");
    EXPECT_EQ(field->text(), "a\nb\nc");
    EXPECT_EQ(field->numLines(), 3);
}

TEST_F(Field, FocusThroughTheStageAndByClicking)
{
    QStringList log;
    field->addEventListener(FocusEvent::FOCUS_IN, [&](Event&) { log << "in"; });
    field->addEventListener(FocusEvent::FOCUS_OUT, [&](Event&) { log << "out"; });
    focus();
    EXPECT_TRUE(field->hasFocus());
    h.stage().setFocus(nullptr);
    EXPECT_FALSE(field->hasFocus());
    h.click(50, 20);
    EXPECT_TRUE(field->hasFocus());
    h.click(250, 150);  // the empty stage
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(log, QStringList({"in", "out", "in", "out"}));
    h.typeText("lost");  // nobody has the focus: nothing typed
    EXPECT_EQ(field->text(), "");
}

TEST_F(Field, CaretBlinksOnTheClock)
{
    focus();
    EXPECT_TRUE(field->caretShown());
    clock.advance(500);
    EXPECT_FALSE(field->caretShown());
    clock.advance(500);
    EXPECT_TRUE(field->caretShown());
    clock.advance(250);
    h.typeText("a");  // an edit shows it again at once
    EXPECT_TRUE(field->caretShown());
    clock.advance(499);
    EXPECT_TRUE(field->caretShown());
    // Drawn as a dark one-pixel bar after the text.
    QImage img = h.render();
    const QRect caretArea(10 + 2 + int(field->textWidth()) - 1, 12, 4, 14);
    EXPECT_GT(countPixels(img, caretArea, dark), 8);
    h.stage().setFocus(nullptr);
    EXPECT_FALSE(field->caretShown());
}

TEST(TextMeasure, KnownStringsAndTheGutter)
{
    // The stand-in CJK face at 12 px, unhinted: fixed figures.
    struct Row { const char* text; double width; double height; int lines; };
    const Row rows[] = {
        {"", 0, 0, 1},
        {"a", 6.3594, 14.0625, 1},
        {"abc", 18.9375, 14.0625, 1},
        {"中文", 24.0, 14.0625, 1},
        {"Hello World", 63.4688, 14.0625, 1},
        {"ab\ncd\nef", 13.3906, 3 * 14.0625, 3},
    };
    for (const Row& r : rows) {
        TextField t;
        t.setText(QString::fromUtf8(r.text));
        EXPECT_NEAR(t.textWidth(), r.width, 0.01) << r.text;
        EXPECT_NEAR(t.textHeight(), r.height, 0.01) << r.text;
        EXPECT_EQ(t.numLines(), r.lines) << r.text;
    }
    // Leading adds between lines only; autoSize fits text + 4 and keeps its anchor.
    TextField t;
    TextFormat f;
    f.size = 20;
    f.leading = 3;
    t.setDefaultTextFormat(f);
    t.setText("a\nb");
    EXPECT_NEAR(t.textHeight(), 2 * 23.4531 + 3, 0.01);
    t.setX(100);
    t.setAutoSize("right");
    t.setText("abc");
    EXPECT_EQ(t.width(), std::ceil(t.textWidth() + 4));
    EXPECT_EQ(t.height(), std::ceil(t.textHeight() + 4));
    EXPECT_NEAR(t.x() + t.width(), 200, 0.01);  // the right edge stayed where it was
    // Word wrap needs a width; a missing face falls back to the CJK face with the same size.
    TextField w;
    w.setWidth(40);
    w.setWordWrap(true);
    w.setText("one two three");
    EXPECT_GE(w.numLines(), 3);
    EXPECT_EQ(w.getLineText(0), "one ");
    TextField missing;
    TextFormat face;
    face.font = "No Such Face";
    missing.setDefaultTextFormat(face);
    missing.setText("abc");
    EXPECT_NEAR(missing.textWidth(), 18.9375, 0.01);
}

TEST(TextRender, HtmlSubsetOnPixels)
{
    HeadlessStage h(300, 160, false);
    auto plain = std::make_shared<TextField>();
    auto bold = std::make_shared<TextField>();
    for (auto& f : {plain, bold}) {
        f->setWidth(300);
        f->setHeight(30);
        h.stage().addChild(f);
    }
    bold->setY(30);
    plain->setHtmlText("<font size=\"16\">Bold text</font>");
    bold->setHtmlText("<font size=\"16\"><b>Bold text</b></font>");
    auto colour = std::make_shared<TextField>();
    colour->setY(60);
    colour->setWidth(300);
    colour->setHeight(30);
    colour->setHtmlText("<p>black <font color=\"#FF0000\" size=\"24\">RED</font></p>");
    auto right = std::make_shared<TextField>();
    right->setY(100);
    right->setWidth(300);
    right->setHeight(30);
    right->setHtmlText("<p align=\"right\">end</p>");
    h.stage().addChild(colour);
    h.stage().addChild(right);

    QImage img = h.render();
    const int plainInk = countPixels(img, QRect(0, 0, 300, 30), dark);
    const int boldInk = countPixels(img, QRect(0, 30, 300, 30), dark);
    EXPECT_GT(boldInk, plainInk * 1.2) << plainInk << " " << boldInk;
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    QRect redInk = inkBounds(img.copy(0, 60, 300, 30), red);
    ASSERT_FALSE(redInk.isNull());
    EXPECT_GT(redInk.left(), 30);     // after "black "
    EXPECT_GE(redInk.height(), 15);   // 24 px capitals
    EXPECT_GT(countPixels(img, QRect(0, 60, 30, 30), dark), 0);  // "black" in black
    QRect endInk = inkBounds(img.copy(0, 100, 300, 30), dark);
    EXPECT_GT(endInk.left(), 250);
    EXPECT_LE(endInk.right(), 298);
    // The markup reads back in a form that parses to the same text and looks.
    auto again = std::make_shared<TextField>();
    again->setHtmlText(colour->htmlText());
    EXPECT_EQ(again->text(), colour->text());
    EXPECT_EQ(again->getTextFormat(6, 9).color, std::optional<quint32>(0xFF0000));
    EXPECT_EQ(again->getTextFormat(6, 9).size, std::optional<double>(24));
    EXPECT_EQ(colour->text(), "black RED");
    auto entities = std::make_shared<TextField>();
    entities->setHtmlText("a &lt;b&gt; &amp; &#20013;<br/>x<unknown>y</unknown>");
    EXPECT_EQ(entities->text(), QString::fromUtf8("a <b> & 中\nxy"));
}

// The longest run of dark pixels along one row: an underline spans its text, letters do not.
static int longestDarkRow(const QImage& img, const QRect& area)
{
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = dark(img.pixelColor(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

TEST(TextRender, UnderlinesItalicsAndTheCompositionOnPixels)
{
    platform::core::FakeClock clock;
    HeadlessStage h(300, 160, false);
    std::vector<std::shared_ptr<TextField>> rows;
    const char* html[] = {"<font size=\"16\">under lined</font>", "<font size=\"16\"><u>under lined</u></font>",
                          "<font size=\"16\">a <u>b</u> c</font>", "<font size=\"16\"><i>under lined</i></font>"};
    for (int i = 0; i < 4; ++i) {
        auto f = std::make_shared<TextField>();
        f->setWidth(300);
        f->setHeight(30);
        f->setY(i * 30);
        f->setHtmlText(html[i]);
        h.stage().addChild(f);
        rows.push_back(f);
    }
    QImage img = h.render();
    const int plain = longestDarkRow(img, QRect(0, 0, 300, 30));
    const int underlined = longestDarkRow(img, QRect(0, 30, 300, 30));
    EXPECT_LT(plain, 20);
    EXPECT_GT(underlined, int(rows[1]->textWidth()) - 6);
    // Underlining one word of several: a line as long as that word only.
    const int oneWord = longestDarkRow(img, QRect(0, 60, 300, 30));
    EXPECT_GT(oneWord, 5);
    EXPECT_LT(oneWord, int(rows[2]->textWidth()) / 2);
    // Italic leans: the same letters, drawn differently.
    EXPECT_NE(img.copy(0, 0, 300, 30), img.copy(0, 90, 300, 30));
    EXPECT_LT(longestDarkRow(img, QRect(0, 90, 300, 30)), 20);

    // Text being composed is shown underlined until committed.
    rows[0]->setType("input");
    rows[0]->setText("");
    h.stage().setFocus(rows[0].get());
    h.inputMethodPreedit(QStringLiteral("nihao"));
    img = h.render();
    EXPECT_GT(longestDarkRow(img, QRect(0, 0, 300, 30)), int(rows[0]->textWidth()) - 6);
    h.inputMethodCommit(QString::fromUtf8("你好"));
    h.stage().setFocus(nullptr);
    img = h.render();
    EXPECT_LT(longestDarkRow(img, QRect(0, 0, 300, 30)), 20);

    // Composing inside a run of one format keeps every later run in its own format.
    auto mixed = rows[1];
    mixed->setType("input");
    mixed->setText("aaBBcc");
    TextFormat red, blue;
    red.color = 0xFF0000;
    blue.color = 0x0000FF;
    mixed->setTextFormat(red, 2, 4);
    mixed->setTextFormat(blue, 4, 6);
    auto isBlue = [](QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; };
    const QRect line(0, 30, 300, 30);
    const int blueBefore = countPixels(h.render(), line, isBlue);
    EXPECT_GT(blueBefore, 10);
    h.stage().setFocus(mixed.get());
    mixed->setSelection(3, 3);
    h.inputMethodPreedit(QStringLiteral("x"));
    EXPECT_GT(countPixels(h.render(), line, isBlue), blueBefore * 3 / 4);
    platform::core::Scheduler::instance().clear();
}

TEST(TextRender, ChineseTextInAColourAtAPlace)
{
    HeadlessStage h(200, 100, false);
    auto t = std::make_shared<TextField>();
    t->setX(50);
    t->setY(30);
    t->setAutoSize("left");
    TextFormat f;
    f.size = 20;
    f.color = 0x0000FF;
    f.font = "Microsoft YaHei";  // not installed here: the CJK face stands in
    t->setDefaultTextFormat(f);
    t->setText(QString::fromUtf8("中文菜单"));
    h.stage().addChild(t);
    QImage img = h.render();
    auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; };
    QRect ink = inkBounds(img, blue);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 52);
    EXPECT_LE(ink.left(), 55);
    EXPECT_GE(ink.top(), 32);
    EXPECT_LE(ink.top(), 38);
    EXPECT_NEAR(ink.width(), 4 * 20, 6);
    EXPECT_LE(ink.bottom(), 30 + t->height());
    EXPECT_EQ(countPixels(img, QRect(0, 0, 200, 100), [](QColor c) { return c.red() > 150 && c.blue() < 100; }), 0);
}

// A label in HTML mode gives its field the field's own markup back at every commit, so the
// markup must read back as the same lines: blank ones, a leading and a trailing one included.
TEST(TextHtml, EmptyParagraphsSurviveTheMarkupRoundTrip)
{
    for (const QString& text : {QString("a\n\nb"), QString("a\n"), QString("\nb"), QString("a\n\n\nb"),
                                QString("one\ntwo"), QString("\n"), QString()}) {
        auto field = std::make_shared<TextField>();
        field->setText(text);
        auto again = std::make_shared<TextField>();
        again->setHtmlText(field->htmlText());
        EXPECT_EQ(again->text(), text) << field->htmlText().toStdString();
        auto third = std::make_shared<TextField>();
        third->setHtmlText(again->htmlText());
        EXPECT_EQ(third->text(), text) << again->htmlText().toStdString();
    }
    const struct {
        const char* html;
        const char* text;
    } markup[] = {
        {"<p>a</p><p></p><p>b</p>", "a\n\nb"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"<p>a</p>b", "a\nb"},
        {"a<p>b</p>", "a\nb"},
        {"<p>a</p>", "a"},
        {"a<br><br>b", "a\n\nb"},
    };
    for (const auto& row : markup) {
        auto field = std::make_shared<TextField>();
        field->setHtmlText(row.html);
        EXPECT_EQ(field->text(), QString(row.text)) << row.html;
    }
}

// Attribute values are markup too: the field writes "&" in a link or a face as "&amp;", so
// reading must turn it back, or each commit of a label in HTML mode would add an "amp;".
TEST(TextHtml, AttributeEntitiesReadAsTheirCharacters)
{
    const struct {
        const char* html;
        const char* url;
        const char* face;
    } rows[] = {
        {"<a href=\"menu?a=1&amp;b=2\">go</a>", "menu?a=1&b=2", nullptr},
        {"<a href='say &quot;hi&quot;'>go</a>", "say \"hi\"", nullptr},
        {"<a href=\"&#20013;&lt;&gt;\">go</a>", "中<>", nullptr},
        {"<a href=\"a&b\">go</a>", "a&b", nullptr},  // a bare "&" stays as it is
        {"<font face=\"Tom &amp; Jerry\">go</font>", nullptr, "Tom & Jerry"},
    };
    for (const auto& row : rows) {
        TextField field;
        field.setHtmlText(QString::fromUtf8(row.html));
        TextField again;
        again.setHtmlText(field.htmlText());
        for (const TextField* f : {&field, &again}) {
            const TextFormat format = f->getTextFormat(0, 2);
            if (row.url)
                EXPECT_EQ(format.url, std::optional<QString>(QString::fromUtf8(row.url))) << row.html;
            if (row.face)
                EXPECT_EQ(format.font, std::optional<QString>(QString::fromUtf8(row.face))) << row.html;
        }
        EXPECT_EQ(again.text(), "go") << row.html;
    }
}

// An entry sized to its text is only its gutter high while empty: its caret and what the
// input method composes into it still show whole, centred on the box.
TEST_F(Field, AnInputLowerThanItsLineShowsTheLineCentred)
{
    field->setHeight(4);  // at y 10: centred on y 12
    focus();
    const double line = [] { TextField probe; probe.setText("x"); return probe.textHeight(); }();
    for (const char* preedit : {"", "ni"}) {
        h.inputMethodPreedit(QString::fromUtf8(preedit));
        const QRect ink = inkBounds(h.render(), dark);
        ASSERT_FALSE(ink.isNull()) << preedit;
        EXPECT_GE(ink.height(), int(line) - 2) << preedit;
        EXPECT_NEAR(ink.center().y(), 12, 2.5) << preedit;
        const QRectF cursor = field->inputCursorRect();  // where the input method shows its candidates
        EXPECT_NEAR(10 + cursor.center().y(), 12, 1) << preedit;
    }
    // A display field keeps to its box.
    h.inputMethodPreedit(QString());
    field->setType("dynamic");
    field->setText("x");
    EXPECT_LE(inkBounds(h.render(), dark).height(), 4);
}

// Condensing white space folds spaces, tabs and breaks of the markup, never a no-break or an
// ideographic space: those are text, and the field's own markup writes them as they are.
TEST(TextHtml, CondensedWhiteKeepsNoBreakSpaces)
{
    const struct {
        const char* html;
        const char* text;
    } rows[] = {
        {"a  \t b", "a b"},
        {"a&nbsp;&nbsp;b", "a\u00A0\u00A0b"},
        {"a\u00A0\u00A0b", "a\u00A0\u00A0b"},
        {"a &nbsp; b", "a \u00A0 b"},
        {"中\u3000\u3000文 \n x", "中\u3000\u3000文 x"},  // ideographic spaces are text too
    };
    for (const auto& row : rows) {
        TextField field;
        field.setCondenseWhite(true);
        field.setHtmlText(QString::fromUtf8(row.html));
        EXPECT_EQ(field.text(), QString::fromUtf8(row.text)) << row.html;
        TextField again;
        again.setCondenseWhite(true);
        again.setHtmlText(field.htmlText());
        EXPECT_EQ(again.text(), QString::fromUtf8(row.text)) << row.html;
    }
}
