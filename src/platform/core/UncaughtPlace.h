#pragma once
// What the runtime was running when an error escaped: C++ errors carry no stack, so the
// uncaught-error report names the error's type and the place that caught it instead.
//
//   UncaughtPlace place(&event.type(), typeid(*this));   // while a listener runs
//   ... an escaping error is reported with place "ui_change on Button" ...
//
// Places nest; the innermost one is reported. Building a place costs two pointers: the text
// is made only when an error is reported.
#include <QString>
#include <typeinfo>

namespace platform::core {

class UncaughtPlace {
public:
    // An event of `eventType` being delivered to an object of class `target`.
    UncaughtPlace(const QString* eventType, const std::type_info& target);
    // A callback of the runtime itself ("delayed call", "network result").
    explicit UncaughtPlace(const char* what);
    ~UncaughtPlace();
    UncaughtPlace(const UncaughtPlace&) = delete;
    UncaughtPlace& operator=(const UncaughtPlace&) = delete;

    // The innermost place as text; "" outside any.
    static QString current();

private:
    const QString* _eventType = nullptr;
    const std::type_info* _target = nullptr;
    const char* _what = nullptr;
    UncaughtPlace* _outer = nullptr;
};

// The error being reported, readable by the uncaught-error handler while it runs.
struct UncaughtDetail {
    QString message;
    QString type;   // the C++ class of the error, or "Error" for a reported text
    QString place;  // UncaughtPlace::current() when it was caught; "" when unknown
};
const UncaughtDetail& currentUncaughtDetail();

// The unqualified, readable name of a C++ class.
QString readableTypeName(const std::type_info& type);

} // namespace platform::core
