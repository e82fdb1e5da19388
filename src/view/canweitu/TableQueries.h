#pragma once
// The query texts the table screens send through getDataBySql, in the shapes the catering
// server answers, and the reading of their answers. Values go into the text as literals:
// a text between single quotes with each quote inside doubled, an id of digits as a number
// (anything else in an id becomes a text literal, so nothing typed or stored ever reaches the
// query as query text).
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QString>
#include <optional>

namespace orvalen::view::canweitu {

class TableQueries {
public:
    TableQueries() = delete;

    // Code and description of the statistics codes of the hotel that are not halted and are
    // offered to the outlet: its code anywhere in their outlet list (a plain substring), or an
    // empty or missing list.
    static QString statisticsCodes(const platform::core::MaybeText& hotelGroupId, const platform::core::MaybeText& hotelId,
                                   const QString& pccode);
    // The state of one bill.
    static QString billState(const platform::core::MaybeText& hotelGroupId, const platform::core::MaybeText& hotelId,
                             const QString& accnt);

    static QString textLiteral(const QString& text);
    static QString idLiteral(const platform::core::MaybeText& id);

    // The first value of the first row of an answer (a one-column row may also come as its
    // value alone); none for an absent or empty answer or row.
    static std::optional<QString> firstValue(const platform::core::Value& answer);
    // The rows of an answer, each a list of column values; a row that is a value alone counts
    // as one column.
    static std::vector<std::vector<platform::core::Value>> rows(const platform::core::Value& answer);
};

} // namespace orvalen::view::canweitu
