// Reading "config.xml": the first layout's keys and their defaults when missing, the
// spellings of training mode, the bounds of the minimum speed, the time-out that reaches the
// HTTP client only at the next reading, the second layout, and bad files.
#include "util/LoadConfig.h"

#include "service/RemoteConn.h"
#include "service/ServiceForPlatform.h"

#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/net/HttpLoader.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <gtest/gtest.h>

using orvalen::util::LoadConfig;
using orvalen::service::RemoteConn;

namespace {

class LoadConfigTest : public ::testing::Test {
protected:
    TempStorage dirs;
    int opened = 0;
    int savedTimeout = RemoteConn::requestTimeout;
    qint64 savedIdle = platform::net::HttpLoader::defaultIdleTimeoutMs();
    platform::core::MaybeText savedEndpoint = RemoteConn::endpoint;

    LoadConfigTest()
    {
        LoadConfig::resetForTests();
        LoadConfig::serverUrlConnOpener = [this] {
            ++opened;
            return std::optional<platform::sql::Connection>(platform::sql::Connection::openInMemory());
        };
    }
    ~LoadConfigTest() override
    {
        LoadConfig::resetForTests();
        RemoteConn::requestTimeout = savedTimeout;
        RemoteConn::endpoint = savedEndpoint;
        RemoteConn::endpointCenter = std::nullopt;
        platform::net::HttpLoader::setDefaultIdleTimeoutMs(savedIdle);
        orvalen::service::ServiceForPlatform::endpoint = std::nullopt;
    }

