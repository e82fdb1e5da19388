// The facades against a loopback AMF endpoint that records what arrives: every place where a
// facade method departs from "same name, same arguments, standard flags", the types the
// arguments travel as, and calls answered out of order.
#include "facade/PosPluFacade.h"
#include "service/CodeCacheFacadeService.h"
#include "service/LoginFacadeService.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/SysOptionFacadeService.h"
#include "service/UserManager.h"
#include "service/WorkStationStatusFacadeService.h"

#include "entity/RecordCatalog.h"
#include "event/ServiceErrorEvent.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "support/AmfTestEndpoint.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace orvalen;
using namespace orvalen::service;
using platform::core::Value;
using Reply = AmfTestEndpoint::Reply;
using Request = AmfTestEndpoint::Request;

namespace {

// Puts a fresh endpoint behind the facades for each test. The session, user and connection
// settings are static, so they are reset on both sides of a test to keep one from colouring the
// next.
class FacadeCallTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    std::unique_ptr<AmfTestEndpoint> server;

    FacadeCallTest()
    {
        // Without the registered classes the decoder couldn't rebuild typed records such as
        // PosOrder, which the cart check casts to.
        entity::RecordCatalog::registerWireClasses();
        Service::resetForTests();
        UserManager::resetForTests();
        // Pings are answered at once so that the channel can connect; every other call is held
        // until a test answers it by number. That lets a test look at a call in flight and choose
        // the order of the answers.
        server = std::make_unique<AmfTestEndpoint>([](const Request& r) {
            return r.isPing() ? AmfTestEndpoint::pingAck(r) : Reply::hold();
        });
        // Set once the endpoint exists, as its address is known only then, and before any facade
        // call is made.
        RemoteConn::endpoint = server->url().toString();
    }
    ~FacadeCallTest() override
    {
        // The endpoint goes first, so no further answers arrive while the scheduler and the static
        // state are being cleared.
        server.reset();
        platform::core::Scheduler::instance().clear();
        Service::resetForTests();
        UserManager::resetForTests();
    }

    // Leaves out pings, so positions count facade calls only, in order of arrival. The pointers
    // lead into the endpoint's own records and must not be used after it is gone.
    std::vector<const Request*> calls() const
    {
        std::vector<const Request*> out;
        for (const auto& r : server->requests())
            if (!r.isPing())
                out.push_back(&r);
        return out;
    }
    // `n` counts from 1: waitForCall(1) waits for the first call since the test began, not for the
    // next one. Gives null when the wait runs out, so callers assert the pointer before using it.
    const Request* waitForCall(size_t n)
    {
        if (!AmfTestEndpoint::spinUntil([&] { return calls().size() >= n; }))
            return nullptr;
        return calls()[n - 1];
    }
};

std::shared_ptr<entity::PosMaster> bill(const QString& accnt)
{
    auto b = entity::PosMaster::create();
    b->setAccnt(accnt);
    b->setPccode(QStringLiteral("100"));
    return b;
}

std::shared_ptr<entity::PosOrder> line(const QString& plu)
{
    auto l = entity::PosOrder::create();
    // The quantity is a text field, hence "2" and not a number.
    l->setPluCode(plu);
    l->setNumber(QStringLiteral("2"));
    return l;
}

using Call = std::function<void(SuccessHandler, FaultHandler)>;
using Check = std::function<void(const std::vector<Value>&)>;

// One facade call and what the server should see of it. Rows are filled by position, so a new
// field belongs at the end, or every row with flags or a check has to be adapted.
struct Row {
    const char* name;
    Call call;
    QString destination;
    QString operation;
    std::vector<Value> arguments;  // compared as values when no check is given
    // Expected Service::num() while the call is unanswered: 1 when true, 0 when false.
    bool busy = true;               // counts into the busy mask
    // A forced call is sent on the first attempt; the others are refused once and then sent again
    // with a valid session.
    bool forced = false;            // goes out while the session is marked invalid
    // Replaces the comparison with `arguments`, for values that plain equality can't settle, such
    // as NaN, or that need a look inside.
    Check check = nullptr;
};

