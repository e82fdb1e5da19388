#pragma once
// The pieces of a record's JSON text: quoted texts, numbers as the original runtime wrote them
// and date-times on the wall clock of UTC+8.
#include <QDateTime>
#include <QString>

namespace orvalen::entity {

class JsonText {
public:
    JsonText() = delete;

    // A JSON string literal. Quote, backslash and every control character are escaped, so
    // any text (one ending in a backslash included) stays one well-formed member.
    static QString quote(const QString& text);
    // The shortest decimal text that reads back to the same value, as the original runtime
    // wrote numbers: 15, 12.5, 1000000, 1e+21, 1e-7; -0 is written 0. NaN and infinities
    // give "NaN", "Infinity" and "-Infinity" (JSON leaves them out before asking).
    static QString number(double value);
    // "YYYY-MM-DD HH:MM:SS" on the wall clock of UTC+08:00, whatever the machine's zone;
    // milliseconds are dropped.
    static QString date(const QDateTime& instant);
};

} // namespace orvalen::entity
