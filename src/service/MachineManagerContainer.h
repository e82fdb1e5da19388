#pragma once
// Gathers which machine the client runs on: hardware (MAC) and IP addresses from the
// runtime's network interfaces, at once, and on Windows the computer name from the output of
// the system's network configuration command, which arrives later.
//
//   MAC           the hardware addresses of interfaces that have one of 12 or more characters,
//                 joined by ";", with "-", "." and ":" removed
//   IP            the addresses of those interfaces longer than 5 characters, joined by ";"
//   COMPUTERINFO  the text after the first ":" of the first output line that holds one once
//                 blanks are removed (the host-name line, in English and Chinese wording);
//                 "" without native processes; absent elsewhere and until the output arrives
#include "IMachineManagerContainer.h"

#include "platform/util/Gb2312Decoder.h"
#include "platform/util/NativeProcess.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace orvalen::net {
class URLLoader;
}

namespace orvalen::service {

class MachineManagerContainer : public IMachineManagerContainer {
public:
    static inline const QString MAC = QStringLiteral("MAC");
    static inline const QString IP = QStringLiteral("IP");
    static inline const QString COMPUTERINFO = QStringLiteral("COMPUTERINFO");
    static inline const QString CITY = QStringLiteral("CITY");
    static inline const QString NETTYPE = QStringLiteral("NETTYPE");

    // The operating system's name as the runtime reports it; tests replace it.
    static inline std::function<QString()> systemName;

    // Gathers at once; the callback is only for the public-address lookup.
    explicit MachineManagerContainer(std::function<void()> callback = nullptr);
    ~MachineManagerContainer() override;

    void setMachineManager() override;
    platform::core::MaybeText getMac() const override { return value(MAC); }
    platform::core::MaybeText getIp() const override { return value(IP); }
    platform::core::MaybeText getComputerInfo() const override { return value(COMPUTERINFO); }
    platform::core::MaybeText value(const QString& key) const;

    // One piece of the command's output, as it arrived.
    void takeCommandOutput(const QByteArray& piece);

    // Asks a public IP-lookup page (GB2312 text) for the public address, city and network
    // type, then calls the callback; a failure or `timeoutMs` without an answer only calls it.
    // Nothing in the client runs it, and never on the way to a login.
    void lookupPublicAddress(const QString& pageUrl, double timeoutMs = 10000);
    // Runs "date.exe" of the application's own folder "com/orvalen/util" with the new date;
    // its output is ignored and a failure to start is swallowed. Never a program from the
    // writable storage directory. Nothing in the client runs it.
    void changeDate(const QString& newDate);

private:
    void gather();
    void readInterfaces();
    void startComputerNameCommand();
    void workOutComputerName();
    void takePublicAddressPage(const QString& page);

    std::map<QString, QString> _values;
    QStringList _lines;
    platform::util::Gb2312Decoder _decoder;
    std::unique_ptr<platform::util::NativeProcess> _process;
    std::unique_ptr<platform::util::NativeProcess> _dateProcess;
    std::unique_ptr<net::URLLoader> _lookup;
    std::function<void()> _callback;
};

} // namespace orvalen::service
