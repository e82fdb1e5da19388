/*
 * Turns credentials into short-lived tokens and answers one-off password checks, with both paths
 * built as two halves around a slow hash comparison. The first half normalises names, looks up the
 * user, asks the throttle and picks a hash; the second half takes the comparison's outcome,
 * updates the throttle and decides. Results of the first half travel in an Attempt or Check, so
 * nothing about a pending login is kept here. Both halves change the throttle, and the token table
 * is changed too, without a lock, so they must not run concurrently; only the comparison may run
 * elsewhere.
 */
#include "LoginCenter.h"

#include "PasswordHasher.h"

#include "platform/core/Clock.h"

#include <sodium.h>

namespace catering {

using platform::core::Clock;

// Both references are stored, so the organisation and the hasher must outlive this object.
// Construction costs one full hash.
LoginCenter::LoginCenter(Organisation& org, const PasswordHasher& hasher) : _org(org), _hasher(hasher)
{
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    // The hashed text is 32 random hex digits that are not kept. Even a match against this hash
    // grants nothing, because finish and finishCheck also require a user.
    _standIn = _hasher.hash(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex()));
}

LoginCenter::Attempt LoginCenter::begin(const QString& userName, const QString& password, const QString& typeCode, const QString& type,
                                        const QString& address)
{
    // Codes are compared trimmed and in upper case, so " ann " and "ANN" share one user and one
    // failure count. The password is left exactly as typed.
    const QString code = userName.trimmed().toUpper();
    if (code.isEmpty() || password.isEmpty() || typeCode.trimmed().isEmpty())
        throw ServiceFault::login(QStringLiteral("1"), QStringLiteral("参数不完整"), QStringLiteral("请输入酒店代码、用户名和密码"));

    Attempt a;
    a.address = address;
    // A missing type means a hotel login; a type that is neither of the two below is refused.
    a.loginType = type.isEmpty() ? QStringLiteral("LOGIN_TYPE_HOTEL") : type;
    const QString place = typeCode.trimmed().toUpper();
    if (a.loginType == QLatin1String("LOGIN_TYPE_GROUP")) {
        const auto group = _org.groupByCode(place);
        if (!group)
            throw ServiceFault::login(QStringLiteral("499"), QStringLiteral("集团代码不存在"));
        a.user = _org.groupUser(group->id, code);
    } else if (a.loginType == QLatin1String("LOGIN_TYPE_HOTEL")) {
        const auto hotel = _org.hotelByCode(place);
        if (!hotel)
            throw ServiceFault::login(QStringLiteral("498"), QStringLiteral("酒店代码不存在"));
        a.user = _org.user(hotel->id, code);
    } else {
        throw ServiceFault::login(QStringLiteral("1"), QStringLiteral("登录类型无效"), QStringLiteral("登录类型无效"));
    }
    // The name joins type, place and user code, for example LOGIN_TYPE_HOTEL/H1/ANN, so equal user
    // codes in different hotels are counted apart. It is built from the input and not from the
    // user found, which lets failures for unknown names be counted too.
    a.account = a.loginType + QLatin1Char('/') + place + QLatin1Char('/') + code;
    // Refusing here, before a hash is handed out, spares the costly comparison. The refused
    // attempt never reaches finish and so adds no failure.
    if (const auto wait = _throttle.refusal(a.account, a.address))
        throw ServiceFault::login(QStringLiteral("1"), LoginThrottle::refusalText(*wait));
    a.hash = a.user ? a.user->passwordHash : _standIn;
    return a;
}

