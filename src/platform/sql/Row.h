#pragma once
// One result row: column names (as the statement names them, aliases included) to values, in
// the order of the result's columns. A NULL column is a null Value, never the empty text.
#include "platform/core/Value.h"

#include <QString>
#include <utility>
#include <vector>

namespace platform::sql {

class Row {
public:
    using Column = std::pair<QString, platform::core::Value>;

    Row() = default;
    explicit Row(std::vector<Column> columns) : _columns(std::move(columns)) {}

    int size() const { return int(_columns.size()); }
    const std::vector<Column>& columns() const { return _columns; }
    const QString& name(int i) const { return _columns.at(size_t(i)).first; }
    const platform::core::Value& at(int i) const { return _columns.at(size_t(i)).second; }

    // Exact name match, letter case included; null when the row has no such column.
    const platform::core::Value* find(const QString& name) const
    {
        for (const auto& c : _columns)
            if (c.first == name)
                return &c.second;
        return nullptr;
    }
    bool contains(const QString& name) const { return find(name) != nullptr; }
    // The column's value; undefined (not null) when the row has no such column.
    platform::core::Value value(const QString& name) const
    {
        const auto* v = find(name);
        return v ? *v : platform::core::Value();
    }

    // For a reader that refills one row as it steps through a result.
    void setValue(int i, platform::core::Value v) { _columns.at(size_t(i)).second = std::move(v); }
    platform::core::Value& cell(int i) { return _columns.at(size_t(i)).second; }

    // The row as an anonymous object whose properties are its columns, in order.
    platform::core::Value toObject() const { return platform::core::Value::object(_columns); }

private:
    std::vector<Column> _columns;
};

} // namespace platform::sql
