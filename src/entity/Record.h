#pragma once
// The root of every record class, and the two macros that declare one.
//
// Sections: 1. how to declare a record  2. Record  3. the machinery behind the macros
//
// ---- 1. how to declare a record -----------------------------------------------------------
/*
  A record lists its fields once, as an X-macro of

      F(C++ type, fieldName, FieldName [, default])

  in declaration order. The type picks the field kind (FieldTraits.h): MaybeText, MaybeDate,
  double, qint32, bool, MaybeBytes, RecordRef<R>, RecordList<R>, ValueList, Value, MaybeXml.
  Without a default a field starts absent (NaN, 0 or false for the scalars).

      // PosIp.h
      #define ORVALEN_POSIP_FIELDS(F)      \
          F(MaybeText, code, Code)         \
          F(MaybeText, descript, Descript, "")

      class PosIp : public OperationInfo {
          ORVALEN_RECORD(PosIp, OperationInfo, ORVALEN_POSIP_FIELDS)
      };

      // PosIp.cpp
      ORVALEN_DEFINE_RECORD(PosIp, "entity", "com.orvalen.entity.PosIp", ORVALEN_POSIP_FIELDS,
                            .observable = true)

  The trailing arguments initialise RecordTraits: `.observable`, `.idField = "id"` (the field
  declared here that carries the Id tag) and `.indexes = {{"index_1", "hotelGroupId,hotelId,code"}}`.
  Pass "" as the wire name for a class that travels as a plain object. A class without a
  record base uses `Record` as its base (it then has no toJson).

  That yields, per field, `const MaybeText& code() const` and `void setCode(MaybeText)`, plus
  `PosIp::descriptor()`, `PosIp::create()` and `copy()` (a deep copy). Setters of an observable
  class send a property-change event on a real change when somebody listens; fields inherited
  from a base that is not observable never do. Finally list the class in RecordCatalog.cpp,
  which registers the wire names.
*/
#include "FieldTraits.h"
#include "PropertyChangeEvent.h"
#include "RecordDescriptor.h"

#include "platform/core/TypedObject.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <type_traits>

namespace orvalen::entity {

struct FieldAccess;

// ---- 2. Record ----------------------------------------------------------------------------

class Record : public platform::core::TypedObject {
public:
    Record() = default;
    ~Record() override;
    // Records are held by shared pointer; copies are made with copy(), which is deep.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    virtual const RecordDescriptor& recordDescriptor() const = 0;

    // TypedObject: the wire class name ("" for a class that travels as a plain object), the
    // fields in order, and get/set by name.
    QString className() const override;
    QStringList propertyNames() const override;
    Value getProperty(const QString& name) const override;
    bool setProperty(const QString& name, const Value& value) override;
    // By position in propertyNames(), for decoders that fill many records of one class.
    int propertyIndex(const QString& name) const override;
    bool setPropertyAt(int index, Value value) override;

    // A new record of the same class whose fields hold equal values; nested records, lists
    // and the composites of "any" fields are copied too.
    std::shared_ptr<Record> cloneRecord() const;
    // Field by field, through each field's kind (typed records compare by content).
    bool sameValues(const Record& other) const;

