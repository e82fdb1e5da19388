// The cart screen over the shared cart: its rows and totals to the cent with add-on and gift
// lines, quantities stepped, typed and left empty in a row, lines taken out with their add-on
// lines, cooking methods applied below their dish line, the quantity and temporary-dish
// editors, clearing, and holding or sending through the shift and password check (once,
// never for an empty cart). After each step the cart in memory and the cart table agree.
#include "CartTestSession.h"
#include "CartMirror.h"
#include "ShownAlerts.h"
#include "support/AppScreenFixture.h"

#include "renderer/ItemRendererForWodeDianCai.h"
#include "renderer/ItemRendererForWodeDianCaiHeader.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/diancai/CartChange.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/FoodPreviewView.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/WodeDianCaiView.h"
#include "view/other/AlertView.h"
#include "view/other/DetailOpraEventSeven.h"
#include "view/other/NoteView.h"
#include "view/other/NumberView.h"
#include "view/diancai/SessionHeaderLabels.h"
#include "view/other/RemarkView.h"
#include "view/other/TempUpdateView.h"
#include "view/other/VerifyShiftView.h"

#include "app/AppDataManager.h"
#include "component/ButtonWithSelectedState.h"
#include "component/IconButton.h"
#include "component/LabelWithIcon.h"
#include "component/NumericStepperForCus.h"
#include "component/TextInputWithIcon.h"
#include "component/TextInputWithPrompt.h"
#include "entity/Hotel.h"
#include "entity/PosConddtl.h"
#include "entity/PosPluAll.h"
#include "entity/User.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"
#include "localdb/LocalUser.h"
#include "service/UserManager.h"

#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/TextArea.h"
#include "ui/component/TextInput.h"
#include "ui/component/ViewNavigator.h"
#include "ui/manager/PopUpManager.h"

#include "platform/events/Keyboard.h"

using namespace orvalen::view::diancai;
using orvalen::entity::PosConddtl;
using orvalen::entity::PosOrder;
using orvalen::entity::PosPluAll;
using orvalen::localdb::LocalPlu;
using orvalen::renderer::ItemRendererForWodeDianCai;
using Header = orvalen::renderer::ItemRendererForWodeDianCaiHeader;
using orvalen::service::UserManager;
using pexo::manager::PopUpManager;
using platform::core::Decimal;
using platform::core::Value;

