// The machine identity: addresses from the interface list, the computer name from the
// command's output as it arrives, the public-address lookup with its time-out, and the date
// helper that runs only from the application's own folder.
#include "service/MachineManager.h"
#include "service/MachineManagerContainer.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/fs/Files.h"
#include "platform/net/NetworkInterfaces.h"
#include "support/AmfTestEndpoint.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace orvalen::service;
using platform::net::NetworkInterfaceInfo;

namespace {

struct Interfaces {
    explicit Interfaces(QList<NetworkInterfaceInfo> list)
    {
        platform::net::NetworkInterfaces::setSourceForTests([list] { return list; });
    }
    ~Interfaces() { platform::net::NetworkInterfaces::setSourceForTests(nullptr); }
};

NetworkInterfaceInfo nic(const QString& hw, QStringList addresses)
{
    NetworkInterfaceInfo i;
    i.name = QStringLiteral("eth");
    i.hardwareAddress = hw;
    i.addresses = std::move(addresses);
    return i;
}

QByteArray gb(const QString& text)
{
    QStringEncoder enc("GB2312");
    return enc.isValid() ? QByteArray(enc(text)) : QByteArray();
}

} // namespace

TEST(MachineManagerContainer, AddressesOfInterfacesWithAHardwareAddress)
{
    Interfaces source({nic("00-15-5D-0A-4B-7C", {"192.168.0.75", "fe80::215:5dff:fe0a:4b7c"}),
                       nic("", {"10.9.9.9"}),                    // no hardware address: nothing of it
                       nic("  ", {"10.8.8.8"}),
                       nic("00:1a:2b", {"10.7.7.7"}),            // shorter than 12
                       nic("a4:5e:60:d1:22:33", {"::1", "10.0.0.5", ""}),  // "::1" is too short
                       nic("0015.5d0a.4b7d", {"172.16.0.2"})});
    MachineManagerContainer::systemName = [] { return QStringLiteral("Linux 6.1"); };
    MachineManagerContainer box;
    EXPECT_EQ(box.getMac(), QStringLiteral("00155D0A4B7C;a45e60d12233;00155d0a4b7d"));
    EXPECT_EQ(box.getIp(), QStringLiteral("192.168.0.75;fe80::215:5dff:fe0a:4b7c;10.0.0.5;172.16.0.2"));
    EXPECT_EQ(box.getComputerInfo(), std::nullopt);  // not Windows: no name at all

    Interfaces none({});
    box.setMachineManager();
    EXPECT_EQ(box.getMac(), QString(""));
    EXPECT_EQ(box.getIp(), QString(""));
    MachineManagerContainer::systemName = nullptr;
}

TEST(MachineManagerContainer, ComputerNameFromOutputInPieces)
{
    Interfaces source({});
    MachineManagerContainer::systemName = [] { return QStringLiteral("Linux"); };
    MachineManagerContainer box;
    box.takeCommandOutput("\r\nWindows IP Configuration\r\n\r\n   Host Na");
    EXPECT_EQ(box.getComputerInfo(), QString(""));  // nothing with a colon yet
    box.takeCommandOutput("me . . . . . . . . . . . . : POS-01\r\n   Primary Dns Suffix  . . . . . . . : hotel.local\r\n");
    // The seam split the line: "me...:POS-01" is the first piece with a colon.
    EXPECT_EQ(box.getComputerInfo(), QStringLiteral("POS-01"));

    MachineManagerContainer chinese;
    const QByteArray bytes = gb(QStringLiteral("\r\nWindows IP 配置\r\n\r\n   主机名  . . . . . . . . . . . . . : DESKTOP-7Q\r\n"));
    if (bytes.isEmpty())
        GTEST_SKIP() << "no GB2312 encoder";
    chinese.takeCommandOutput(bytes);
    EXPECT_EQ(chinese.getComputerInfo(), QStringLiteral("DESKTOP-7Q"));
    MachineManagerContainer::systemName = nullptr;
}

