/*
 * Works out a user's right codes by joining direct grants with the grants of the user's roles, and
 * answers single checks from that list. No result is kept here: holds runs the whole of codesOf
 * each time, reading the rows through CodeTables.
 */
#include "Rights.h"

#include "CodeTables.h"

namespace catering {

namespace {
QString t(const Properties& p, const char* name) { return textOf(p, QString::fromLatin1(name)).value_or(QString()); }
} // namespace

QStringList Rights::codesOf(const QString& groupId, const QString& hotelId, const QString& userCode)
{
    QStringList out;
    for (const Properties& g : _codes.rows(QStringLiteral("UserPosAuthUserAuth"), groupId, hotelId))
        if (t(g, "userCode") == userCode && !out.contains(t(g, "authCode")))
            out << t(g, "authCode");
    QStringList roles;
    for (const Properties& r : _codes.rows(QStringLiteral("PosUserCfgUserRole"), groupId, hotelId))
        if (t(r, "userCode") == userCode)
            roles << t(r, "roleCode");
    QStringList inForce;
    // Only a role whose isHalt is exactly F counts; a missing field reads as empty through t, so
    // such a role grants nothing.
    for (const Properties& r : _codes.rows(QStringLiteral("PosUserRole"), groupId, hotelId))
        if (roles.contains(t(r, "code")) && t(r, "isHalt") == QLatin1String("F"))
            inForce << t(r, "code");
    // Codes already listed are skipped: a direct grant of 10 and a role granting 10 and 20 give
    // 10, 20.
    for (const Properties& a : _codes.rows(QStringLiteral("PosRoleAuth"), groupId, hotelId))
        if (inForce.contains(t(a, "roleCode")) && !out.contains(t(a, "authCode")))
            out << t(a, "authCode");
    return out;
}

bool Rights::holds(const QString& groupId, const QString& hotelId, const QString& userCode, const QString& authCode)
{
    const QStringList codes = codesOf(groupId, hotelId, userCode);
    // The star may come from a role as well as from a direct grant.
    return codes.contains(QStringLiteral("*")) || codes.contains(authCode);
}

QString Rights::describe(const QString& groupId, const QString& hotelId, const QString& authCode)
{
    for (const Properties& r : _codes.rows(QStringLiteral("UserPosAuth"), groupId, hotelId))
        if (t(r, "code") == authCode)
            return t(r, "descript");
    return {};
}

} // namespace catering
