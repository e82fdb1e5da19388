/*
 * Checks the alert card with its icon variants in three ways: layout numbers read from the display
 * tree, behaviour under simulated mouse input, and pixels sampled from rendered images. A case
 * shows a card through a static show(), lets some frames pass so that the layout settles, and then
 * takes the card apart with partsOf(). Cards go up through the shared pop-up layer on a 1024 by
 * 768 root, so the table-driven cases remove each card before they show the next. The flags
 * argument chooses the buttons: 4 for OK, 8 for Cancel, 12 for both and 0 for none.
 */
#include "support/ScreenFixture.h"

#include "component/AlertForError.h"
#include "component/AlertForOk.h"
#include "component/AlertForWarn.h"
#include "component/AlertWithIcon.h"
#include "component/CusAlertCore.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Bitmap.h"


using namespace orvalen::component;
using orvalen::theme::AssetsBitmapData;
using pexo::component::Button;
using pexo::component::Label;
using pexo::event::UIEvent;
using platform::events::Event;

namespace {

// The card's parts, read from its display tree.
struct Parts {
    // Members stay null when the card lacks that part, and the cases use this to check that a
    // button, title or icon is absent.
    std::shared_ptr<Button> ok, cancel;
    std::shared_ptr<Label> title, message;
    // The container that clips and scrolls the message; the message label is its first child.
    std::shared_ptr<pexo::core::UIComponent> textArea;
    std::shared_ptr<platform::display::Bitmap> icon;
};

// Tells the direct children apart by type. Both buttons are of one class, so the label text
// decides: "确定" is OK and any other button counts as Cancel. The order of the tests matters, since
// the last branch accepts any UIComponent and would catch more specific types if it came earlier.
Parts partsOf(const std::shared_ptr<AlertWithIcon>& a)
{
    Parts p;
    for (int i = 0; i < a->numChildren(); ++i) {
        auto child = a->getChildAt(i);
        if (auto b = std::dynamic_pointer_cast<Button>(child))
            (b->label() == QStringLiteral("确定") ? p.ok : p.cancel) = b;
        else if (auto l = std::dynamic_pointer_cast<Label>(child))
            p.title = l;
        else if (auto bm = std::dynamic_pointer_cast<platform::display::Bitmap>(child))
            p.icon = bm;
        else if (auto c = std::dynamic_pointer_cast<pexo::core::UIComponent>(child)) {
            p.textArea = c;
            // An empty container leaves the message null instead of asking for a child that is not
            // there.
            if (c->numChildren() > 0)
                p.message = std::dynamic_pointer_cast<Label>(c->getChildAt(0));
        }
    }
    return p;
}

// A missing component gives an empty rectangle, so a table row can state "no such button" as {}
// and be compared like the others.
QRectF rectOf(const std::shared_ptr<pexo::core::UIComponent>& c)
{
    return c ? QRectF(c->x(), c->y(), c->width(), c->height()) : QRectF();
}

class AlertWithIconTest : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        makeRoot();
        // A neutral screen beneath, so the card and its dim show as they do over a screen.
        root->setBackgroundColor(0xE9ECEF);
        root->setBackgroundAlpha(1);
        // One frame lays out and draws the background before a card goes on top.
        frame();
    }

    // Lets five frames pass so that deferred layout, such as measuring the text, sizing the card
    // and centring it, is finished before anything is read. The pointer is returned with its own
    // type, so calls can be wrapped around show().
    template <class T>
    std::shared_ptr<T> settle(std::shared_ptr<T> a)
    {
        frame(5);
        return a;
    }

    // Takes the screenshot and makes the checks common to all cards, then keeps the image for
    // further samples by the caller. The card's x and y are used directly as screen coordinates,
    // so the card must have been shown over the whole root.
    void shootCard(const std::shared_ptr<AlertWithIcon>& a)
    {
        const QImage image = screenshot();
        // The card is white inside its rounded corners and the screen around it is dimmed.
        const int cx = int(a->x() + a->width() / 2);
        // Twelve pixels in from the corner lies past the rounding and before any content, so it
        // must be pure white. One pixel in lies outside the curve and must not be.
        EXPECT_EQ(pexo::test::rgbAt(image, int(a->x()) + 12, int(a->y()) + 12), 0xFFFFFFu);
        EXPECT_NE(pexo::test::rgbAt(image, 5, 5), 0xE9ECEFu) << "no dim over the screen";
        EXPECT_NE(pexo::test::rgbAt(image, int(a->x()) + 1, int(a->y()) + 1), 0xFFFFFFu) << "corner not rounded";
        // Stored only after the checks; cases read lastImage and cardCentreX, so they must call
        // shootCard() first.
        lastImage = image;
        cardCentreX = cx;
    }

    QImage lastImage;
    int cardCentreX = 0;
};

} // namespace