namespace {

quint32 px(const QImage& image, QPoint p) { return screentest::rgbAt(image, p.x(), p.y()); }
// The parse result is dereferenced unchecked, so pass well-formed numbers only.
Decimal d(const char* s) { return *Decimal::parse(QString::fromLatin1(s)); }

// Builds a menu dish with the fields the cart rows show. The flag text decides how the cart treats
// it: the tests pass "0010000000" for a temporary dish and the longer text in fillCart() for a
// gift, while the default gives an ordinary dish. Sort code and unit are the same for all of them.
std::shared_ptr<PosPluAll> dish(const char* code, const char* name, const char* price, const char* flag = "0000000000")
{
    auto p = PosPluAll::create();
    p->setCode(QString::fromLatin1(code));
    p->setDescript(QString::fromUtf8(name));
    p->setDescriptEn(QStringLiteral("Dish ") + QString::fromLatin1(code));
    p->setSortCode(QStringLiteral("S1"));
    p->setPrice(QString::fromLatin1(price));
    p->setUnit(QStringLiteral("份"));
    p->setFlag(QString::fromLatin1(flag));
    return p;
}

// A priced cooking method. Handed to the cart with a dish line, it becomes an add-on line of its
// own below that dish, with this price and unit.
std::shared_ptr<PosConddtl> method(const char* code, const char* name, const char* price)
{
    auto m = PosConddtl::create();
    m->setCode(QString::fromLatin1(code));
    m->setDescript(QString::fromUtf8(name));
    m->setPrice(QString::fromLatin1(price));
    m->setUnit(QStringLiteral("份"));
    return m;
}

// Runs the cart screen inside a real navigator. Tests fill the shared cart through CartEditor,
// open the screen with show(), work it by taps and typing, and then compare three things: the rows
// as shown, the cart in memory and the cart table.
class WodeDianCaiViewTest : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        apptest::orderInHotelH1();
        signIn();
        makeRoot();
        nav = std::make_shared<pexo::component::ViewNavigator>();
        nav->setWidth(stage().stageWidth());
        nav->setHeight(stage().stageHeight());
        // The backdrop is added first so that it lies behind the navigator.
        root->addChild(addBackdropView());
        root->addChild(nav);
    }
    void TearDown() override
    {
        // The cart, the badge and several views are shared by the whole process, so they are reset
        // here or the next test would start with this one's state. WodeDianCaiView has no reset
        // call of its own: ExistsOnceAndSaysSoOtherwise expects none to exist at its start, so
        // when tests share a process the view must be gone once its owners release it. Keep no
        // lasting pointer to it in the fixture.
        PopUpManager::removeAllPopUp();
        nav.reset();
        orvalen::view::other::NoteView::resetForTests();
        FoodPreviewView::resetForTests();
        orvalen::view::canweitu::CanWeiTuView::resetForTests();
        orvalen::view::other::RemarkView::resetForTests();
        ShoppingCart::resetForTests();
        orvalen::app::AppDataManager::resetForTests();
        AppScreenFixture::TearDown();
    }
    // A themed room behind the screen, as the application shows it.
    std::shared_ptr<platform::display::Sprite> addBackdropView()
    {
        auto s = std::make_shared<platform::display::Sprite>();
        s->graphics().beginFill(0x4A5A66);
        s->graphics().drawRect(0, 0, stage().stageWidth(), stage().stageHeight());
        s->graphics().endFill();
        return s;
    }
    // Sets the session values the tests later look for: hotel, outlet, user and business date in
    // the header, and the password "pw" that the shift check accepts.
    static void signIn()
    {
        UserManager::setUserManager();
        auto user = orvalen::entity::User::create();
        user->setCode(QStringLiteral("WAITER"));
        UserManager::setUser(user);
        auto hotel = orvalen::entity::Hotel::create();
        hotel->setDescriptShort(QStringLiteral("金悦大酒店"));
        UserManager::setHotel(hotel);
        UserManager::setToken(QStringLiteral("t"));
        UserManager::setCashier(QStringLiteral("1"));
        UserManager::setBizDate(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
        orvalen::localdb::LocalUser::passWord = QStringLiteral("pw");
        orvalen::localdb::LocalUser::pccodeDesc = QStringLiteral("中餐厅");
        // The shift dialog lists these entries in this order. Tests choose by list index but
        // expect the code back: index 0 gives "1", index 1 gives "2".
        orvalen::app::AppDataManager::getInstance().cashierData =
            Value::array({Value::object({{QStringLiteral("code"), Value(QStringLiteral("1"))}, {QStringLiteral("descript"), Value(QStringLiteral("早班"))}}),
                          Value::object({{QStringLiteral("code"), Value(QStringLiteral("2"))}, {QStringLiteral("descript"), Value(QStringLiteral("中班"))}})});
    }

    // The cart as the menu leaves it: a dish of 2 with two priced methods, a gift dish, a
    // temporary dish.
    void fillCart()
    {
        // The two numbers are the new quantity and the one before it, so the duck goes from 0 to 1
        // and then from 1 to 2 on the same line, as two presses in the menu would do.
        const auto duck = dish("1701", "北京烤鸭", "128");
        ASSERT_TRUE(CartEditor::setDishQuantity(*duck, d("1"), d("0")));
        ASSERT_TRUE(CartEditor::setDishQuantity(*duck, d("2"), d("1")));
        ASSERT_TRUE(CartEditor::setDishQuantity(*dish("1702", "赠送果盘", "18.5", "00000000000000010"), d("1"), d("0")));
        ASSERT_TRUE(CartEditor::setDishQuantity(*dish("1703", "时价海鲜", "66.6", "0010000000"), d("1"), d("0")));
        ASSERT_TRUE(CartEditor::numberLines());
        ASSERT_TRUE(CartEditor::applyCookingMethods(LocalPlu::list()->at(0), "M1,M2,", "加饼,加酱,少盐", "少盐",
                                                    {method("M1", "加饼", "6"), method("M2", "加酱", "2.5")}));
    }
    // Pushing while the screen already exists gives back the same object, and initPage() then
    // loads it from the current cart. The frames let the list lay out its rows before anything is
    // tapped or measured.
    std::shared_ptr<WodeDianCaiView> show()
    {
        auto view = nav->pushView<WodeDianCaiView>();
        view->initPage();
        advanceFrames(4);
        return view;
    }
    // Renderers without a line or out of sight are left out, so the result holds the rows on
    // screen and not necessarily the whole cart. They are sorted by index because their order in
    // the display tree need not be the row order.
    std::vector<std::shared_ptr<ItemRendererForWodeDianCai>> rows(WodeDianCaiView& view)
    {
        auto all = screentest::findAll<ItemRendererForWodeDianCai>(view.cartList().get());
        std::vector<std::shared_ptr<ItemRendererForWodeDianCai>> out;
        for (const auto& r : all)
            if (r->line() && screentest::isShowing(*r))
                out.push_back(r);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    // Each row as shown: number|name|price|unit|quantity|amount|cook.
    QStringList shown(WodeDianCaiView& view)
    {
        QStringList out;
        for (const auto& r : rows(view)) {
            QStringList cols;
            for (int c = 0; c < Header::COLUMN_COUNT; ++c)
                cols << r->columnText(c);
            out << cols.join("|");
        }
        return out;
    }
    // The cart table's lines (name x quantity), checked against memory.
    QStringList cart()
    {
        // Quantities appear here as stored, such as "x2" or "x1.5", while the rows show them with
        // two decimals. A missing name or quantity becomes blank text.
        return apptest::cartCheckedAgainstTable(
            [](const orvalen::entity::PosOrder& l) { return l.descript().value_or("") + "x" + l.number().value_or(""); });
    }
    void tapNamed(platform::display::DisplayObject* in, const char* name)
    {
        auto target = screentest::findByName(in, QString::fromLatin1(name));
        ASSERT_TRUE(target) << name;
        tap(*target);
        advanceFrames(2);
    }
    // at() throws for an index that has no visible row, which ends the test instead of tapping
    // somewhere else.
    void select(WodeDianCaiView& view, int index)
    {
        // On the name: the middle of a row is its stepper.
        tapAt(stagePoint(*rows(view).at(size_t(index)), 150, ItemRendererForWodeDianCai::ROW_HEIGHT / 2));
        advanceFrames(2);
    }
    // The row takes over a typed quantity when its entry loses the focus, so the helper ends on a
    // point outside the list. The base class is named in the call because this function hides the
    // one it inherits.
    void typeOver(orvalen::component::NumericStepperForCus& s, const QString& text)
    {
        screentest::ScreenFixture::typeOver(*s.entry(), text, QPointF(512, 20));  // the title: the entry loses the focus
        advanceFrames(1);
    }
    // Finds the first T on the stage that still has a parent, or nullptr if none is open, so the
    // same call serves to check that a dialog has closed.
    template <class T>
    std::shared_ptr<T> popUp()
    {
        for (const auto& p : screentest::findAll<T>(&stage()))
            if (p->parent())
                return p;
        return nullptr;
    }
    QStringList alertTexts() { return apptest::shownAlertTexts(&stage()); }

    std::shared_ptr<pexo::component::ViewNavigator> nav;
};

TEST_F(WodeDianCaiViewTest, ExistsOnceAndSaysSoOtherwise)
{
    try {
        // FAIL() returns from the test without throwing, so the catch below sees just what
        // getInstance() throws.
        WodeDianCaiView::getInstance();
        FAIL() << "an instance before any was made";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), WodeDianCaiView::NOT_ADDED);
    }
    auto view = show();
    EXPECT_EQ(WodeDianCaiView::getInstance(), view);
    try {
        // Constructed directly, past the navigator, so the constructor itself has to refuse. As it
        // throws, no destructor runs for this object, and the push below confirms that the first
        // view is still the registered one.
        WodeDianCaiView second;
        FAIL() << "a second instance";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), WodeDianCaiView::SECOND_INSTANCE);
    }
    EXPECT_EQ(nav->pushView<WodeDianCaiView>(), view);
}

