// The text entries: focusing and selecting from code, the prompt and when it shows, the
// underlined entry with its icon and upper-casing, and the search box that empties itself.
#include "widgets/component/WidgetShots.h"

#include "component/TextInputWithFocus.h"
#include "component/TextInputWithIcon.h"
#include "component/TextInputWithPrompt.h"
#include "component/TextInputWithSearchIcon.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace orvalen::component;
using orvalen::theme::AssetsBitmapData;
using platform::core::MaybeText;
using platform::events::Event;
using screentest::countColour;
using screentest::isPlain;
using widgettest::near;
using widgettest::pictureMiddleColour;

namespace {

// The entry's field, for the tests' eyes.
template <class Base>
struct Opened : Base {
    platform::display::TextField& field() { return *this->textDisplay; }
};

class TextInputsTest : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        makeRoot();
    }

    template <class T>
    std::shared_ptr<T> entry(double x, double y, double w = 300, double h = 44)
    {
        auto e = place(std::make_shared<T>(), x, y);
        e->setWidth(w);
        e->setHeight(h);
        e->addEventListener(pexo::event::UIEvent::CHANGE, [this](Event&) { ++changes; });
        return e;
    }
    void leave()
    {
        tapAt(QPointF(1000, 750));
        advanceFrames(2);
    }
    bool focused(platform::display::TextField& f) { return stage().focus() == &f; }

    int changes = 0;
};

} // namespace