// ---------------------------------------------------------------- geometry tables

TEST_F(AlertWithIconTest, HeightIsTitleTextFootAndMarginHeldWithin270And650)
{
    struct Row { const char* name; int lines; bool title; quint32 flags; };
    // The rows run from no text to more than fits, so that both limits and the range between them
    // are reached.
    const Row rows[] = {
        {"empty text, no title, OK", 0, false, 4},
        {"one line, title, both", 1, true, 12},
        {"six lines, title, both", 6, true, 12},
        {"ten lines, no title, none", 10, false, 0},
        {"twenty lines, title, OK", 20, true, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList lines;
        for (int i = 0; i < row.lines; ++i)
            lines << QStringLiteral("第%1行").arg(i + 1);
        // A null title string stands for a card without a title.
        auto a = settle(AlertWithIcon::show(lines.join(QLatin1Char('\n')), row.title ? QStringLiteral("提示") : QString(),
                                            row.flags));
        const Parts p = partsOf(a);
        ASSERT_TRUE(p.message);
        const double textH = row.lines ? p.message->height() : p.message->height();
        // The sum of the parts: 60 for a title, the text, 20 of margin and 65 for the button foot.
        // With a title, both buttons and a text 200 high this is 60 + 200 + 20 + 65 = 345, which
        // lies within the limits and is kept.
        const double natural = (row.title ? 60 : 0) + textH + 20 + (row.flags ? 65 : 0);
        EXPECT_EQ(a->width(), 480);
        // Fractions from text measuring are rounded up, so the card is never lower than its
        // content needs. 270 and 650 are whole already and pass through unchanged.
        EXPECT_EQ(a->height(), std::ceil(std::clamp(natural, 270.0, 650.0)));
        if (row.lines == 0)
            EXPECT_EQ(a->height(), 270);
        if (row.lines == 20)
            EXPECT_EQ(a->height(), 650);
        pexo::manager::PopUpManager::removePopUp(a);
    }
}

TEST_F(AlertWithIconTest, TextStartsRightOfTheIconAndIsCentredBetweenHeaderAndFoot)
{
    // The kind selects the class to show in the switch below: 0 plain, 1 warning, 2 success, 3
    // error.
    struct Row { const char* name; int kind; bool title; quint32 flags; double left; };
    // Text starts at the 30 margin, or at 30 + 64 = 94 when an icon stands before it.
    const Row rows[] = {
        {"plain, no title, OK", 0, false, 4, 30},
        {"plain, title, none", 0, true, 0, 30},
        {"warn, title, both", 1, true, 12, 30 + 64},
        {"ok, no title, none", 2, false, 0, 30 + 64},
        {"error, title, cancel", 3, true, 8, 30 + 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = QStringLiteral("库存不足，请重新选择菜品");
        const QString title = row.title ? QStringLiteral("提示") : QString();
        std::shared_ptr<AlertWithIcon> a;
        switch (row.kind) {
        case 0: a = AlertWithIcon::show(text, title, row.flags); break;
        case 1: a = AlertForWarn::show(text, title, row.flags); break;
        case 2: a = AlertForOk::show(text, title, row.flags); break;
        default: a = AlertForError::show(text, title, row.flags); break;
        }
        // The result is not needed: the call is made for the frames it lets pass, and the pointer
        // is already held.
        settle(a);
        const Parts p = partsOf(a);
        const double header = row.title ? 60 : 0, foot = row.flags ? 65 : 0;
        const double space = a->height() - foot - header;
        const double textH = p.message->height();
        EXPECT_EQ(p.textArea->x(), row.left);
        // The right margin is 30 as well, so the text gets 480 - 30 - 30 = 420 without an icon and
        // 480 - 94 - 30 = 356 with one. The label must have the same width as its container, or
        // lines would wrap at the wrong place.
        EXPECT_EQ(p.textArea->width(), 480 - row.left - 30);
        EXPECT_EQ(p.message->width(), 480 - row.left - 30);
        // The text and its margins of 10 above and below are centred between header and foot. On a
        // 270 high card with a title and no foot, a text 30 high gets (210 - 30 - 20) / 2 + 10 +
        // 60 = 150. The tolerance of 1 allows for rounding to whole pixels.
        EXPECT_NEAR(p.textArea->y(), (space - textH - 20) / 2 + 10 + header, 1);
        if (row.kind != 0) {
            ASSERT_TRUE(p.icon);
            EXPECT_EQ(p.icon->x(), 30);
            // Centred on the text block.
            EXPECT_NEAR(p.icon->y() + 24, p.textArea->y() + textH / 2, 1);
        }
        if (row.title) {
            ASSERT_TRUE(p.title);
            // The title band leaves 10 on each side: 480 - 2 * 10 = 460.
            EXPECT_EQ(rectOf(p.title), QRectF(10, 0, 460, 60));
            EXPECT_EQ(p.title->text(), QStringLiteral("提示"));
        } else {
            EXPECT_FALSE(p.title);
        }
        pexo::manager::PopUpManager::removePopUp(a);
    }
}

TEST_F(AlertWithIconTest, ButtonsFillTheFootByFlags)
{
    struct Row { quint32 flags; bool title; QRectF cancel; QRectF ok; };
    // The foot starts at 270 - 65 = 205. A single button takes the full width of 480; two share it
    // at 240 each, Cancel on the left. A title changes none of this, so each flag value appears
    // with and without one.
    const Row rows[] = {
        {0, false, {}, {}},
        {0, true, {}, {}},
        {4, false, {}, {0, 270 - 65, 480, 65}},
        {4, true, {}, {0, 270 - 65, 480, 65}},
        {8, false, {0, 270 - 65, 480, 65}, {}},
        {8, true, {0, 270 - 65, 480, 65}, {}},
        {12, false, {0, 270 - 65, 240, 65}, {240, 270 - 65, 240, 65}},
        {12, true, {0, 270 - 65, 240, 65}, {240, 270 - 65, 240, 65}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << (row.title ? " with title" : ""));
        auto a = settle(AlertWithIcon::show(QStringLiteral("确认删除？"), row.title ? QStringLiteral("提示") : QString(),
                                            row.flags));
        const Parts p = partsOf(a);
        // The short text keeps the card at its minimum height, which the expected rectangles rely
        // on.
        EXPECT_EQ(a->height(), 270);
        EXPECT_EQ(rectOf(p.cancel), row.cancel);
        EXPECT_EQ(rectOf(p.ok), row.ok);
        if (p.ok)
            EXPECT_EQ(p.ok->color(), 0xFFFFFFu);
        pexo::manager::PopUpManager::removePopUp(a);
    }
}

// ---------------------------------------------------------------- text

TEST_F(AlertWithIconTest, TextKeepsItsFirst300UnitsWithoutSplittingASurrogatePair)
{
    const QString face = QString::fromUcs4(U"\U0001F600"); // two UTF-16 units
    // The last column is how many UTF-16 units, not characters, should remain.
    struct Row { const char* name; QString text; int kept; };
    // In the fourth row the emoji takes units 300 and 301, so a plain cut at 300 would leave half
    // of it; the whole pair is dropped and 299 remain. In the fifth it takes units 299 and 300, so
    // it fits and only the "e" goes.
    const Row rows[] = {
        {"301 units", QString(301, QLatin1Char('a')), 300},
        {"exactly 300", QString(300, QLatin1Char('b')), 300},
        {"empty", QString(), 0},
        {"pair across the cut", QString(299, QLatin1Char('c')) + face, 299},
        {"pair just before the cut", QString(298, QLatin1Char('d')) + face + QStringLiteral("e"), 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AlertWithIcon::cutText(row.text), row.text.left(row.kept));
        auto a = settle(AlertForWarn::show(row.text));
        // The stored text is optional, and for the empty row a missing value is accepted as equal
        // to an empty one.
        EXPECT_EQ(a->text().value_or(QString()), row.text.left(row.kept));
        EXPECT_EQ(partsOf(a).message->text(), row.text.left(row.kept));
        // A later assignment is cut as well.
        a->setText(row.text + row.text);
        EXPECT_LE(a->text()->size(), 300);
        // back() needs at least one unit, and the empty row has none. A text ending in a high
        // surrogate would mean that the cut went through a pair.
        if (!a->text()->isEmpty())
            EXPECT_FALSE(a->text()->back().isHighSurrogate()) << "pair split";
        pexo::manager::PopUpManager::removePopUp(a);
    }
}

TEST_F(AlertWithIconTest, ATextStoredThroughTheToolkitSetterIsStillShownCut)
{
    auto a = settle(AlertWithIcon::show(QStringLiteral("短")));
    // Goes through the base class pointer, the way general toolkit code would. Whatever is stored
    // that way, the label on the card must still show no more than 300 units.
    std::shared_ptr<pexo::component::Alert> asToolkit = a;
    asToolkit->setText(QString(400, QChar(0x4E2D)));
    frame(4);
    EXPECT_EQ(partsOf(a).message->text().size(), 300);
}

TEST_F(AlertWithIconTest, ALongTextStaysInsideTheCardAndScrollsByDrag)
{
    // The sentence has 16 characters, so thirty of them make 480, well above the limit of 300, and
    // the cut text is still too tall for the card.
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("服务器返回错误，请检查网络连接。");
    auto a = settle(AlertForError::show(text, QStringLiteral("打印出错"), 12));
    Parts p = partsOf(a);
    EXPECT_EQ(a->height(), 650);
    EXPECT_EQ(p.message->text().size(), 300);
    // The visible text lies between the title band and the foot, and is cut there.
    const QRectF area = rectOf(p.textArea);
    // Inside the band from 60 + 10 = 70 down to 650 - 65 - 10 = 575, with one pixel allowed for
    // rounding.
    EXPECT_GE(area.top(), 60 + 10);
    EXPECT_LE(area.bottom(), 650 - 65 - 10 + 1);
    ASSERT_TRUE(p.textArea->scrollRect());
    // The scroll rectangle does the clipping, so it must be exactly as high as the visible area; a
    // taller one would let text run over the foot.
    EXPECT_EQ(p.textArea->scrollRect()->height(), area.height());
    EXPECT_GT(p.message->height(), area.height());
    EXPECT_GT(a->maxTextScrollPosition(), 0);

    // Dragging the text up shows its later lines; it never scrolls beyond either end.
    const QPointF start = p.textArea->localToGlobal(QPointF(100, 200));
    // Press, move and release are sent separately, because the scroll position has to be read
    // while the button is still down.
    driver->press(start.x(), start.y());
    driver->move(start.x(), start.y() - 80);
    // Moving up by 80 scrolls by 80, one to one with the pointer.
    EXPECT_EQ(a->textScrollPosition(), 80);
    EXPECT_EQ(p.textArea->scrollRect()->top(), 80);
    // The pointer can travel up only as far as the top of the screen. This makes sure that the
    // distance is longer than the whole scroll range, so the next move really runs into the lower
    // end.
    ASSERT_GT(start.y(), a->maxTextScrollPosition());
    driver->move(start.x(), 0);
    EXPECT_EQ(a->textScrollPosition(), a->maxTextScrollPosition());
    // The bottom row of the 768 high screen: far enough down to pull the text back past its
    // beginning, where it must stop at 0.
    driver->move(start.x(), 767);
    EXPECT_EQ(a->textScrollPosition(), 0);
    driver->release(start.x(), 767);
    // After the release, moving the pointer scrolls nothing.
    driver->move(start.x(), start.y() - 100);
    EXPECT_EQ(a->textScrollPosition(), 0);
    // Nothing of the text is drawn over the buttons: the foot keeps its blue.
    frame();
    const QImage image = render();
    // The samples cover the right half, where OK is, from 5 to 20 pixels below the top edge of the
    // foot, just where overflowing text would show. The mask compares only the upper four bits of
    // each channel, so slight colour differences do not matter.
    for (int x = int(a->x() + 250); x < int(a->x() + 470); x += 3)
        for (int y = int(a->y() + 650 - 60); y < int(a->y() + 650 - 45); y += 3)
            ASSERT_EQ(pexo::test::rgbAt(image, x, y) & 0xF0F0F0, 0x4776B3u & 0xF0F0F0) << x << "," << y;
}

// ---------------------------------------------------------------- kinds, closing, stacking

TEST_F(AlertWithIconTest, EachKindShowsItsOwnIconAndIsReturnedAsItsOwnClass)
{
    // The declared types are part of the check: each show() must return its own class, or these
    // lines do not compile.
    std::shared_ptr<AlertForWarn> warn = AlertForWarn::show(QStringLiteral("警告"));
    std::shared_ptr<AlertForOk> ok = AlertForOk::show(QStringLiteral("成功"));
    std::shared_ptr<AlertForError> error = AlertForError::show(QStringLiteral("错误"));
    std::shared_ptr<AlertWithIcon> plain = AlertWithIcon::show(QStringLiteral("消息"));
    frame(5);
    EXPECT_EQ(warn->icon(), AssetsBitmapData::alertWarn);
    EXPECT_EQ(ok->icon(), AssetsBitmapData::alertOk);
    EXPECT_EQ(error->icon(), AssetsBitmapData::alertError);
    EXPECT_FALSE(plain->icon());
    // Looks at the bitmap really on the card as well as the stored property.
    EXPECT_EQ(partsOf(warn).icon->bitmapData(), AssetsBitmapData::alertWarn);
    // Setting an icon re-lays out the card: the text moves right of it.
    plain->setIcon(AssetsBitmapData::alertOk);
    frame(4);
    EXPECT_EQ(partsOf(plain).textArea->x(), 30 + AssetsBitmapData::alertOk->width());
}

TEST_F(AlertWithIconTest, ButtonsCloseWithTheirDetailAndAnOutsideClickClosesSilently)
{
    struct Row { quint32 flags; bool pressOk; qint32 detail; };
    // Each button is tried both beside the other one and alone, since its size and place differ.
    for (const Row& row : {Row{12, true, 4}, Row{12, false, 8}, Row{4, true, 4}, Row{8, false, 8}}) {
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << " detail " << row.detail);
        // The listener appends, so the comparison below also shows that the event came exactly
        // once.
        QList<qint32> details;
        auto a = settle(AlertForOk::show(QStringLiteral("保存成功！"), QString(), row.flags, nullptr,
                                         [&](Event& e) { details << static_cast<UIEvent&>(e).detail; }));
        const Parts p = partsOf(a);
        const auto& b = row.pressOk ? p.ok : p.cancel;
        ASSERT_TRUE(b);
        const QPointF at = b->localToGlobal(QPointF(20, 20));
        driver->click(at.x(), at.y());
        // The event's detail equals the flag of the pressed button: 4 for OK, 8 for Cancel.
        EXPECT_EQ(details, QList<qint32>{row.detail});
        EXPECT_FALSE(a->isPopUp());
    }
    int closes = 0;
    // The last argument turns on closing by an outside click.
    auto outside = settle(AlertForWarn::show(QStringLiteral("m"), QString(), 4, nullptr, [&](Event&) { ++closes; }, true));
    driver->click(3, 3);
    EXPECT_FALSE(outside->isPopUp());
    // The card is gone but the listener was not called, so a caller that waits for an answer hears
    // nothing when the user clicks outside.
    EXPECT_EQ(closes, 0);
    // Without the switch an outside click changes nothing.
    auto kept = settle(AlertForWarn::show(QStringLiteral("m")));
    driver->click(3, 3);
    EXPECT_TRUE(kept->isPopUp());
}

TEST_F(AlertWithIconTest, StackedAlertsEachDimAndOnlyTheTopmostTakesTouches)
{
    int firstCloses = 0, secondCloses = 0;
    auto first = settle(AlertForWarn::show(QStringLiteral("第一"), QString(), 4, nullptr, [&](Event&) { ++firstCloses; }));
    auto second = settle(AlertForError::show(QStringLiteral("第二"), QString(), 12, nullptr, [&](Event&) { ++secondCloses; }));
    // The first card's OK lies under the second card's dim (and here under its Cancel).
    const QPointF firstOk = partsOf(first).ok->localToGlobal(QPointF(5, 5));
    // The upper card takes this click, so the lower card's listener must stay silent although the
    // point lies on its OK button.
    driver->click(firstOk.x(), firstOk.y());
    EXPECT_EQ(firstCloses, 0);
    EXPECT_TRUE(first->isPopUp());
    const QPointF secondOk = partsOf(second).ok->localToGlobal(QPointF(20, 20));
    driver->click(secondOk.x(), secondOk.y());
    EXPECT_EQ(secondCloses, 1);
    driver->click(firstOk.x(), firstOk.y());
    EXPECT_EQ(firstCloses, 1);
}

TEST_F(AlertWithIconTest, TheMessageSinkShowsAWarningCard)
{
    // This call is made without keeping a card pointer, so the card has to be searched for in the
    // display tree.
    CusAlertCore::show(QStringLiteral("请输入用户名！"), QStringLiteral("提示"));
    frame(5);
    auto* app = pexo::manager::PopUpManager::application();
    ASSERT_NE(app, nullptr);
    std::shared_ptr<AlertForWarn> shown;
    // The card sits in its holder in the pop-up layer.
    std::function<void(platform::display::DisplayObjectContainer*)> find = [&](platform::display::DisplayObjectContainer* c) {
        // Depth-first walk that ends as soon as a warning card is found. The qualified calls list
        // the raw children, so layers and holders that a class might leave out of its own child
        // list are visited too.
        for (int i = 0; i < c->DisplayObjectContainer::numChildren() && !shown; ++i) {
            auto child = c->DisplayObjectContainer::getChildAt(i);
            if (auto w = std::dynamic_pointer_cast<AlertForWarn>(child))
                shown = w;
            else if (auto cc = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child))
                find(cc.get());
        }
    };
    find(&stage());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text().value_or(QString()), QStringLiteral("请输入用户名！"));
    EXPECT_EQ(partsOf(shown).title->text(), QStringLiteral("提示"));
    // Only OK is present: a plain message leaves nothing to cancel.
    ASSERT_TRUE(partsOf(shown).ok);
    EXPECT_FALSE(partsOf(shown).cancel);
}

