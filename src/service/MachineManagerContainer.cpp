#include "MachineManagerContainer.h"

#include "net/URLLoader.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/Files.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/runtime/ApplicationRuntime.h"

namespace orvalen::service {

namespace {
const QString kIpconfig = QStringLiteral("C:/Windows/System32/ipconfig.exe");

QString currentSystemName()
{
    return MachineManagerContainer::systemName ? MachineManagerContainer::systemName()
                                               : platform::runtime::ApplicationRuntime::operatingSystem();
}
} // namespace

MachineManagerContainer::MachineManagerContainer(std::function<void()> callback)
{
    gather();
    _callback = std::move(callback);
}

MachineManagerContainer::~MachineManagerContainer() = default;

void MachineManagerContainer::setMachineManager()
{
    _values.clear();
    _lines.clear();
    _decoder.reset();
    gather();
}

platform::core::MaybeText MachineManagerContainer::value(const QString& key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? platform::core::MaybeText() : platform::core::MaybeText(it->second);
}

void MachineManagerContainer::gather()
{
    if (!platform::util::NativeProcess::isSupported())
        _values[COMPUTERINFO] = QString();
    else
        startComputerNameCommand();
    // Read at once, so the addresses are there before the constructor returns.
    readInterfaces();
}

void MachineManagerContainer::readInterfaces()
{
    QStringList macs, ips;
    for (const auto& i : platform::net::NetworkInterfaces::list()) {
        const QString hardware = i.hardwareAddress.trimmed();
        if (hardware.isEmpty() || hardware.size() < 12)
            continue;
        macs << i.hardwareAddress;
        for (const QString& a : i.addresses)
            if (a.size() > 5)
                ips << a;
    }
    QString mac = macs.join(QLatin1Char(';'));
    mac.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(':'));
    _values[MAC] = mac;
    _values[IP] = ips.join(QLatin1Char(';'));
}

void MachineManagerContainer::startComputerNameCommand()
{
    // Only Windows has the command; elsewhere the name stays absent.
    if (!currentSystemName().toLower().contains(QLatin1String("win")))
        return;
    _process = std::make_unique<platform::util::NativeProcess>();
    _process->onStandardOutput = [this](const QByteArray& piece) { takeCommandOutput(piece); };
    _process->onStandardError = [](const QByteArray&) {};
    _process->onError = [](const QString&) {};  // the name just stays absent
    _process->start(kIpconfig, {QStringLiteral("-all")});
}

void MachineManagerContainer::takeCommandOutput(const QByteArray& piece)
{
    _lines << _decoder.decode(piece).split(QStringLiteral("\r\n"));
    workOutComputerName();
}

void MachineManagerContainer::workOutComputerName()
{
    QString name;
    for (QString line : _lines) {
        line.remove(QLatin1Char(' ')).remove(QLatin1Char('\r'));
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            name = line.mid(colon + 1);
            break;
        }
    }
    _values[COMPUTERINFO] = name;
}

void MachineManagerContainer::lookupPublicAddress(const QString& pageUrl, double timeoutMs)
{
    _lookup = std::make_unique<net::URLLoader>(std::nullopt, timeoutMs);
    _lookup->setDataFormat(platform::net::HttpLoader::DataFormat::Binary);
    auto done = [this] {
        if (auto cb = _callback)
            cb();
    };
    _lookup->onComplete = [this, done] {
        takePublicAddressPage(platform::util::Gb2312Decoder::decodeAll(_lookup->bytes()));
        done();
    };
    _lookup->onIoError = [done](const platform::net::NetError&) { done(); };
    _lookup->onSecurityError = [done](const platform::net::NetError&) { done(); };
    platform::net::HttpRequest request(pageUrl);
    request.headers.append({QStringLiteral("charset"), QStringLiteral("gb2312")});
    _lookup->load(request);
}

void MachineManagerContainer::takePublicAddressPage(const QString& page)
{
    static const QString ipMark = QStringLiteral("您的IP地址是：[");
    static const QString fromMark = QStringLiteral(" 来自：");
    const int at = page.indexOf(ipMark);
    if (at >= 0) {
        const int start = at + ipMark.size();
        const int end = page.indexOf(QLatin1Char(']'), start);
        if (end >= 0)
            _values[IP] = value(IP).value_or(QString()) + QLatin1Char(';') + page.mid(start, end - start);
    }
    const int from = page.indexOf(fromMark);
    if (from >= 0) {
        const int start = from + fromMark.size();
        const int blank = page.indexOf(QLatin1Char(' '), start);
        _values[CITY] = page.mid(start, blank < 0 ? -1 : blank - start);
        if (blank >= 0) {
            const int lt = page.indexOf(QLatin1Char('<'), blank + 1);
            _values[NETTYPE] = page.mid(blank + 1, lt < 0 ? -1 : lt - blank - 1);
        }
    }
}

void MachineManagerContainer::changeDate(const QString& newDate)
{
    const QString program = platform::fs::Files::resolve(platform::core::AppPaths::applicationDirectory(),
                                                         QStringLiteral("com/orvalen/util/date.exe"));
    _dateProcess = std::make_unique<platform::util::NativeProcess>();
    _dateProcess->onStandardOutput = [](const QByteArray&) {};
    _dateProcess->onStandardError = [](const QByteArray&) {};
    _dateProcess->onError = [](const QString&) {};
    _dateProcess->start(program, {newDate});
}

} // namespace orvalen::service
