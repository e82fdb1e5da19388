#pragma once
// The machine's network interfaces in the order the system lists them, each with its hardware
// address (as the system writes it, with its separators) and its IP addresses as text. Tests
// of the callers replace the source with setSourceForTests.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::net {

struct NetworkInterfaceInfo {
    QString name;
    QString displayName;
    QString hardwareAddress;
    bool active = false;
    QStringList addresses;  // IPv4 and IPv6, in the interface's order
};

class NetworkInterfaces {
public:
    static QList<NetworkInterfaceInfo> list();

    using Source = std::function<QList<NetworkInterfaceInfo>()>;
    // nullptr restores the system's list.
    static void setSourceForTests(Source source);
};

} // namespace platform::net
