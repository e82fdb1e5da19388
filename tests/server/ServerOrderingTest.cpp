// The ordering road on the demo data, its business faults, and calls that must change nothing.
#include "ServerTestSupport.h"

#include "FaultInjector.h"
#include "HotelTime.h"
#include "ReplyJournal.h"
#include "ServerDatabase.h"

#include "platform/amf/AmfClassNames.h"
#include "platform/amf/AmfPacket.h"
#include "platform/core/Clock.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace catering;
using namespace catering::test;

namespace {

// Builds one cart line as a terminal sends it. `id` and `tnumber` both take the `tnumber`
// argument, and `info` repeats `condCode`. `amount` is always the bare price, whatever the
// quantity: 2 x 58 goes out with amount 58, so a total of 116 on the bill can only come from the
// server. An `anumber` of "0" marks a dish line; any other value is meant to name the `tnumber` of
// the dish an add-on hangs on. In these tests the fifth character of `flag1` marks a gift, and in
// `flag` the first marks a set menu and the fifteenth a wine.
Value posOrder(const QString& plu, const QString& name, const QString& price, const QString& number, const QString& tnumber,
               const QString& anumber = QStringLiteral("0"), const QString& flag1 = QStringLiteral("0000000000"),
               const QString& condCode = QString(), const QString& flag = QStringLiteral("00000000000000000"))
{
    return makeRecord(entityAlias(QStringLiteral("PosOrder")),
                      {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                       {QStringLiteral("id"), tnumber},                      {QStringLiteral("pluCode"), plu},
                       {QStringLiteral("descript"), name},                   {QStringLiteral("price"), price},
                       {QStringLiteral("number"), number},                   {QStringLiteral("amount"), price},
                       {QStringLiteral("tnumber"), tnumber},                 {QStringLiteral("anumber"), anumber},
                       {QStringLiteral("flag1"), flag1},                     {QStringLiteral("flag"), flag},
                       {QStringLiteral("condCode"), condCode},               {QStringLiteral("info"), condCode},
                       {QStringLiteral("orderno"), QStringLiteral("0")},      {QStringLiteral("sta"), QStringLiteral("I")},
                       {QStringLiteral("dsc"), QStringLiteral("0")}});
}

// `line` with one field set or replaced.
Value withField(const Value& line, const char* name, const Value& value)
{
    // Works on a copy of the properties, so `line` keeps its old value and can be used again. The
    // class name is carried over, as the server must still receive the same kind of record. `name`
    // is read as Latin-1, which is enough for the ASCII field names used here.
    Properties p = propertiesOf(line);
    setProperty(p, QString::fromLatin1(name), value);
    return makeRecord(classNameOf(line), p);
}

// GoogleTest builds a new fixture object for each test, so each one gets its own `fx` and its own
// logged-in `waiter`. The helpers wrap one server call each. Those with a fault to inspect hand
// back the whole reply, and those whose value a test goes on with check for the fault themselves.
class ServerOrdering : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with a waiter who
    // is not logged in or has no cashier set. The login comes first because the cashier call is
    // made in the session it opens.
    void SetUp() override
    {
        ASSERT_FALSE(waiter.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
        ASSERT_FALSE(waiter.call(QStringLiteral("posTableFacade"), QStringLiteral("setCashier"), {QStringLiteral("1")}).fault);
    }

    // Asked afresh on each call and not stored, so a test that moves the clock past midnight gets
    // the new business day.
    QString today() const { return HotelTime::dayText(HotelTime::today()); }

    // Table code -> (sta, accnt, gsts) of the outlet's map.
    std::map<QString, std::tuple<QString, QString, qint64>> tableMap(AmfClient& c, const QString& outlet = QStringLiteral("10"))
    {
        // Outlet "10" is the default; "all" in its place asks for the tables of every outlet. The
        // date is part of the question, so the map is that of the current business day.
        const CallReply r = c.call(QStringLiteral("posResFacade"), QStringLiteral("getTableMap2"),
                                   {QStringLiteral("1"), QStringLiteral("1"), today(), QStringLiteral("1"), outlet, QStringLiteral("all")});
        // The helpers that return a value use EXPECT, because GoogleTest's ASSERT macros contain a
        // plain `return` and compile only in functions returning void. After a fault the helper
        // therefore carries on and the test sees an empty or short result as well.
        EXPECT_FALSE(r.fault) << r.faultDetail.toStdString();
        std::map<QString, std::tuple<QString, QString, qint64>> out;
        // Rows are keyed by table code, so a second row with the same code would replace the
        // first. The size checks in the tests count distinct codes for that reason.
        for (const Value& row : itemsOf(r.result))
            out[textOr(row, QStringLiteral("code"))] = {textOr(row, QStringLiteral("sta")), textOr(row, QStringLiteral("accnt")),
                                                        fieldOf(row, QStringLiteral("gsts")).toInt()};
        return out;
    }

    // Returns the raw reply so that refused openings can be inspected too. The guest count is text
    // because the tests also send values such as "abc" and "-1". `createUser` says WAITER
    // whichever client calls; the server goes by the session's user, as a later test shows.
    CallReply open(AmfClient& c, const QString& table, const QString& guests = QStringLiteral("3"), const QString& outlet = QStringLiteral("10"))
    {
        const Value bill = makeRecord(entityAlias(QStringLiteral("PosMaster")),
                                      {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                       {QStringLiteral("bizDate"), HotelTime::midnight(HotelTime::today())},
                                       {QStringLiteral("shift"), QStringLiteral("1")}, {QStringLiteral("pccode"), outlet},
                                       {QStringLiteral("tableno"), table}, {QStringLiteral("gsts"), guests},
                                       {QStringLiteral("createUser"), QStringLiteral("WAITER")}, {QStringLiteral("empid"), QString()},
                                       {QStringLiteral("exttableno"), QString()}, {QStringLiteral("info"), QString()}});
        return c.call(QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"), {bill, QStringLiteral("1")});
    }
    // For tests in which the opening is only the preparation. The answer is comma-separated text
    // with the account in front, so section 0 to 0 cuts out the account; with no comma in it the
    // whole text would come back.
    QString openOk(AmfClient& c, const QString& table)
    {
        const CallReply r = open(c, table);
        EXPECT_FALSE(r.fault) << r.faultString.toStdString();
        return r.result.toString().section(QLatin1Char(','), 0, 0);
    }
    // Reads the bill in state "I" only. A bill in another state is not a fault: the call answers
    // null, which the end of `LineFaults` relies on. The result is a snapshot, so after each
    // changing call the tests read the bill again before they look at lines or totals.
    Value bill(AmfClient& c, const QString& accnt, const QString& table)
    {
        const CallReply r = c.call(QStringLiteral("posMasterFacade"), QStringLiteral("getPosMasterDtoByAccnt"), {accnt, table, QStringLiteral("I")});
        EXPECT_FALSE(r.fault) << r.faultString.toStdString();
        return r.result;
    }
    // Holds cart lines on the bill without ordering them. `lines` is taken by value and moved into
    // the collection, so a caller can pass the same vector again and again, as the retry test does
    // with its cart.
    CallReply cache(AmfClient& c, const QString& accnt, const QString& table, std::vector<Value> lines)
    {
        return c.call(QStringLiteral("posPluFacade"), QStringLiteral("saveCachePosOrder"), {accnt, table, collection(std::move(lines))});
    }
    // Turns the held lines into ordered ones. Only the bill's header record travels, not the lines
    // in `dto`, so the server works from what it holds itself. That is why two terminals can send
    // with the same `dto` and the second does no harm.
    CallReply send(AmfClient& c, const Value& dto, const QString& table, const QString& remark = QString())
    {
        return c.call(QStringLiteral("posPluFacade"), QStringLiteral("updateOrderToDetail"),
                      {fieldOf(dto, QStringLiteral("posMaster")), table, remark});
    }
    // Has the server work out the bill's totals anew and answers with the bill. Only the reply's
    // fault is used here; the new totals are read through `bill` afterwards.
    CallReply recompute(AmfClient& c, const QString& accnt)
    {
        return c.call(QStringLiteral("posMasterFacade"), QStringLiteral("updateGetPosMasterDtoForCo"),
                      {accnt, QString(), HotelTime::midnight(HotelTime::today())});
    }
    // Serves two different actions, chosen by `type`. "1" deletes a held line, with an `id` from
    // `held` and "0" as the number. "0" returns `number` pieces of a sent line, with an `id` from
    // `sent` and the reason in `info`. Any line id must come from a fresh read, since the server
    // gives lines its own ids.
    CallReply cancel(AmfClient& c, const Value& dto, const QString& table, const QString& type, const QString& id, const QString& info,
                     const QString& number)
    {
        return c.call(QStringLiteral("posPluFacade"), QStringLiteral("updateCanclePlu"),
                      {fieldOf(dto, QStringLiteral("posMaster")), table, type, id, info, number});
    }
    // A manager's authorisation of `right` for the waiter's next return, as the client asks for
    // one when its user lacks the right.
    void authoriseWaiter(const QString& right = QStringLiteral("pos!posOrder!delete"))
    {
        // The manager's code and password travel inside the waiter's own call, so the waiter's
        // session stays logged in and receives the authorisation.
        const Value manager = makeRecord(entityAlias(QStringLiteral("User")), {{QStringLiteral("hotelGroupId"), QStringLiteral("1")},
                                                                              {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                                              {QStringLiteral("code"), QStringLiteral("MANAGER")},
                                                                              {QStringLiteral("password"), QStringLiteral("manager123")}});
        const CallReply r = waiter.call(QStringLiteral("posSystemFacade"), QStringLiteral("saveLogAndAuthorization"), {manager, right});
        // Success is told by the answer's text, not by the absence of a fault, so the text is
        // compared. A fatal failure in a helper only leaves the helper; callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(r.result.toString(), QStringLiteral("授权成功")) << r.faultString.toStdString();
    }
    // The bill carries its ordered lines in `list1` and the lines still held in `list2`. A send
    // moves lines from the second to the first, and their class changes from PosOrder to PosDetail
    // on the way.
    static std::vector<Value> sent(const Value& dto) { return itemsOf(fieldOf(dto, QStringLiteral("list1"))); }
    static std::vector<Value> held(const Value& dto) { return itemsOf(fieldOf(dto, QStringLiteral("list2"))); }
    // Reads from the header record nested in the bill, not from the bill object itself. Amounts
    // come as text with two decimals, so the tests compare strings such as "38.00" and no rounding
    // of floating-point numbers enters.
    static QString master(const Value& dto, const char* field) { return textOr(fieldOf(dto, QStringLiteral("posMaster")), QString::fromLatin1(field)); }
    // Today's sold count of one dish, taken from the list of dishes with a daily limit. A dish
    // that is not on the list gives an empty string, not "0". It follows the current business day,
    // so an earlier day's count has to be read from the database.
    QString soldOf(const QString& plu)
    {
        const CallReply r = waiter.call(QStringLiteral("posPluFacade"), QStringLiteral("getPosAccessList"),
                                        {makeRecord(entityAlias(QStringLiteral("PosAccess")),
                                                    {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                     {QStringLiteral("bizDate"), HotelTime::midnight(HotelTime::today())}})});
        for (const Value& row : itemsOf(r.result))
            if (textOr(row, QStringLiteral("pluCode")) == plu)
                return textOr(row, QStringLiteral("number1"));
        return {};
    }

    // Must stay above `waiter`: members are built in the order they are declared, and the client
    // is constructed from the fixture. They are destroyed in reverse, so the client goes while the
    // server is still there.
    ServerFixture fx;
    AmfClient waiter{fx};
};

// Follows one bill from the free table through hold, send, recompute, delete and return, with the
// totals worked out by hand at each stage. The steps build on each other, so a changed price or
// quantity early on alters the sums expected later.
TEST_F(ServerOrdering, WholeRoadOnTheDemoData)
{
    // The table states used throughout: "0" is free, "2" has an open bill and "1" is reserved. A03
    // and A05 come occupied and reserved with the demo data, and other tests rely on that too.
    auto map = tableMap(waiter);
    ASSERT_EQ(map.size(), 16u);
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A01")]), QStringLiteral("0"));
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A03")]), QStringLiteral("2"));
    EXPECT_EQ(std::get<2>(map[QStringLiteral("A03")]), 4);
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A05")]), QStringLiteral("1"));
    EXPECT_EQ(tableMap(waiter, QStringLiteral("all")).size(), 30u);

    // Open a free table.
    const CallReply opened = open(waiter, QStringLiteral("A01"));
    ASSERT_FALSE(opened.fault) << opened.faultString.toStdString();
    const QString accnt = opened.result.toString().section(QLatin1Char(','), 0, 0);
    EXPECT_GT(accnt.size(), 2);
    map = tableMap(waiter);
    // The guest count 3 is the default of `open`. It is written as qint64 so that the tuple has
    // the very type the map holds.
    EXPECT_EQ(map[QStringLiteral("A01")], std::make_tuple(QStringLiteral("2"), accnt, qint64(3)));

    // Cache a cart: a dish with a priced cooking method as its add-on line, a gift, a limited
    // dish and a temporary dish. The terminal's price of a menu dish does not count.
    const CallReply cached = cache(waiter, accnt, QStringLiteral("A01"),
                                   {posOrder(QStringLiteral("1201"), QStringLiteral("宫保鸡丁"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                                             QStringLiteral("0"), QStringLiteral("0000000000"), QStringLiteral("CD16,")),
                                    posOrder(QStringLiteral("1201"), QStringLiteral("加蛋"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("1"), QStringLiteral("0000000000"), QStringLiteral("CD16")),
                                    posOrder(QStringLiteral("2407"), QStringLiteral("欢迎果盘"), QStringLiteral("38"), QStringLiteral("1"), QStringLiteral("3"),
                                             QStringLiteral("0"), QStringLiteral("0000100000")),
                                    posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("1"), QStringLiteral("4")),
                                    posOrder(QStringLiteral("9901"), QStringLiteral("时令鲜鱼"), QStringLiteral("12.35"), QStringLiteral("1"), QStringLiteral("5"))});
    ASSERT_FALSE(cached.fault) << cached.faultString.toStdString();

    // The five lines arrive in cart order, so index 0 is the chicken, 1 its egg add-on, 2 the
    // gift, 3 the duck and 4 the temporary dish. The checks below depend on that order.
    Value dto = bill(waiter, accnt, QStringLiteral("A01"));
    ASSERT_EQ(classNameOf(dto), QStringLiteral("com.orvalen.dto.PosMasterDto"));
    EXPECT_EQ(master(dto, "sta"), QStringLiteral("I"));
    ASSERT_EQ(held(dto).size(), 5u);
    EXPECT_TRUE(sent(dto).empty());
    EXPECT_EQ(classNameOf(held(dto)[0]), QStringLiteral("com.orvalen.entity.PosOrder"));
    // The terminal sent a price of 1 for this dish; the server put in the menu's 58.00. The
    // temporary dish keeps the 12.35 the terminal gave, as the totals further down show.
    EXPECT_EQ(textOr(held(dto)[0], QStringLiteral("price")), QStringLiteral("58.00"));
    // The link is compared with the dish line's `tnumber` as the server stored it, not with the
    // "1" the cart sent, since the server may number lines differently from the cart.
    EXPECT_EQ(textOr(held(dto)[1], QStringLiteral("anumber")), textOr(held(dto)[0], QStringLiteral("tnumber")));
    EXPECT_NE(textOr(held(dto)[0], QStringLiteral("id")), QStringLiteral("1"));  // the server's own ids
    EXPECT_EQ(soldOf(QStringLiteral("1701")), QStringLiteral("6"));              // holding sells nothing yet

    // Turn the held lines into order lines with the whole-order remark, then recompute.
    ASSERT_FALSE(send(waiter, dto, QStringLiteral("A01"), QStringLiteral("不要味精,尽快上菜")).fault);
    // Recomputing before the read matters: the totals checked below are those the bill holds after
    // the send and the recompute.
    const CallReply totals = recompute(waiter, accnt);
    ASSERT_FALSE(totals.fault) << totals.faultString.toStdString();
    // `dto` still shows the five held lines from before the send, so it has to be read again.
    dto = bill(waiter, accnt, QStringLiteral("A01"));
    ASSERT_EQ(sent(dto).size(), 5u);
    EXPECT_TRUE(held(dto).empty());
    EXPECT_EQ(classNameOf(sent(dto)[0]), QStringLiteral("com.orvalen.entity.PosDetail"));
    // The chicken was sent with "CD16," as its info. After the send its info is exactly the
    // whole-order remark.
    EXPECT_EQ(textOr(sent(dto)[0], QStringLiteral("info")), QStringLiteral("不要味精,尽快上菜"));
    // 2 x 58 + 3 + 38 (given away) + 128 + 12.35; service 10 % of each line's net, rounded per line
    // (12.35 gives 1.235, which rounds half up to 1.24).
    EXPECT_EQ(master(dto, "amount"), QStringLiteral("297.35"));
    // The gift's full price is booked as a discount, so it counts in the amount of 297.35 and is
    // taken off again here.
    EXPECT_EQ(master(dto, "dsc"), QStringLiteral("38.00"));
    // Line by line: 11.60 for the chicken, 0.30 for the egg, nothing for the gift whose net is
    // zero, 12.80 for the duck and 1.24 for the fish, together 25.94.
    EXPECT_EQ(master(dto, "srv"), QStringLiteral("25.94"));
    // Amount less discount plus service: 297.35 - 38.00 + 25.94 = 285.29.
    EXPECT_EQ(master(dto, "charge"), QStringLiteral("285.29"));
    // The bill object carries the amount a second time beside its header record, and the two have
    // to agree.
    EXPECT_EQ(textOr(dto, QStringLiteral("amount")), QStringLiteral("297.35"));
    EXPECT_EQ(textOr(sent(dto)[2], QStringLiteral("dsc")), QStringLiteral("38.00"));
    EXPECT_EQ(textOr(sent(dto)[4], QStringLiteral("srv")), QStringLiteral("1.24"));
    EXPECT_EQ(soldOf(QStringLiteral("1701")), QStringLiteral("7"));  // sending counts towards the day's limit

    // Hold another cart and a line that is then deleted, with its add-on line. The cart numbers
    // its lines from 1 again; the terminal's line ids go on.
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A01"),
                       {withField(posOrder(QStringLiteral("1402"), QStringLiteral("酸辣汤"), QStringLiteral("32"), QStringLiteral("1"), QStringLiteral("1")),
                                  "id", QStringLiteral("6")),
                        withField(posOrder(QStringLiteral("1501"), QStringLiteral("扬州炒饭"), QStringLiteral("38"), QStringLiteral("1"), QStringLiteral("2")),
                                  "id", QStringLiteral("7")),
                        withField(posOrder(QStringLiteral("1501"), QStringLiteral("加蛋"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3"),
                                           QStringLiteral("2"), QStringLiteral("0000000000"), QStringLiteral("CD16")),
                                  "id", QStringLiteral("8"))})
                     .fault);
    // This cart reuses the line numbers 1 to 3 of the first one, but its ids are 6 to 8. The new
    // ids tell the server that these are new lines and not a repeat of the lines already sent, so
    // three are held.
    dto = bill(waiter, accnt, QStringLiteral("A01"));
    ASSERT_EQ(held(dto).size(), 3u);
    ASSERT_FALSE(cancel(waiter, dto, QStringLiteral("A01"), QStringLiteral("1"), textOr(held(dto)[1], QStringLiteral("id")), QString(), QStringLiteral("0")).fault);
    dto = bill(waiter, accnt, QStringLiteral("A01"));
    ASSERT_EQ(held(dto).size(), 1u);
    EXPECT_EQ(textOr(held(dto)[0], QStringLiteral("pluCode")), QStringLiteral("1402"));

    // Send the held line (as the ordered-dishes screen does), then return one of the two dishes.
    ASSERT_FALSE(send(waiter, dto, QStringLiteral("A01")).fault);
    // Five lines from the first send and the soup make six. The soup is added behind the others,
    // so index 0 is still the chicken that is returned next.
    dto = bill(waiter, accnt, QStringLiteral("A01"));
    ASSERT_EQ(sent(dto).size(), 6u);
    // The waiter has no right of his own to return a dish, so without this step the return below
    // would be refused.
    ASSERT_NO_FATAL_FAILURE(authoriseWaiter());
    const CallReply returned = cancel(waiter, dto, QStringLiteral("A01"), QStringLiteral("0"), textOr(sent(dto)[0], QStringLiteral("id")),
                                      QStringLiteral("[T01]客人不要了"), QStringLiteral("1"));
    ASSERT_FALSE(returned.fault) << returned.faultString.toStdString();
    ASSERT_FALSE(recompute(waiter, accnt).fault);
    dto = bill(waiter, accnt, QStringLiteral("A01"));
    // This way of returning lowers the quantity of the line itself, from 2 to 1, and adds no new
    // line. Compare the return by a negative copy, which leaves the line and adds another.
    EXPECT_EQ(textOr(sent(dto)[0], QStringLiteral("number")), QStringLiteral("1"));
    EXPECT_EQ(master(dto, "amount"), QStringLiteral("271.35"));  // 297.35 - 58 + 32
    EXPECT_EQ(master(dto, "srv"), QStringLiteral("23.34"));      // 25.94 - 5.80 + 3.20
    // The gift's discount still applies: 271.35 - 38.00 + 23.34 = 256.69.
    EXPECT_EQ(master(dto, "charge"), QStringLiteral("256.69"));
    // Read straight from the database, since the line on the bill is not where the reason is
    // looked for. The text is kept whole, with the bracketed code in front.
    EXPECT_EQ(fx.server().database().exec(QStringLiteral("SELECT reason FROM pos_return")).rows.at(0).at(0).toString(), QStringLiteral("[T01]客人不要了"));

    map = tableMap(waiter);
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A01")]), QStringLiteral("2"));
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A02")]), QStringLiteral("0"));
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A05")]), QStringLiteral("1"));
}

// Each row tries one opening that must be refused and names a piece of the message expected. The
// demo data supply the occupied A03 and the reserved A05; the closed outlet is made here.
TEST_F(ServerOrdering, OpeningFaults)
{
    // The outlet's state stands in a column and again inside the JSON body, so both are set;
    // otherwise the two would contradict each other.
    fx.server().database().exec(QStringLiteral("UPDATE outlet SET is_halt = 'T', body = json_set(body, '$.isHalt', 'T') WHERE code = '30'"));
    // The guest count is text so that non-numbers fit in. B01 is tried under outlet 10 and gets
    // the same message as Z99, a code that no outlet has to know: a table counts only within the
    // outlet asked for.
    struct Row {
        const char* table;
        const char* guests;
        const char* outlet;
        const char* says;
    } rows[] = {{"A03", "2", "10", "已开台"},   {"A05", "2", "10", "已被预订"}, {"A02", "abc", "10", "人数"},
                {"A02", "-1", "10", "人数"},    {"A02", "10000", "10", "人数"}, {"B01", "2", "10", "没有台位"},
                {"C01", "2", "30", "已停业"},   {"A02", "2", "99", "不存在"},   {"Z99", "2", "10", "没有台位"}};
    for (const Row& r : rows) {
        const CallReply reply = open(waiter, QString::fromLatin1(r.table), QString::fromLatin1(r.guests), QString::fromLatin1(r.outlet));
        // Adds the table code to the failure messages of this round. A02 stands in several rows,
        // so the message text is needed as well to tell them apart.
        SCOPED_TRACE(r.table);
        ASSERT_TRUE(reply.fault);
        EXPECT_EQ(reply.from, QStringLiteral("OV"));
        EXPECT_TRUE(reply.faultString.contains(QString::fromUtf8(r.says))) << reply.faultString.toStdString();
    }
    // The demo data hold two bills, and nine refused openings must not have added a row.
    EXPECT_EQ(fx.server().database().exec(QStringLiteral("SELECT COUNT(*) FROM pos_master")).rows[0].at(0).toInt(), 2);
    // Zero guests is allowed, while -1 was refused above, so the lower bound is 0. It also shows
    // that the refusals on A02 left the table free.
    EXPECT_FALSE(open(waiter, QStringLiteral("A02"), QStringLiteral("0")).fault);
}

// Goes through the refusals for held lines, for sending and for returns on one bill. Each block
// clears away what the one before left, because a send takes whatever is still held.
TEST_F(ServerOrdering, LineFaults)
{
    const QString accnt = openOk(waiter, QStringLiteral("A02"));
    // A cart of a single line numbered 1. The name and the price of 10 are fillers; only the dish
    // code and the quantity matter to these cases.
    auto one = [](const QString& plu, const QString& number) {
        return std::vector<Value>{posOrder(plu, QStringLiteral("x"), QStringLiteral("10"), number, QStringLiteral("1"))};
    };
    // The line itself is valid here, so the refusal comes from the account, which names no open
    // bill.
    EXPECT_TRUE(cache(waiter, QStringLiteral("P000"), QStringLiteral("A02"), one(QStringLiteral("1201"), QStringLiteral("1"))).fault);
    EXPECT_TRUE(cache(waiter, accnt, QStringLiteral("A02"), one(QStringLiteral("NOPE"), QStringLiteral("1"))).fault);
    // Zero, negative, non-numeric, empty and too large quantities are refused already when the
    // line is to be held, so no such line waits on the bill for a later send.
    for (const char* bad : {"0", "-1", "abc", "", "100000"})
        EXPECT_TRUE(cache(waiter, accnt, QStringLiteral("A02"), one(QStringLiteral("1201"), QString::fromLatin1(bad))).fault) << bad;
    // A refused batch stores none of its lines.
    std::vector<Value> mixed = one(QStringLiteral("1201"), QStringLiteral("1"));
    // The unknown dish stands second on purpose: the valid line before it has been looked at
    // first, and still must not remain.
    mixed.push_back(posOrder(QStringLiteral("NOPE"), QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_TRUE(cache(waiter, accnt, QStringLiteral("A02"), mixed).fault);
    EXPECT_TRUE(held(bill(waiter, accnt, QStringLiteral("A02"))).empty());

    // Sold out and nearly sold out dishes refuse the send, and the send changes nothing.
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A02"), one(QStringLiteral("1303"), QStringLiteral("1"))).fault);
    // A sold-out dish can be held; the day's limit is checked when the line is sent. This snapshot
    // stays good for the deletion below because the refused send changes nothing.
    Value dto = bill(waiter, accnt, QStringLiteral("A02"));
    const CallReply soldOut = send(waiter, dto, QStringLiteral("A02"));
    EXPECT_TRUE(soldOut.fault);
    EXPECT_TRUE(soldOut.faultString.contains(QStringLiteral("已沽清"))) << soldOut.faultString.toStdString();
    EXPECT_EQ(held(bill(waiter, accnt, QStringLiteral("A02"))).size(), 1u);
    // The refused line is still held and would make every later send fail again, so it is deleted
    // before the next case.
    ASSERT_FALSE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("1"), textOr(held(dto)[0], QStringLiteral("id")), QString(), QStringLiteral("0")).fault);
    // Dish 1605 has 12 sold and 18 left today, so its limit is 30. One more than what is left, 19,
    // is the smallest quantity that must be refused.
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A02"), one(QStringLiteral("1605"), QStringLiteral("19"))).fault);
    const CallReply tooMany = send(waiter, bill(waiter, accnt, QStringLiteral("A02")), QStringLiteral("A02"));
    EXPECT_TRUE(tooMany.faultString.contains(QStringLiteral("仅剩18"))) << tooMany.faultString.toStdString();
    // Still 12: the refused send counted nothing, not even the 18 that would have fitted.
    EXPECT_EQ(soldOf(QStringLiteral("1605")), QStringLiteral("12"));

    // Returns: more than ordered, an unknown line, an unknown kind, and part of a set menu.
    ASSERT_NO_FATAL_FAILURE(authoriseWaiter());
    dto = bill(waiter, accnt, QStringLiteral("A02"));
    // Removes the 19 portions still held from the refused send, which would otherwise block the
    // send below.
    ASSERT_FALSE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("1"), textOr(held(dto)[0], QStringLiteral("id")), QString(), QStringLiteral("0")).fault);
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A02"),
                       {posOrder(QStringLiteral("1201"), QStringLiteral("宫保鸡丁"), QStringLiteral("58"), QStringLiteral("2"), QStringLiteral("1")),
                        posOrder(QStringLiteral("1202"), QStringLiteral("套餐"), QStringLiteral("48"), QStringLiteral("2"), QStringLiteral("2"),
                                 QStringLiteral("0"), QStringLiteral("0000000000"), QString(), QStringLiteral("10000000000000000"))})
                     .fault);
    ASSERT_FALSE(send(waiter, bill(waiter, accnt, QStringLiteral("A02")), QStringLiteral("A02")).fault);
    dto = bill(waiter, accnt, QStringLiteral("A02"));
    // Both sent lines have a quantity of 2. The first is an ordinary dish, the second carries the
    // set-menu flag.
    const QString line = textOr(sent(dto)[0], QStringLiteral("id"));
    const QString setMenu = textOr(sent(dto)[1], QStringLiteral("id"));
    // Three of two is too many. The next cases keep the rest valid and change one thing each: a
    // quantity of zero, a line id that does not exist and a `type` other than "0" and "1".
    EXPECT_TRUE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("0"), line, QStringLiteral("[T01]x"), QStringLiteral("3")).fault);
    EXPECT_TRUE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("0"), line, QStringLiteral("[T01]x"), QStringLiteral("0")).fault);
    EXPECT_TRUE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("0"), QStringLiteral("999999"), QStringLiteral("[T01]x"), QStringLiteral("1")).fault);
    EXPECT_TRUE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("7"), line, QStringLiteral("[T01]x"), QStringLiteral("1")).fault);
    // One of two set menus is refused with a message of its own, although one is fewer than
    // ordered.
    const CallReply partSet = cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("0"), setMenu, QStringLiteral("[T01]x"), QStringLiteral("1"));
    EXPECT_TRUE(partSet.faultString.contains(QStringLiteral("退套菜只能全退"))) << partSet.faultString.toStdString();
    // Returning the full quantity is allowed. "2.00" has to match the line's 2, so quantities are
    // compared as numbers and not as text.
    EXPECT_FALSE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("0"), setMenu, QStringLiteral("[T01]x"), QStringLiteral("2.00")).fault);

    // A bill that is no longer open takes no lines.
    fx.server().database().exec(QStringLiteral("UPDATE pos_master SET sta = 'O' WHERE accnt = ?"), {accnt});
    const CallReply closed = cache(waiter, accnt, QStringLiteral("A02"), one(QStringLiteral("1201"), QStringLiteral("1")));
    EXPECT_TRUE(closed.fault);
    EXPECT_TRUE(bill(waiter, accnt, QStringLiteral("A02")).isNull());  // not in state "I"
}