// ---------------------------------------------------------------- screenshots

namespace {
struct ShotRow { quint32 flags; bool title; };
}

TEST_F(AlertWithIconTest, ScreenshotFlags0WithoutTitle)
{
    auto a = settle(AlertForOk::show(QStringLiteral("登录成功...正在更新菜谱"), QString(), 0));
    shootCard(a);
    // No foot: the bottom of the card is white.
    EXPECT_EQ(pexo::test::rgbAt(lastImage, cardCentreX, int(a->y() + a->height() - 20)), 0xFFFFFFu);
}

TEST_F(AlertWithIconTest, ScreenshotFlags4WithTitle)
{
    auto a = settle(AlertForOk::show(QStringLiteral("下单成功！"), QStringLiteral("提示"), 4));
    shootCard(a);
    // Sampled 10 pixels above the lower edge and 60 from the left, away from the centred button
    // label, so that only the fill colour is read.
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 60), int(a->y() + a->height() - 10)), 0x4776B3u);
}

TEST_F(AlertWithIconTest, ScreenshotFlags4WithoutTitle)
{
    auto a = settle(AlertForWarn::show(QStringLiteral("请选择送单班次！"), QString(), 4));
    shootCard(a);
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 60), int(a->y() + a->height() - 10)), 0x4776B3u);
}

