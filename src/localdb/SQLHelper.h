#pragma once
// Builds one SQL statement: text appended piece by piece, the values of its question marks in
// order, and an optional limit and offset. Every outside value goes into `values`, never into
// the text.
#include "platform/core/Value.h"

#include <QString>
#include <vector>

namespace orvalen::localdb {

class SQLHelper final {
public:
    using Values = std::vector<platform::core::Value>;

    explicit SQLHelper(const QString& start = QString());

    SQLHelper& appendSql(const QString& text);
    SQLHelper& insertValue(platform::core::Value value);
    // text " IN(" ?,?,... ") " with the values; nothing for an empty list.
    SQLHelper& appendInSql(const QString& text, const Values& values);
    // " and ( 1=2" then `text` (one question mark, beginning " or ") once per value, then ") ".
    SQLHelper& appendOrSql(const QString& text, const Values& values);
    SQLHelper& clear();

    QString sql() const { return _sql; }
    // Replaces the text and empties the values.
    void setSql(const QString& text);
    Values values() const { return _values; }

    int firstResult() const { return _firstResult; }
    int maxResults() const { return _maxResults; }
    // A value below -1 is ignored.
    void setFirstResult(int offset);
    void setMaxResults(int limit);
    bool nesting() const { return _nesting; }
    void setNesting(bool on) { _nesting = on; }

    QString getSQL() const;
    QString getCountSQL() const;

private:
    QString _sql;
    Values _values;
    int _firstResult = -1;
    int _maxResults = -1;
    bool _nesting = false;
};

} // namespace orvalen::localdb