// Builds a list of the Collection kind, which is how carts travel, as opposed to the plain array
// that Value::array makes.
Value list(std::vector<Value> items)
{
    auto a = std::make_shared<platform::core::Array>();
    a->kind = platform::core::Array::Kind::Collection;
    a->dense = std::move(items);
    return Value(a);
}

} // namespace

// Each row is one facade method with its expected destination, operation, arguments and flags. The
// loop at the end runs them one after another, so only one row's call is in flight at a time.
TEST_F(FacadeCallTest, EveryDepartureFromThePlainPatternAsTheServerReceivesIt)
{
    // Fixed in UTC, so the instant doesn't depend on the time zone of the machine running the
    // test.
    const QDateTime date(QDate(2026, 5, 6), QTime(7, 8, 9, 10), Qt::UTC);
    auto master = bill(QStringLiteral("A100"));
    auto l1 = line(QStringLiteral("P1"));
    auto l2 = line(QStringLiteral("P2"));
    // Two lines with different codes, so the check on the cart can tell whether the first one is
    // still first.
    auto cart = platform::collections::ObservableList<std::shared_ptr<entity::PosOrder>>::create({l1, l2});
    auto noLines = platform::collections::ObservableList<std::shared_ptr<entity::PosOrder>>::create();
    auto hexiao = platform::collections::ObservableList<std::shared_ptr<entity::PosMeituanHexiaoRecord>>::create(
        {entity::PosMeituanHexiaoRecord::create()});
    hexiao->at(0)->setCouponCode(QStringLiteral("C1"));
    auto loginApp = dto::LoginAppDto::create();
    loginApp->setToken(QStringLiteral("T0K"));
    auto session = dto::SessionDto::create();
    session->setUserId(QStringLiteral("U1"));
    // An absent text, which should travel as null, whereas QString("") should travel as an empty
    // text.
    const MaybeText none = std::nullopt;
    const QString tm = PosTableFacade::DESTINATION, cc = CodeCacheFacadeService::DESTINATION,
                  so = SysOptionFacadeService::DESTINATION, pm = PosMasterFacade::DESTINATION,
                  pl = service::PosPluFacade::DESTINATION, rs = PosResFacade::DESTINATION,
                  lg = LoginFacadeService::DESTINATION;

    // The lambdas refer to the locals above, so the rows can be used only inside this test. Among
    // the rows for findCodeCacheById the id text is turned into a number: "42" travels as 42.0, a
    // blank as 0.0 and "x1" as NaN. NaN is unequal even to itself, so that row has a check instead
    // of expected arguments.
    const std::vector<Row> rows = {
        // absent and empty texts stay apart
        {"absent text", [&](auto s, auto f) { PosTableFacade::setCashier(none, s, f); }, tm, "setCashier", {Value::null()}},
        {"empty text", [&](auto s, auto f) { PosTableFacade::setCashier(QString(""), s, f); }, tm, "setCashier", {Value("")}},
        // flags
        {"cashier shifts in the background", [&](auto s, auto f) { PosTableFacade::getCashierData(s, f); }, tm,
         "getCashierData", {}, false},
        {"application login", [&](auto s, auto f) { LoginFacadeService::loginAppById(loginApp, QString("1"), s, f); }, lg,
         "loginAppById", {Value(std::static_pointer_cast<platform::core::TypedObject>(loginApp)), Value("1")}, false, true},
        {"session reset", [&](auto s, auto f) { LoginFacadeService::resetSession(session, s, f); }, lg, "resetSession",
         {Value(std::static_pointer_cast<platform::core::TypedObject>(session))}, true, true},
        {"version rows", [&](auto s, auto f) { CodeCacheFacadeService::findAllCodeCaches(s, f); }, cc, "findAllCodeCaches",
         {}, false},
        {"compressed table, no date", [&](auto s, auto f) {
             // The absent date keeps its place as null, so the class name still arrives as the
             // second argument.
             CodeCacheFacadeService::findCompressedCache(std::nullopt, QString("com.orvalen.entity.PosPluAll"), s, f); },
         cc, "findCompressedCache", {Value::null(), Value("com.orvalen.entity.PosPluAll")}, false},
        {"bill list", [&](auto s, auto f) { facade::PosPluFacade::getPosBillListByAccnt(s, f); }, pl,
         "getPosBillListByAccnt", {}, false},
        {"WeChat account state", [&](auto s, auto f) {
             facade::PosPluFacade::updatePosWxAccountSta(QString("A1"), QString("100"), QString("I"), s, f); },
         pl, "updatePosWxAccountSta", {Value("A1"), Value("100"), Value("I")}, false},
        {"WeChat count, hotel id first", [&](auto s, auto f) {
             // Three different texts, so that two swapped arguments would show up in the
             // comparison.
             PosMasterFacade::countPosWechatMaster(QString("H2"), QString("G1"), QString("W9"), s, f); },
         pm, "countPosWechatMaster", {Value("H2"), Value("G1"), Value("W9")}, false},
        {"WeChat list", [&](auto s, auto f) {
             PosMasterFacade::getWeChatMasterList(QString("H2"), QString("G1"), QString("W9"), s, f); },
         pm, "getWeChatMasterList", {Value("H2"), Value("G1"), Value("W9")}, false},
        {"service bell", [&](auto s, auto f) { PosMasterFacade::getServiceBellBySta(QString("0"), s, f); }, pm,
         "getServiceBellBySta", {Value("0")}, false},
        {"bill refresh, switch on by default", [&](auto s, auto f) { PosMasterFacade::updatePosMasterByAccnt(QString("A1"), s, f); },
         pm, "updatePosMasterByAccnt", {Value("A1")}, true},
        {"bill refresh, switch off", [&](auto s, auto f) {
             // The switch is not sent: operation and arguments equal those of the row before, and
             // only the busy count differs.
             PosMasterFacade::updatePosMasterByAccnt(QString("A1"), s, f, false); },
         pm, "updatePosMasterByAccnt", {Value("A1")}, false},
        // renamed operations
        {"option lookup 1", [&](auto s, auto f) {
             // The 1 belongs to the client's method name only; the server is asked for the
             // operation without it.
             SysOptionFacadeService::findSysOptionByCatalogItem1(QString("pos"), QString("x"), s, f); },
         so, "findSysOptionByCatalogItem", {Value("pos"), Value("x")}},
        {"option lookup 2", [&](auto s, auto f) {
             // Here the method ending in 2 calls the operation ending in 1. The method and
             // operation names can't be matched by their digits.
             SysOptionFacadeService::findSysOptionByCatalogItem2(QString("pos"), QString("x"), QString("G"), QString("H"), s, f); },
         so, "findSysOptionByCatalogItem1", {Value("pos"), Value("x"), Value("G"), Value("H")}},
        {"tab pages", [&](auto s, auto f) { SysOptionFacadeService::getMaxTabpages(QString("pos"), QString("tabs"), s, f); },
         so, "findSysOptionByCatalogItem", {Value("pos"), Value("tabs")}},
        {"hotel business date without arguments", [&](auto s, auto f) {
             // Two absent values still make two arguments, both null, and not an empty list.
             SysOptionFacadeService::findHotelBizDate(std::nullopt, std::nullopt, s, f); },
         so, "findHotelBizDate", {Value::null(), Value::null()}},
        {"menu tree of an outlet", [&](auto s, auto f) { facade::PosPluFacade::getTpPluAllTreeDtoPccode(QString(""), s, f); },
         pl, "getTpPluAllTreeDto", {Value("")}},
        {"menu tree, order-line class", [&](auto s, auto f) { service::PosPluFacade::getTpPluAllTreeDto(s, f); }, pl,
         "getTpPluAllTreeDto", {}},
        {"cancel warning", [&](auto s, auto f) { PosMasterFacade::updateMasterCancelWarning(QString("A1"), s, f); }, pm,
         "updateCancelWarning", {Value("A1")}},
        {"WeChat menu sync", [&](auto s, auto f) {
             // The operation's name differs from the method's in more than a suffix, and the test
             // pins its exact spelling, "wchatPluAllSync", as the server receives it.
             service::PosPluFacade::wechatPluAllCacheRebuildMsg(QString("G"), QString("H"), QString("GC"), QString("HC"),
                                                               QString("W"), s, f); },
         pl, "wchatPluAllSync", {Value("G"), Value("H"), Value("GC"), Value("HC"), Value("W")}},
        {"capitalised operation", [&](auto s, auto f) { PosResFacade::RefreshAllTableSta(s, f); }, rs, "RefreshAllTableSta", {}},
        // dropped arguments
        {"table map, status and flag stay home", [&](auto s, auto f) {
             // Eight texts go in and six come out: the sixth ("busy") and the eighth ("2") are
             // dropped, and the seventh moves up to sixth place.
             PosResFacade::getTableMap2(QString("G"), QString("H"), QString("2026-05-06"), QString("1"), QString("all"),
                                        QString("busy"), QString("all"), QString("2"), s, f); },
         rs, "getTableMap2", {Value("G"), Value("H"), Value("2026-05-06"), Value("1"), Value("all"), Value("all")}},
        {"table map with other status and flag", [&](auto s, auto f) {
             // Other values in the two dropped places, "" and "9", must lead to the very same
             // request as in the row before.
             PosResFacade::getTableMap2(QString("G"), QString("H"), QString("2026-05-06"), QString("1"), QString("all"),
                                        QString(""), QString("all"), QString("9"), s, f); },
         rs, "getTableMap2", {Value("G"), Value("H"), Value("2026-05-06"), Value("1"), Value("all"), Value("all")}},
        // converted argument
        {"version row by id, the number", [&](auto s, auto f) { CodeCacheFacadeService::findCodeCacheById(QString("42"), s, f); },
         cc, "findCodeCacheById", {Value(42.0)}},
        {"version row by id, blank", [&](auto s, auto f) { CodeCacheFacadeService::findCodeCacheById(QString(" "), s, f); },
         cc, "findCodeCacheById", {Value(0.0)}},
        {"version row by id, no number", [&](auto s, auto f) { CodeCacheFacadeService::findCodeCacheById(QString("x1"), s, f); },
         cc, "findCodeCacheById", {}, true, false,
         [](const std::vector<Value>& a) { ASSERT_EQ(a.size(), 1u); EXPECT_TRUE(a[0].isDouble() && std::isnan(a[0].toDouble())); }},
        // types as declared
        {"date as a date", [&](auto s, auto f) { PosMasterFacade::getPosLinkDtot(QString("A1"), QString(""), date, s, f); }, pm,
         "getPosLinkDtot", {Value("A1"), Value(""), Value(date)}},
        {"date as text", [&](auto s, auto f) {
             // The date is declared as text here and stays text on the way, unlike the one for
             // getPosLinkDtot above, which arrives as a date value.
             PosMasterFacade::updateTableNoByAccnt(QString("2026-05-06"), QString("A1"), QString("1"), QString("T1"),
                                                   QString("T2"), s, f); },
         pm, "updateTableNoByAccnt", {Value("2026-05-06"), Value("A1"), Value("1"), Value("T1"), Value("T2")}},
        {"line id as a number", [&](auto s, auto f) {
             // The id 7 is passed as a number and must arrive as one; the row after this passes
             // "7" and must get a text.
             service::PosPluFacade::updateFreePlu(master, QString("T1"), QString("0"), 7, QString(""), QString("1"), s, f); },
         pl, "updateFreePlu", {Value(std::static_pointer_cast<platform::core::TypedObject>(master)), Value("T1"), Value("0"),
                               Value(7.0), Value(""), Value("1")}},
        {"line id as text", [&](auto s, auto f) {
             service::PosPluFacade::updateCahngeNum(master, QString("T1"), QString("0"), QString("7"), QString("F"),
                                                    QString("2"), s, f); },
         pl, "updateCahngeNum", {Value(std::static_pointer_cast<platform::core::TypedObject>(master)), Value("T1"), Value("0"),
                                 Value("7"), Value("F"), Value("2")}},
        {"whole number", [&](auto s, auto f) { PosMasterFacade::updateMasterAccountInfo(QString("A1"), 12, QString("n"), s, f); },
         pm, "updateMasterAccountInfo", {Value("A1"), Value(12), Value("n")}},
        {"boolean first", [&](auto s, auto f) {
             // The flag must arrive as a real boolean in first place, not as a text or a number.
             PosMasterFacade::updateMasterRevoke(true, QString("A1"), QString("1"), QString("U"), QString("W"), QString("r"),
                                                 QString("c"), s, f); },
         pm, "updateMasterRevoke", {Value(true), Value("A1"), Value("1"), Value("U"), Value("W"), Value("r"), Value("c")}},
        {"cart lines as one list of typed lines", [&](auto s, auto f) {
             // The cart's contents are examined by the check, so the expected arguments are left
             // empty and aren't compared.
             service::PosPluFacade::saveCachePosOrder(QString("A1"), QString("T1"), cart, s, f); },
         pl, "saveCachePosOrder", {}, true, false,
         [&](const std::vector<Value>& a) {
             // Two texts and one list: the lines must not be spread out as arguments of their own.
             // A failing ASSERT leaves only this lambda; the loop around it goes on.
             ASSERT_EQ(a.size(), 3u);
             auto items = a[2].asArray();
             ASSERT_TRUE(items);
             ASSERT_EQ(items->dense.size(), 2u);
             // The cast succeeds only if the line was rebuilt as a PosOrder, so it proves the
             // class name travelled with it.
             auto first = std::dynamic_pointer_cast<entity::PosOrder>(items->dense[0].asTyped());
             ASSERT_TRUE(first);
             EXPECT_EQ(first->pluCode(), MaybeText(QStringLiteral("P1")));
             // Compares the whole line with the one sent, so a lost or altered field other than
             // the code is noticed too.
             EXPECT_TRUE(first->sameValues(*l1));
         }},
        {"an empty cart is still one list", [&](auto s, auto f) {
             // With no lines the third argument must still be there as an empty list; leaving it
             // out would change the number of arguments.
             service::PosPluFacade::saveCachePosOrder(QString("A1"), QString("T1"), noLines, s, f); },
         pl, "saveCachePosOrder", {Value("A1"), Value("T1"), list({})}},
        {"coupon records as one list", [&](auto s, auto f) { PosMasterFacade::savePosMeituanHexiaoRecord(hexiao, s, f); },
         pm, "savePosMeituanHexiaoRecord", {}, true, false,
         [](const std::vector<Value>& a) {
             ASSERT_EQ(a.size(), 1u);
             auto items = a[0].asArray();
             ASSERT_TRUE(items);
             // A collection, like the cart, and not a plain array.
             EXPECT_EQ(items->kind, platform::core::Array::Kind::Collection);
             ASSERT_EQ(items->dense.size(), 1u);
             // This record travels as a plain object with its fields.
             auto record = items->dense[0].asObject();
             ASSERT_TRUE(record);
             EXPECT_EQ(record->get(QStringLiteral("couponCode")), Value("C1"));
         }},
        {"an array of ids", [&](auto s, auto f) {
             // A PlainArray must arrive as a plain array, in contrast to the observable lists
             // above, which arrive as collections.
             PosMasterFacade::updateKitchenMsgBatch(QString("A1"), QString("t"), QString("m"), PlainArray{Value("1"), Value("2")},
                                                    QString(""), QString(""), QString("k"), s, f); },
         pm, "updateKitchenMsgBatch",
         {Value("A1"), Value("t"), Value("m"), Value::array({Value("1"), Value("2")}), Value(""), Value(""), Value("k")}},
        {"a bill as a typed record", [&](auto s, auto f) { PosMasterFacade::savePosMaster(master, QString("WS1"), s, f); }, pm,
         "savePosMaster", {Value(std::static_pointer_cast<platform::core::TypedObject>(master)), Value("WS1")}},
    };

    // Calls made so far. The endpoint keeps all its requests, so each row's call is found by its
    // running number.
    size_t sent = 0;
    for (const Row& row : rows) {
        // Adds the row's name to a failure message, as all rows share the same lines of code.
        SCOPED_TRACE(row.name);
        // While the session is marked invalid only forced calls go out; the others reach their
        // fault callback at once, without a fault.
        Service::session_invalid = true;
        // Counts 1 for a callback without a fault and 100 for one with a fault. A total of exactly
        // 1 thus means a single, faultless refusal; 2 would be a doubled callback and 100 or more
        // a real fault.
        int refused = 0;
        row.call(nullptr, [&](const Service::FaultEvent* e) { refused += e ? 100 : 1; });
        // A refused call never reaches the channel; the count at the end shows that nothing
        // extra went out.
        const bool wentOut = row.forced && AmfTestEndpoint::spinUntil([&] { return calls().size() > sent; });
        // Only forced rows wait for a request here. For the others the && stops before the wait,
        // which spares each of them a full time-out, and the refusal count is what tests them.
        EXPECT_EQ(wentOut, row.forced);
        EXPECT_EQ(refused, row.forced ? 0 : 1);
        // A forced call is already at the endpoint and must not be made again, or the count would
        // be one too high. The others are repeated with a valid session, this time with both
        // callbacks null.
        if (!wentOut) {
            Service::session_invalid = false;
            row.call(nullptr, nullptr);
        }
        // Moves on by exactly one call per row, whether it went out on the first or the second
        // attempt.
        const Request* r = waitForCall(++sent);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->destination(), row.destination);
        EXPECT_EQ(r->operation(), row.operation);
        if (row.check)
            row.check(r->arguments());
        else
            EXPECT_EQ(r->arguments(), row.arguments) << platform::core::debugString(Value::array(r->arguments())).toStdString();
        // Has to be read before the answer is sent, because the count falls back once the call is
        // done.
        EXPECT_EQ(Service::num(), row.busy ? 1 : 0);
        server->answer(r->number, AmfTestEndpoint::result(*r, Value()));
        // The next row expects a count of 0 or 1 of its own, so a busy call must have ended before
        // the loop goes on.
        ASSERT_TRUE(AmfTestEndpoint::spinUntil([] { return Service::num() == 0; }));
    }
    // Gives any surplus call time to arrive before the final count; without the pause a late one
    // could slip past.
    AmfTestEndpoint::spinUntil([] { return false; }, 20);
    EXPECT_EQ(calls().size(), sent);
}