TEST_F(WodeDianCaiViewTest, ShowsTheCartWithAddOnAndGiftLinesToTheCent)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    auto view = show();
    // The add-on lines stand in reverse order of the methods given. The gift line keeps its price
    // and its amount of 18.50 on screen; the total alone leaves it out.
    EXPECT_EQ(shown(*view), QStringList({"1|北京烤鸭|128|/份|2.00|256.00|加饼,加酱,少盐", "2|加酱|2.5|/份|1.00|2.50|",
                                         "3|加饼|6|/份|1.00|6.00|", "4|[赠]赠送果盘|18.5|/份|1.00|18.50|",
                                         "5|时价海鲜|66.6|/份|1.00|66.60|"}));
    // 256 + 2.50 + 6 + (18.50 - 18.50) + 66.60
    EXPECT_EQ(view->totalDisplay()->text(), QStringLiteral("￥331.10"));
    // 2 + 1 + 1 + 1 + 1: add-on and gift lines count towards the quantity although the gift adds
    // nothing to the price.
    EXPECT_EQ(view->countDisplay()->text(), QStringLiteral("数量:6.00"));
    EXPECT_EQ(view->header()->hotel->text(), QStringLiteral("金悦大酒店"));
    EXPECT_EQ(view->header()->outlet->text(), QStringLiteral("中餐厅"));
    EXPECT_EQ(view->header()->user->text(), QStringLiteral("WAITER"));
    EXPECT_EQ(view->header()->date->text(), QStringLiteral("2026/12/31"));
    EXPECT_TRUE(screentest::isShowing(*view->numberButton()));
    EXPECT_FALSE(screentest::isShowing(*view->temporaryButton()));

    select(*view, 0);
    const QImage shot = screenshot();
    const auto r = rows(*view);
    // The selected row's highlight and its "烧法" button; no button on the others.
    EXPECT_TRUE(screentest::isShowing(*r[0]->cookButton()));
    EXPECT_FALSE(screentest::isShowing(*r[1]->cookButton()));
    // Both samples sit at the same offset near the top of their rows, so the difference comes from
    // the row background. The highlight must be greener by more than 40 levels.
    const QRgb highlight = px(shot, stagePoint(*r[0], 30, 8));
    const QRgb plain = px(shot, stagePoint(*r[1], 30, 8));
    EXPECT_GT(qGreen(highlight), qGreen(plain) + 40) << std::hex << highlight << " " << plain;
    // The dark column header with its titles over the columns, the white bottom bar.
    const auto header = view->columnHeader();
    EXPECT_EQ(header->height(), Header::HEADER_HEIGHT);
    EXPECT_LT(qGray(px(shot, stagePoint(*header, 3, 3))), 60);
    // The titles must take their x from the same column table that columns() gives for this width,
    // so a changed column moves its title too.
    for (int c = 0; c < Header::COLUMN_COUNT; ++c)
        EXPECT_EQ(header->titles()[size_t(c)]->x(), Header::columns(header->width())[size_t(c)].x) << c;
    EXPECT_EQ(px(shot, QPoint(300, int(stage().stageHeight()) - 5)), 0xFFFFFFu);
    const auto total = view->totalDisplay();
    // Searches the label's area until one clearly red pixel turns up. The thresholds leave room
    // for the softened edges of the glyphs, so an exact colour is not needed.
    bool red = false;
    for (int x = 0; x < int(total->width()) && !red; ++x)
        for (int y = 0; y < int(total->height()) && !red; ++y) {
            const QRgb c = px(shot, stagePoint(*total, x, y));
            red = qRed(c) > 180 && qGreen(c) < 120 && qBlue(c) < 120;
        }
    EXPECT_TRUE(red) << "the total is drawn in red";
}

