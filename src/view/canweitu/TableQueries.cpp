/*
 * Builds the SQL texts for the table screens and turns the answers into plain rows. Each query
 * passes its values through idLiteral or textLiteral before they enter the text, and firstValue
 * reads through rows, so both accept the same answer shapes.
 */
#include "TableQueries.h"

#include <QRegularExpression>

namespace orvalen::view::canweitu {

using platform::core::Value;

QString TableQueries::textLiteral(const QString& text)
{
    // For example, a'b becomes 'a''b'.
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString TableQueries::idLiteral(const platform::core::MaybeText& id)
{
    // Up to 18 digits fit a signed 64-bit number. So 12 stays 12, while 1a becomes '1a' and a
    // missing id becomes ''.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    const QString text = id.value_or(QString());
    return digits.match(text).hasMatch() ? text : textLiteral(text);
}

// All three values go into one arg call, which replaces the markers in a single pass: an outlet
// code that itself contains "%1" is left as it is.
QString TableQueries::statisticsCodes(const platform::core::MaybeText& hotelGroupId, const platform::core::MaybeText& hotelId,
                                      const QString& pccode)
{
    // instr rather than LIKE: an outlet code with "%" or "_" is still a plain text to find.
    return QStringLiteral("SELECT code, descript FROM pos_statical_coding WHERE hotel_group_id = %1 AND hotel_id = %2 "
                          "AND is_halt <> 'T' AND (instr(pccodes, %3) > 0 OR pccodes = '' OR pccodes IS NULL)")
        .arg(idLiteral(hotelGroupId), idLiteral(hotelId), textLiteral(pccode));
}

QString TableQueries::billState(const platform::core::MaybeText& hotelGroupId, const platform::core::MaybeText& hotelId,
                                const QString& accnt)
{
    return QStringLiteral("SELECT sta FROM pos_master WHERE hotel_group_id = %1 AND hotel_id = %2 AND accnt = %3")
        .arg(idLiteral(hotelGroupId), idLiteral(hotelId), textLiteral(accnt));
}

std::vector<std::vector<Value>> TableQueries::rows(const Value& answer)
{
    std::vector<std::vector<Value>> out;
    const auto list = answer.asArray();
    if (!list)
        return out;
    for (const Value& row : list->dense) {
        if (const auto columns = row.asArray())
            out.push_back(columns->dense);
        else
            out.push_back({row});
    }
    return out;
}

std::optional<QString> TableQueries::firstValue(const Value& answer)
{
    const auto all = rows(answer);
    // A null first value also counts as none, so a caller cannot mistake it for an empty text.
    if (all.empty() || all.front().empty() || all.front().front().isNullish())
        return std::nullopt;
    return all.front().front().toString();
}

} // namespace orvalen::view::canweitu