// Covers the second way of returning: the client sends a copy of the sent line with a negative
// quantity, and the server adds it as a line of its own. The original line keeps its quantity, so
// what may still be returned has to be worked out from both.
TEST_F(ServerOrdering, NegativeCopyReturnsTheSecondBackEndWay)
{
    AmfClient dalvex(fx, QStringLiteral("dalvex"));
    // The manager has the right to return dishes, so no authorisation is needed in this test.
    ASSERT_FALSE(dalvex.login(QStringLiteral("MANAGER"), QStringLiteral("manager123")).fault);
    const CallReply opened = open(dalvex, QStringLiteral("B03"), QStringLiteral("2"), QStringLiteral("20"));
    ASSERT_FALSE(opened.fault) << opened.faultString.toStdString();
    const QString accnt = opened.result.toString().section(QLatin1Char(','), 0, 0);
    ASSERT_FALSE(cache(dalvex, accnt, QStringLiteral("B03"),
                       {posOrder(QStringLiteral("2201"), QStringLiteral("西冷牛排"), QStringLiteral("228"), QStringLiteral("2"), QStringLiteral("1"))})
                     .fault);
    ASSERT_FALSE(send(dalvex, bill(dalvex, accnt, QStringLiteral("B03")), QStringLiteral("B03")).fault);
    // This way passes the header record from the list call to the return, not the one nested in
    // the bill. The filter on account and table has to find exactly this bill.
    const CallReply listed = dalvex.call(QStringLiteral("posMasterFacade"), QStringLiteral("listPosMaster"),
                                         {makeRecord(entityAlias(QStringLiteral("PosMaster")),
                                                     {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                      {QStringLiteral("accnt"), accnt}, {QStringLiteral("tableno"), QStringLiteral("B03")}})});
    ASSERT_EQ(itemsOf(listed.result).size(), 1u);
    EXPECT_EQ(textOr(itemsOf(listed.result)[0], QStringLiteral("sta")), QStringLiteral("I"));

    Value dto = bill(dalvex, accnt, QStringLiteral("B03"));
    // Each call starts from the sent line as it was before any return, because `dto` is not read
    // again until the three calls are done. Only the quantity and the reason in `cook` are
    // replaced.
    auto copy = [&](const QString& number) {
        Properties p = propertiesOf(sent(dto)[0]);
        setProperty(p, QStringLiteral("number"), number);
        setProperty(p, QStringLiteral("cook"), QStringLiteral("上错菜"));
        return dalvex.call(QStringLiteral("posPluFacade"), QStringLiteral("updateCanclePluSimphony"),
                           {itemsOf(listed.result)[0], QStringLiteral("B03"), makeRecord(entityAlias(QStringLiteral("PosDetail")), p)});
    };
    // Two were ordered, so after this one piece is left. -1.50 then asks for more than that, and
    // 1.00 is refused because a return must be negative.
    ASSERT_FALSE(copy(QStringLiteral("-1.00")).fault);
    EXPECT_TRUE(copy(QStringLiteral("-1.50")).fault);  // only one left to return
    EXPECT_TRUE(copy(QStringLiteral("1.00")).fault);
    dto = bill(dalvex, accnt, QStringLiteral("B03"));
    // The ordered line and one negative line: the two refused copies left nothing behind.
    ASSERT_EQ(sent(dto).size(), 2u);
    // Sent as "-1.00" and read back as "-1": the server stores the number, not the text it was
    // given.
    EXPECT_EQ(textOr(sent(dto)[1], QStringLiteral("number")), QStringLiteral("-1"));
    EXPECT_EQ(textOr(sent(dto)[1], QStringLiteral("cook")), QStringLiteral("上错菜"));
    // 2 x 228 for the ordered line less 228 for the negative one. The service charge follows:
    // 68.40 - 34.20 = 34.20.
    EXPECT_EQ(master(dto, "amount"), QStringLiteral("228.00"));
    EXPECT_EQ(master(dto, "srv"), QStringLiteral("34.20"));  // 15 % in the western restaurant
}

