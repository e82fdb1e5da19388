#pragma once
// How each kind of record field is held in C++, read into and written from a Value, compared
// and deep-copied. One small trait per C++ type; the record descriptor picks the trait from the
// declared type of the field, so nothing else in the model switches over field kinds.
//
//   kind       C++ type                 fresh value          absent
//   text       MaybeText                absent or default    nullopt
//   date-time  MaybeDate                absent               nullopt
//   real       double                   NaN or default       (never: NaN is "no number")
//   int        qint32                   0 or default         (never)
//   bool       bool                     false or default     (never)
//   bytes      MaybeBytes               absent               nullopt
//   list       RecordList<R>/ValueList  absent               nullopt
//   record     RecordRef<R>             absent               nullptr
//   any        Value                    undefined            undefined/null
//   xml        MaybeXml                 absent               nullopt
//
// On the wire and through by-name access an absent value reads as null; a list reads as an
// Array of kind Collection (the wire's ArrayCollection).
#include "platform/core/MaybeText.h"
#include "platform/core/Utf8Text.h"
#include "platform/core/Value.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace orvalen::entity {

class Record;
class RecordDescriptor;

using platform::core::MaybeText;
using platform::core::Value;
using MaybeDate = std::optional<QDateTime>;
using MaybeBytes = std::optional<QByteArray>;
using MaybeXml = std::optional<platform::core::Xml>;
template <class R>
using RecordRef = std::shared_ptr<R>;
template <class R>
using RecordList = std::optional<std::vector<std::shared_ptr<R>>>;
using ValueList = std::optional<std::vector<Value>>;

enum class FieldKind { Text, DateTime, Real, Int, Bool, Bytes, List, Record, Any, Xml };
QString fieldKindName(FieldKind kind);

// Shared conversions the traits use (FieldTraits.cpp).
namespace fieldconv {
bool textFromValue(const Value& v, MaybeText& out);
bool realFromValue(const Value& v, double& out);
bool intFromValue(const Value& v, qint32& out);
bool boolFromValue(const Value& v, bool& out);
Value listToValue(std::vector<Value> items);
const std::vector<Value>* denseOf(const Value& v);  // null unless v is an array
// A value with its composites copied (typed records cloned), shared structure and cycles kept.
Value deepCopyValue(const Value& v);
// Makes a record of `desc` from an untyped object, by property name (unknown names skipped).
std::shared_ptr<Record> recordFromObject(const RecordDescriptor& desc, const platform::core::Object& o);
std::shared_ptr<Record> cloneRecord(const Record& r);
} // namespace fieldconv

template <class T>
struct FieldTraits {
    static_assert(sizeof(T) == 0,
                  "unsupported record field type: use MaybeText, MaybeDate, double, qint32, bool, MaybeBytes, "
                  "RecordRef<R>, RecordList<R>, ValueList, Value or MaybeXml");
};

template <>
struct FieldTraits<MaybeText> {
    static constexpr FieldKind kind = FieldKind::Text;
    static MaybeText initial() { return std::nullopt; }
    // Defaults are short literals ("", "0", "F"): made without an allocation, as the decoders
    // make the same texts, since every fresh record holds them.
    static MaybeText initial(const char* text) { return platform::core::utf8Text(text, qsizetype(std::strlen(text))); }
    static Value toValue(const MaybeText& t) { return t ? Value(*t) : Value::null(); }
    static bool fromValue(const Value& v, MaybeText& out) { return fieldconv::textFromValue(v, out); }
    static bool takeValue(Value&& v, MaybeText& out)
    {
        if (QString* s = v.takeableString()) {
            out = std::move(*s);
            return true;
        }
        return fieldconv::textFromValue(v, out);
    }
    static bool same(const MaybeText& a, const MaybeText& b) { return a == b; }
    static MaybeText deepCopy(const MaybeText& t) { return t; }
};