// Expects an Attempt returned by begin together with the result of comparing the password with its
// hash. Each call ends in exactly one throttle update, either a failure or a success.
QString LoginCenter::finish(const Attempt& a, bool passwordMatches)
{
    if (!a.user) {
        _throttle.failed(a.account, a.address);
        throw ServiceFault::login(QStringLiteral("501"), QStringLiteral("用户不存在"));
    }
    // The password is checked before the account state, so a state says nothing to someone who
    // does not know the password.
    if (!passwordMatches) {
        _throttle.failed(a.account, a.address);
        throw ServiceFault::login(QStringLiteral("500"), QStringLiteral("用户名或密码错误"));
    }
    // A correct password clears the account's count even when the state then bars the login, since
    // the guessing count concerns the password alone.
    _throttle.succeeded(a.account);
    if (auto refusal = stateRefusal(a.user->state))
        throw *refusal;

    // Expired tokens go when a new one is made, so the table stays as small as the logins in flight.
    const qint64 now = Clock::now();
    // Erasing invalidates the iterator, so the loop continues from the one erase returns and has
    // no increment of its own.
    for (auto it = _tokens.begin(); it != _tokens.end();)
        it = it->expiresMs < now ? _tokens.erase(it) : std::next(it);

    // 24 random bytes become a token of 48 hex digits, which serves as the key that redeem looks
    // up.
    unsigned char raw[24];
    randombytes_buf(raw, sizeof raw);
    const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex());
    _tokens.insert(token, Grant{a.user->id, a.user->hotelId, a.loginType, now + kTokenLifetimeMs});
    return token;
}

QString LoginCenter::login(const QString& userName, const QString& password, const QString& typeCode, const QString& type,
                           const QString& address)
{
    const Attempt a = begin(userName, password, typeCode, type, address);
    return finish(a, _hasher.verify(a.hash, password));
}

// Unlike begin, this does not throw for a wait or an unknown user: both are recorded in the Check
// for finishCheck to judge.
LoginCenter::Check LoginCenter::beginCheck(const QString& hotelId, const QString& userCode, const QString& address)
{
    Check c;
    const QString code = userCode.trimmed().toUpper();
    // The AUTH/ prefix keeps these failures apart from login failures of the same user. The
    // address carries no prefix, so its count is shared by both paths.
    c.account = QStringLiteral("AUTH/") + hotelId + QLatin1Char('/') + code;
    c.address = address;
    c.waitMs = _throttle.refusal(c.account, c.address);
    c.user = _org.user(hotelId, code);
    c.hash = c.user ? c.user->passwordHash : _standIn;
    return c;
}

bool LoginCenter::finishCheck(const Check& c, bool passwordMatches)
{
    // A held-back check is not counted as a failure, otherwise retrying during a wait would
    // lengthen it.
    if (c.waitMs)
        return false;
    if (!c.user || !passwordMatches) {
        _throttle.failed(c.account, c.address);
        return false;
    }
    _throttle.succeeded(c.account);
    return true;
}

// The token is removed before its expiry is tested, so an expired one is used up by the call as
// well.
std::optional<LoginCenter::Grant> LoginCenter::redeem(const QString& token)
{
    const auto it = _tokens.find(token);
    if (it == _tokens.end())
        return std::nullopt;
    // The grant is copied first because erase invalidates the iterator.
    const Grant g = *it;
    _tokens.erase(it);
    if (g.expiresMs < Clock::now())
        return std::nullopt;
    return g;
}

bool LoginCenter::checkPassword(const QString& hotelId, const QString& userCode, const QString& password, const QString& address)
{
    const Check c = beginCheck(hotelId, userCode, address);
    // The short circuit skips the hash comparison while a wait is in force; finishCheck then
    // returns false on the wait alone.
    return finishCheck(c, !c.waitMs && _hasher.verify(c.hash, password));
}

// The match is exact and case-sensitive. A state not listed here yields no refusal, which is why
// isKnownState has to guard what gets stored.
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
    // Built on stateRefusal, so a barred state added there becomes known here without a second
    // list to maintain.
    return state == QLatin1String("normal") || stateRefusal(state).has_value();
}

QString LoginCenter::faultReply(const ServiceFault& fault)
{
    // The reply is split at ";" and "=": neither may appear inside a value.
    auto clean = [](QString s) { return s.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('='), QLatin1Char(':')); };
    // The three-argument arg replaces all markers in one pass, so a "%2" inside a fault text stays
    // as it is. Chained single calls would substitute into it.
    return QStringLiteral("faultCode=%1;faultString=%2;faultDetail=%3")
        .arg(clean(fault.faultCode), clean(fault.faultString), clean(fault.faultDetail));
}

} // namespace catering