TEST_F(WodeDianCaiViewTest, ALongNameAndCookingTextEndOnAWholeCharacterInsideTheirColumns)
{
    const char* name = "法式香煎鹅肝配黑松露酱汁与焦糖苹果及时令蔬菜";
    const QString cook = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("1701", name, "128"), d("1"), d("0")));
    ASSERT_TRUE(CartEditor::numberLines());
    // No codes and no priced methods are given, so the text goes onto the dish line alone and the
    // cart keeps its single row.
    ASSERT_TRUE(CartEditor::applyCookingMethods(LocalPlu::list()->at(0), "", cook, cook, {}));
    auto view = show();
    const auto r = rows(*view);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->columnText(Header::COOK), cook) << "the line keeps its whole text";
    // columnText() gives the full text of the line, while the cell holds what is drawn. The cell
    // must end in an ellipsis (0x2026), and the rest must be the exact beginning of the full text,
    // which a cut through a character would break.
    for (int c : {int(Header::NAME), int(Header::COOK)}) {
        const QString shown = r[0]->cells()[size_t(c)]->text();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << c << ": " << qPrintable(shown);
        EXPECT_TRUE(r[0]->columnText(c).startsWith(shown.chopped(1))) << c;
    }
    EXPECT_EQ(r[0]->cells()[Header::PRICE]->text(), QStringLiteral("128")) << "a text that fits stays whole";

    // The cooking text's last pixels stay inside its cell, clear of the cell's right end.
    const QImage shot = screenshot();
    const auto& cell = r[0]->cells()[Header::COOK];
    const QPoint end = stagePoint(*cell, cell->width(), 0);
    // Looks at a strip five pixels wide just left of the cell's right end, with four pixels left
    // off above and below. Any white pixel there means that the text runs up to the edge.
    EXPECT_EQ(screentest::countColour(shot, QRect(end.x() - 5, end.y() + 4, 5, int(cell->height()) - 8), 0xFFFFFF, 90), 0);
    const QPoint start = stagePoint(*cell, 0, 0);
    // The counterpart to the strip above: the text is really drawn in white, so the count of 0
    // does not come from an empty cell.
    EXPECT_GT(screentest::countColour(shot, QRect(start.x(), start.y(), int(cell->width()) - 10, int(cell->height())), 0xFFFFFF, 90), 100);
}

TEST_F(WodeDianCaiViewTest, AnEmptyCartShowsNoughtAndIsNeitherHeldNorSent)
{
    auto view = show();
    int opened = 0;
    // Replacing this callback keeps the test on the cart screen and counts the attempts to leave
    // for the table map.
    view->openTableMap = [&](const QString&, const QString&) { ++opened; };
    EXPECT_EQ(view->totalDisplay()->text(), QStringLiteral("￥0.00"));
    EXPECT_EQ(view->countDisplay()->text(), QStringLiteral("数量:0.00"));
    struct Case {
        const char* button;
        QString warning;
    };
    for (const Case& c : {Case{"sendButton", WodeDianCaiView::EMPTY_SEND}, Case{"holdButton", WodeDianCaiView::EMPTY_HOLD}}) {
        tapNamed(view.get(), c.button);
        EXPECT_EQ(alertTexts(), QStringList{c.warning}) << c.button;
        // The empty cart has to be caught before the shift check opens, not after the password was
        // entered.
        EXPECT_FALSE(popUp<orvalen::view::other::VerifyShiftView>()) << c.button;
        // The warning is removed so that the next button's list of alerts holds its own text
        // alone.
        PopUpManager::removeAllPopUp();
        advanceFrames(1);
    }
    EXPECT_EQ(opened, 0);
}