// The cart renumbers its lines when one above is removed but leaves its add-on lines' link as it
// was, so the link may name the add-on itself or no line at all. An add-on still belongs to the
// dish line above it: it goes with that line and never sells the dish a second time.
TEST_F(ServerOrdering, AddOnLineWithAStaleLinkStaysWithItsDish)
{
    const QString accnt = openOk(waiter, QStringLiteral("A09"));
    // Was: 1 酸辣汤, 2 北京烤鸭, 3 加蛋 (add-on of 2); the soup was removed and the cart renumbered.
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A09"),
                       {posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("1"), QStringLiteral("1")),
                        posOrder(QStringLiteral("1701"), QStringLiteral("加蛋"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("2"), QStringLiteral("0000000000"), QStringLiteral("CD16")),
                        posOrder(QStringLiteral("1201"), QStringLiteral("宫保鸡丁"), QStringLiteral("58"), QStringLiteral("1"), QStringLiteral("3")),
                        posOrder(QStringLiteral("1201"), QStringLiteral("加肉"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("4"),
                                 QStringLiteral("7"), QStringLiteral("0000000000"), QStringLiteral("CD17"))})
                     .fault);
    Value dto = bill(waiter, accnt, QStringLiteral("A09"));
    ASSERT_EQ(held(dto).size(), 4u);
    // The server mended both links while holding the lines: each add-on now names the dish
    // directly above it. The order of the cart is the only thing that tells where it belongs.
    EXPECT_EQ(textOr(held(dto)[1], QStringLiteral("anumber")), textOr(held(dto)[0], QStringLiteral("tnumber")));
    EXPECT_EQ(textOr(held(dto)[3], QStringLiteral("anumber")), textOr(held(dto)[2], QStringLiteral("tnumber")));

    // Deleting the chicken takes its add-on along; sending sells one duck, not two.
    ASSERT_FALSE(cancel(waiter, dto, QStringLiteral("A09"), QStringLiteral("1"), textOr(held(dto)[2], QStringLiteral("id")), QString(),
                        QStringLiteral("0"))
                     .fault);
    // Deleting the chicken at index 2 has to take the meat add-on with it, so the duck and its egg
    // are left.
    dto = bill(waiter, accnt, QStringLiteral("A09"));
    ASSERT_EQ(held(dto).size(), 2u);
    ASSERT_FALSE(send(waiter, dto, QStringLiteral("A09")).fault);
    // The demo day starts with 6 ducks sold, and one is added. The egg line bears the duck's dish
    // code too, so counting it as a dish would give 8.
    EXPECT_EQ(soldOf(QStringLiteral("1701")), QStringLiteral("7"));
    // 128 for the duck and 3 for the egg. Nothing of the deleted chicken remains in the sum.
    EXPECT_EQ(master(bill(waiter, accnt, QStringLiteral("A09")), "amount"), QStringLiteral("131.00"));
}