TEST_F(FacadeCallTest, CallsAnsweredOutOfOrderEachReachTheirOwnCallback)
{
    // Both calls would be refused if the session were marked invalid.
    Service::session_invalid = false;
    QStringList got;
    PosTableFacade::setCashier(QString("1"), [&](const Service::ResultEvent& e) { got << "first:" + e.result.toString(); });
    PosTableFacade::setCashier(QString("2"), [&](const Service::ResultEvent& e) { got << "second:" + e.result.toString(); });
    ASSERT_TRUE(waitForCall(2));
    // The two requests may arrive in either order, so they are told apart by their argument and
    // not by position.
    const Request* a = calls()[0];
    const Request* b = calls()[1];
    const Request* one = a->arguments().at(0) == Value("1") ? a : b;
    const Request* two = one == a ? b : a;
    // The later call is answered first. Were answers matched by order and not by message, "first"
    // would receive 2026-05-07.
    server->answer(two->number, AmfTestEndpoint::result(*two, Value("2026-05-07")));
    // Waiting between the two answers fixes the order in the list, so the comparison at the end is
    // exact.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return got.size() == 1; }));
    server->answer(one->number, AmfTestEndpoint::result(*one, Value("2026-05-06")));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (QStringList{"second:2026-05-07", "first:2026-05-06"}));
}

