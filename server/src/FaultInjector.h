#pragma once
// The test-only switch: makes the next call of a named operation fail with a given fault, wait
// before it answers, or lose its session. Off unless the server was started with it; while
// off, arming does nothing.
#include <QList>
#include <QString>
#include <optional>

namespace catering {

struct Injection {
    enum class Kind { Fault, Delay, DropSession };
    Kind kind = Kind::Fault;
    QString destination;  // empty: any destination; "http" with a path as the operation: a plain HTTP route
    QString operation;
    // Fault: the call runs, then fails with this fault, and everything it changed is undone.
    QString faultCode = QStringLiteral("Server.Processing");
    QString faultString = QStringLiteral("测试注入的错误");
    QString faultDetail = QStringLiteral("测试注入的错误");
    bool business = true;
    // Delay: the reply leaves this much later.
    qint64 delayMs = 0;
};

class FaultInjector {
public:
    explicit FaultInjector(bool enabled) : _enabled(enabled) {}

    bool enabled() const { return _enabled; }
    void arm(const Injection& injection);
    // The first armed injection for this call, removed; none when nothing matches or when off.
    std::optional<Injection> take(const QString& destination, const QString& operation);
    void clear() { _armed.clear(); }

private:
    bool _enabled;
    QList<Injection> _armed;
};

} // namespace catering