TEST_F(TextInputsTest, PromptShowsOnlyOverAnUnfocusedEmptyEntryWithAPrompt)
{
    struct Row {
        const char* what;
        bool focused;
        MaybeText text, prompt;
        bool shows;
    };
    const Row rows[] = {
        {"empty, unfocused", false, QString(), QStringLiteral("统计码"), true},
        {"no text at all", false, std::nullopt, QStringLiteral("统计码"), true},
        {"focused", true, QString(), QStringLiteral("统计码"), false},
        {"one character", false, QStringLiteral("1"), QStringLiteral("统计码"), false},
        // The entries ask StringUtils::isEmpty, for which blanks and "null" are text.
        {"blanks", false, QStringLiteral("   "), QStringLiteral("统计码"), false},
        {"the word null", false, QStringLiteral("null"), QStringLiteral("统计码"), false},
        {"empty prompt", false, QString(), QString(), false},
        {"no prompt", false, QString(), std::nullopt, false},
        {"a prompt of blanks still shows", false, QString(), QStringLiteral("  "), true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TextInputWithPrompt::promptShows(row.focused, row.text, row.prompt), row.shows) << row.what;

    // On screen: until the focus comes, then never while there is text.
    auto e = entry<Opened<TextInputWithPrompt>>(100, 100);
    e->setPrompt(QStringLiteral("统计码"));
    advanceFrames(3);
    EXPECT_TRUE(e->promptDisplay()->visible());
    EXPECT_EQ(e->promptDisplay()->color(), 0x999999u);
    EXPECT_EQ(e->promptDisplay()->fontSize(), 12);
    EXPECT_EQ(e->promptDisplay()->x(), 5);
    EXPECT_EQ(e->promptDisplay()->width(), 290);
    EXPECT_EQ(e->promptDisplay()->height(), 44);
    EXPECT_EQ(e->promptDisplay()->textAlign(), QStringLiteral("center"));

    tap(*e);
    advanceFrames(1);
    EXPECT_TRUE(e->isFocus());
    EXPECT_FALSE(e->promptDisplay()->visible());
    driver->typeText(QStringLiteral("7"));
    advanceFrames(1);
    leave();
    EXPECT_FALSE(e->isFocus());
    EXPECT_FALSE(e->promptDisplay()->visible()) << "text stays";
    EXPECT_EQ(changes, 1);

    // A failed password check: text emptied and a new prompt, shown at once.
    e->setText(QString());
    e->setPrompt(QStringLiteral("密码不正确"));
    advanceFrames(1);
    EXPECT_TRUE(e->promptDisplay()->visible());
    EXPECT_EQ(e->promptDisplay()->text(), QStringLiteral("密码不正确"));
    EXPECT_EQ(changes, 1) << "text set in code sends nothing";

    // Any prompt setting refreshes it.
    e->setPromptColor(0xCC3333);
    e->setPromptSize(16);
    advanceFrames(1);
    EXPECT_EQ(e->promptDisplay()->color(), 0xCC3333u);
    EXPECT_EQ(e->promptDisplay()->fontSize(), 16);
}

TEST_F(TextInputsTest, PromptShownAndHiddenOnTheFormEntries)
{
    auto hotel = entry<TextInputWithIcon>(40, 40);
    hotel->setIcon(AssetsBitmapData::loginhotelicon);
    hotel->setPrompt(QStringLiteral("酒店代码"));
    hotel->setUseUpperCase(true);
    auto user = entry<TextInputWithIcon>(40, 100);
    user->setIcon(AssetsBitmapData::loginusericon);
    user->setPrompt(QStringLiteral("用户名"));
    auto password = entry<TextInputWithIcon>(40, 160);
    password->setIcon(AssetsBitmapData::loginpasswordicon);
    password->setPrompt(QStringLiteral("密码"));
    password->setDisplayAsPassword(true);
    advanceFrames(3);

    const QImage shown = shot(QRect(20, 20, 340, 200), QStringLiteral("shown"));
    for (int y : {40, 100, 160}) {
        // The grey prompt in the middle, the icon at half size 15 px from the left, the line.
        EXPECT_GT(countColour(shown, QRect(140, y + 8, 100, 28), 0x999999, 40), 20) << y;
        const int iw = AssetsBitmapData::loginusericon->width() / 2, ih = AssetsBitmapData::loginusericon->height() / 2;
        EXPECT_TRUE(near(screentest::averageColour(shown, QRect(40 + 15 + iw / 4, y + 22 - ih / 4, iw / 2, ih / 2)),
                         pictureMiddleColour(AssetsBitmapData::loginusericon, iw, ih, rootColour())))
            << y;
        EXPECT_TRUE(isPlain(shown, QRect(40 + 15, y + 43, 270, 1), TextInputWithIcon::LINE_COLOR)) << y;
        EXPECT_TRUE(isPlain(shown, QRect(40, y + 43, 15, 1), rootColour())) << y;
        EXPECT_TRUE(isPlain(shown, QRect(40 + 285, y + 43, 15, 1), rootColour())) << y;
        // No box around the entry.
        EXPECT_TRUE(isPlain(shown, QRect(40, y, 300, 1), rootColour())) << y;
    }

    type(*hotel, QStringLiteral("hz01"));
    type(*user, QStringLiteral("admin"));
    type(*password, QStringLiteral("secret"));
    leave();
    const QImage hidden = shot(QRect(20, 20, 340, 200), QStringLiteral("hidden"));
    EXPECT_EQ(hotel->text(), QStringLiteral("HZ01"));
    EXPECT_EQ(password->text(), QStringLiteral("secret"));
    for (const auto& e : {hotel, user, password})
        EXPECT_FALSE(e->promptDisplay()->visible());
    for (int y : {40, 100, 160}) {
        EXPECT_TRUE(screentest::differingPixels(shown, hidden, QRect(100, y + 8, 180, 28)) > 20) << y;
        EXPECT_GT(countColour(hidden, QRect(100, y + 8, 180, 28), 0x000000, 100), 15) << "typed text" << y;
    }
}

TEST_F(TextInputsTest, UpperCasingEntryTurnsTypedLettersToCapitalsAtOnce)
{
    struct Row {
        bool upper;
        const char* typed;
        const char* shown;
    };
    const Row rows[] = {
        {true, "abc", "ABC"},
        {true, "hz01", "HZ01"},
        {true, "007", "007"},
        {true, "MiXeD", "MIXED"},
        {false, "abc", "abc"},
    };
    double y = 40;
    for (const Row& row : rows) {
        auto e = entry<Opened<TextInputWithIcon>>(40, y);
        e->setUseUpperCase(row.upper);
        advanceFrames(2);
        type(*e, QString::fromUtf8(row.typed));
        EXPECT_EQ(e->text(), QString::fromUtf8(row.shown)) << row.typed;
        // The caret stays after what was typed, so typing goes on at the end.
        driver->typeText(QStringLiteral("x"));
        advanceFrames(1);
        EXPECT_EQ(e->text(), QString::fromUtf8(row.shown) + (row.upper ? "X" : "x")) << row.typed;
        EXPECT_EQ(e->field().caretIndex(), e->text().size());
        leave();
        y += 50;
    }
    // A text given in code is upper-cased too.
    auto e = entry<TextInputWithIcon>(400, 40);
    e->setUseUpperCase(true);
    e->setText(QStringLiteral("grp9"));
    advanceFrames(2);
    EXPECT_EQ(e->text(), QStringLiteral("GRP9"));
}

TEST_F(TextInputsTest, SearchBoxFiltersOnEveryKeyAndEmptiesSilentlyWhenLeft)
{
    auto search = entry<Opened<TextInputWithSearchIcon>>(40, 40, 260, 36);
    search->setPrompt(QStringLiteral("快速查询"));
    advanceFrames(3);
    EXPECT_EQ(search->textAlign(), QStringLiteral("left"));

    const QImage empty = shot(QRect(30, 30, 280, 56), QStringLiteral("prompt"));
    // The toolkit box with its light border, the magnifier 6 px inside the right edge.
    EXPECT_TRUE(near(screentest::averageColour(empty, QRect(60, 40, 100, 1)), TextInputWithPrompt::BORDER_COLOR, 8));
    const int iw = AssetsBitmapData::searchIcon->width() / 2, ih = AssetsBitmapData::searchIcon->height() / 2;
    const QRect icon(40 + 260 - 6 - iw, 40 + (36 - ih) / 2, iw, ih);
    EXPECT_TRUE(near(screentest::averageColour(empty, icon.adjusted(iw / 4, ih / 4, -iw / 4, -ih / 4)),
                     pictureMiddleColour(AssetsBitmapData::searchIcon, iw, ih)));
    // The magnifier stands on the box's ground: the border's pen draws no square around it.
    const QRect iconEdges[] = {{icon.x() + 2, icon.y() - 1, iw - 4, 2}, {icon.x() + 2, icon.bottom(), iw - 4, 2},
                               {icon.x() - 1, icon.y() + 2, 2, ih - 4}, {icon.right(), icon.y() + 2, 2, ih - 4}};
    for (const QRect& edge : iconEdges)
        EXPECT_EQ(countColour(empty, edge, TextInputWithPrompt::BORDER_COLOR, 6), 0) << edge.x() << "," << edge.y();
    EXPECT_GT(countColour(empty, QRect(60, 46, 160, 24), 0x999999, 40), 20) << "prompt";

    type(*search, QStringLiteral("yu"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(search->text(), QStringLiteral("yu"));
    const QImage typed = shot(QRect(30, 30, 280, 56), QStringLiteral("typed"));
    EXPECT_GT(countColour(typed, QRect(44, 46, 40, 24), 0x000000, 100), 10) << "text from the left";
    // The text never runs under the magnifier.
    EXPECT_LE(search->field().x() + search->field().width(), icon.x() - 40);

    leave();
    EXPECT_EQ(search->text(), QString());
    EXPECT_EQ(changes, 2) << "emptied without a change event";
    EXPECT_TRUE(search->promptDisplay()->visible());
}

TEST_F(TextInputsTest, FocusInsertAndSelectAllWaitForTheNextTurn)
{
    auto e = entry<Opened<TextInputWithFocus>>(40, 40);
    e->setText(QStringLiteral("A12"));
    advanceFrames(2);

    e->setFocus();
    EXPECT_FALSE(focused(e->field())) << "deferred";
    advanceFrames(1);
    EXPECT_TRUE(focused(e->field()));
    EXPECT_EQ(e->field().caretIndex(), 3);

    e->selectAll();
    advanceFrames(1);
    EXPECT_EQ(e->field().selectionBeginIndex(), 0);
    EXPECT_EQ(e->field().selectionEndIndex(), 3);

    e->insert(QStringLiteral("B7"));
    advanceFrames(1);
    EXPECT_EQ(e->text(), QStringLiteral("B7"));

    // Empty: nothing to select.
    e->setText(QString());
    advanceFrames(1);
    e->selectAll();
    advanceFrames(1);
    EXPECT_EQ(e->field().selectionEndIndex(), 0);

    // Off the stage by the next turn: left alone.
    auto loose = std::make_shared<Opened<TextInputWithFocus>>();
    root->addChild(loose);
    advanceFrames(1);
    loose->setFocus();
    root->removeChild(loose.get());
    advanceFrames(1);
    EXPECT_FALSE(focused(loose->field()));
}