TEST_F(WodeDianCaiViewTest, RowQuantitiesStepTypeAndComeBackWhenLeftEmpty)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    auto view = show();
    auto badge = ShoppingCart::getInstance();
    // The row is an index into the list as it stands at that step, so it shifts once earlier lines
    // have gone. An empty typed text is still typed; nullptr alone chooses the plus button.
    struct Step {
        const char* what;
        int row;
        const char* typed;  // nullptr: the plus button
        QStringList cart;
        const char* total;
    };
    // The steps build on each other, so their order matters. From 331.10, one more duck adds 128
    // to make 459.10, and half a portion of seafood adds 33.30 to make 492.40. At 999.99 the
    // seafood costs 66.6 x 999.99 = 66599.334, rounded to 66599.33, and with 384 + 2.50 + 6 the
    // total is 66991.83. Removing the add-on takes off 2.50, and removing the duck with its last
    // add-on takes off 390.
    const Step steps[] = {
        {"plus on the dish line; its add-on lines keep theirs", 0, nullptr,
         {"北京烤鸭x3", "加酱x1", "加饼x1", "赠送果盘x1", "时价海鲜x1"}, "￥459.10"},
        {"a typed quantity", 4, "1.5", {"北京烤鸭x3", "加酱x1", "加饼x1", "赠送果盘x1", "时价海鲜x1.5"}, "￥492.40"},
        {"a gift line stays free", 3, "3", {"北京烤鸭x3", "加酱x1", "加饼x1", "赠送果盘x3", "时价海鲜x1.5"}, "￥492.40"},
        {"left empty: back to its quantity", 0, "", {"北京烤鸭x3", "加酱x1", "加饼x1", "赠送果盘x3", "时价海鲜x1.5"}, "￥492.40"},
        {"no number: back to its quantity", 0, "1.2.3", {"北京烤鸭x3", "加酱x1", "加饼x1", "赠送果盘x3", "时价海鲜x1.5"}, "￥492.40"},
        {"above the range counts as 999.99", 4, "5000", {"北京烤鸭x3", "加酱x1", "加饼x1", "赠送果盘x3", "时价海鲜x999.99"}, "￥66991.83"},
        {"an add-on line at 0 leaves its dish's other method", 1, "0", {"北京烤鸭x3", "加饼x1", "赠送果盘x3", "时价海鲜x999.99"}, "￥66989.33"},
        {"the dish line at 0 takes its add-on line", 0, "0", {"赠送果盘x3", "时价海鲜x999.99"}, "￥66599.33"},
    };
    for (const Step& s : steps) {
        // Looked up again at each step, because lines leave the list on the way and a row kept
        // from before could stand for another line.
        auto row = rows(*view).at(size_t(s.row));
        if (s.typed)
            typeOver(*row->stepper(), QString::fromLatin1(s.typed));
        else {
            tap(*row->stepper()->incrementIconButton());
            advanceFrames(3);
        }
        EXPECT_EQ(cart(), s.cart) << s.what;
        // The shown total is checked against the written figure and the badge against the computed
        // totals, so a common error in the computation would still show in the first.
        const auto totals = CartAmounts::cartTotals();
        EXPECT_EQ(view->totalDisplay()->text(), QString::fromUtf8(s.total)) << s.what;
        EXPECT_EQ(badge->num(), totals.count) << s.what;
        EXPECT_EQ(badge->price(), totals.total) << s.what;
        // Every row shows its line's quantity again.
        for (const auto& r : rows(*view))
            EXPECT_EQ(r->stepper()->entry()->text(), r->columnText(Header::QUANTITY)) << s.what;
    }
    // With the duck and its add-ons gone, the gift has moved to the front and the lines are
    // numbered from 1 again.
    EXPECT_EQ(LocalPlu::list()->at(0)->descript(), QStringLiteral("赠送果盘"));
    EXPECT_EQ(shown(*view).at(0).section('|', 0, 0), "1");
}

TEST_F(WodeDianCaiViewTest, TemporaryDishesOfOneNameAreRefusedAQuantityInTheRow)
{
    auto temp = dish("1703", "时价海鲜", "66.6", "0010000000");
    ASSERT_TRUE(CartEditor::setDishQuantity(*temp, d("1"), d("0")));
    // For an ordinary dish this call would raise the existing line to 2. A temporary dish gets
    // another line holding the difference, 2 - 1 = 1, so two lines share one name.
    ASSERT_TRUE(CartEditor::setDishQuantity(*temp, d("2"), d("1")));  // a second line of its own
    auto view = show();
    ASSERT_EQ(rows(*view).size(), 2u);
    tap(*rows(*view).at(1)->stepper()->incrementIconButton());
    advanceFrames(3);
    EXPECT_EQ(alertTexts(), QStringList{ItemRendererForWodeDianCai::SAME_NAME});
    // The refused step must leave both lines at 1, in memory and in the table.
    EXPECT_EQ(cart(), QStringList({"时价海鲜x1", "时价海鲜x1"}));
    EXPECT_EQ(rows(*view).at(1)->stepper()->entry()->text(), "1.00") << "the stored quantity is back in the stepper";
    PopUpManager::removeAllPopUp();
    advanceFrames(1);
    // Either goes alone at 0.
    tap(*rows(*view).at(1)->stepper()->decrementIconButton());
    advanceFrames(3);
    EXPECT_EQ(cart(), QStringList({"时价海鲜x1"}));
}