template <>
struct FieldTraits<MaybeDate> {
    static constexpr FieldKind kind = FieldKind::DateTime;
    static MaybeDate initial() { return std::nullopt; }
    static Value toValue(const MaybeDate& d) { return d ? Value(*d) : Value::null(); }
    static bool fromValue(const Value& v, MaybeDate& out)
    {
        if (v.isNullish()) { out.reset(); return true; }
        if (!v.isDate()) return false;
        out = v.toDate();
        return true;
    }
    static bool same(const MaybeDate& a, const MaybeDate& b)
    {
        if (!a || !b) return !a && !b;
        return a->toMSecsSinceEpoch() == b->toMSecsSinceEpoch();
    }
    static MaybeDate deepCopy(const MaybeDate& d) { return d; }
};

template <>
struct FieldTraits<double> {
    static constexpr FieldKind kind = FieldKind::Real;
    static double initial() { return std::numeric_limits<double>::quiet_NaN(); }
    static double initial(double d) { return d; }
    static Value toValue(double d) { return Value(d); }
    static bool fromValue(const Value& v, double& out) { return fieldconv::realFromValue(v, out); }
    // NaN to NaN is no change.
    static bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static double deepCopy(double d) { return d; }
};

template <>
struct FieldTraits<qint32> {
    static constexpr FieldKind kind = FieldKind::Int;
    static qint32 initial() { return 0; }
    static qint32 initial(qint32 i) { return i; }
    static Value toValue(qint32 i) { return Value(int(i)); }
    static bool fromValue(const Value& v, qint32& out) { return fieldconv::intFromValue(v, out); }
    static bool same(qint32 a, qint32 b) { return a == b; }
    static qint32 deepCopy(qint32 i) { return i; }
};

template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool initial() { return false; }
    static bool initial(bool b) { return b; }
    static Value toValue(bool b) { return Value(b); }
    static bool fromValue(const Value& v, bool& out) { return fieldconv::boolFromValue(v, out); }
    static bool same(bool a, bool b) { return a == b; }
    static bool deepCopy(bool b) { return b; }
};

template <>
struct FieldTraits<MaybeBytes> {
    static constexpr FieldKind kind = FieldKind::Bytes;
    static MaybeBytes initial() { return std::nullopt; }
    static Value toValue(const MaybeBytes& b) { return b ? Value(*b) : Value::null(); }
    static bool fromValue(const Value& v, MaybeBytes& out)
    {
        if (v.isNullish()) { out.reset(); return true; }
        if (!v.isBytes()) return false;
        out = *v.bytes();
        return true;
    }
    static bool same(const MaybeBytes& a, const MaybeBytes& b) { return a == b; }
    static MaybeBytes deepCopy(const MaybeBytes& b)
    {
        if (!b) return std::nullopt;
        return QByteArray(b->constData(), b->size());  // detached, not an implicitly shared copy
    }
};

template <>
struct FieldTraits<Value> {
    static constexpr FieldKind kind = FieldKind::Any;
    static Value initial() { return Value(); }
    static Value toValue(const Value& v) { return v; }
    static bool fromValue(const Value& v, Value& out) { out = v; return true; }
    static bool same(const Value& a, const Value& b) { return a.sameReference(b); }
    static Value deepCopy(const Value& v) { return fieldconv::deepCopyValue(v); }
};

template <>
struct FieldTraits<MaybeXml> {
    static constexpr FieldKind kind = FieldKind::Xml;
    static MaybeXml initial() { return std::nullopt; }
    static Value toValue(const MaybeXml& x) { return x ? Value(*x) : Value::null(); }
    static bool fromValue(const Value& v, MaybeXml& out)
    {
        if (v.isNullish()) { out.reset(); return true; }
        if (const auto* x = v.asXml()) { out = *x; return true; }
        if (const auto* s = v.asString()) { out = platform::core::Xml{*s, false}; return true; }
        return false;
    }
    static bool same(const MaybeXml& a, const MaybeXml& b)
    {
        if (!a || !b) return !a && !b;
        return a->text == b->text && a->legacyDocument == b->legacyDocument;
    }
    static MaybeXml deepCopy(const MaybeXml& x) { return x; }
};