TEST_F(FacadeCallTest, ACallWithoutCallbacksStillGoesOut)
{
    Service::session_invalid = false;
    // Both callbacks are left to their defaults here, as a caller does who has no interest in the
    // outcome.
    PosTableFacade::getPosPccode();
    const Request* r = waitForCall(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->operation(), QStringLiteral("getPosPccode"));
    EXPECT_TRUE(r->arguments().empty());
    server->answer(r->number, AmfTestEndpoint::result(*r, Value::array()));
    // The busy count must come down even though nobody listens for the result.
    EXPECT_TRUE(AmfTestEndpoint::spinUntil([] { return Service::num() == 0; }));
}

TEST_F(FacadeCallTest, WorkstationExitBypassesTheCallObjects)
{
    // Marked invalid, no session record: a call object would refuse; this one goes out bare.
    QStringList got;
    WorkStationStatusFacadeService::exitWorkStation([&](const Service::ResultEvent& e) { got << e.result.toString(); });
    const Request* r = waitForCall(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->destination(), QStringLiteral("workStationStatusFacadeService"));
    EXPECT_EQ(r->operation(), QStringLiteral("exitWorkStation"));
    // A missing header reads as undefined; the time and language headers are both absent from this
    // call.
    EXPECT_TRUE(r->messageHeader(Service::TIME_HEADER).isUndefined());
    EXPECT_TRUE(r->messageHeader(RemoteConn::LANGUAGE_HEADER).isUndefined());
    // Checked while the call is still unanswered, so the 0 shows that it was never counted as
    // busy.
    EXPECT_EQ(Service::num(), 0);
    server->answer(r->number, AmfTestEndpoint::result(*r, Value("bye")));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return !got.isEmpty(); }));
    EXPECT_EQ(got, QStringList{"bye"});

    // Faults reach only the caller: no error event, and without a callback nothing at all.
    int errorEvents = 0;
    // Listens on the dispatcher for logged service errors, so that the count can prove that none
    // was raised by the two faulting calls below.
    auto id = Service::dispatcher().addEventListener(event::ServiceErrorEvent::SERVICE_ERROR_LOG,
                                                     [&](platform::events::Event&) { ++errorEvents; });
    // From here on each call is answered with a fault at once and nothing is held, so no answering
    // by number is needed.
    server->setHandler([](const Request& q) {
        return q.isPing() ? AmfTestEndpoint::pingAck(q) : AmfTestEndpoint::fault(q, "Server.X", "no", "d");
    });
    QString faultCode;
    // The event is read without a null check, which holds because the fault comes from the server
    // and is not a refusal.
    WorkStationStatusFacadeService::exitWorkStation(nullptr, [&](const Service::FaultEvent* e) { faultCode = e->faultCode; });
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return !faultCode.isEmpty(); }));
    EXPECT_EQ(faultCode, QStringLiteral("Server.X"));
    // The same fault with nobody to take it.
    WorkStationStatusFacadeService::exitWorkStation();
    // The third call of this test: one answered with "bye" and two with faults.
    ASSERT_TRUE(waitForCall(3));
    // waitForCall only shows that the request arrived; this pause lets its fault travel back
    // before the error events are counted.
    AmfTestEndpoint::spinUntil([] { return false; }, 20);
    EXPECT_EQ(errorEvents, 0);
    // The dispatcher outlives the test while the listener refers to the local counter, so it has
    // to be removed before the function ends.
    Service::dispatcher().removeEventListener(id);
}
