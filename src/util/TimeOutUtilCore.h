#pragma once
// An idle watch on user input. The user interface gives it a source of idle notices (each
// with the ticks counted since the last input); at 300 ticks it sends "idleHandler", and once
// the limit is reached "popTimeOutWnd" and then "idleHandler" at every notice while the user
// stays idle. The session-invalid handling sends "popTimeOutWnd" on its event source too.
#include "platform/events/EventDispatcher.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvalen::util {

// What the user interface offers the idle watch.
class IdleNoticeSource {
public:
    virtual ~IdleNoticeSource() = default;
    virtual quint64 addIdleHandler(std::function<void(int idleTicks)> handler) = 0;
    virtual void removeIdleHandler(quint64 id) = 0;
};

class TimeOutUtilCore {
public:
    TimeOutUtilCore() = delete;

    static inline const QString POP_TIME_OUT_WND = QStringLiteral("popTimeOutWnd");
    static inline const QString IDLE_HANDLER = QStringLiteral("idleHandler");

    static platform::events::EventDispatcher& eventDispatcher();
    static int idleCount();

    // A date for observers of the idle watch; the watch itself neither sets nor reads it (the
    // remoting core keeps its own time of the last good answer).
    static inline std::optional<QDateTime> lockTime;

    static void setSystemManager(std::shared_ptr<IdleNoticeSource> value);
    // `value` is a text of seconds: 0 or less (none and "" read as 0) gives 18000 ticks, any
    // other number ten ticks a second, cut to a whole number; a text that is not a number
    // leaves the limit as it was.
    static void startTimeOut(const std::optional<QString>& value = std::nullopt);
    static void destroyTimeOut();
    // One idle notice (the source calls it through the subscription).
    static void idleNotice(int idleTicks);
    static void resetForTests();
};

} // namespace orvalen::util