TEST_F(AlertWithIconTest, ScreenshotFlags8WithTitle)
{
    auto a = settle(AlertForError::show(QStringLiteral("连接服务器失败，请稍后再试"), QStringLiteral("错误"), 8));
    shootCard(a);
    // A lone Cancel fills the whole foot, so both the left and the right sample must be its grey.
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 60), int(a->y() + a->height() - 10)), 0xECF0F1u);
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 420), int(a->y() + a->height() - 10)), 0xECF0F1u);
}

TEST_F(AlertWithIconTest, ScreenshotFlags12WithTitle)
{
    auto a = settle(AlertForWarn::show(QStringLiteral("确定要清空购物车中的全部菜品吗？"), QStringLiteral("提示"), 12));
    shootCard(a);
    const int footY = int(a->y() + a->height() - 10);
    // 60 lies in the left half, which is Cancel, and 420 in the right half, which is OK.
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 60), footY), 0xECF0F1u);
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 420), footY), 0x4776B3u);
}

TEST_F(AlertWithIconTest, ScreenshotFlags12WithoutTitle)
{
    auto a = settle(AlertForWarn::show(QStringLiteral("当前餐台已有未结账单，是否继续？"), QString(), 12));
    shootCard(a);
    const int footY = int(a->y() + a->height() - 10);
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 60), footY), 0xECF0F1u);
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 420), footY), 0x4776B3u);
}

