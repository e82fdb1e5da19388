#pragma once
// What a decoder hands back: the value, or a clear message and the byte offset where the
// input stopped making sense. Decoders never throw across their public functions.
#include <QString>
#include <optional>
#include <utility>

namespace platform::amf {

template <class T>
struct AmfResult {
    std::optional<T> value;
    QString error;          // empty when `value` is set
    qsizetype offset = -1;  // byte offset of the failure, -1 when none

    static AmfResult success(T v) { return AmfResult{std::move(v), {}, -1}; }
    static AmfResult failure(QString message, qsizetype at = -1) { return AmfResult{std::nullopt, std::move(message), at}; }

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
};

} // namespace platform::amf