TEST_F(WodeDianCaiViewTest, AChangeTheCartTableRefusesIsSaidAndUndone)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    auto view = show();
    const QStringList before = cart();
    auto db = orvalen::localdb::EntityManager::getInstance().sqlConnection();
    // The trigger makes SQLite abort updates of the cart table while reading, inserting and
    // deleting still work. The plus button thus fails at the point where the new quantity is
    // written.
    db.execute(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON PosOrder BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    tap(*rows(*view).at(0)->stepper()->incrementIconButton());
    advanceFrames(3);
    EXPECT_EQ(alertTexts(), QStringList{CartChange::NOT_SAVED});
    // cart() also compares memory with the table, so this shows that the quantity raised in memory
    // was taken back as well.
    EXPECT_EQ(cart(), before);
    EXPECT_EQ(rows(*view).at(0)->stepper()->entry()->text(), "2.00");
    EXPECT_EQ(view->totalDisplay()->text(), QStringLiteral("￥331.10"));
    // Left in place, the trigger would go on refusing updates on this database. The expectations
    // above do not end the test when they fail, so this line is still reached then.
    db.execute(QStringLiteral("DROP TRIGGER refuse_update"));
}

TEST_F(WodeDianCaiViewTest, TheRemarkButtonOpensTheStoredRemark)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    // The three texts are the codes, the names of the chosen remarks and the free text. The free
    // text is the one that belongs in the input field.
    ASSERT_TRUE(CartEditor::setOrderRemark("", "", "加急"));
    auto view = show();
    tapNamed(view.get(), "remarkButton");
    auto remark = orvalen::view::other::RemarkView::getInstance();
    ASSERT_TRUE(remark->parent());
    EXPECT_EQ(remark->noteInput()->text(), QStringLiteral("加急"));
}

TEST_F(WodeDianCaiViewTest, CookingMethodsChosenForARowStandBelowItInReverseOrder)
{
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("1701", "北京烤鸭", "128"), d("1"), d("0")));
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("1801", "宫保鸡丁", "38"), d("1"), d("0")));
    auto view = show();
    // The cooking button shows on the selected row alone, so the row has to be selected before the
    // button can be tapped.
    select(*view, 1);
    tap(*rows(*view).at(1)->cookButton());
    advanceFrames(3);
    auto note = orvalen::view::other::NoteView::getInstance();
    ASSERT_TRUE(note->parent()) << "the method dialog opens";
    EXPECT_EQ(note->pluCode, QStringLiteral("1801"));
    EXPECT_EQ(view->cartList()->selectedIndex(), 1) << "the button's tap leaves the row selected";

    // The event is sent by hand in place of choosing methods in the dialog, so the test covers
    // what the cart screen does with the answer.
    orvalen::view::other::DetailOpraEventSeven e;
    // M0 has no entry in cookList, so it and the free text "快上" appear in the dish's cooking text
    // without a line. M1 and M2 each get one, and the later of the two stands directly below the
    // dish.
    e.codes = "M1,M0,M2,";
    e.cook = "加花生,微辣,加葱,快上";
    e.remark = "快上";
    e.cookList = {method("M1", "加花生", "3"), method("M2", "加葱", "1")};
    note->dispatchEvent(e);
    advanceFrames(3);
    EXPECT_EQ(shown(*view), QStringList({"1|北京烤鸭|128|/份|1.00|128.00|", "2|宫保鸡丁|38|/份|1.00|38.00|加花生,微辣,加葱,快上",
                                         "3|加葱|1|/份|1.00|1.00|", "4|加花生|3|/份|1.00|3.00|"}));
    EXPECT_EQ(view->cartList()->selectedIndex(), -1);
    // 128 + 38 + 1 + 3.
    EXPECT_EQ(view->totalDisplay()->text(), QStringLiteral("￥170.00"));
    EXPECT_EQ(cart(), QStringList({"北京烤鸭x1", "宫保鸡丁x1", "加葱x1", "加花生x1"}));

    // Chosen again: both add-on lines go first.
    select(*view, 1);
    view->openCookingMethods(LocalPlu::list()->at(1));
    advanceFrames(2);
    orvalen::view::other::DetailOpraEventSeven again;
    again.codes = "M3,";
    again.cook = "加蛋,";
    again.cookList = {method("M3", "加蛋", "2")};
    note->dispatchEvent(again);
    advanceFrames(3);
    // The new choice replaces the old one. If the earlier add-on lines stayed, 加葱 and 加花生 would
    // still be listed and the total would be 172 instead of 128 + 38 + 2 = 168.
    EXPECT_EQ(cart(), QStringList({"北京烤鸭x1", "宫保鸡丁x1", "加蛋x1"}));
    EXPECT_EQ(view->totalDisplay()->text(), QStringLiteral("￥168.00"));
}