TEST_F(AlertWithIconTest, ScreenshotLongTextWithTitle)
{
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("服务器返回错误，请检查网络连接。");
    auto a = settle(AlertForError::show(text, QStringLiteral("打印出错"), 12));
    shootCard(a);
    // Even at the maximum height the foot stays in place and keeps its colour under a text that is
    // too long.
    EXPECT_EQ(a->height(), 650);
    const int footY = int(a->y() + a->height() - 10);
    EXPECT_EQ(pexo::test::rgbAt(lastImage, int(a->x() + 420), footY), 0x4776B3u);
}

TEST_F(AlertWithIconTest, ALaterTextRemeasuresTheCardAndKeepsItCentred)
{
    auto a = settle(AlertForOk::show(QStringLiteral("正在同步")));
    // The starting point has to be the minimum height; otherwise the growth checked further down
    // would prove nothing.
    EXPECT_EQ(a->height(), 270);
    EXPECT_EQ(a->y(), (768 - 270) / 2);
    QStringList lines;
    // Nine lines are enough to outgrow the minimum height without going over the maximum of 650.
    for (int i = 0; i < 9; ++i)
        lines << QStringLiteral("第%1张表同步完成").arg(i + 1);
    a->setText(lines.join(QLatin1Char('\n')));
    frame(5);
    ASSERT_GT(a->height(), 270);
    EXPECT_LE(a->height(), 650);
    // The card grows in both directions around the middle of the screen. An odd height makes the
    // exact position a half pixel, hence the tolerance of 1.
    EXPECT_NEAR(a->y(), (768 - a->height()) / 2, 1);
    EXPECT_EQ(a->x(), (1024 - 480) / 2);
    const Parts p = partsOf(a);
    // The text must end 10 above the 65 high foot, with one pixel for rounding.
    EXPECT_LE(p.textArea->y() + p.textArea->height(), a->height() - 65 - 10 + 1);
}

