#pragma once
// Parameters of one statement: positional values for its question marks, in order, or named
// values for its ":name" (also "@name", "$name") parameters.
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::sql {

using PositionalParams = std::vector<platform::core::Value>;
// A name may be given with or without its leading ':'. A type of its own, so that a braced
// list of values never reads as a list of names.
struct NamedParams {
    using Entry = std::pair<QString, platform::core::Value>;
    std::vector<Entry> entries;

    NamedParams() = default;
    NamedParams(std::initializer_list<Entry> list) : entries(list) {}
    explicit NamedParams(std::vector<Entry> list) : entries(std::move(list)) {}
    void set(const QString& name, platform::core::Value value) { entries.emplace_back(name, std::move(value)); }
};

// An absent text binds as NULL, never as "".
inline platform::core::Value textValue(const platform::core::MaybeText& t)
{
    return t ? platform::core::Value(*t) : platform::core::Value::null();
}

} // namespace platform::sql
