#pragma once
// How the items of an observable list become the elements of the Value array it travels as,
// and back. Values pass unchanged; typed records pass as themselves. `same` is the identity a
// list looks items up by: composites by reference (two equal-looking rows are two rows),
// scalars by value.
#include "platform/core/TypedObject.h"
#include "platform/core/Value.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace platform::collections {

template <class T, class Enable = void>
struct CollectionItemTraits;

template <>
struct CollectionItemTraits<platform::core::Value> {
    static platform::core::Value toValue(const platform::core::Value& v) { return v; }
    static std::optional<platform::core::Value> fromValue(const platform::core::Value& v) { return v; }
    static bool same(const platform::core::Value& a, const platform::core::Value& b) { return a.sameReference(b); }
};

template <class R>
struct CollectionItemTraits<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<platform::core::TypedObject, R>>> {
    static platform::core::Value toValue(const std::shared_ptr<R>& r)
    {
        return r ? platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(r)) : platform::core::Value::null();
    }
    // A null element gives a null item; an element of another class is refused.
    static std::optional<std::shared_ptr<R>> fromValue(const platform::core::Value& v)
    {
        if (v.isNullish())
            return std::shared_ptr<R>();
        if (auto typed = std::dynamic_pointer_cast<R>(v.asTyped()))
            return typed;
        return std::nullopt;
    }
    static bool same(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) { return a == b; }
};

template <>
struct CollectionItemTraits<QString> {
    static platform::core::Value toValue(const QString& s) { return platform::core::Value(s); }
    static std::optional<QString> fromValue(const platform::core::Value& v)
    {
        if (const QString* s = v.asString())
            return *s;
        return std::nullopt;
    }
    static bool same(const QString& a, const QString& b) { return a == b; }
};

} // namespace platform::collections
