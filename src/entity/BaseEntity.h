#pragma once
// The base of the records that render themselves as JSON text (the session's user record
// travels as that text in the "userDto" header of every remote call).
#include "Record.h"

namespace orvalen::entity {

class BaseEntity : public Record {
    ORVALEN_RECORD(BaseEntity, Record, ORVALEN_NO_FIELDS)

    // One JSON object of the record's fields, the bases' first. Written: texts (escaped),
    // numbers that are not NaN, date-times (UTC+8, "YYYY-MM-DD HH:MM:SS") and nested records
    // of this family. Left out, name and all: absent values, NaN, booleans, bytes, lists,
    // maps, XML and other objects. Nothing but the members: no blanks, no line breaks.
    QString toJson() const;

private:
    void appendJson(QString& out, int depth) const;
};

} // namespace orvalen::entity