template <class R>
struct FieldTraits<std::shared_ptr<R>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static const RecordDescriptor& element() { return R::descriptor(); }
    static std::shared_ptr<R> initial() { return nullptr; }
    static Value toValue(const std::shared_ptr<R>& r)
    {
        return r ? Value(std::static_pointer_cast<platform::core::TypedObject>(r)) : Value::null();
    }
    static bool fromValue(const Value& v, std::shared_ptr<R>& out)
    {
        if (v.isNullish()) { out = nullptr; return true; }
        if (auto t = v.asTyped()) {
            if (auto r = std::dynamic_pointer_cast<R>(t)) { out = std::move(r); return true; }
            return false;
        }
        if (auto o = v.asObject()) {
            // A plain object (its class alias unknown to the decoder) still fills the record by name.
            out = std::static_pointer_cast<R>(fieldconv::recordFromObject(R::descriptor(), *o));
            return out != nullptr;
        }
        return false;
    }
    static bool same(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) { return a == b; }
    static std::shared_ptr<R> deepCopy(const std::shared_ptr<R>& r)
    {
        return r ? std::static_pointer_cast<R>(fieldconv::cloneRecord(*r)) : nullptr;
    }
};

template <class R>
struct FieldTraits<RecordList<R>> {
    static constexpr FieldKind kind = FieldKind::List;
    static const RecordDescriptor& element() { return R::descriptor(); }
    using Elem = FieldTraits<std::shared_ptr<R>>;
    static RecordList<R> initial() { return std::nullopt; }
    static Value toValue(const RecordList<R>& list)
    {
        if (!list) return Value::null();
        std::vector<Value> items;
        items.reserve(list->size());
        for (const auto& r : *list) items.push_back(Elem::toValue(r));
        return fieldconv::listToValue(std::move(items));
    }
    static bool fromValue(const Value& v, RecordList<R>& out)
    {
        if (v.isNullish()) { out.reset(); return true; }
        const std::vector<Value>* dense = fieldconv::denseOf(v);
        if (!dense) return false;
        std::vector<std::shared_ptr<R>> items;
        items.reserve(dense->size());
        for (const Value& e : *dense) {
            std::shared_ptr<R> r;
            if (!Elem::fromValue(e, r)) return false;
            items.push_back(std::move(r));
        }
        out = std::move(items);
        return true;
    }
    static bool same(const RecordList<R>& a, const RecordList<R>& b) { return a == b; }  // element identity
    static RecordList<R> deepCopy(const RecordList<R>& list)
    {
        if (!list) return std::nullopt;
        std::vector<std::shared_ptr<R>> items;
        items.reserve(list->size());
        for (const auto& r : *list) items.push_back(Elem::deepCopy(r));
        return items;
    }
};

template <>
struct FieldTraits<ValueList> {
    static constexpr FieldKind kind = FieldKind::List;
    static ValueList initial() { return std::nullopt; }
    static Value toValue(const ValueList& list) { return list ? fieldconv::listToValue(*list) : Value::null(); }
    static bool fromValue(const Value& v, ValueList& out)
    {
        if (v.isNullish()) { out.reset(); return true; }
        const std::vector<Value>* dense = fieldconv::denseOf(v);
        if (!dense) return false;
        out = *dense;
        return true;
    }
    static bool same(const ValueList& a, const ValueList& b)
    {
        if (!a || !b) return !a && !b;
        if (a->size() != b->size()) return false;
        for (size_t i = 0; i < a->size(); ++i)
            if (!(*a)[i].sameReference((*b)[i])) return false;
        return true;
    }
    static ValueList deepCopy(const ValueList& list)
    {
        if (!list) return std::nullopt;
        // Copy the list as one value so elements shared inside it stay shared in the copy.
        Value copied = fieldconv::deepCopyValue(fieldconv::listToValue(*list));
        return fieldconv::denseOf(copied) ? ValueList(*fieldconv::denseOf(copied)) : ValueList(std::vector<Value>{});
    }
};

// A trait may take a value the caller gives up (takeValue); the others convert a copy.
template <class T>
concept TakesValue = requires(Value&& v, T& out) { FieldTraits<T>::takeValue(std::move(v), out); };

template <class T>
concept HasElementDescriptor = requires { FieldTraits<T>::element(); };

} // namespace orvalen::entity
