#pragma once
// A text that may be absent. Absent is not the empty text: records, JSON, the wire and the
// database all keep the difference, so every maybe-absent text in the system is this type
// (never the null flag of QString, which too many Qt calls lose silently).
#include <QString>
#include <optional>

namespace platform::core {

using MaybeText = std::optional<QString>;

inline bool isAbsent(const MaybeText& t) { return !t.has_value(); }
inline QString textOr(const MaybeText& t, const QString& fallback = QString()) { return t ? *t : fallback; }

} // namespace platform::core
