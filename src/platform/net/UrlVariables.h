#pragma once
// Form variables of an HTTP request, in the order they were added, encoded as
// application/x-www-form-urlencoded with every byte outside the unreserved set percent-encoded
// (so "+" travels as "%2B" and arrives as "+", a blank as "%20"). Names may repeat.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace platform::net {

class UrlVariables {
public:
    using Pair = std::pair<QString, QString>;

    UrlVariables() = default;
    UrlVariables(std::initializer_list<Pair> pairs) : _pairs(pairs) {}

    void add(const QString& name, const QString& value) { _pairs.append({name, value}); }
    // Replaces every value of `name` by one (added at the end when missing).
    void set(const QString& name, const QString& value);
    std::optional<QString> value(const QString& name) const;
    const QList<Pair>& pairs() const { return _pairs; }
    bool isEmpty() const { return _pairs.isEmpty(); }

    QByteArray toEncoded() const;
    // Parses a form body or query string: "+" is a blank, percent escapes are UTF-8.
    static UrlVariables fromEncoded(const QByteArray& encoded);

private:
    QList<Pair> _pairs;
};

} // namespace platform::net
