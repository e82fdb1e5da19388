#include "Uncaught.h"
#include "UncaughtPlace.h"

#include <QDebug>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform::core {

namespace {
UncaughtErrorHandler& handler()
{
    static UncaughtErrorHandler h;
    return h;
}
bool g_reporting = false;
thread_local UncaughtPlace* t_place = nullptr;
thread_local UncaughtDetail t_detail;

// The class of the exception being handled, when there is one.
QString currentExceptionType()
{
    const std::exception_ptr e = std::current_exception();
    if (!e)
        return QStringLiteral("Error");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return readableTypeName(typeid(ex));
    } catch (const QString&) {
        return QStringLiteral("QString");
    } catch (...) {
        const std::type_info* t = abi::__cxa_current_exception_type();
        return t ? readableTypeName(*t) : QStringLiteral("Error");
    }
}
} // namespace

QString readableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
    // Templates keep their arguments; only the namespace path of the class itself goes.
    const qsizetype angle = name.indexOf(QLatin1Char('<'));
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"), angle < 0 ? -1 : angle);
    return colons < 0 ? name : name.mid(colons + 2);
}

UncaughtPlace::UncaughtPlace(const QString* eventType, const std::type_info& target)
    : _eventType(eventType), _target(&target), _outer(t_place)
{
    t_place = this;
}

UncaughtPlace::UncaughtPlace(const char* what) : _what(what), _outer(t_place) { t_place = this; }

UncaughtPlace::~UncaughtPlace() { t_place = _outer; }

QString UncaughtPlace::current()
{
    const UncaughtPlace* p = t_place;
    if (!p)
        return QString();
    if (p->_what)
        return QString::fromUtf8(p->_what);
    const QString target = p->_target ? readableTypeName(*p->_target) : QString();
    return (p->_eventType ? *p->_eventType : QString()) + QStringLiteral(" on ") + target;
}

const UncaughtDetail& currentUncaughtDetail() { return t_detail; }

void setUncaughtErrorHandler(UncaughtErrorHandler h) { handler() = std::move(h); }

void reportUncaught(const QString& message)
{
    // A handler that itself throws must not recurse for ever.
    if (g_reporting || !handler()) {
        qWarning().noquote() << "uncaught error:" << message;
        return;
    }
    g_reporting = true;
    t_detail = UncaughtDetail{message, currentExceptionType(), UncaughtPlace::current()};
    try {
        handler()(message);
    } catch (...) {
        qWarning().noquote() << "uncaught error in the uncaught-error handler:" << message;
    }
    g_reporting = false;
}

QString describeException(std::exception_ptr e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (const QString& s) {
        return s;
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return QString();
}

} // namespace platform::core
