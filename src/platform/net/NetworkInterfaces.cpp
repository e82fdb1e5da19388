#include "NetworkInterfaces.h"

#include <QNetworkInterface>

namespace platform::net {

namespace {
NetworkInterfaces::Source& source()
{
    static NetworkInterfaces::Source s;
    return s;
}
} // namespace

QList<NetworkInterfaceInfo> NetworkInterfaces::list()
{
    if (source())
        return source()();
    QList<NetworkInterfaceInfo> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceInfo info;
        info.name = iface.name();
        info.displayName = iface.humanReadableName();
        info.hardwareAddress = iface.hardwareAddress();
        info.active = iface.flags().testFlag(QNetworkInterface::IsUp) && iface.flags().testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            QHostAddress ip = entry.ip();
            ip.setScopeId(QString());  // "fe80::1%eth0" is one address; its zone is local detail
            info.addresses << ip.toString();
        }
        out << info;
    }
    return out;
}

void NetworkInterfaces::setSourceForTests(Source s) { source() = std::move(s); }

} // namespace platform::net