// A send changes lines, totals, the remark and the day's sold counts. When it fails partway, each
// of these must be as before, so the test compares them one by one with a snapshot.
TEST_F(ServerOrdering, InjectedFaultInTheMiddleOfASendLeavesTheBillAsItWas)
{
    const QString accnt = openOk(waiter, QStringLiteral("A06"));
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A06"),
                       {posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("2"), QStringLiteral("1")),
                        posOrder(QStringLiteral("1201"), QStringLiteral("宫保鸡丁"), QStringLiteral("58"), QStringLiteral("1"), QStringLiteral("2"))})
                     .fault);
    // Taken before the fault is armed, as the measure for everything compared after the failed
    // send.
    const Value before = bill(waiter, accnt, QStringLiteral("A06"));
    Injection in;
    // Only the operation is named; the other settings keep their defaults. The fault strikes the
    // next send, while the reads of the bill in between go through.
    in.operation = QStringLiteral("updateOrderToDetail");
    fx.server().faults().arm(in);
    // The remark is passed so that the check on `info` means something: a send that was only half
    // undone could leave it on the bill.
    const CallReply failed = send(waiter, before, QStringLiteral("A06"), QStringLiteral("备注"));
    ASSERT_TRUE(failed.fault);
    EXPECT_EQ(failed.faultDetail, QStringLiteral("测试注入的错误"));
    const Value after = bill(waiter, accnt, QStringLiteral("A06"));
    EXPECT_EQ(held(after).size(), 2u);
    EXPECT_TRUE(sent(after).empty());
    EXPECT_EQ(master(after, "amount"), master(before, "amount"));
    EXPECT_EQ(master(after, "info"), master(before, "info"));
    EXPECT_EQ(soldOf(QStringLiteral("1701")), QStringLiteral("6"));
    // The next send goes through.
    ASSERT_FALSE(send(waiter, after, QStringLiteral("A06")).fault);
    // 6 sold before and 2 ducks on the line give 8. A count left over from the failed send would
    // show up as 10. The fault is used up by one call, so nothing has to be disarmed.
    EXPECT_EQ(soldOf(QStringLiteral("1701")), QStringLiteral("8"));
}

