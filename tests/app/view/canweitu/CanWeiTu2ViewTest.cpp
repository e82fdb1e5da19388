// The table map reached from the menu, against the stand-in server's demo floor: the tables of
// all outlets or of a chosen one, the quick search, a reserved table turned into a bill, an
// occupied table's ordered dishes and the way back, free tables that do nothing, and the
// outlet chooser with its way out when it has nothing to offer.
#include "app/BillScreenFixture.h"

#include "view/canweitu/CanWeiTu2View.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/canweitu/ChoosePccodeView.h"
#include "view/diancai/DianCaiDetailView.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/FaultText.h"

#include "FaultInjector.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/TextInputWithSearchIcon.h"
#include "renderer/ItemRendererForRoom.h"
#include "renderer/ItemRendererForTable.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/event/UIEvent.h"
#include "ui/util/ItemData.h"

using orvalen::renderer::ItemRendererForTable;
using orvalen::view::canweitu::CanWeiTu2View;
using orvalen::view::canweitu::ChoosePccodeView;
using orvalen::view::diancai::DianCaiDetailView;
using platform::core::Value;
using pexo::util::ItemData;

namespace {

// Builds a row with just the two properties the search cases match on. fromUtf8 is needed because
// the names are Chinese text in narrow literals.
Value table(const char* code, const char* name)
{
    return Value::object({{QStringLiteral("code"), Value(QString::fromUtf8(code))}, {QStringLiteral("tableDescript"), Value(QString::fromUtf8(name))}});
}

TEST(TableMapSearch, CodeOrNameInAnyCase)
{
    // The names of A01 and A10 repeat their codes, so only V01 can be found by a name that differs
    // from its code, and only B02 has a name without a code in it.
    const QList<Value> rows = {table("A01", "大厅A01"), table("A10", "大厅A10"), table("V01", "贵宾厅a1"), table("B02", "露台")};
    struct Case {
        const char* text;
        QStringList codes;
    };
    // "a1" finds A10 through its code and V01 through its name, but not A01, whose text has a 0
    // between the two characters. "A0" finds A01 alone for the same reason. An empty text lets
    // each row through.
    const Case cases[] = {
        {"", {"A01", "A10", "V01", "B02"}},
        {"a1", {"A10", "V01"}},  // a code in upper case, a name in lower case
        {"A0", {"A01"}},
        {"露", {"B02"}},
        {"zz", {}},
    };
    for (const Case& c : cases) {
        // The codes are compared as a list, so the search must also keep the rows in their given
        // order.
        QStringList got;
        for (const Value& r : orvalen::view::canweitu::CanWeiTuView::searchRows(rows, QString::fromUtf8(c.text)))
            got << ItemData::propertyText(r, QStringLiteral("code"));
        EXPECT_EQ(got, c.codes) << c.text;
    }
}

#ifdef TALVERO_WITH_CATERING_SERVER

// Runs the map on a navigator of its own and keeps in mapQueries the outlet of each table query
// sent. The tests use the length of that list to tell a reload from a tap that asked nothing.
class CanWeiTu2ViewTest : public screentest::BillScreenFixture {
protected:
    void SetUp() override
    {
        BillScreenFixture::SetUp();
        DianCaiDetailView::resetForTests();
        // Set before the navigator exists, so that no query of a view goes uncounted. The outlet
        // is the fifth argument of getTableMap2; a call with fewer arguments is still counted, as
        // an empty string.
        orvalen::service::Service::sendObserver = [this](const orvalen::service::Service&, const QString& operation,
                                                         const std::vector<Value>& args) {
            if (operation == QStringLiteral("getTableMap2"))
                mapQueries << (args.size() > 4 ? args[4].toString() : QString());
        };
        navigator = makeNavigator();
    }
    void TearDown() override
    {
        // The fixture lets go of its views before the base class takes down the surroundings they
        // ran in.
        navigator.reset();
        BillScreenFixture::TearDown();
        DianCaiDetailView::resetForTests();
    }
    // Returns the map only after two table queries, the one of initData here and the one the map
    // sends by itself. A test that noted the count earlier would take the second query for a
    // result of its own action.
    std::shared_ptr<CanWeiTu2View> open()
    {
        auto map = navigator->pushView<CanWeiTu2View>();
        map->initData();
        settleCalls();
        // The map's own load of its first building, so that later counts start from here.
        serve([&] { return mapQueries.size() >= 2; });
        settleCalls();
        return map;
    }
    // Indexes the tiles on screen by table code. Layout is forced and two frames run first,
    // because the renderers may still show the rows from before a search or a reload. Call it
    // again after each reload instead of keeping the result.
    std::map<QString, std::shared_ptr<ItemRendererForTable>> tiles(CanWeiTu2View& map)
    {
        map.tableList()->validateNow();
        advanceFrames(2);
        std::map<QString, std::shared_ptr<ItemRendererForTable>> out;
        // Renderers that are hidden or carry no data stand for no table and are passed over.
        for (const auto& t : screentest::findAll<ItemRendererForTable>(map.tableList().get()))
            if (t->visible() && !t->data().isNullish())
                out[ItemData::propertyText(t->data(), QStringLiteral("code"))] = t;
        return out;
    }
    // Reads the rows of the view and not its renderers, so the answer does not depend on which
    // tiles are laid out at the moment.
    QStringList shownCodes(CanWeiTu2View& map)
    {
        QStringList out;
        for (const Value& r : map.shownRows())
            out << ItemData::propertyText(r, QStringLiteral("code"));
        return out;
    }
    // A missing tile fails the test, but the ASSERT leaves only this helper: the calling test runs
    // on.
    void tapTable(CanWeiTu2View& map, const QString& code)
    {
        auto all = tiles(map);
        ASSERT_TRUE(all.count(code)) << code.toStdString();
        tap(*all[code]);
        settleCalls();
    }

