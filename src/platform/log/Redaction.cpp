#include "Redaction.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace platform::log {

namespace {

// Whole names that are secret, lower case.
const QStringList& exactSecretNames()
{
    static const QStringList names = {
        // userInfo: the remoting header that carries the session's user record, like userDto.
        QStringLiteral("pwd"), QStringLiteral("pass"), QStringLiteral("userdto"), QStringLiteral("userinfo"),
        QStringLiteral("authcode"), QStringLiteral("dsid"), QStringLiteral("jsessionid"),
        QStringLiteral("credentials"), QStringLiteral("auth"),
    };
    return names;
}

// Parts that make any name secret ("newPassword", "sessionToken", "Proxy-Authorization").
const QStringList& secretNameParts()
{
    static const QStringList parts = {
        QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("token"),
        QStringLiteral("secret"), QStringLiteral("authorization"), QStringLiteral("cookie"),
        QStringLiteral("session"), QStringLiteral("apikey"), QStringLiteral("api_key"),
        QStringLiteral("privatekey"), QStringLiteral("private_key"),
    };
    return parts;
}

// End (exclusive) of the JSON value starting at `i`: a string, a balanced object or array
// (strings inside skipped), or a bare run up to "," "}" "]" or a blank.
qsizetype jsonValueEnd(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    if (i >= n)
        return n;
    auto stringEnd = [&](qsizetype j) {  // j at the opening quote
        for (++j; j < n; ++j) {
            if (s[j] == u'\\')
                ++j;
            else if (s[j] == u'"')
                return j + 1;
        }
        return n;
    };
    if (s[i] == u'"')
        return stringEnd(i);
    if (s[i] == u'{' || s[i] == u'[') {
        int depth = 0;
        for (qsizetype j = i; j < n;) {
            const QChar c = s[j];
            if (c == u'"') {
                j = stringEnd(j);
                continue;
            }
            if (c == u'{' || c == u'[')
                ++depth;
            else if ((c == u'}' || c == u']') && --depth == 0)
                return j + 1;
            ++j;
        }
        return n;
    }
    qsizetype j = i;
    while (j < n && s[j] != u',' && s[j] != u'}' && s[j] != u']' && !s[j].isSpace())
        ++j;
    return j;
}

// Masks the values of the members whose names are secret, nested objects included as a whole.
// `member` matches a name (its first group) and the colon after it; the value starts where the
// match ends.
QString redactMembers(const QString& s, const QRegularExpression& member)
{
    QString out;
    qsizetype last = 0;
    qsizetype from = 0;
    while (true) {
        const auto m = member.match(s, from);
        if (!m.hasMatch())
            break;
        const qsizetype valueStart = m.capturedEnd(0);
        if (!Redaction::isSecretKey(m.captured(1))) {
            from = valueStart;
            continue;
        }
        const qsizetype valueEnd = jsonValueEnd(s, valueStart);
        out += s.mid(last, valueStart - last);
        out += QLatin1Char('"') + Redaction::mask() + QLatin1Char('"');
        last = valueEnd;
        from = std::max(valueEnd, valueStart + 1);
    }
    out += s.mid(last);
    return out;
}

} // namespace

bool Redaction::isSecretKey(const QString& key)
{
    const QString k = key.trimmed().toLower();
    if (k.isEmpty())
        return false;
    if (exactSecretNames().contains(k))
        return true;
    for (const QString& part : secretNameParts())
        if (k.contains(part))
            return true;
    return false;
}

QString Redaction::redactText(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out = text;
    // Each pattern captures (prefix up to the value)(value); the value is masked when the key in
    // the prefix is secret. Applied one after the other; a masked value no longer matches.
    static const QRegularExpression header(
        QStringLiteral(R"RX((^|[\r\n])([A-Za-z][A-Za-z0-9_.\-]{0,63})(\s*:\s*)([^\r\n]*))RX"));
    // Only the key and its "=" are matched: the value of a plain key may hold further pairs
    // ("back=http://h/p?token=abc", "user=a,password=b"), which must still be seen.
    static const QRegularExpression pairKey(
        QStringLiteral(R"RX((?<![^?&;,\s])([A-Za-z_][A-Za-z0-9_.\-]{0,63})=)RX"));

    auto replaceAll = [&out](const QRegularExpression& re, auto&& rebuild) {
        QString result;
        qsizetype last = 0;
        auto it = re.globalMatch(out);
        while (it.hasNext()) {
            const auto m = it.next();
            result += out.mid(last, m.capturedStart(0) - last);
            result += rebuild(m);
            last = m.capturedEnd(0);
        }
        result += out.mid(last);
        out = result;
    };

    static const QRegularExpression jsonMember(QStringLiteral(R"RX("([^"\\]{1,64})"\s*:\s*)RX"));
    // The display form of values (debugString): bare names after "{", "[" or ",".
    static const QRegularExpression bareMember(QStringLiteral(R"RX((?<=[{\[,])\s*([A-Za-z_$][A-Za-z0-9_$]{0,63})\s*:\s*)RX"));
    out = redactMembers(out, jsonMember);
    out = redactMembers(out, bareMember);
    replaceAll(header, [](const QRegularExpressionMatch& m) {
        if (!isSecretKey(m.captured(2)) || m.captured(4) == mask())
            return m.captured(0);
        return m.captured(1) + m.captured(2) + m.captured(3) + mask();
    });
    QString masked;
    qsizetype last = 0;
    for (auto it = pairKey.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart(0) < last || !isSecretKey(m.captured(1)))
            continue;
        const qsizetype valueStart = m.capturedEnd(0);
        masked += out.mid(last, valueStart - last);
        // A quoted value (key="a b") runs to its closing quote, blanks and all.
        if (valueStart < out.size() && out[valueStart] == u'"') {
            masked += QLatin1Char('"') + mask() + QLatin1Char('"');
            last = jsonValueEnd(out, valueStart);
            continue;
        }
        qsizetype valueEnd = valueStart;
        while (valueEnd < out.size() && out[valueEnd] != u'&' && out[valueEnd] != u';' && !out[valueEnd].isSpace())
            ++valueEnd;
        masked += mask();
        last = valueEnd;
    }
    masked += out.mid(last);
    return masked;
}

QString Redaction::redactUrl(const QUrl& url)
{
    QUrl copy = url;
    if (!copy.password().isEmpty())
        copy.setPassword(mask());
    if (copy.hasQuery()) {
        QUrlQuery query(copy);
        QUrlQuery masked;
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
            masked.addQueryItem(name, isSecretKey(name) ? mask() : value);
        copy.setQuery(masked);
    }
    return copy.toString();
}

QList<std::pair<QString, QString>> Redaction::redactPairs(const QList<std::pair<QString, QString>>& pairs)
{
    QList<std::pair<QString, QString>> out;
    out.reserve(pairs.size());
    for (const auto& [name, value] : pairs)
        out.append({name, isSecretKey(name) ? mask() : value});
    return out;
}

} // namespace platform::log