// Late evening in the hotel: the business day turns over while a bill stays open.
struct LateEvening {
    // 23:00 on 10 June at a fixed offset of eight hours, turned into milliseconds since the epoch.
    // The offset is given explicitly, so the time zone of the machine running the tests does not
    // matter.
    platform::core::FakeClock clock{QDateTime(QDate(2026, 6, 10), QTime(23, 0), QTimeZone(8 * 3600)).toMSecsSinceEpoch()};
};
// The order of the bases matters. They are built from left to right, so the fake clock is in place
// before the server starts and the client is made, and it is destroyed after them. With the bases
// swapped, the server would start on the real date.
class ServerOrderingOverMidnight : protected LateEvening, public ServerOrdering {};

// A dish sent before midnight and returned after it was sold on the earlier day: the return
// gives the quantity back to that day's limit and leaves the new day's count as it stands.
TEST_F(ServerOrderingOverMidnight, ReturnAfterMidnightCreditsTheDayTheDishWasSold)
{
    auto& db = fx.server().database();
    // Reads the count of a given day from the table, since `soldOf` knows only the current one.
    // There has to be a row for that day and dish; the tests send the dish first, which sees to
    // that.
    auto sold = [&](const char* day) {
        return db.exec(QStringLiteral("SELECT number1 FROM pos_access WHERE biz_date = ? AND plu_code = '1701'"), {QString::fromLatin1(day)})
            .rows.at(0).at(0).toString();
    };
    const QString evening = openOk(waiter, QStringLiteral("A02"));
    ASSERT_FALSE(cache(waiter, evening, QStringLiteral("A02"),
                       {posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("3"), QStringLiteral("1"))})
                     .fault);
    ASSERT_FALSE(send(waiter, bill(waiter, evening, QStringLiteral("A02")), QStringLiteral("A02")).fault);
    // The day starts with 6 sold, and 3 are added.
    ASSERT_EQ(sold("2026-06-10"), QStringLiteral("9"));

    // Half past midnight on the next day. The bill on A02 stays open across the change.
    clock.setWallTime(QDateTime(QDate(2026, 6, 11), QTime(0, 30), QTimeZone(8 * 3600)).toMSecsSinceEpoch());
    ASSERT_FALSE(waiter.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    ASSERT_FALSE(waiter.call(QStringLiteral("posTableFacade"), QStringLiteral("setCashier"), {QStringLiteral("1")}).fault);
    // A second bill on the new day, so that both days have sales and a return credited to the
    // wrong one shows.
    const QString night = openOk(waiter, QStringLiteral("A04"));
    ASSERT_FALSE(cache(waiter, night, QStringLiteral("A04"),
                       {posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("4"), QStringLiteral("1"))})
                     .fault);
    ASSERT_FALSE(send(waiter, bill(waiter, night, QStringLiteral("A04")), QStringLiteral("A04")).fault);
    // The new day starts with 6 as well, and 4 more reach the limit of 10.
    ASSERT_EQ(sold("2026-06-11"), QStringLiteral("10"));  // sold out for the new day

    // Both ways of returning: less of the line, and a copy of it with a negative quantity.
    ASSERT_NO_FATAL_FAILURE(authoriseWaiter());
    Value dto = bill(waiter, evening, QStringLiteral("A02"));
    // Takes one of the three ducks of the evening bill by lowering its line, which brings the
    // evening's count from 9 to 8.
    ASSERT_FALSE(cancel(waiter, dto, QStringLiteral("A02"), QStringLiteral("0"), textOr(sent(dto)[0], QStringLiteral("id")),
                        QStringLiteral("[T01]客人不要了"), QStringLiteral("1"))
                     .fault);
    // Read again because the line now stands at 2; the copy must be made from the line as it is.
    dto = bill(waiter, evening, QStringLiteral("A02"));
    Properties copy = propertiesOf(sent(dto)[0]);
    setProperty(copy, QStringLiteral("number"), QStringLiteral("-1.00"));
    setProperty(copy, QStringLiteral("cook"), QStringLiteral("上错菜"));
    ASSERT_FALSE(waiter.call(QStringLiteral("posPluFacade"), QStringLiteral("updateCanclePluSimphony"),
                             {fieldOf(dto, QStringLiteral("posMaster")), QStringLiteral("A02"),
                              makeRecord(entityAlias(QStringLiteral("PosDetail")), copy)})
                     .fault);
    // 9 less one for each way of returning. The new day's count stays at 10, so the duck is still
    // sold out there although two came back.
    EXPECT_EQ(sold("2026-06-10"), QStringLiteral("7"));
    EXPECT_EQ(sold("2026-06-11"), QStringLiteral("10"));
    // The same through the client's own call, which reports the new day because the clock has
    // moved on.
    EXPECT_EQ(soldOf(QStringLiteral("1701")), QStringLiteral("10"));
}

// A hold, a send, the bill's read-back or the recompute may act on the server and lose its
// answer (a time-out, a cut connection); the terminal then holds and sends the same cart again.
// Whichever answer was lost, each cart line stands on the bill once.
TEST_F(ServerOrdering, RetriedHoldAndSendAfterALostAnswerLeaveEachLineOnce)
{
    // The cart is one constant used for each attempt, so a repeated line has the same id and, like
    // the first time, no time stamp. This is what the server can recognise it by.
    const std::vector<Value> cart = {
        posOrder(QStringLiteral("1201"), QStringLiteral("宫保鸡丁"), QStringLiteral("58"), QStringLiteral("2"), QStringLiteral("1"),
                 QStringLiteral("0"), QStringLiteral("0000000000"), QStringLiteral("CD16,")),
        posOrder(QStringLiteral("1201"), QStringLiteral("加蛋"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"),
                 QStringLiteral("1"), QStringLiteral("0000000000"), QStringLiteral("CD16")),
        posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("1"), QStringLiteral("3"))};
    const char* steps[] = {"hold", "send", "read back", "recompute"};
    // One free table for each case, so that every round starts with a new, empty bill.
    const QString tables[] = {QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("A04"), QStringLiteral("A06")};
    for (int lostAfter = 0; lostAfter < 4; ++lostAfter) {
        SCOPED_TRACE(steps[lostAfter]);
        const QString table = tables[lostAfter];
        const QString accnt = openOk(waiter, table);
        // The rounds share one server and each sells a duck, so the count is compared with its
        // value at the start of the round and not with a fixed number.
        const QString soldBefore = soldOf(QStringLiteral("1701"));
        // Walks the four calls from the hold up to and including step `last`. An ASSERT inside the
        // lambda leaves only the lambda, which is possible because it returns nothing.
        auto road = [&](int last) {
            for (int step = 0; step <= last; ++step) {
                CallReply r;
                if (step == 0)
                    r = cache(waiter, accnt, table, cart);
                else if (step == 1)
                    r = send(waiter, bill(waiter, accnt, table), table);
                else if (step == 2)
                    r = waiter.call(QStringLiteral("posMasterFacade"), QStringLiteral("getPosMasterDtoByAccnt"), {accnt, table, QStringLiteral("I")});
                else
                    r = recompute(waiter, accnt);
                ASSERT_FALSE(r.fault) << steps[step] << ": " << r.faultString.toStdString();
            }
        };
        // With `lostAfter` 1, for example, the cart was held and sent. The next walk holds it
        // again, and the server must see that these lines are already ordered and not hold them a
        // second time.
        road(lostAfter);  // the server acted; the terminal never heard
        road(3);          // so it holds and sends the same cart again
        road(3);          // and once more, for a second lost answer
        const Value dto = bill(waiter, accnt, table);
        ASSERT_EQ(sent(dto).size(), 3u);
        EXPECT_TRUE(held(dto).empty());
        EXPECT_EQ(textOr(sent(dto)[1], QStringLiteral("anumber")), textOr(sent(dto)[0], QStringLiteral("tnumber")));
        EXPECT_EQ(master(dto, "amount"), QStringLiteral("247.00"));  // 2 x 58 + 3 + 128
        // Up to three sends of the same cart sell one duck.
        EXPECT_EQ(soldOf(QStringLiteral("1701")).toInt(), soldBefore.toInt() + 1);
    }

    // Lines of a later cart are new lines: their ids are new, or, from a terminal that starts its
    // ids again with each cart, the moment they were put in the cart is.
    const QString accnt = openOk(waiter, QStringLiteral("A08"));
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A08"), cart).fault);
    Value later = posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("1"), QStringLiteral("3"));
    Value stamped = posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("1"), QStringLiteral("1"));
    // The same dish and cart line number as the duck already held; only the id is new, and that
    // makes it a new line.
    later = withField(later, "id", QStringLiteral("4"));
    // Here the id 1 is already taken by a line of the first cart, and the time stamp is what sets
    // the line apart. The stamp is fixed once, so the repeated hold below sends the same one.
    stamped = withField(stamped, "logdate", HotelTime::now());
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A08"), {later, stamped}).fault);
    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A08"), {later, stamped}).fault);
    // Three lines of the first cart, `later` and `stamped`. The second hold of the same two adds
    // nothing.
    EXPECT_EQ(held(bill(waiter, accnt, QStringLiteral("A08"))).size(), 5u);
}