    std::shared_ptr<pexo::component::ViewNavigator> navigator;
    QStringList mapQueries;
};

TEST_F(CanWeiTu2ViewTest, AllOutletsWithTheirStatesAndTheOwnLoadOfTheFirstBuilding)
{
    auto map = open();
    // The session has no outlet here, so both queries ask for "all".
    EXPECT_EQ(mapQueries, QStringList({"all", "all"})) << "the opener's load and the map's own, 300 ms later";
    EXPECT_EQ(map->headerLabels().outlet->text(), QStringLiteral("空"));
    EXPECT_EQ(map->tableRows().size(), 30);
    auto shown = tiles(*map);
    ASSERT_TRUE(shown.count("A03") && shown.count("A05") && shown.count("A01"));
    EXPECT_EQ(ItemRendererForTable::stateOf(shown["A03"]->data()), orvalen::entity::PosTableMap::TableState::Occupied);
    EXPECT_EQ(shown["A03"]->codeDisplay()->text(), "A03/1 (4)");
    EXPECT_EQ(ItemRendererForTable::stateOf(shown["A05"]->data()), orvalen::entity::PosTableMap::TableState::Reserved);
    EXPECT_EQ(ItemRendererForTable::stateOf(shown["A01"]->data()), orvalen::entity::PosTableMap::TableState::Free);
    const QImage shot = screenshot();
    // Occupied and free tiles show different pictures at the same spot of the tile.
    auto at = [&](const std::shared_ptr<ItemRendererForTable>& t) { return shot.pixel(stagePoint(*t, 150, 60)); };
    // The pictures are compared at one spot of the tile. Reserved and free tiles look alike there,
    // so the reserved state is checked through stateOf above and not by colour.
    EXPECT_NE(at(shown["A03"]), at(shown["A01"]));
    EXPECT_EQ(at(shown["A05"]), at(shown["A01"]));
    // The header: title, search box, session labels.
    EXPECT_EQ(map->searchInput()->prompt(), QStringLiteral("快速查询"));
    EXPECT_EQ(map->headerLabels().user->text(), "WAITER");
    EXPECT_TRUE(screentest::isShowing(*map->headerLabels().date));
}

TEST_F(CanWeiTu2ViewTest, QuickSearchNarrowsTheTilesAndAnEmptyTextShowsAllAgain)
{
    auto map = open();
    // Typed in lower case against codes in upper case, as a user would on the search box.
    type(*map->searchInput(), QStringLiteral("v0"));
    EXPECT_EQ(shownCodes(*map), QStringList({"V01", "V02", "V03", "V04"}));
    map->searchInput()->setText(QStringLiteral("nothing"));
    // The text is set by the program, so the test sends the CHANGE event itself to stand for an
    // edit by the user.
    map->searchInput()->dispatchEvent(pexo::event::UIEvent(pexo::event::UIEvent::CHANGE));
    EXPECT_TRUE(shownCodes(*map).isEmpty());
    map->searchInput()->setText(QString());
    map->searchInput()->dispatchEvent(pexo::event::UIEvent(pexo::event::UIEvent::CHANGE));
    EXPECT_EQ(shownCodes(*map).size(), 30);
}

TEST_F(CanWeiTu2ViewTest, PullingTheTilesDownLoadsThemAgain)
{
    auto map = open();
    const int before = mapQueries.size();
    const QRectF list = screentest::stageBounds(*map->tableList());
    // The drag starts just inside the top edge of the list and goes 600 down, over several tiles,
    // so a release taken for a tap would open or change a table.
    dragFrom(QPointF(list.center().x(), list.top() + 20), 0, 600, 10);
    serve([&] { return mapQueries.size() > before; }, 5000);
    // Exactly one more: the pull may not start a second load while it goes on.
    EXPECT_EQ(mapQueries.size(), before + 1);
    EXPECT_EQ(navigator->currentView(), map) << "a drag is never a tap on a table";
}

TEST_F(CanWeiTu2ViewTest, FreeTablesDoNothingAndAReservationBecomesABill)
{
    auto map = open();
    const int before = mapQueries.size();
    tapTable(*map, QStringLiteral("A01"));
    EXPECT_EQ(navigator->currentView(), map);
    EXPECT_EQ(mapQueries.size(), before) << "a free table asks nothing";
    // Checked in the table records and not on the tile. As these tests use them, "0" is a free
    // table, "1" a reserved one and "2" one with an open bill.
    EXPECT_EQ(text(tables()["A01"], "sta"), "0");

    tapTable(*map, QStringLiteral("A05"));
    EXPECT_EQ(text(tables()["A05"], "sta"), "2") << "the reservation is an open bill now";
    EXPECT_GT(mapQueries.size(), before);
    // The tiles are collected again, because the reload after the tap may have given them new
    // data.
    EXPECT_EQ(ItemRendererForTable::stateOf(tiles(*map)["A05"]->data()), orvalen::entity::PosTableMap::TableState::Occupied);
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(CanWeiTu2ViewTest, AFailedReservationSaysWhyAndLeavesTheTiles)
{
    auto map = open();
    catering::Injection in;
    in.operation = QStringLiteral("updateResNewMaster");
    in.faultString = QStringLiteral("预订已被取消");
    // Armed after the map has loaded and before the tap, so the fault meets the call that turns
    // the reservation into a bill.
    server->server().faults().arm(in);
    tapTable(*map, QStringLiteral("A05"));
    EXPECT_EQ(warnings(), QStringList({"预订已被取消"}));
    // The refused call changed nothing: the table is still reserved, and no tile stays selected.
    EXPECT_EQ(text(tables()["A05"], "sta"), "1");
    EXPECT_EQ(map->tableList()->selectedIndex(), -1);
}

TEST_F(CanWeiTu2ViewTest, AnOccupiedTableShowsItsDishesAndTheWayBackReloads)
{
    auto map = open();
    tapTable(*map, QStringLiteral("A03"));
    // The cast gives null when any other view is on top, so the next line also proves that the tap
    // led to the dishes.
    auto dishes = std::dynamic_pointer_cast<DianCaiDetailView>(navigator->currentView());
    ASSERT_TRUE(dishes);
    EXPECT_EQ(dishes->tableNo, "A03");
    EXPECT_EQ(dishes->accnt, accntOf(QStringLiteral("A03")));
    EXPECT_EQ(dishes->headerLabels().outlet->text(), QStringLiteral("空"));
    EXPECT_EQ(dishes->lines().size(), 3u) << "the demo bill's lines";
    // Counted only now, so that the one query expected below belongs to the way back alone.
    const int before = mapQueries.size();
    tap(*screentest::findByName(dishes.get(), QStringLiteral("returnBackButton")));
    settleCalls();
    EXPECT_EQ(navigator->currentView(), map);
    EXPECT_EQ(mapQueries.size(), before + 1) << "the tiles are loaded again";
    EXPECT_EQ(map->tableList()->selectedIndex(), -1);
}

TEST_F(CanWeiTu2ViewTest, ChoosingAnOutletShowsItsTables)
{
    auto map = open();
    tap(*map->headerLabels().outlet);
    settleCalls();
    auto chooser = map->outletChooser();
    ASSERT_TRUE(chooser && chooser->parent());
    ASSERT_EQ(chooser->outlets().size(), 3);
    EXPECT_FALSE(screentest::isShowing(*chooser->cancelButton())) << "outlets to choose: no way out but choosing";
    advanceFrames(2);
    const QImage shot = screenshot();
    // The chooser lies over the tiles: its panel is near white where a green tile lies behind.
    for (const QPoint p : {stagePoint(*chooser, chooser->width() / 2, 20), stagePoint(*chooser, 20, chooser->height() / 2)}) {
        // A green tile has a low red and blue part, so a panel that let the tiles shine through
        // would fail on at least one channel.
        const QRgb c = shot.pixel(p);
        EXPECT_TRUE(qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230) << p.x() << "," << p.y();
    }
    const auto tilesOfChooser = screentest::findAll<orvalen::renderer::ItemRendererForRoom>(chooser->outletList().get());
    QStringList names;
    for (const auto& t : tilesOfChooser)
        if (t->visible() && !t->data().isNullish())
            names << t->nameDisplay()->text();
    EXPECT_EQ(names, QStringList({"中餐厅", "西餐厅", "大堂吧"}));

    // The index counts from zero: 1 is the second outlet of the list above, the one with code
    // "20".
    chooser->choose(1);
    settleCalls();
    EXPECT_FALSE(chooser->parent());
    EXPECT_EQ(map->currentPcode, "20");
    EXPECT_EQ(map->headerLabels().outlet->text(), QStringLiteral("西餐厅"));
    EXPECT_FALSE(map->headerLabels().outlet->highlighted());
    EXPECT_EQ(shownCodes(*map), QStringList({"B01", "B02", "B03", "B04", "B05", "B06", "B07", "B08"}));
    // The same outlet again: the chooser closes without a new query.
    const int before = mapQueries.size();
    map->openOutletChooser();
    settleCalls();
    // The map shows the same chooser object again, so the pointer from the first opening still
    // serves.
    chooser->choose(1);
    settleCalls();
    EXPECT_EQ(mapQueries.size(), before);
    EXPECT_FALSE(chooser->parent());
    // A later load keeps the chosen outlet, though the menu has none.
    map->initData();
    settleCalls();
    // initData must not fall back to "all" just because the session names no outlet.
    EXPECT_EQ(mapQueries.last(), "20");
}

TEST_F(CanWeiTu2ViewTest, AnOutletChooserWithNothingToOfferCanBeLeft)
{
    catering::Injection in;
    in.operation = QStringLiteral("getPosPccode");
    in.faultString = QStringLiteral("营业点查询失败");
    // Armed before the map opens, so the first query for outlets meets it, whenever that is sent.
    server->server().faults().arm(in);
    auto map = open();
    map->openOutletChooser();
    settleCalls();
    auto chooser = map->outletChooser();
    ASSERT_TRUE(chooser->parent());
    EXPECT_TRUE(chooser->outlets().isEmpty());
    EXPECT_TRUE(screentest::isShowing(*chooser->cancelButton()));
    EXPECT_EQ(chooser->messageDisplay()->text(), QStringLiteral("营业点查询失败"));
    screenshot();
    tap(*chooser->cancelButton());
    advanceFrames(2);
    EXPECT_FALSE(chooser->parent());
    EXPECT_EQ(map->currentPcode, "all");
    // Shown again, it asks again.
    map->openOutletChooser();
    settleCalls();
    // The fault was used up by the first query, so this one is answered, and with outlets to offer
    // the cancel button goes away again.
    EXPECT_EQ(chooser->outlets().size(), 3);
    EXPECT_FALSE(screentest::isShowing(*chooser->cancelButton()));
}

TEST_F(CanWeiTu2ViewTest, AnOutletQueryRefusedForAnInvalidSessionSaysSoAndCanBeLeft)
{
    auto map = open();
    // Set only after the map has loaded; earlier it would have stopped the table queries too.
    orvalen::service::Service::session_invalid = true;
    map->openOutletChooser();
    settleCalls();
    auto chooser = map->outletChooser();
    ASSERT_TRUE(chooser->parent());
    EXPECT_EQ(chooser->messageDisplay()->text(), orvalen::view::diancai::FaultText::SESSION_REFUSED);
    EXPECT_TRUE(screentest::isShowing(*chooser->cancelButton()));
    // The refusal is told inside the chooser and must not reach the central error display as well.
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join('|').toStdString();
    chooser->cancel();
    advanceFrames(2);
    EXPECT_FALSE(chooser->parent());
}

TEST_F(CanWeiTu2ViewTest, TheMenuOpensTheMapOfItsOutlet)
{
    // The session's outlet has to be known before the menu is pushed and opens the map from it.
    orvalen::localdb::LocalUser::pccode = QStringLiteral("30");
    orvalen::localdb::LocalUser::pccodeDesc = QStringLiteral("大堂吧");
    auto menu = navigator->pushView<orvalen::view::diancai::DianCaiView>();
    ASSERT_TRUE(menu && menu->openTableMap);
    menu->openTableMap();  // what the menu does once the password was typed again
    settleCalls();
    auto map = std::dynamic_pointer_cast<CanWeiTu2View>(navigator->currentView());
    ASSERT_TRUE(map);
    ASSERT_FALSE(mapQueries.isEmpty());
    // The first query already carries the outlet. A map that began with "all" and corrected itself
    // later would fail here.
    EXPECT_EQ(mapQueries.first(), "30");
    EXPECT_EQ(map->currentPcode, "30");
    EXPECT_EQ(map->headerLabels().outlet->text(), QStringLiteral("大堂吧"));
    EXPECT_EQ(shownCodes(*map), QStringList({"C01", "C02", "C03", "C04", "C05", "C06"}));
}

#endif

} // namespace