TEST(MachineManagerContainer, MissingCommandLeavesTheNameAbsent)
{
    Interfaces source({});
    MachineManagerContainer::systemName = [] { return QStringLiteral("Windows 10"); };
    MachineManagerContainer box;  // ipconfig.exe is not there: the failure is swallowed
    AmfTestEndpoint::spinUntil([] { return false; }, 50);
    EXPECT_EQ(box.getComputerInfo(), std::nullopt);
    MachineManagerContainer::systemName = nullptr;
}

TEST(MachineManager, FacadeMakesItsContainerOnFirstUse)
{
    Interfaces source({nic("00-15-5D-0A-4B-7C", {"192.168.0.75"})});
    MachineManager::setContainer(nullptr);
    EXPECT_EQ(MachineManager::getMac(), QStringLiteral("00155D0A4B7C"));
    EXPECT_EQ(MachineManager::getIp(), QStringLiteral("192.168.0.75"));
    Interfaces other({nic("11-22-33-44-55-66", {"10.0.0.1"})});
    EXPECT_EQ(MachineManager::getMac(), QStringLiteral("00155D0A4B7C"));  // kept until replaced
    MachineManager::setMachineManager();
    EXPECT_EQ(MachineManager::getMac(), QStringLiteral("112233445566"));
    MachineManager::setContainer(nullptr);
}

TEST(MachineManagerContainer, PublicAddressLookupHasATimeOut)
{
    platform::core::FakeClock clock;
    LoopbackHttpServer server;
    const QByteArray page = gb(QStringLiteral("<p>您的IP地址是：[203.0.113.7] 来自：上海市 电信</p>"));
    if (page.isEmpty())
        GTEST_SKIP() << "no GB2312 encoder";
    server.route("/ip", [&](const LoopbackHttpServer::Request& r) {
        EXPECT_EQ(r.header("charset"), QByteArray("gb2312"));
        return LoopbackHttpServer::Response::text(200, page, "text/html");
    });
    server.route("/never", [](const auto&) { return LoopbackHttpServer::Response::never(); });
    Interfaces source({nic("00-15-5D-0A-4B-7C", {"192.168.0.75"})});
    int calls = 0;
    MachineManagerContainer box([&] { ++calls; });
    box.lookupPublicAddress(server.url("/ip"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return calls == 1; }));
    EXPECT_EQ(box.getIp(), QStringLiteral("192.168.0.75;203.0.113.7"));
    EXPECT_EQ(box.value(MachineManagerContainer::CITY), QStringLiteral("上海市"));
    EXPECT_EQ(box.value(MachineManagerContainer::NETTYPE), QStringLiteral("电信"));

    box.lookupPublicAddress(server.url("/never"), 3000);
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 2; }));
    clock.advance(3000);
    EXPECT_EQ(calls, 2);  // only the callback; nothing changed
    EXPECT_EQ(box.getIp(), QStringLiteral("192.168.0.75;203.0.113.7"));
    platform::core::Scheduler::instance().clear();
}

TEST(MachineManagerContainer, DateHelperRunsOnlyFromTheApplicationFolder)
{
    TempStorage dirs;
    const QString marker = dirs.storagePath() + "/ran.txt";
    auto script = [&](const QString& base, const QString& who) {
        platform::fs::Files::createDirectory(base + "/com/orvalen/util");
        const QString path = base + "/com/orvalen/util/date.exe";
        platform::fs::Files::writeText(path, "#!/bin/sh\necho " + who + " \"$1\" > '" + marker + "'\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    script(dirs.storagePath(), QStringLiteral("storage"));
    script(dirs.appPath(), QStringLiteral("application"));
    Interfaces source({});
    MachineManagerContainer box;
    box.changeDate(QStringLiteral("2026-12-31"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] {
        return platform::fs::Files::exists(marker) && platform::fs::Files::readText(marker).endsWith('\n');
    }));
    EXPECT_EQ(platform::fs::Files::readText(marker), QStringLiteral("application 2026-12-31\n"));
}