// The server checks what the client checks: a return needs the user's right, or a manager's
// authorisation asked for moments before, spent on that bill; a wine needs the wine right.
TEST_F(ServerOrdering, ReturnNeedsTheRightOrAManagersAuthorisationForThatBill)
{
    const QString accnt = openOk(waiter, QStringLiteral("A01"));
    const QString other = openOk(waiter, QStringLiteral("A02"));
    for (const QString& a : {accnt, other}) {
        const QString table = a == accnt ? QStringLiteral("A01") : QStringLiteral("A02");
        ASSERT_FALSE(cache(waiter, a, table,
                           {posOrder(QStringLiteral("1701"), QStringLiteral("北京烤鸭"), QStringLiteral("128"), QStringLiteral("2"), QStringLiteral("1")),
                            posOrder(QStringLiteral("3104"), QStringLiteral("青岛啤酒"), QStringLiteral("28"), QStringLiteral("2"), QStringLiteral("2"),
                                     QStringLiteral("0"), QStringLiteral("0000000000"), QString(), QStringLiteral("00000000000000100"))})
                         .fault);
        ASSERT_FALSE(send(waiter, bill(waiter, a, table), table).fault);
    }
    // Returns one piece of the line at the given position. The bill is read on each call, so the
    // id and the header are current even after earlier returns.
    auto returnOne = [&](const QString& a, const QString& table, int line) {
        const Value dto = bill(waiter, a, table);
        return cancel(waiter, dto, table, QStringLiteral("0"), textOr(sent(dto)[size_t(line)], QStringLiteral("id")), QStringLiteral("[T01]"),
                      QStringLiteral("1"));
    };
    // The quantities of the sent lines in order, to show in one comparison what was taken off and
    // what was left alone.
    auto numbers = [&](const QString& a, const QString& table) {
        QStringList out;
        for (const Value& l : sent(bill(waiter, a, table)))
            out << textOr(l, QStringLiteral("number"));
        return out;
    };

    const CallReply refused = returnOne(accnt, QStringLiteral("A01"), 0);
    EXPECT_TRUE(refused.fault);
    EXPECT_TRUE(refused.faultString.contains(QStringLiteral("没有权限"))) << refused.faultString.toStdString();
    EXPECT_EQ(numbers(accnt, QStringLiteral("A01")), QStringList({QStringLiteral("2"), QStringLiteral("2")}));

    // Covers only the right to return dishes. The beer is tried first and refused, and that
    // refusal does not use up the authorisation, since the duck can be returned after it.
    ASSERT_NO_FATAL_FAILURE(authoriseWaiter());
    EXPECT_TRUE(returnOne(accnt, QStringLiteral("A01"), 1).fault);   // a wine needs the wine right
    EXPECT_FALSE(returnOne(accnt, QStringLiteral("A01"), 0).fault);  // the dish goes back
    // The first return ties the authorisation to this bill but does not end it: the duck goes from
    // 2 to 1 and now to 0. The same return on the other bill is then refused.
    EXPECT_FALSE(returnOne(accnt, QStringLiteral("A01"), 0).fault);  // and again, on the same bill
    EXPECT_TRUE(returnOne(other, QStringLiteral("A02"), 0).fault);   // but not on another bill
    ASSERT_NO_FATAL_FAILURE(authoriseWaiter(QStringLiteral("pos!posOrder!wineDelete")));
    EXPECT_FALSE(returnOne(accnt, QStringLiteral("A01"), 1).fault);
    // The duck stands at 0 and is still listed, so a fully returned line does not vanish and the
    // positions of the others hold. One of the two beers went back.
    EXPECT_EQ(numbers(accnt, QStringLiteral("A01")), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(numbers(other, QStringLiteral("A02")), QStringList({QStringLiteral("2"), QStringLiteral("2")}));

    // A manager holds both rights himself.
    AmfClient manager(fx);
    // A third login argument different from the waiter's makes this client a second terminal.
    ASSERT_FALSE(manager.login(QStringLiteral("MANAGER"), QStringLiteral("manager123"), QStringLiteral("AA-BB-CC-00-00-09")).fault);
    const Value dto = bill(manager, other, QStringLiteral("A02"));
    // The beer at position 1 needs the wine right, and the other bill never had a successful
    // authorisation, so it is the manager's own right that counts.
    EXPECT_FALSE(cancel(manager, dto, QStringLiteral("A02"), QStringLiteral("0"), textOr(sent(dto)[1], QStringLiteral("id")), QStringLiteral("[T01]"),
                        QStringLiteral("1"))
                     .fault);
}

// The record claims MANAGER while the waiter is logged in. The business date and the shift are
// left out, and the opening works without them.
TEST_F(ServerOrdering, BillIsOpenedInTheSessionUsersNameWhateverTheRecordSays)
{
    const Value bill = makeRecord(entityAlias(QStringLiteral("PosMaster")),
                                  {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                   {QStringLiteral("pccode"), QStringLiteral("10")}, {QStringLiteral("tableno"), QStringLiteral("A01")},
                                   {QStringLiteral("gsts"), QStringLiteral("2")}, {QStringLiteral("createUser"), QStringLiteral("MANAGER")}});
    const CallReply r = waiter.call(QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"), {bill, QStringLiteral("1")});
    ASSERT_FALSE(r.fault) << r.faultString.toStdString();
    const QString accnt = r.result.toString().section(QLatin1Char(','), 0, 0);
    // Checked in the stored row and again through the client's read call below, so that neither
    // place shows the name from the record.
    const auto row = fx.server().database().exec(QStringLiteral("SELECT create_user FROM pos_master WHERE accnt = ?"), {accnt});
    EXPECT_EQ(row.rows.at(0).at(0).toString(), QStringLiteral("WAITER"));
    // The operation name is spelled this way on the wire. It is a string the server looks up, so
    // changing the spelling here would call a different operation.
    const CallReply read = waiter.call(QStringLiteral("posMasterFacade"), QStringLiteral("getPosMaterByAccnt"), {accnt});
    EXPECT_EQ(textOr(read.result, QStringLiteral("createUser")), QStringLiteral("WAITER"));
}

// Both terminals number their cart from 1 and both send with the same view of the bill. The server
// has to keep the lines apart and order each one once.
TEST_F(ServerOrdering, TwoTerminalsOnOneTableStayConsistent)
{
    AmfClient manager(fx);
    ASSERT_FALSE(manager.login(QStringLiteral("MANAGER"), QStringLiteral("manager123"), QStringLiteral("AA-BB-CC-00-00-09")).fault);
    const QString accnt = openOk(waiter, QStringLiteral("A07"));
    // The table already has the waiter's bill. The manager works on that bill afterwards instead
    // of opening one.
    const CallReply second = open(manager, QStringLiteral("A07"));
    ASSERT_TRUE(second.fault);
    EXPECT_TRUE(second.faultString.contains(QStringLiteral("已开台")));

    ASSERT_FALSE(cache(waiter, accnt, QStringLiteral("A07"),
                       {posOrder(QStringLiteral("1101"), QStringLiteral("凉拌木耳"), QStringLiteral("28"), QStringLiteral("1"), QStringLiteral("1"))}).fault);
    ASSERT_FALSE(cache(manager, accnt, QStringLiteral("A07"),
                       {posOrder(QStringLiteral("1102"), QStringLiteral("口水鸡"), QStringLiteral("48"), QStringLiteral("1"), QStringLiteral("1")),
                        posOrder(QStringLiteral("1102"), QStringLiteral("加蛋"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("1"), QStringLiteral("0000000000"), QStringLiteral("CD16"))})
                     .fault);
    const Value dto = bill(waiter, accnt, QStringLiteral("A07"));
    ASSERT_EQ(held(dto).size(), 3u);
    // The second terminal's add-on line points at its own dish line, not at the first's.
    EXPECT_EQ(textOr(held(dto)[2], QStringLiteral("anumber")), textOr(held(dto)[1], QStringLiteral("tnumber")));
    ASSERT_FALSE(send(waiter, dto, QStringLiteral("A07")).fault);
    // The waiter's send has already ordered the lines of both terminals. This one finds nothing
    // held, succeeds all the same and must not order anything twice.
    ASSERT_FALSE(send(manager, dto, QStringLiteral("A07")).fault);
    const Value after = bill(manager, accnt, QStringLiteral("A07"));
    EXPECT_EQ(sent(after).size(), 3u);
    EXPECT_TRUE(held(after).empty());
}

// The party size comes from the reservation: the new bill's record has no guest count, yet the map
// shows 6 guests afterwards. The table goes from reserved to occupied in the same call.
TEST_F(ServerOrdering, ReservationBecomesABill)
{
    auto map = tableMap(waiter);
    // For a reserved table the map's account is that of the reservation, not of a bill.
    const QString reservation = std::get<1>(map[QStringLiteral("A05")]);
    ASSERT_FALSE(reservation.isEmpty());
    const Value res = makeRecord(entityAlias(QStringLiteral("PosRes")), {{QStringLiteral("hotelGroupId"), QStringLiteral("1")},
                                                                        {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                                        {QStringLiteral("accnt"), reservation}});
    const Value master = makeRecord(entityAlias(QStringLiteral("PosMaster")),
                                    {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                     {QStringLiteral("pccode"), QStringLiteral("10")}, {QStringLiteral("tableno"), QStringLiteral("A05")},
                                     {QStringLiteral("shift"), QStringLiteral("1")}, {QStringLiteral("createUser"), QStringLiteral("WAITER")}});
    const CallReply r = waiter.call(QStringLiteral("posMasterFacade"), QStringLiteral("updateResNewMaster"), {res, master, QStringLiteral("1")});
    ASSERT_FALSE(r.fault) << r.faultString.toStdString();
    map = tableMap(waiter);
    EXPECT_EQ(std::get<0>(map[QStringLiteral("A05")]), QStringLiteral("2"));
    EXPECT_EQ(std::get<2>(map[QStringLiteral("A05")]), 6);
    // A reservation can be turned into a bill once. The same call again is refused, so it cannot
    // produce a second bill for the table.
    EXPECT_TRUE(waiter.call(QStringLiteral("posMasterFacade"), QStringLiteral("updateResNewMaster"), {res, master, QStringLiteral("1")}).fault);
}

// The client sends query text, and the server answers only the forms it knows. The test sends
// known forms in different spellings, then texts that stray from them, and ends by showing that
// nothing was changed.
TEST_F(ServerOrdering, QueryTextIsRecognisedNeverRun)
{
    // The map is a temporary, and the account is copied out of it before it is destroyed at the
    // end of the statement.
    const QString accnt = std::get<1>(tableMap(waiter)[QStringLiteral("A03")]);
    auto sql = [&](const QString& text) { return waiter.call(QStringLiteral("posSystemFacade"), QStringLiteral("getDataBySql"), {text}); };
    const CallReply state = sql(QStringLiteral("select sta from pos_master where hotel_group_id = 1 and hotel_id = 1 and accnt = '%1'").arg(accnt));
    ASSERT_FALSE(state.fault) << state.faultDetail.toStdString();
    ASSERT_EQ(itemsOf(state.result).size(), 1u);
    // Each row is a plain list of column values without names, so the first item of the first row
    // is the state.
    EXPECT_EQ(itemsOf(itemsOf(state.result)[0])[0].toString(), QStringLiteral("I"));
    // Varies the capitals, the order of the conditions and the closing semicolon, and has a
    // doubled quote inside the value. No bill has that account, so there are no rows.
    EXPECT_TRUE(itemsOf(sql(QStringLiteral("SELECT sta FROM pos_master WHERE accnt = 'it''s' AND hotel_id = 1 AND hotel_group_id = 1;")).result).empty());

    const CallReply codes = sql(QStringLiteral("select code, descript from pos_statical_coding where hotel_group_id = 1 and hotel_id = 1 "
                                               "and is_halt <> 'T' and (pccodes like '%20%' or pccodes = '' or pccodes is null)"));
    ASSERT_FALSE(codes.fault) << codes.faultDetail.toStdString();
    QStringList got;
    for (const Value& row : itemsOf(codes.result))
        got << itemsOf(row)[0].toString() + QLatin1Char(':') + itemsOf(row)[1].toString();
    // The order of the rows is part of what is expected. Code 03 is not among them, as the
    // conditions on the outlet and on closed codes leave only these three.
    EXPECT_EQ(got, (QStringList{QStringLiteral("01:散客"), QStringLiteral("02:会议餐"), QStringLiteral("04:住店客人")}));

    // Each text breaks the known form in one way: another table, another command, an added
    // condition, a second statement, another column, another hotel or a string that is not closed.
    // Each has to be answered with a fault.
    for (const char* bad : {"select * from user_account", "delete from pos_master",
                            "select sta from pos_master where hotel_group_id = 1 and hotel_id = 1 and accnt = 'x' or 1 = 1",
                            "select sta from pos_master where hotel_group_id = 1 and hotel_id = 1 and accnt = 'x'; drop table pos_master",
                            "select password_hash from user_account where hotel_group_id = 1 and hotel_id = 1",
                            "select sta from pos_master where hotel_group_id = 2 and hotel_id = 2 and accnt = 'x'",
                            "select sta from pos_master where hotel_group_id = 1 and hotel_id = 1 and accnt = 'unterminated"}) {
        const CallReply r = sql(QString::fromLatin1(bad));
        EXPECT_TRUE(r.fault) << bad;
    }
    // The two bills of the demo data are still there, so neither the delete nor the drop was
    // carried out.
    EXPECT_EQ(fx.server().database().exec(QStringLiteral("SELECT COUNT(*) FROM pos_master")).rows[0].at(0).toInt(), 2);
}

TEST_F(ServerOrdering, AuthorisationChecksPasswordAndRight)
{
    // Returns the answer's text, because a refused authorisation shows in the text. The waiter's
    // session asks each time, whoever's code and password are in the record.
    auto ask = [&](const QString& user, const QString& password, const QString& right) {
        const Value u = makeRecord(entityAlias(QStringLiteral("User")), {{QStringLiteral("hotelGroupId"), QStringLiteral("1")},
                                                                        {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                                        {QStringLiteral("code"), user},
                                                                        {QStringLiteral("password"), password}});
        return waiter.call(QStringLiteral("posSystemFacade"), QStringLiteral("saveLogAndAuthorization"), {u, right}).result.toString();
    };
    // The user code is written in small letters here and still accepted, so its case does not
    // matter.
    EXPECT_EQ(ask(QStringLiteral("manager"), QStringLiteral("manager123"), QStringLiteral("pos!posOrder!delete")), QStringLiteral("授权成功"));
    EXPECT_NE(ask(QStringLiteral("MANAGER"), QStringLiteral("wrong"), QStringLiteral("pos!posOrder!delete")), QStringLiteral("授权成功"));
    // The waiter's password is right but he does not hold this right. The next line asks for one
    // he does hold and succeeds, so the two together show that both conditions are checked.
    EXPECT_NE(ask(QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("pos!posOrder!delete")), QStringLiteral("授权成功"));
    EXPECT_EQ(ask(QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("pos!posOrder!create")), QStringLiteral("授权成功"));
    const auto log = fx.server().database().exec(QStringLiteral("SELECT granted, message FROM auth_log ORDER BY id"));
    // Refused attempts are logged like granted ones. Sorted by id, row 1 is the second attempt,
    // the one with the wrong password.
    ASSERT_EQ(log.rows.size(), 4u);
    EXPECT_EQ(log.rows[1].at(0).toInt(), 0);
    // The message column must not contain the password that was sent, whatever the outcome.
    for (const auto& row : log.rows)
        EXPECT_FALSE(row.at(1).toString().contains(QStringLiteral("manager123")));
}

// An account that may not log in may not authorise either, whatever rights it holds.
TEST_F(ServerOrdering, AuthorisationRefusesAnAccountThatMayNotLogIn)
{
    auto& db = fx.server().database();
    // Copies the manager's password hash, so the new account accepts the same password. The state
    // "normal" lets it log in at first.
    db.exec(QStringLiteral("INSERT INTO user_account (id, hotel_group_id, hotel_id, code, password_hash, state) "
                           "SELECT '903', hotel_group_id, hotel_id, 'BOSS', password_hash, 'normal' FROM user_account WHERE code = 'MANAGER'"));
    // The "*" as right code stands for every right. The refusals below can therefore not come from
    // a missing right.
    db.exec(QStringLiteral("INSERT INTO code_row (entity, id, hotel_group_id, hotel_id, body) VALUES ('UserPosAuthUserAuth', 'boss-all', '1', '1', "
                           "'{\"userCode\":\"BOSS\",\"authCode\":\"*\",\"hotelGroupId\":\"1\",\"hotelId\":\"1\"}')"));
    auto ask = [&]() {
        const Value u = makeRecord(entityAlias(QStringLiteral("User")), {{QStringLiteral("hotelGroupId"), QStringLiteral("1")},
                                                                        {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                                        {QStringLiteral("code"), QStringLiteral("BOSS")},
                                                                        {QStringLiteral("password"), QStringLiteral("manager123")}});
        return waiter.call(QStringLiteral("posSystemFacade"), QStringLiteral("saveLogAndAuthorization"), {u, QStringLiteral("pos!posOrder!delete")})
            .result.toString();
    };
    // Must come before the loop: it proves that the password and the right are in order, so the
    // state is the only thing that changes afterwards.
    ASSERT_EQ(ask(), QStringLiteral("授权成功"));
    for (const char* state : {"locked", "halt", "maintenance", "expired"}) {
        db.exec(QStringLiteral("UPDATE user_account SET state = ? WHERE code = 'BOSS'"), {QString::fromLatin1(state)});
        EXPECT_NE(ask(), QStringLiteral("授权成功")) << state;
    }
    const auto log = db.exec(QStringLiteral("SELECT SUM(granted) FROM auth_log WHERE user_code = 'BOSS'"));
    // Each granted attempt adds 1 to the sum. It stays at the single one made in state "normal",
    // so the four refusals were not logged as granted.
    EXPECT_EQ(log.rows[0].at(0).toInt(), 1);
}

// The client reads the whole record, changes it and sends it all back. The server takes over the
// statistics code from it and leaves alone what the client may not change.
TEST_F(ServerOrdering, StatisticsCodeIsWrittenBackOnTheBill)
{
    const QString accnt = openOk(waiter, QStringLiteral("A08"));
    const CallReply read = waiter.call(QStringLiteral("posSystemFacade"), QStringLiteral("getCodeDetailHistory"),
                                       {QStringLiteral("PosMaster"), makeRecord(entityAlias(QStringLiteral("PosMaster")),
                                                                                {{QStringLiteral("hotelGroupId"), QStringLiteral("1")},
                                                                                 {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                                                 {QStringLiteral("accnt"), accnt}})});
    ASSERT_FALSE(read.fault);
    ASSERT_EQ(textOr(read.result, QStringLiteral("accnt")), accnt);
    // The properties are kept in `p` and used for both updates, so the second still contains the
    // state "X" and differs from the first only in `type3`.
    Properties p = propertiesOf(read.result);
    setProperty(p, QStringLiteral("type3"), QStringLiteral("02"));
    setProperty(p, QStringLiteral("sta"), QStringLiteral("X"));  // not the client's to change
    ASSERT_FALSE(waiter.call(QStringLiteral("posCodeFacade"), QStringLiteral("updateCode"), {makeRecord(entityAlias(QStringLiteral("PosMaster")), p)}).fault);
    const Value dto = bill(waiter, accnt, QStringLiteral("A08"));
    EXPECT_EQ(master(dto, "type3"), QStringLiteral("02"));
    EXPECT_EQ(master(dto, "sta"), QStringLiteral("I"));
    // A code that does not exist is refused; 02 above is one of the codes the query test lists.
    setProperty(p, QStringLiteral("type3"), QStringLiteral("99"));
    EXPECT_TRUE(waiter.call(QStringLiteral("posCodeFacade"), QStringLiteral("updateCode"), {makeRecord(entityAlias(QStringLiteral("PosMaster")), p)}).fault);
}

} // namespace

namespace {

// One remoting call as its own packet with a message id the test chooses, the way a transport
// sends a message again after its connection dropped before the answer.
struct RawAnswer {
    bool fault = false;
    Value body;
    QString faultString;
};

// Builds the message by hand, since the test has to choose the message id and use it twice. It
// goes out with the session cookie and user record of `c`, so to the server it comes from that
// client's terminal.
RawAnswer sendMessage(ServerFixture& fx, AmfClient& c, const QString& destination, const QString& operation, std::vector<Value> args,
                      const QString& messageId)
{
    platform::amf::AmfPacket packet;
    const Value message = Value::object({{QStringLiteral("body"), Value::array(std::move(args))},
                                         {QStringLiteral("destination"), destination},
                                         {QStringLiteral("headers"), Value::object({{QStringLiteral("DSId"), QStringLiteral("nil")},
                                                                                    {QStringLiteral("userDto"), c.userDtoJson()}})},
                                         {QStringLiteral("messageId"), messageId},
                                         {QStringLiteral("operation"), operation}},
                                        platform::amf::AmfClassNames::RemotingMessage);
    // "/1" names this request. The answer's target repeats it with an ending that tells success
    // from fault, which is checked below.
    packet.bodies.push_back({QStringLiteral("null"), QStringLiteral("/1"), Value::array({message})});
    const HttpReply http = fx.post(QStringLiteral("pos/messagebroker/amf"), *packet.encode(), "application/x-amf",
                                   {{QByteArrayLiteral("Cookie"), c.sessionCookie()}});
    RawAnswer out;
    const auto reply = platform::amf::AmfPacket::decode(http.body);
    // Exactly one body was sent, so exactly one must come back. Anything else is turned into a
    // fault with the HTTP status and returned early, before the first body is touched.
    if (!reply || reply->bodies.size() != 1) {
        out.fault = true;
        out.faultString = QStringLiteral("no readable answer (HTTP %1)").arg(http.status);
        return out;
    }
    // In AMF a reply to a failed call is addressed to "/onStatus" and a successful one to
    // "/onResult".
    out.fault = reply->bodies[0].targetUri.endsWith(QLatin1String("/onStatus"));
    out.body = fieldOf(reply->bodies[0].value, QStringLiteral("body"));
    out.faultString = textOr(reply->bodies[0].value, QStringLiteral("faultString"));
    return out;
}

// The waiter opens A01 with one message id several times, also across a restart, and must get the
// first answer each time. Then the id or the terminal is changed, to show that both belong to what
// makes a message the same.
TEST_F(ServerOrdering, AMessageSentAgainGetsItsFirstAnswerAlsoAfterARestartAndIsNotActedOnTwice)
{
    // Hides the fixture's `bill` in this test: it builds the record for an opening and does not
    // read anything.
    const auto bill = [&](const QString& table) {
        return makeRecord(entityAlias(QStringLiteral("PosMaster")),
                          {{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                           {QStringLiteral("bizDate"), HotelTime::midnight(HotelTime::today())},
                           {QStringLiteral("shift"), QStringLiteral("1")}, {QStringLiteral("pccode"), QStringLiteral("10")},
                           {QStringLiteral("tableno"), table}, {QStringLiteral("gsts"), QStringLiteral("3")}});
    };
    // Counts the open bills of a table in the database. An answer that looks right could otherwise
    // hide a second bill.
    const auto openBills = [&](const QString& table) {
        return fx.server().database().exec(QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE tableno = ? AND sta = 'I'"), {table})
            .rows[0].at(0).toInt();
    };
    const QString id = QStringLiteral("7A1C0E52-0D7B-4C1E-9F0A-3D2B1C0E5201");
    const RawAnswer first = sendMessage(fx, waiter, QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                                        {bill(QStringLiteral("A01")), QStringLiteral("1")}, id);
    ASSERT_FALSE(first.fault) << first.faultString.toStdString();
    const QString accnt = first.body.toString();
    ASSERT_FALSE(accnt.isEmpty());

    // The table is taken by now, so a call that was really carried out again would be refused.
    // Getting the account back shows that the stored answer was used.
    const RawAnswer again = sendMessage(fx, waiter, QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                                        {bill(QStringLiteral("A01")), QStringLiteral("1")}, id);
    EXPECT_FALSE(again.fault) << "the waiter's own opening, not a second one: " << again.faultString.toStdString();
    EXPECT_EQ(again.body.toString(), accnt);
    EXPECT_EQ(openBills(QStringLiteral("A01")), 1);

    // After the restart nothing held in memory is left, so the answer has to come from the
    // database. The waiter does not log in again; the old cookie is used.
    ASSERT_TRUE(fx.restart());
    const RawAnswer afterRestart = sendMessage(fx, waiter, QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                                               {bill(QStringLiteral("A01")), QStringLiteral("1")}, id);
    EXPECT_FALSE(afterRestart.fault) << afterRestart.faultString.toStdString();
    EXPECT_EQ(afterRestart.body.toString(), accnt);
    EXPECT_EQ(openBills(QStringLiteral("A01")), 1);

    // A new message is a new opening, and the table is taken.
    const RawAnswer other = sendMessage(fx, waiter, QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                                        {bill(QStringLiteral("A01")), QStringLiteral("1")}, QStringLiteral("7A1C0E52-0D7B-4C1E-9F0A-3D2B1C0E5202"));
    EXPECT_TRUE(other.fault);
    EXPECT_EQ(other.faultString, QStringLiteral("台位[A01]已开台，不能重复开台"));
    // The refusal is repeated under its own id and has to come back with the same text. Refusals
    // are kept like successful answers.
    const RawAnswer otherAgain = sendMessage(fx, waiter, QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                                             {bill(QStringLiteral("A01")), QStringLiteral("1")}, QStringLiteral("7A1C0E52-0D7B-4C1E-9F0A-3D2B1C0E5202"));
    EXPECT_TRUE(otherAgain.fault) << "a refusal is the answer the message had";
    EXPECT_EQ(otherAgain.faultString, other.faultString);

    // Another terminal's message under the same id is its own call.
    AmfClient manager{fx};
    ASSERT_FALSE(manager.login(QStringLiteral("MANAGER"), QStringLiteral("manager123"), QStringLiteral("AA-BB-CC-00-00-02")).fault);
    // The same id as the waiter's first message, but from another terminal. It opens A02 because
    // A01 is taken and would be refused anyway; a different account in the answer shows that the
    // waiter's stored answer was not handed out.
    const RawAnswer stranger = sendMessage(fx, manager, QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                                           {bill(QStringLiteral("A02")), QStringLiteral("1")}, id);
    EXPECT_FALSE(stranger.fault) << stranger.faultString.toStdString();
    EXPECT_NE(stranger.body.toString(), accnt);
    EXPECT_EQ(openBills(QStringLiteral("A02")), 1);

    // Reads are answered afresh and never kept; neither are the session's secrets.
    const auto kept = [&] { return fx.server().database().exec(QStringLiteral("SELECT COUNT(*) FROM reply_journal")).rows[0].at(0).toInt(); };
    const int before = kept();
    // Sent twice under one id: neither the first read nor its repeat may add a row.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(sendMessage(fx, waiter, QStringLiteral("posResFacade"), QStringLiteral("getTableMap2"),
                                 {QStringLiteral("1"), QStringLiteral("1"), today(), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("all")},
                                 QStringLiteral("7A1C0E52-0D7B-4C1E-9F0A-3D2B1C0E5203")).fault);
    EXPECT_EQ(kept(), before);
}

// Checks the naming rule by itself, without a server, which is why it is a plain TEST and not part
// of the fixture.
TEST(ReplyJournalNames, WritesAreKeptAndReadsAndSessionsAreNot)
{
    // `kept` is the expected answer: true for an operation whose reply has to be stored because
    // carrying it out twice would matter.
    struct Case { const char* destination; const char* operation; bool kept; };
    // `setCashier` is kept like the save and update operations. The last three deal with the
    // session itself and are not kept, although they do more than read.
    for (const Case& c : std::initializer_list<Case>{{"posMasterFacade", "savePosMaster", true},
                                                     {"posPluFacade", "updateOrderToDetail", true},
                                                     {"posPluFacade", "saveCachePosOrder", true},
                                                     {"posPluFacade", "updateCanclePlu", true},
                                                     {"posTableFacade", "setCashier", true},
                                                     {"posMasterFacade", "getPosMasterDtoByAccnt", false},
                                                     {"posSystemFacade", "getDataBySql", false},
                                                     {"posSystemFacade", "login", false},
                                                     {"ssoAppFacadeService", "resetSession", false},
                                                     {"ssoAppFacadeService", "destroySession", false}})
        EXPECT_EQ(ReplyJournal::changesState(QString::fromLatin1(c.destination), QString::fromLatin1(c.operation)), c.kept)
            << c.destination << "." << c.operation;
    // A message id of blanks gives no key at all, so such a call can be neither stored nor
    // answered from the journal.
    EXPECT_FALSE(ReplyJournal::keyOf(QStringLiteral("  "), QStringLiteral("d"), QStringLiteral("saveX"), QString(), std::nullopt));
    // The two calls differ only in the fourth argument, and their keys must differ too. With equal
    // keys, one caller could receive the answer meant for another.
    EXPECT_NE(ReplyJournal::keyOf(QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("saveX"), QStringLiteral("u1"), std::nullopt),
              ReplyJournal::keyOf(QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("saveX"), QStringLiteral("u2"), std::nullopt));
}

} // namespace
