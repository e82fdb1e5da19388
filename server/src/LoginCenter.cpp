#include "LoginCenter.h"

#include "Organisation.h"
#include "PasswordHasher.h"

#include "platform/core/Clock.h"

#include <sodium.h>

namespace catering {

using platform::core::Clock;

QString LoginCenter::login(const QString& userName, const QString& password, const QString& typeCode, const QString& type)
{
    const QString code = userName.trimmed().toUpper();
    if (code.isEmpty() || password.isEmpty() || typeCode.trimmed().isEmpty())
        throw ServiceFault::login(QStringLiteral("1"), QStringLiteral("参数不完整"), QStringLiteral("请输入酒店代码、用户名和密码"));

    std::optional<UserAccount> user;
    QString loginType = type.isEmpty() ? QStringLiteral("LOGIN_TYPE_HOTEL") : type;
    if (loginType == QLatin1String("LOGIN_TYPE_GROUP")) {
        const auto group = _org.groupByCode(typeCode.trimmed().toUpper());
        if (!group)
            throw ServiceFault::login(QStringLiteral("499"), QStringLiteral("集团代码不存在"));
        user = _org.groupUser(group->id, code);
    } else if (loginType == QLatin1String("LOGIN_TYPE_HOTEL")) {
        const auto hotel = _org.hotelByCode(typeCode.trimmed().toUpper());
        if (!hotel)
            throw ServiceFault::login(QStringLiteral("498"), QStringLiteral("酒店代码不存在"));
        user = _org.user(hotel->id, code);
    } else {
        throw ServiceFault::login(QStringLiteral("1"), QStringLiteral("登录类型无效"), QStringLiteral("登录类型无效"));
    }
    if (!user)
        throw ServiceFault::login(QStringLiteral("501"), QStringLiteral("用户不存在"));
    // The password is checked before the account state, so a state says nothing to someone who
    // does not know the password.
    if (!_hasher.verify(user->passwordHash, password))
        throw ServiceFault::login(QStringLiteral("500"), QStringLiteral("用户名或密码错误"));
    if (auto refusal = stateRefusal(user->state))
        throw *refusal;

    // Expired tokens go when a new one is made, so the table stays as small as the logins in flight.
    const qint64 now = Clock::now();
    for (auto it = _tokens.begin(); it != _tokens.end();)
        it = it->expiresMs < now ? _tokens.erase(it) : std::next(it);

    unsigned char raw[24];
    randombytes_buf(raw, sizeof raw);
    const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex());
    _tokens.insert(token, Grant{user->id, user->hotelId, loginType, now + kTokenLifetimeMs});
    return token;
}

std::optional<LoginCenter::Grant> LoginCenter::redeem(const QString& token)
{
    const auto it = _tokens.find(token);
    if (it == _tokens.end())
        return std::nullopt;
    const Grant g = *it;
    _tokens.erase(it);
    if (g.expiresMs < Clock::now())
        return std::nullopt;
    return g;
}

bool LoginCenter::checkPassword(const QString& hotelId, const QString& userCode, const QString& password)
{
    const auto user = _org.user(hotelId, userCode.trimmed().toUpper());
    return user && _hasher.verify(user->passwordHash, password);
}

std::optional<ServiceFault> LoginCenter::stateRefusal(const QString& state)
{
    if (state == QLatin1String("locked"))
        return ServiceFault::login(QStringLiteral("494"), QStringLiteral("用户已锁定"));
    if (state == QLatin1String("halt"))
        return ServiceFault::login(QStringLiteral("492"), QStringLiteral("用户已停用"));
    if (state == QLatin1String("maintenance"))
        return ServiceFault::login(QStringLiteral("495"), QStringLiteral("用户处于维护状态"));
    if (state == QLatin1String("expired"))
        return ServiceFault::login(QStringLiteral("493"), QStringLiteral("用户使用期限已满"));
    return std::nullopt;
}

bool LoginCenter::isKnownState(const QString& state)
{
    return state == QLatin1String("normal") || stateRefusal(state).has_value();
}

QString LoginCenter::faultReply(const ServiceFault& fault)
{
    // The reply is split at ";" and "=": neither may appear inside a value.
    auto clean = [](QString s) { return s.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('='), QLatin1Char(':')); };
    return QStringLiteral("faultCode=%1;faultString=%2;faultDetail=%3")
        .arg(clean(fault.faultCode), clean(fault.faultString), clean(fault.faultDetail));
}

} // namespace catering