TEST_F(WodeDianCaiViewTest, EditorsOfTheSelectedLine)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    auto view = show();
    // Nothing selected: the button does nothing.
    tapNamed(view.get(), "numberButton");
    EXPECT_FALSE(popUp<orvalen::view::other::NumberView>());

    select(*view, 0);
    tapNamed(view.get(), "numberButton");
    auto number = popUp<orvalen::view::other::NumberView>();
    ASSERT_TRUE(number);
    // The editor starts from the stored quantity "2", not from the "2.00" shown in the row.
    EXPECT_EQ(number->numberInput()->text(), "2");
    number->numberInput()->setText(QStringLiteral("2.50"));
    tapNamed(number.get(), "okButton");
    // "2.50" is stored without its trailing zero, and the amount follows as 2.5 x 128 = 320.00.
    EXPECT_EQ(cart().at(0), "北京烤鸭x2.5");
    EXPECT_EQ(shown(*view).at(0).section('|', 5, 5), "320.00");
    // An accepted edit drops the selection, so the next editor needs a row selected anew.
    EXPECT_EQ(view->cartList()->selectedIndex(), -1);

    // A temporary dish line swaps the button.
    select(*view, 4);
    EXPECT_TRUE(screentest::isShowing(*view->temporaryButton()));
    EXPECT_FALSE(screentest::isShowing(*view->numberButton()));
    tapNamed(view.get(), "temporaryButton");
    auto temp = popUp<orvalen::view::other::TempUpdateView>();
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->descript(), QStringLiteral("时价海鲜"));
    EXPECT_EQ(temp->price(), "66.6");
    temp->setDescript(QStringLiteral("清蒸石斑"));
    temp->setPrice(QStringLiteral("88"));
    temp->setNumber(QStringLiteral("2"));
    tapNamed(temp.get(), "okButton");
    // Name, price and quantity change in one go on the same line, which keeps its number 5; the
    // amount is 88 x 2.
    EXPECT_EQ(shown(*view).at(4), QStringLiteral("5|清蒸石斑|88|/份|2.00|176.00|"));
    // The selection cleared, the last button shown stays.
    EXPECT_TRUE(screentest::isShowing(*view->temporaryButton()));
}

TEST_F(WodeDianCaiViewTest, ClearAsksFirstAndEmptiesCartTableAndRemark)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    ASSERT_TRUE(CartEditor::setOrderRemark("01,", "少辣,", "快"));
    auto view = show();
    tapNamed(view.get(), "clearButton");
    auto box = popUp<orvalen::view::other::AlertView>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->msg(), WodeDianCaiView::CLEAR_QUESTION);
    tap(*box->cancelButton);
    advanceFrames(2);
    EXPECT_EQ(cart().size(), 5);

    tapNamed(view.get(), "clearButton");
    // Asked for again because the first box was closed by its cancel button; the pointer from
    // before would still refer to that one.
    box = popUp<orvalen::view::other::AlertView>();
    ASSERT_TRUE(box);
    tap(*box->okButton);
    advanceFrames(2);
    EXPECT_TRUE(cart().isEmpty());
    // The remark's three parts are joined by "|", so two bare separators mean that all of them are
    // empty.
    EXPECT_EQ(LocalPlu::remarkText(), "||");
    EXPECT_TRUE(shown(*view).isEmpty());
    EXPECT_EQ(view->totalDisplay()->text(), QStringLiteral("￥0.00"));
    EXPECT_EQ(ShoppingCart::getInstance()->num(), Decimal(0));
    // Clearing needs no second message: the question is closed and no other alert has taken its
    // place.
    EXPECT_FALSE(popUp<orvalen::view::other::AlertView>());
}

