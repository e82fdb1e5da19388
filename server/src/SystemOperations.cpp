/*
 * Answers queries, code records and requests to borrow another user's rights. SQL text from the
 * client is matched against known forms and the answer is produced by the server's own statements
 * or the bill book, so the text itself is not executed here. Each handler works within c.scope,
 * the group and hotel of the calling session. Most refusals are thrown as faults, but an
 * authorisation reports its refusal as an ordinary reply so that its log entry survives.
 */
#include "SystemOperations.h"

#include "BillBook.h"
#include "CodeTables.h"
#include "LoginCenter.h"
#include "LoginThrottle.h"
#include "OperationDispatcher.h"
#include "Organisation.h"
#include "QueryRecogniser.h"
#include "Rights.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

#include "platform/core/Clock.h"

namespace catering {

namespace {

// Recognises the query as one of the known forms and answers it with rows of plain values, in
// column order and without names. An unrecognised text is refused, with the recogniser's reason in
// the fault detail.
Value runQuery(ServerContext& ctx, const CallContext& c, const QString& sql)
{
    QString why;
    const auto query = QueryRecogniser::recognise(sql, &why);
    if (!query)
        throw ServiceFault::business(QStringLiteral("不支持的查询"), QStringLiteral("不支持的查询: %1").arg(why));
    std::vector<Value> rows;
    if (const auto* q = std::get_if<QueryRecogniser::BillState>(&*query)) {
        // The group and hotel written in the query must be the session's own; the lookup then uses
        // the scope, so a client cannot reach another hotel by editing the text.
        if (q->groupId != c.scope.groupId || q->hotelId != c.scope.hotelId)
            throw ServiceFault::business(QStringLiteral("无权访问其他酒店的数据"));
        // An unknown bill gives an empty list, not a fault, as a query without hits would.
        if (const auto sta = ctx.bills.billState(c.scope, q->accnt))
            rows.push_back(Value::array({*sta}));
    } else if (const auto* q = std::get_if<QueryRecogniser::StatisticsCodes>(&*query)) {
        // With an outlet code, rows naming no outlets match as well, so they apply to every
        // outlet; the code "12" is also found in "112,300". Without a code all rows not halted are
        // returned. The code is bound as a parameter and does not become part of the statement.
        if (q->groupId != c.scope.groupId || q->hotelId != c.scope.hotelId)
            throw ServiceFault::business(QStringLiteral("无权访问其他酒店的数据"));
        // The outlet list is matched as text, as the query asks: a code inside a longer one counts.
        const auto r = q->pccode
            ? ctx.db.exec(QStringLiteral("SELECT code, descript FROM statistics_code WHERE hotel_id = ? AND is_halt <> 'T' "
                                         "AND (instr(pccodes, ?) > 0 OR pccodes = '' OR pccodes IS NULL) ORDER BY list_order, code"),
                          {c.scope.hotelId, *q->pccode})
            : ctx.db.exec(QStringLiteral("SELECT code, descript FROM statistics_code WHERE hotel_id = ? AND is_halt <> 'T' "
                                         "ORDER BY list_order, code"),
                          {c.scope.hotelId});
        for (const auto& row : r.rows)
            rows.push_back(Value::array({row.at(0).toString(), row.at(1).toString()}));
    }
    return Value::array(std::move(rows));
}

// Decides whether another user may lend a right to the caller. The outcome is a text in every
// case: a thrown fault would roll back the call's changes, and the auth_log row with them. The
// order of the tests decides which reason is told first.
Value authorise(ServerContext& ctx, const CallContext& c)
{
    const Value user = c.arg(0);
    const QString authCode = c.textOr(1);
    // Typed codes are normalised, so " ab1 " is looked up and logged as "AB1". The password is
    // taken exactly as sent.
    const QString code = textOf(user, QStringLiteral("code")).value_or(QString()).trimmed().toUpper();
    const QString password = textOf(user, QStringLiteral("password")).value_or(QString());
    // An absent hotel id means the caller's own hotel; one that names a different hotel is refused
    // below.
    const QString hotelId = textOf(user, QStringLiteral("hotelId")).value_or(c.scope.hotelId);
    // An account that may not log in may not lend its rights either.
    const auto account = ctx.org.user(c.scope.hotelId, code);
    // Worked out early but told just after the password has matched, so a wrong password does not
    // reveal that the account is barred.
    const auto barred = account ? LoginCenter::stateRefusal(account->state) : std::nullopt;
    QString answer;
    bool granted = false;
    // Begun before the tests because it supplies both the waiting time and the hash to compare
    // with. While a wait is running the password is not compared at all; otherwise the result goes
    // to finishCheck, whose answer decides. An empty code or password is refused without reaching
    // either.
    const LoginCenter::Check check = ctx.login.beginCheck(c.scope.hotelId, code, c.peer);
    if (hotelId != c.scope.hotelId || textOf(user, QStringLiteral("hotelGroupId")).value_or(c.scope.groupId) != c.scope.groupId)
        answer = QStringLiteral("授权用户不属于本酒店");
    else if (check.waitMs)
        answer = QStringLiteral("授权") + LoginThrottle::refusalText(*check.waitMs);
    else if (code.isEmpty() || password.isEmpty() || !ctx.login.finishCheck(check, c.passwordMatches(check.hash, password)))
        answer = QStringLiteral("授权用户名或密码错误！");
    else if (barred)
        answer = QStringLiteral("授权%1").arg(barred->faultString);
    else if (authCode.isEmpty())
        answer = QStringLiteral("授权代码为空");
    else if (!ctx.rights.holds(c.scope.groupId, c.scope.hotelId, code, authCode)) {
        // Falls back to the bare code when the right has no description, so the message still
        // names what was asked for.
        const QString what = ctx.rights.describe(c.scope.groupId, c.scope.hotelId, authCode);
        answer = QStringLiteral("用户[%1]没有权限[%2]").arg(code, what.isEmpty() ? authCode : what);
    } else {
        answer = QStringLiteral("授权成功");
        // The one branch that grants; every other path leaves the flag false, and the log stores
        // it as 1 or 0.
        granted = true;
    }
    // Every request is logged, refusals included; the password never is.
    ctx.db.exec(QStringLiteral("INSERT INTO auth_log (at_ms, hotel_id, user_code, asked_by, auth_code, granted, message) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {platform::core::Clock::now(), c.scope.hotelId, code, c.scope.userCode, authCode, granted ? 1 : 0, answer});
    return answer;
}

} // namespace

// Registers the handlers under their service names. Those that need ctx capture it by reference,
// so it must live as long as the dispatcher.
void SystemOperations::install(OperationDispatcher& d, ServerContext& ctx)
{
    const QString system = QStringLiteral("posSystemFacade");
    d.add(system, QStringLiteral("getDataBySql"), [&ctx](CallContext& c) { return runQuery(ctx, c, c.textOr(0)); });
    // Refuses each call with a business fault, whatever statement it carries.
    d.add(system, QStringLiteral("updateDataBySql"), [](CallContext&) -> Value {
        throw ServiceFault::business(QStringLiteral("本服务器不执行客户端的SQL语句"));
    });
    d.add(system, QStringLiteral("saveLogAndAuthorization"), [&ctx](CallContext& c) { return authorise(ctx, c); });
    d.add(system, QStringLiteral("getCodeDetailHistory"), [&ctx](CallContext& c) {
        // Compared by short class name, so the package in front of the name plays no part;
        // PosMaster is the sole entity served.
        const QString entity = shortClassName(c.textOr(0));
        if (entity != QLatin1String("PosMaster"))
            throw ServiceFault::business(QStringLiteral("不支持查询[%1]").arg(c.textOr(0)));
        return ctx.bills.billRecord(c.scope, textOf(c.arg(1), QStringLiteral("accnt")).value_or(QString()));
    });
    d.add(system, QStringLiteral("getCodeBaseByParentCode"), [&ctx](CallContext& c) {
        std::vector<Value> out;
        // Compares optional texts, so a record lacking either field is left out: an absent
        // parentCode does not equal even an empty argument, and an absent isHalt does not count as
        // "F".
        for (const Properties& p : ctx.codes.rows(QStringLiteral("CodeBase"), c.scope.groupId, c.scope.hotelId))
            if (textOf(p, QStringLiteral("parentCode")) == c.textOr(0) && textOf(p, QStringLiteral("isHalt")) == QStringLiteral("F"))
                out.push_back(makeRecord(entityAlias(QStringLiteral("CodeBase")), p));
        return Value::array(std::move(out));
    });

    d.add(QStringLiteral("posCodeFacade"), QStringLiteral("updateCode"), [&ctx](CallContext& c) {
        const Value record = c.arg(0);
        // Checked before the bill book is touched, so records of other classes change nothing. The
        // scope goes along with the record to tell updateBill whose bills these are.
        if (shortClassName(classNameOf(record)) != QLatin1String("PosMaster"))
            throw ServiceFault::business(QStringLiteral("不支持修改[%1]").arg(classNameOf(record)));
        ctx.bills.updateBill(c.scope, record);
        return Value(true);
    });
}

} // namespace catering