    // The change-notification channel, made on the first use: records nobody watches carry
    // a null pointer and nothing else. Subscribe to PropertyChangeEvent::PROPERTY_CHANGE.
    platform::events::EventDispatcher& changeChannel();
    // Shorthands on the channel for listeners that take the property-change event; `owner`,
    // when given, ends the subscription once it is gone.
    using ChangeListener = std::function<void(const PropertyChangeEvent&)>;
    platform::events::EventDispatcher::ListenerId addEventListener(const QString& type, ChangeListener listener,
                                                                   bool useCapture = false, int priority = 0,
                                                                   std::weak_ptr<const void> owner = {});
    bool removeEventListener(const QString& type, platform::events::EventDispatcher::ListenerId id,
                             bool useCapture = false);
    bool hasEventListener(const QString& type) const;
    bool willTrigger(const QString& type) const;

protected:
    // Stores `value`; on a real change of a bindable field with a listener, sends the event.
    template <class T>
    void assignField(T& slot, T value, const RecordDescriptor& (*desc)(), int own)
    {
        if (FieldTraits<T>::same(slot, value))
            return;
        if (!_channel || !wantsChange(desc().ownField(own))) {
            slot = std::move(value);
            return;
        }
        Value old = FieldTraits<T>::toValue(slot);
        slot = std::move(value);
        sendChange(desc().ownField(own), std::move(old), FieldTraits<T>::toValue(slot));
    }

private:
    friend struct FieldAccess;
    bool wantsChange(const FieldDescriptor& f) const;
    void sendChange(const FieldDescriptor& f, Value oldValue, Value newValue);
    std::shared_ptr<platform::events::EventDispatcher> _channel;
};

// ---- 3. machinery -----------------------------------------------------------------------

template <class Base>
const RecordDescriptor* baseDescriptorOf()
{
    if constexpr (std::is_same_v<Base, Record>)
        return nullptr;
    else
        return &Base::descriptor();
}

struct FieldAccess {
    template <class Self, class T, T Self::*M>
    static Value get(const Record& r)
    {
        return FieldTraits<T>::toValue(static_cast<const Self&>(r).*M);
    }
    template <class Self, class T, T Self::*M, int Own>
    static bool set(Record& r, const Value& v)
    {
        T converted = FieldTraits<T>::initial();
        if (!FieldTraits<T>::fromValue(v, converted))
            return false;
        auto& self = static_cast<Self&>(r);
        self.assignField(self.*M, std::move(converted), &Self::descriptor, Own);
        return true;
    }
    template <class Self, class T, T Self::*M, int Own>
    static bool take(Record& r, Value&& v)
    {
        if constexpr (TakesValue<T>) {
            T converted = FieldTraits<T>::initial();
            if (!FieldTraits<T>::takeValue(std::move(v), converted))
                return false;
            auto& self = static_cast<Self&>(r);
            self.assignField(self.*M, std::move(converted), &Self::descriptor, Own);
            return true;
        } else {
            return set<Self, T, M, Own>(r, v);
        }
    }
    template <class Self, class T, T Self::*M>
    static void copy(const Record& from, Record& to)
    {
        static_cast<Self&>(to).*M = FieldTraits<T>::deepCopy(static_cast<const Self&>(from).*M);
    }
    template <class Self, class T, T Self::*M, int Own>
    static FieldDescriptor describe(const QString& name)
    {
        FieldDescriptor f;
        f.name = name;
        f.kind = FieldTraits<T>::kind;
        if constexpr (HasElementDescriptor<T>)
            f.elementType = &FieldTraits<T>::element;
        f.get = &get<Self, T, M>;
        f.set = &set<Self, T, M, Own>;
        f.take = &take<Self, T, M, Own>;
        f.copy = &copy<Self, T, M>;
        return f;
    }
};

} // namespace orvalen::entity

#define ORVALEN_NO_FIELDS(F)

#define ORVALEN_RECORD_ACCESSORS_(FT, FN, FC, ...)                                                   \
    const FT& FN() const { return _##FN; }                                                           \
    void set##FC(FT value) { this->assignField(_##FN, std::move(value), &descriptor, of_##FN); }
#define ORVALEN_RECORD_ENUM_(FT, FN, FC, ...) of_##FN,
#define ORVALEN_RECORD_MEMBER_(FT, FN, FC, ...) FT _##FN = ::orvalen::entity::FieldTraits<FT>::initial(__VA_ARGS__);
#define ORVALEN_RECORD_DESCRIBE_(FT, FN, FC, ...)                                                    \
    desc_.addField(::orvalen::entity::FieldAccess::describe<RecordSelf_, FT, &RecordSelf_::_##FN,   \
                                                            RecordSelf_::of_##FN>(QStringLiteral(#FN)));

// Inside the class body: accessors, descriptor access, creation and deep copy.
#define ORVALEN_RECORD(Self, Base, FIELDS)                                                           \
public:                                                                                              \
    using RecordBase = Base;                                                                         \
    static const ::orvalen::entity::RecordDescriptor& descriptor();                                  \
    const ::orvalen::entity::RecordDescriptor& recordDescriptor() const override { return descriptor(); } \
    static std::shared_ptr<Self> create() { return std::make_shared<Self>(); }                      \
    std::shared_ptr<Self> copy() const { return std::static_pointer_cast<Self>(cloneRecord()); }     \
    FIELDS(ORVALEN_RECORD_ACCESSORS_)                                                                \
                                                                                                     \
private:                                                                                             \
    enum OwnFieldNo_ : int { FIELDS(ORVALEN_RECORD_ENUM_) ownFieldCount_ };                          \
    FIELDS(ORVALEN_RECORD_MEMBER_)                                                                   \
    friend struct ::orvalen::entity::FieldAccess;                                                    \
                                                                                                     \
public:

// In the class's source file: builds the descriptor once, on first use.
#define ORVALEN_DEFINE_RECORD(Self, PACKAGE, WIRE, FIELDS, ...)                                      \
    const ::orvalen::entity::RecordDescriptor& Self::descriptor()                                    \
    {                                                                                                \
        using RecordSelf_ = Self;                                                                    \
        static ::orvalen::entity::RecordDescriptor desc_(                                            \
            QStringLiteral(#Self), QStringLiteral(PACKAGE), QStringLiteral(WIRE),                    \
            ::orvalen::entity::baseDescriptorOf<RecordBase>(), ::orvalen::entity::RecordTraits{__VA_ARGS__}, \
            []() -> std::shared_ptr<::orvalen::entity::Record> { return std::make_shared<RecordSelf_>(); }); \
        static const bool built_ = [] {                                                              \
            FIELDS(ORVALEN_RECORD_DESCRIBE_)                                                         \
            desc_.finish();                                                                          \
            return true;                                                                             \
        }();                                                                                         \
        (void)built_;                                                                                \
        return desc_;                                                                                \
    }
