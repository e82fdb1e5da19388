#include "UrlVariables.h"

namespace platform::net {

void UrlVariables::set(const QString& name, const QString& value)
{
    _pairs.removeIf([&](const Pair& p) { return p.first == name; });
    _pairs.append({name, value});
}

std::optional<QString> UrlVariables::value(const QString& name) const
{
    for (const auto& [n, v] : _pairs)
        if (n == name)
            return v;
    return std::nullopt;
}

QByteArray UrlVariables::toEncoded() const
{
    QByteArray out;
    for (const auto& [name, value] : _pairs) {
        if (!out.isEmpty())
            out += '&';
        out += name.toUtf8().toPercentEncoding();
        out += '=';
        out += value.toUtf8().toPercentEncoding();
    }
    return out;
}

UrlVariables UrlVariables::fromEncoded(const QByteArray& encoded)
{
    UrlVariables vars;
    auto decode = [](QByteArray part) {
        part.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    };
    for (const QByteArray& piece : encoded.split('&')) {
        if (piece.isEmpty())
            continue;
        const qsizetype eq = piece.indexOf('=');
        if (eq < 0)
            vars.add(decode(piece), QString());
        else
            vars.add(decode(piece.left(eq)), decode(piece.mid(eq + 1)));
    }
    return vars;
}

} // namespace platform::net