TEST_F(AlertWithIconTest, APressedFootButtonDarkensUntilReleasedOrLeft)
{
    auto a = settle(AlertForWarn::show(QStringLiteral("确认退出？"), QString(), 12));
    const Parts p = partsOf(a);
    // With both buttons shown each is 240 wide and 65 high, so (120, 30) is about the middle of
    // each.
    const QPointF ok = p.ok->localToGlobal(QPointF(120, 30)), cancel = p.cancel->localToGlobal(QPointF(120, 30));
    // Redraws before reading, so the sample shows the current state. It is taken 20 pixels below
    // the pointer position, which is below the label but still inside the button: 30 + 20 = 50 of
    // 65.
    auto colourAt = [&](const QPointF& at) {
        driver->redrawNow();
        return pexo::test::rgbAt(driver->render(0xFFFFFFFF), int(at.x()), int(at.y()) + 20);
    };
    EXPECT_EQ(colourAt(ok), 0x4776B3u);
    driver->press(ok.x(), ok.y());
    frame();
    EXPECT_EQ(colourAt(ok), 0x3A6499u);
    // Only the pressed button changes; its neighbour keeps its normal grey.
    EXPECT_EQ(colourAt(cancel), 0xECF0F1u);
    // Sliding off the button takes the pressed look away; nothing closes.
    driver->move(a->x() + 240, a->y() + 100);
    frame();
    EXPECT_EQ(colourAt(ok), 0x4776B3u);
    // Released at y 100, inside the card but above the foot that starts at 270 - 65 = 205. A press
    // on OK that ends elsewhere must not count as a click, so the card stays up.
    driver->release(a->x() + 240, a->y() + 100);
    frame();
    EXPECT_TRUE(a->isPopUp());
    // Cancel has its own pressed colour, so it is checked separately and not assumed from OK.
    driver->press(cancel.x(), cancel.y());
    frame();
    EXPECT_EQ(colourAt(cancel), 0xD9DFE1u);
}