TEST_F(WodeDianCaiViewTest, HoldAndSendAskForTheShiftOnceAndLeaveTheCartAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    ASSERT_TRUE(CartEditor::setOrderRemark("01,", "少辣,", "快"));
    auto view = show();
    QStringList opened;
    // Records the mode flag and the shift code as one text, such as "1/2" for holding in the
    // second shift, without leaving the cart screen.
    view->openTableMap = [&](const QString& flag, const QString& shift) { opened << flag + "/" + shift; };
    struct Case {
        const char* button;
        // An index into the shift list, not the shift's code: index 1 is expected to arrive as "2"
        // and index 0 as "1".
        int shift;
        const char* opened;
    };
    for (const Case& c : {Case{"holdButton", 1, "1/2"}, Case{"sendButton", 0, "0/1"}}) {
        opened.clear();
        tapNamed(view.get(), c.button);
        tapNamed(view.get(), c.button);  // pressed again while the check is open
        const auto dialogs = screentest::findAll<orvalen::view::other::VerifyShiftView>(&stage());
        // Counts the dialogs that are attached, so a second press that stacked another check on
        // the first would give 2.
        ASSERT_EQ(std::count_if(dialogs.begin(), dialogs.end(), [](const auto& v) { return v->parent() != nullptr; }), 1) << c.button;
        auto check = popUp<orvalen::view::other::VerifyShiftView>();
        check->passwordInput()->setText(QStringLiteral("pw"));
        check->shiftList()->setSelectedIndex(c.shift);
        tapNamed(check.get(), "okButton");
        // The shared pointer keeps the closed dialog alive, so its button can be pressed once
        // more. The order must still be passed on a single time.
        tapNamed(check.get(), "okButton");
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)}) << c.button;
        EXPECT_FALSE(popUp<orvalen::view::other::VerifyShiftView>()) << c.button;
        // The mark has to be cleared when the check ends, since the next button press needs a new
        // check.
        EXPECT_FALSE(view->isVerifying());
    }
    // The whole-order remark stays out of the cart's own lines: the hold carries it on copies.
    EXPECT_EQ(LocalPlu::list()->at(0)->cook(), QStringLiteral("加饼,加酱,少盐"));
    EXPECT_EQ(LocalPlu::list()->at(0)->condCode(), QStringLiteral("M1,M2,"));
    // The argument true asks for the lines of a hold. They carry the whole-order remark, while the
    // checks above show the cart's own line without it.
    const auto held = orvalen::view::canweitu::CanWeiTuView::linesToSend(true);
    ASSERT_EQ(held.size(), 5u);
    // The remark's names and free text are put straight after the line's own text without a
    // separator, so "少盐" is followed directly by "少辣,快". The codes join the same way: "M1,M2," and
    // "01,".
    EXPECT_EQ(held[0]->cook(), QStringLiteral("加饼,加酱,少盐少辣,快"));
    EXPECT_EQ(held[0]->condCode(), QStringLiteral("M1,M2,01,"));
    EXPECT_EQ(orvalen::view::canweitu::CanWeiTuView::linesToSend(true)[0]->cook(), held[0]->cook())
        << "a second hold carries the remark once, not twice";

    // Cancelled: nothing further.
    opened.clear();
    // The completed checks before this one must not stop a new one from opening. Cancelling it
    // passes nothing on and leaves all five lines in the cart.
    tapNamed(view.get(), "sendButton");
    tapNamed(popUp<orvalen::view::other::VerifyShiftView>().get(), "cancelButton");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(popUp<orvalen::view::other::VerifyShiftView>());
    EXPECT_EQ(cart().size(), 5);
}

TEST_F(WodeDianCaiViewTest, TheCheckedOrderGoesToTheTableMapInItsModeWithTheChosenShift)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    // The outlet code of the login; the table map is expected to open with it as its current one.
    orvalen::localdb::LocalUser::pccode = QStringLiteral("10");
    auto view = show();
    // openTableMap keeps its default here, so the screen's own way to the table map is run.
    tapNamed(view.get(), "holdButton");
    auto check = popUp<orvalen::view::other::VerifyShiftView>();
    ASSERT_TRUE(check);
    check->passwordInput()->setText(QStringLiteral("pw"));
    check->shiftList()->setSelectedIndex(1);
    tapNamed(check.get(), "okButton");
    // Moves the clock on and draws some frames before the navigator is asked, so that the change
    // of view has time to finish. The cast then gives null if any other view is current.
    advance(400);
    advanceFrames(3);
    auto map = std::dynamic_pointer_cast<orvalen::view::canweitu::CanWeiTuView>(nav->currentView());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->flag(), WodeDianCaiView::HOLD);
    EXPECT_EQ(map->currentShift(), "2");
    EXPECT_EQ(map->currentPcode(), "10");
    EXPECT_EQ(cart().size(), 5) << "the cart waits for the table";
}

TEST_F(WodeDianCaiViewTest, BackLeadsToTheMenuWithItsBadgeAndUserLabelUpToDate)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    // The menu is pushed first so that the cart screen has a view to go back to.
    auto menu = nav->pushView<DianCaiView>();
    advanceFrames(3);
    // The badge is deliberately set wrong. Otherwise it might already hold the right count, and
    // the comparison at the end would not show that the cart screen brings it up to date.
    ShoppingCart::getInstance()->setNum(Decimal(0));
    auto view = show();
    // Hands over a user code other than the signed-in "WAITER", so the label seen on the menu
    // afterwards can have come through this call alone.
    view->comebackButtion(QStringLiteral("MANAGER"));
    tap(*view->backButton());
    advance(400);
    advanceFrames(3);
    EXPECT_EQ(nav->currentView(), menu);
    EXPECT_EQ(menu->userLabel()->text(), QStringLiteral("MANAGER"));
    EXPECT_EQ(ShoppingCart::getInstance()->num(), CartAmounts::cartTotals().count);
    EXPECT_EQ(ShoppingCart::getInstance()->price(), CartAmounts::cartTotals().total);
}

} // namespace
