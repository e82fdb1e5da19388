/*
 * Answers whether the current user holds a right by asking the local store up to three questions:
 * the wildcard grant, the direct grant, then the role join. check() turns the result into a
 * message and, on a refusal, adds one more query for the definition of the code. The group, hotel
 * and user are read from UserManager for each query, so nothing here has to be reset when the user
 * changes.
 */
#include "UserPosAuthUtil.h"

#include "entity/PosUserCfgUserRole.h"
#include "service/UserManager.h"

#include <stdexcept>

namespace orvalen::util {

using platform::core::Value;

namespace {

// An absent session value is passed as a null value, not as an empty text.
Value text(const platform::core::MaybeText& t) { return t ? Value(*t) : Value::null(); }

std::vector<std::shared_ptr<entity::Record>> find(const QString& sql, const std::vector<Value>& values,
                                                  const entity::RecordDescriptor& desc)
{
    // Calling an empty std::function would throw std::bad_function_call; this gives an error that
    // names the cause.
    if (!UserPosAuthUtil::store.findWithClass)
        throw std::runtime_error("The local database is not open.");
    return UserPosAuthUtil::store.findWithClass(sql, values, desc);
}

template <class R>
std::shared_ptr<R> first(const QString& sql, const std::vector<Value>& values)
{
    auto rows = find(sql, values, R::descriptor());
    // A row that is not an R comes back as null, just as if no row had been found.
    return rows.empty() ? nullptr : std::dynamic_pointer_cast<R>(rows.front());
}

std::shared_ptr<entity::UserPosAuthUserAuth> grant(const QString& authCode)
{
    return first<entity::UserPosAuthUserAuth>(
        QStringLiteral("SELECT * FROM USERPOSAUTHUSERAUTH WHERE hotelGroupId = ? AND hotelId = ? AND userCode = ? "
                       "AND authCode = ? LIMIT 1"),
        {text(service::UserManager::getHotelGroupId()), text(service::UserManager::getHotelId()),
         text(service::UserManager::getUserCode()), Value(authCode)});
}

std::shared_ptr<entity::UserPosAuth> definition(const QString& code)
{
    return first<entity::UserPosAuth>(
        QStringLiteral("SELECT * FROM USERPOSAUTH WHERE hotelGroupId = ? AND hotelId = ? AND code = ? LIMIT 1"),
        {text(service::UserManager::getHotelGroupId()), text(service::UserManager::getHotelId()), Value(code)});
}

UserPosAuthUtil::Check check(const QString& code)
{
    // Grants are tested before the definition, so a holder of "*" gets "1" even for a code that is
    // not defined.
    if (UserPosAuthUtil::findUserPosAuthByCode(code))
        return {UserPosAuthUtil::HELD, nullptr};
    if (auto defined = definition(code)) {
        const QString msg = QStringLiteral("您的权限不足！\n权限代码：") + platform::core::textOr(defined->code())
                            + QStringLiteral(" 权限描述：") + platform::core::textOr(defined->descript());
        return {msg, defined};
    }
    return {UserPosAuthUtil::UNDEFINED, nullptr};
}

} // namespace

std::shared_ptr<entity::UserPosAuthUserAuth> UserPosAuthUtil::findUserPosAuthByCode(const QString& userAuthCode)
{
    if (auto all = grant(QStringLiteral("*")))
        return all;
    if (auto direct = grant(userAuthCode))
        return direct;
    return checkUserPosAuthByRole(userAuthCode);
}

std::shared_ptr<entity::UserPosAuthUserAuth> UserPosAuthUtil::checkUserPosAuthByRole(const QString& userAuthCode)
{
    const auto rows = find(
        QStringLiteral("SELECT a.* FROM POSUSERCFGUSERROLE a "
                       "JOIN POSROLEAUTH b ON a.hotelGroupId = b.hotelGroupId AND a.hotelId = b.hotelId AND a.roleCode = b.roleCode "
                       "JOIN POSUSERROLE c ON a.hotelGroupId = c.hotelGroupId AND a.hotelId = c.hotelId "
                       "WHERE a.hotelGroupId = ? AND a.hotelId = ? AND a.userCode = ? AND b.authCode = ? "
                       "AND b.roleCode = c.code AND c.isHalt = ? LIMIT 1"),
        {text(service::UserManager::getHotelGroupId()), text(service::UserManager::getHotelId()),
         text(service::UserManager::getUserCode()), Value(userAuthCode), Value("F")},
        entity::PosUserCfgUserRole::descriptor());
    // Only the existence of a row counts. The match is a role row, not a grant, so the record
    // returned has no grant data: test the pointer and do not read its fields.
    return rows.empty() ? nullptr : entity::UserPosAuthUserAuth::create();
}

QString UserPosAuthUtil::checkUserPosAuthByCode(const QString& userAuthCode) { return check(userAuthCode).msg; }

UserPosAuthUtil::Check UserPosAuthUtil::checkUserPosAuthByCode2(const QString& userAuthCode) { return check(userAuthCode); }

} // namespace orvalen::util