    void write(const QString& body)
    {
        platform::fs::Files::writeText(dirs.appPath() + "/config.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body);
    }
    // A first-layout file with the given children besides `vostPlatformURL`.
    void first(const QString& children, const QString& platform = QStringLiteral("http://10.0.0.9:8080/Kelvane"))
    {
        write("<config><!-- shipped -->\n<vostPlatformURL>" + platform + "</vostPlatformURL>" + children + "</config>");
    }
};

} // namespace

TEST_F(LoadConfigTest, ShippedFileSetsEveryKey)
{
    first("<vostContext>pos</vostContext><vostLoginContext>vostLogin</vostLoginContext>"
          "<vostPlatformContext>Kelvane</vostPlatformContext><vostFileService>file</vostFileService>"
          "<requestTimeout>600</requestTimeout><minSpeed>5</minSpeed><isTrain>no</isTrain>"
          "<update>http://update.example/u.xml</update><demo>no</demo><jvisualvmUrl>C:/jvisualvm.exe</jvisualvmUrl>"
          "<path><vostPlatformURL>http://10.0.0.9:8080/Kelvane/messagebroker/amf</vostPlatformURL></path>");
    bool called = false;
    LoadConfig::load([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("pos"));
    EXPECT_EQ(LoadConfig::vostLoginContext, QStringLiteral("vostLogin"));
    EXPECT_EQ(LoadConfig::vostPlatformContext, QStringLiteral("Kelvane"));
    EXPECT_EQ(LoadConfig::vostFileService, QStringLiteral("file"));
    EXPECT_EQ(LoadConfig::vostPlatformURL, QStringLiteral("http://10.0.0.9:8080/Kelvane/"));
    EXPECT_EQ(LoadConfig::vostServerURL, QString(""));
    EXPECT_EQ(LoadConfig::updateXMLPath, QStringLiteral("http://update.example/u.xml"));
    EXPECT_EQ(LoadConfig::demo, QStringLiteral("no"));
    EXPECT_FALSE(LoadConfig::isTrain);
    EXPECT_EQ(LoadConfig::defaultMinSpeed, 5);
    EXPECT_EQ(RemoteConn::requestTimeout, 600);
    EXPECT_EQ(orvalen::service::ServiceForPlatform::endpoint, QStringLiteral("http://10.0.0.9:8080/Kelvane/messagebroker/amf"));
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(LoadConfig::serverUrlConn());
    EXPECT_EQ(opened, 1);  // kept, not opened again on use
}

TEST_F(LoadConfigTest, MissingKeysReadAsEmptyNotAsTheCompiledValues)
{
    first("");
    LoadConfig::load();
    EXPECT_EQ(LoadConfig::vostContext, QString(""));
    EXPECT_EQ(LoadConfig::kcPccode, QString(""));
    EXPECT_EQ(LoadConfig::isHotel, QString(""));
    EXPECT_EQ(LoadConfig::vostLoginContext, QString(""));
    EXPECT_EQ(LoadConfig::updateXMLPath, QString(""));
    EXPECT_EQ(orvalen::service::ServiceForPlatform::endpoint, QString(""));
    // The two numbers keep what they held.
    EXPECT_EQ(RemoteConn::requestTimeout, savedTimeout);
    EXPECT_EQ(LoadConfig::defaultMinSpeed, 5);
}

TEST_F(LoadConfigTest, TrainingModeSpellings)
{
    const struct {
        const char* text;
        bool train;
    } rows[] = {{" yes ", true}, {"y", true}, {"Y", true}, {"YES", true}, {"no", false}, {"true", false},
                {"1", false}, {"", false}, {"yess", false}};
    for (const auto& r : rows) {
        first(QStringLiteral("<isTrain>%1</isTrain>").arg(QString::fromLatin1(r.text)));
        LoadConfig::load();
        EXPECT_EQ(LoadConfig::isTrain, r.train) << "'" << r.text << "'";
    }
}

TEST_F(LoadConfigTest, MinimumSpeedBounds)
{
    const struct {
        const char* text;
        double speed;  // after a reading that starts from 5
    } rows[] = {{"0.5", 1}, {"12.5", 12.5}, {"", 5}, {" 7 ", 7}, {"-3", 1}, {"fast", 5}, {"1", 1}};
    for (const auto& r : rows) {
        LoadConfig::defaultMinSpeed = 5;
        first(QStringLiteral("<minSpeed>%1</minSpeed>").arg(QString::fromLatin1(r.text)));
        LoadConfig::load();
        EXPECT_EQ(LoadConfig::defaultMinSpeed, r.speed) << "'" << r.text << "'";
    }
}

TEST_F(LoadConfigTest, RequestTimeoutReachesPlainHttpOnlyAtTheNextReading)
{
    RemoteConn::requestTimeout = 600;
    first("<requestTimeout>90</requestTimeout>");
    LoadConfig::load();
    EXPECT_EQ(RemoteConn::requestTimeout, 90);
    EXPECT_EQ(platform::net::HttpLoader::defaultIdleTimeoutMs(), 600000);
    LoadConfig::load();
    EXPECT_EQ(platform::net::HttpLoader::defaultIdleTimeoutMs(), 90000);

    const struct {
        const char* text;
        int seconds;
    } rows[] = {{"abc", 0}, {"", 0}, {"12.9", 12}, {"-4.5", -4}, {"4294967297", 1}};
    for (const auto& r : rows) {
        first(QStringLiteral("<requestTimeout>%1</requestTimeout>").arg(QString::fromLatin1(r.text)));
        LoadConfig::load();
        EXPECT_EQ(RemoteConn::requestTimeout, r.seconds) << r.text;
    }
}

TEST_F(LoadConfigTest, AddressesAreTrimmedAndEndInASlash)
{
    first("<vostServerURL>http://s/</vostServerURL>", QStringLiteral("  http://p:8080/x  "));
    LoadConfig::load();
    EXPECT_EQ(LoadConfig::vostPlatformURL, QStringLiteral("http://p:8080/x/"));
    EXPECT_EQ(LoadConfig::vostServerURL, QStringLiteral("http://s/"));
    first("", QStringLiteral(""));
    LoadConfig::load();
    EXPECT_EQ(LoadConfig::vostPlatformURL, QString(""));
}

TEST_F(LoadConfigTest, SecondLayoutSetsTheInterfaceSettingsAndBothEndpoints)
{
    write("<root><interfaces><phoneServer host=\"10.1.1.1\" port=\"9000\"/><tacode OTHER=\"OT\"><A>a1</A><Y>y1</Y><Z>z1</Z></tacode>"
          "<fangKong><webService WSDL=\"http://fk?wsdl\"/></fangKong></interfaces><key>s3cret</key><user>U1</user>"
          "<comm><port>COM3</port></comm></root>");
    RemoteConn::endpoint = QStringLiteral("http://old/pos/messagebroker/amf");
    LoadConfig::load();
    EXPECT_EQ(RemoteConn::endpoint, QString(""));  // no `path`: both endpoints become empty
    EXPECT_EQ(RemoteConn::endpointCenter, QString(""));
    EXPECT_EQ(LoadConfig::phoneServerHost, QStringLiteral("10.1.1.1"));
    EXPECT_EQ(LoadConfig::phoneServerPort, QStringLiteral("9000"));
    EXPECT_EQ(LoadConfig::tacodes.at("tacodeA"), QStringLiteral("a1"));
    EXPECT_EQ(LoadConfig::tacodes.at("tacodeY"), QStringLiteral("y1"));
    EXPECT_EQ(LoadConfig::tacodes.at("tacodeB"), QString(""));
    EXPECT_EQ(LoadConfig::tacodes.count("tacodeZ"), 0u);
    EXPECT_EQ(LoadConfig::tacodeOTHER, QStringLiteral("OT"));
    EXPECT_EQ(LoadConfig::WSDL, QStringLiteral("http://fk?wsdl"));
    EXPECT_EQ(LoadConfig::pwd, QStringLiteral("s3cret"));
    EXPECT_EQ(LoadConfig::USER_CODE, QStringLiteral("U1"));
    EXPECT_EQ(LoadConfig::commPort, QStringLiteral("COM3"));
    EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("pos"));  // the first layout's fields are left alone
    EXPECT_EQ(opened, 0);
}

TEST_F(LoadConfigTest, NeitherLayoutChangesOnlyThePlatformEndpoint)
{
    write("<config><path><vostPlatformURL>http://p/amf</vostPlatformURL></path><vostContext>dalvex</vostContext></config>");
    LoadConfig::load();
    EXPECT_EQ(orvalen::service::ServiceForPlatform::endpoint, QStringLiteral("http://p/amf"));
    EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("pos"));
}

TEST_F(LoadConfigTest, BadFilesFailWithoutTheCallback)
{
    bool called = false;
    EXPECT_THROW(LoadConfig::load([&] { called = true; }), platform::fs::FileError);  // no file at all
    write("<config><vostPlatformURL>x</vostPlatformURL><vostContext>dalvex</config>");
    try {
        LoadConfig::load([&] { called = true; });
        FAIL() << "a malformed file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("config.xml: "))) << e.what();
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("pos"));
}

TEST_F(LoadConfigTest, AbsentServerAddressDatabaseLeavesNoConnection)
{
    LoadConfig::serverUrlConnOpener = [] { return std::optional<platform::sql::Connection>(); };
    first("");
    LoadConfig::load();
    EXPECT_FALSE(LoadConfig::serverUrlConn());
}
