/*
 * Binds the remote operations for tables, bills, order lines and returns to BillBook. A handler
 * reads its arguments by position from the CallContext, refuses a hotel id in them that is not the
 * session's, calls the bill book under the session's scope and wraps the outcome in a Value.
 * Refusals travel as business ServiceFault exceptions. Returns of sent lines pass one more gate,
 * which looks at the user's rights and then at recent authorisations in auth_log. The handlers
 * keep references to the bill book and the context, so both must outlive the dispatcher.
 */
#include "BillOperations.h"

#include "BillBook.h"
#include "HotelTime.h"
#include "OperationDispatcher.h"
#include "Rights.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

#include "platform/core/Clock.h"

namespace catering {

namespace {

// The hotel a call names must be the session's: a terminal sees its own hotel only.
void checkHotel(const CallContext& c, const MaybeText& groupId, const MaybeText& hotelId)
{
    // A missing or empty id passes, so a call that names no hotel simply runs under the session's
    // scope. An id that is present must match exactly.
    if ((groupId && !groupId->isEmpty() && *groupId != c.scope.groupId) || (hotelId && !hotelId->isEmpty() && *hotelId != c.scope.hotelId))
        throw ServiceFault::business(QStringLiteral("无权访问其他酒店的数据"));
}

void checkHotelOf(const CallContext& c, const Value& record)
{
    checkHotel(c, textOf(record, QStringLiteral("hotelGroupId")), textOf(record, QStringLiteral("hotelId")));
}

QString accntOf(const Value& bill)
{
    // A missing field and an empty one end in the same refusal, so callers can count on a
    // non-empty account.
    const QString a = textOf(bill, QStringLiteral("accnt")).value_or(QString());
    if (a.isEmpty())
        throw ServiceFault::business(QStringLiteral("主单号为空"));
    return a;
}

// 300000 ms: a grant stamped 1000000 still counts at 1300000 and no longer at 1300001.
constexpr qint64 kAuthorisationLifetimeMs = 5 * 60 * 1000;

// A return needs the session user's own right, or a manager's authorisation of that right
// granted to this user moments before; an authorisation is spent on one bill.
void checkReturnRight(ServerContext& ctx, const CallContext& c, const QString& accnt, const QString& lineId)
{
    // The answer has three states. The test below asks whether the line was found, not whether it
    // is wine; the value inside then picks which of the two rights applies.
    const auto wine = ctx.bills.isWineLine(c.scope, accnt, lineId);
    if (!wine)
        return;  // no such line: the return itself says so
    const QString right = *wine ? QStringLiteral("pos!posOrder!wineDelete") : QStringLiteral("pos!posOrder!delete");
    if (ctx.rights.holds(c.scope.groupId, c.scope.hotelId, c.scope.userCode, right))
        return;
    // One clock reading serves both ends of the window, and the upper end shuts out grants stamped
    // later than now.
    const qint64 now = platform::core::Clock::now();
    // A grant already bound to this bill still matches, so several lines of one bill can go back
    // under one authorisation while it lasts. A grant bound to another bill does not.
    const auto grant = ctx.db.exec(QStringLiteral("SELECT id FROM auth_log WHERE hotel_id = ? AND asked_by = ? AND auth_code = ? AND granted = 1 "
                                                  "AND at_ms >= ? AND at_ms <= ? AND (used_for IS NULL OR used_for = ?) ORDER BY id DESC LIMIT 1"),
                                   {c.scope.hotelId, c.scope.userCode, right, now - kAuthorisationLifetimeMs, now, accnt});
    if (grant.empty()) {
        const QString what = ctx.rights.describe(c.scope.groupId, c.scope.hotelId, right);
        throw ServiceFault::business(QStringLiteral("用户[%1]没有权限[%2]").arg(c.scope.userCode, what.isEmpty() ? right : what));
    }
    // Binding happens before the line is cancelled. If the return then fails, a retry on the same
    // bill still finds this grant.
    ctx.db.exec(QStringLiteral("UPDATE auth_log SET used_for = ? WHERE id = ?"), {accnt, grant.rows[0].at(0)});
}

} // namespace

void BillOperations::install(OperationDispatcher& d, ServerContext& ctx)
{
    BillBook& bills = ctx.bills;
    const QString res = QStringLiteral("posResFacade");
    // Both table map operations run the same query; arguments 2 and 3 are accepted but not read.
    d.add(res, QStringLiteral("getTableMap2"), [&bills](CallContext& c) {
        checkHotel(c, c.text(0), c.text(1));
        return Value::array(bills.tableMap(c.scope, c.textOr(4)));
    });
    d.add(res, QStringLiteral("getTableMap"), [&bills](CallContext& c) {
        checkHotel(c, c.text(0), c.text(1));
        return Value::array(bills.tableMap(c.scope, c.textOr(4)));
    });

    const QString master = QStringLiteral("posMasterFacade");
    d.add(master, QStringLiteral("savePosMaster"), [&bills](CallContext& c) {
        checkHotelOf(c, c.arg(0));
        const QString accnt = bills.open(c.scope, c.arg(0), c.textOr(1));
        // The client gets account and table joined by a comma: "A7" at table "12" gives "A7,12",
        // and without a table number "A7,".
        return Value(accnt + QLatin1Char(',') + textOf(c.arg(0), QStringLiteral("tableno")).value_or(QString()));
    });
    d.add(master, QStringLiteral("updateResNewMaster"), [&bills](CallContext& c) {
        // The account comes from the first record and the new bill's data from the second, so
        // either could name a hotel and both are checked.
        checkHotelOf(c, c.arg(0));
        checkHotelOf(c, c.arg(1));
        const QString accnt = bills.openReservation(c.scope, accntOf(c.arg(0)), c.arg(1), c.textOr(2));
        return Value(accnt);
    });
    // An account alone names no hotel, so the scope handed on is what ties the lookup to the
    // session.
    d.add(master, QStringLiteral("getPosMasterDtoByAccnt"), [&bills](CallContext& c) {
        return bills.billWithLines(c.scope, c.textOr(0), c.textOr(2));
    });
    d.add(master, QStringLiteral("getPosMasterDto"), [&bills](CallContext& c) { return bills.billWithLines(c.scope, c.textOr(0), QString()); });
    d.add(master, QStringLiteral("getPosMaterByAccnt"), [&bills](CallContext& c) { return bills.billRecord(c.scope, c.textOr(0)); });
    d.add(master, QStringLiteral("listPosMaster"), [&bills](CallContext& c) {
        checkHotelOf(c, c.arg(0));
        return Value::array(bills.listBills(c.scope, c.arg(0)));
    });
    d.add(master, QStringLiteral("updateGetPosMasterDtoForCo"), [&bills](CallContext& c) {
        const QString accnt = c.textOr(0);
        // recompute takes no scope. This lookup within the scope must come first, or an account
        // outside the session's hotel would be recomputed.
        if (!bills.billState(c.scope, accnt))
            throw ServiceFault::business(QStringLiteral("主单[%1]不存在").arg(accnt));
        bills.recompute(accnt);
        return bills.billWithLines(c.scope, accnt, QString());
    });

    const QString plu = QStringLiteral("posPluFacade");
    d.add(plu, QStringLiteral("saveCachePosOrder"), [&bills](CallContext& c) {
        const std::vector<Value> lines = itemsOf(c.arg(2));
        // Every line is checked before the first is stored, so one foreign line refuses the whole
        // batch.
        for (const Value& l : lines)
            checkHotelOf(c, l);
        bills.cacheLines(c.scope, c.textOr(0), lines);
        return Value(true);
    });
    d.add(plu, QStringLiteral("updateOrderToDetail"), [&bills](CallContext& c) {
        checkHotelOf(c, c.arg(0));
        bills.sendHeldLines(c.scope, accntOf(c.arg(0)), c.textOr(2));
        return Value(true);
    });
    d.add(plu, QStringLiteral("updateCanclePlu"), [&ctx, &bills](CallContext& c) {
        checkHotelOf(c, c.arg(0));
        // Of the values of argument 2, "0" is the one that calls for the return right, and it is
        // settled before the bill book changes the line.
        if (c.textOr(2) == QLatin1String("0"))
            checkReturnRight(ctx, c, accntOf(c.arg(0)), c.textOr(3));
        bills.cancelLine(c.scope, accntOf(c.arg(0)), c.textOr(2), c.textOr(3), c.textOr(4), c.textOr(5));
        return Value(true);
    });
    d.add(plu, QStringLiteral("updateCanclePluSimphony"), [&ctx, &bills](CallContext& c) {
        checkHotelOf(c, c.arg(0));
        checkReturnRight(ctx, c, accntOf(c.arg(0)), textOf(c.arg(2), QStringLiteral("id")).value_or(QString()));
        bills.bookNegativeCopy(c.scope, accntOf(c.arg(0)), c.arg(2));
        return Value(true);
    });
    d.add(plu, QStringLiteral("getPosAccessList"), [&bills](CallContext& c) {
        checkHotelOf(c, c.arg(0));
        const Value day = fieldOf(c.arg(0), QStringLiteral("bizDate"));
        // The client's instant is read at a fixed UTC+8: 16:30 UTC on 1 May counts as 2 May.
        // Without a date the session's business date applies.
        const QDate date = day.isDate() ? day.toDate().toTimeZone(QTimeZone(8 * 3600)).date() : c.scope.bizDate;
        return Value::array(bills.salesLimits(c.scope, date));
    });
}

} // namespace catering
