#pragma once
// The one call path of the facades: a facade method names its operation and passes its own
// arguments and callbacks; this makes the call object for the facade's destination, sets the
// call's flags and sends the arguments in order, each converted by its declared type:
//
//   text          MaybeText            absent travels as null, "" as the empty text
//   date          MaybeDate            a date value; absent as null
//   number        double               a floating-point number
//   whole number  qint32               an integer
//   boolean       bool
//   record        shared_ptr<Record>   the typed record under its wire class name; null as null
//   list          ListOf<T>, AnyList   one argument, an ArrayCollection
//   any record    AnyRecord            the typed record as it stands
//   array         PlainArray           one argument, a plain array
//   any value     Value                as it stands
//
// Nothing is defaulted, trimmed or checked on the way. Each call gets its own call object,
// so calls made before earlier ones are answered stay apart, each with its own callbacks.
#include "service/Service.h"

#include "platform/collections/ObservableList.h"
#include "platform/core/MaybeText.h"
#include "platform/core/TypedObject.h"
#include "platform/core/Value.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace orvalen::service {

using SuccessHandler = Service::SuccessHandler;
using FaultHandler = Service::FaultHandler;
using MaybeText = platform::core::MaybeText;
using MaybeDate = std::optional<QDateTime>;
using PlainArray = std::vector<platform::core::Value>;
template <class T>
using ListOf = std::shared_ptr<platform::collections::ObservableList<T>>;
// A list whose items the facade does not know.
using AnyList = ListOf<platform::core::Value>;
// A record of whatever class, sent typed.
using AnyRecord = std::shared_ptr<platform::core::TypedObject>;

// What a call does besides sending: leave the busy mask alone, or go out while the session is
// marked invalid (still not past the idle lock).
enum class CallFlag { None = 0, NoBusyMask = 1, ForceSend = 2, ForceSendNoBusyMask = 3 };

namespace facadeargs {

using platform::core::Value;

inline Value toArgument(const MaybeText& t) { return t ? Value(*t) : Value::null(); }
inline Value toArgument(const MaybeDate& d) { return d && d->isValid() ? Value(*d) : Value::null(); }
inline Value toArgument(double n) { return Value(n); }
inline Value toArgument(qint32 n) { return Value(n); }
inline Value toArgument(bool b) { return Value(b); }
inline Value toArgument(const PlainArray& items) { return Value::array(items); }
inline Value toArgument(const Value& v) { return v; }
template <class R>
    requires std::is_base_of_v<platform::core::TypedObject, R>
Value toArgument(const std::shared_ptr<R>& record)
{
    return Value(std::static_pointer_cast<platform::core::TypedObject>(record));
}
template <class T>
Value toArgument(const ListOf<T>& list)
{
    return list ? list->toValue() : Value::null();
}

} // namespace facadeargs

class FacadeCall {
public:
    explicit FacadeCall(const QString& destination) : _destination(destination) {}

    const QString& destination() const { return _destination; }

    // Sends `operation` with the arguments in order, in the standard form.
    template <class... A>
    void send(const char* operation, SuccessHandler success, FaultHandler fault, const A&... arguments) const
    {
        sendWith(CallFlag::None, operation, std::move(success), std::move(fault), arguments...);
    }

    template <class... A>
    void sendWith(CallFlag flags, const char* operation, SuccessHandler success, FaultHandler fault,
                  const A&... arguments) const
    {
        std::vector<platform::core::Value> values;
        values.reserve(sizeof...(A));
        (values.push_back(facadeargs::toArgument(arguments)), ...);
        sendValues(flags, operation, std::move(success), std::move(fault), std::move(values));
    }

    void sendValues(CallFlag flags, const char* operation, SuccessHandler success, FaultHandler fault,
                    std::vector<platform::core::Value> arguments) const;

private:
    QString _destination;
};

} // namespace orvalen::service
