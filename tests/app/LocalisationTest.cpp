// The languages: the locale list, the locale texts with the hotel's texts over them, the
// hotel text fetch, and the choice of the name field.
#include "app/LangCustomUtil.h"
#include "app/LangResource.h"
#include "app/Language.h"
#include "entity/PosCondst.h"
#include "localdb/StaticVar.h"
#include "service/RemoteConn.h"
#include "util/ResourceLoadUtil.h"

#include "platform/fs/Files.h"
#include "platform/xml/XmlDocument.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace orvalen;
using app::LangCustomUtil;
using app::LangResource;
using app::Language;
using platform::fs::Files;
using platform::xml::XmlElementPtr;

namespace {

XmlElementPtr xml(const QString& text)
{
    auto r = platform::xml::XmlDocument::parse(text);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.root;
}

TEST(LanguageMessage, PlaceholdersTakeTheirArgument)
{
    struct Case {
        const char* label;
        QString msg;
        QStringList args;
        QString expected;
    };
    const Case cases[] = {
        {"index 0 twice, one argument", QStringLiteral("{0} 和 {0}"), {QStringLiteral("甲")}, QStringLiteral("甲 和 甲")},
        {"an index without argument stays", QStringLiteral("{0}/{1}"), {QStringLiteral("3")}, QStringLiteral("3/{1}")},
        {"order by index, not by place", QStringLiteral("{1}-{0}"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b-a")},
        {"an argument is not read again", QStringLiteral("{0}{1}"), {QStringLiteral("{1}"), QStringLiteral("x")}, QStringLiteral("{1}x")},
        {"no argument", QStringLiteral("{0}"), {}, QStringLiteral("{0}")},
        {"empty text", QString(), {QStringLiteral("a")}, QString()},
        {"not a placeholder", QStringLiteral("{a}{-1}{}"), {QStringLiteral("z")}, QStringLiteral("{a}{-1}{}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Language::messageOf(c.msg, c.args), c.expected);
    }
    EXPECT_EQ(Language::getMessage(QStringLiteral("第{0}页共{1}页"), QStringLiteral("2"), QStringLiteral("5")), QStringLiteral("第2页共5页"));
}

TEST(LangResourceLookup, OwnTextOverBaseOverEmpty)
{
    const XmlElementPtr base = xml(QStringLiteral("<texts><ok>确定</ok><cancel>取消</cancel><title>点菜</title></texts>"));
    const XmlElementPtr own = xml(QStringLiteral("<texts><version>7</version><ok>好的</ok><cancel></cancel><extra>只在酒店</extra></texts>"));

    LangResource::init(nullptr);
    LangResource::initCustom(own);
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QString()) << "no base: nothing, even with the hotel's texts";

    LangResource::init(base);
    LangResource::initCustom(own);
    struct Case {
        const char* key;
        const char* expected;
    };
    for (const Case& c : {Case{"ok", "好的"}, Case{"cancel", "取消"}, Case{"title", "点菜"}, Case{"extra", "只在酒店"}, Case{"missing", ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LangResource::getVal(QString::fromLatin1(c.key)), QString::fromUtf8(c.expected));
    }
    // A new base drops the hotel's texts.
    LangResource::init(base);
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定"));

    // Keys are looked up in the document's default namespace.
    LangResource::init(xml(QStringLiteral("<texts xmlns=\"urn:texts\"><ok>确定</ok></texts>")));
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定"));
    LangResource::init(nullptr);
}

TEST(LanguageField, ChineseSessionTakesDescript)
{
    ASSERT_EQ(localdb::StaticVar::local(), QStringLiteral("zh_CN"));
    auto group = entity::PosCondst::create();
    group->setDescript(QStringLiteral("做法"));
    group->setDescriptEn(QStringLiteral("Cooking"));
    EXPECT_TRUE(Language::isChinese());
    EXPECT_EQ(Language::descriptField(), QStringLiteral("descript"));
    EXPECT_EQ(Language::getDataVauleField(*group).toString(), QStringLiteral("做法"));
    EXPECT_EQ(Language::getDescript(group), QStringLiteral("做法"));
    EXPECT_EQ(Language::getDescript(nullptr), QString());
    EXPECT_EQ(Language::getDescript(vo::Locale::create()), QStringLiteral("descript property not found"));
}

class LanguageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        util::ResourceLoadUtil::getInstance().resetForTests();
        LangResource::init(nullptr);
        LangCustomUtil::hotelOrGroupCode.clear();
        put(QStringLiteral("Language.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<languages>"
            "<locale code=\"zh_CN\" label=\"简体中文\" path=\"zh_CN.xml\"/>"
            "<locale code=\"en_US\" label=\"English\" path=\"en_US.xml\"/>"
            "<locale code=\"ja_JP\" label=\"日本語\" path=\"ja_JP.xml\"/></languages>");
        put(QStringLiteral("zh_CN.xml"), "<texts><ok>确定</ok><cancel>取消</cancel></texts>");
        put(QStringLiteral("ja_JP.xml"), "<texts><ok>OK</ok></texts>");
        // en_US is listed but its file was never installed.
    }
    void TearDown() override
    {
        LangResource::init(nullptr);
        util::ResourceLoadUtil::getInstance().resetForTests();
    }
    QString languageFolder() const { return QDir(storage.appPath()).filePath(QStringLiteral("assets/locale/language")); }
    void put(const QString& name, const QByteArray& bytes) { Files::writeBytes(QDir(languageFolder()).filePath(name), bytes); }

    TempStorage storage;
};

TEST_F(LanguageFiles, LocalesComeFromTheInstalledList)
{
    const auto locales = Language::getLocales();
    ASSERT_TRUE(locales.has_value());
    QStringList codes;
    for (const auto& l : *locales)
        codes << l->code().value_or(QString());
    EXPECT_EQ(codes, (QStringList{QStringLiteral("zh_CN"), QStringLiteral("en_US"), QStringLiteral("ja_JP")}));
    EXPECT_EQ(Language::getLocale(QStringLiteral("zh_CN"))->label(), QStringLiteral("简体中文"));
    EXPECT_EQ(Language::getLocale(QStringLiteral("fr_FR")), nullptr);
    // Only the locales whose files exist.
    EXPECT_EQ(Language::getLocaleXmls().size(), 2u);
    EXPECT_EQ(Language::getLocaleXml(Language::getLocale(QStringLiteral("en_US"))), nullptr);
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("cancel")), QStringLiteral("取消"));
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("nothing")), std::nullopt);

    Files::remove(QDir(languageFolder()).filePath(QStringLiteral("Language.xml")));
    EXPECT_FALSE(Language::getLocales().has_value());
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("cancel")), std::nullopt);
}

TEST_F(LanguageFiles, LoadMakesTheLocaleTheTextBase)
{
    EXPECT_FALSE(Language::load(QStringLiteral("fr_FR"))) << "not listed";
    EXPECT_FALSE(Language::load(QStringLiteral("en_US"))) << "listed, file missing";
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QString());
    EXPECT_TRUE(Language::load(QStringLiteral("ja_JP")));
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("OK"));
    EXPECT_TRUE(Language::load()) << "the first locale of the chain, zh_CN";
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定"));
}

TEST_F(LanguageFiles, SaveLocaleRewritesTheFileWithItsDeclaration)
{
    Language::saveLocales(QStringLiteral("zh_CN"), {{QStringLiteral("ok"), QStringLiteral("好")}, {QStringLiteral("new"), QStringLiteral("新")}});
    const QString text = Files::readText(QDir(languageFolder()).filePath(QStringLiteral("zh_CN.xml")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<texts>"))) << text.toStdString();
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("ok")), QStringLiteral("好"));
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("new")), QStringLiteral("新"));
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("cancel")), QStringLiteral("取消"));
    EXPECT_EQ(Language::properties().value(QStringLiteral("ok")), QStringLiteral("好"));
    // A locale without a file, and no code, change nothing.
    Language::saveLocale(QStringLiteral("en_US"), QStringLiteral("ok"), QStringLiteral("x"));
    Language::saveLocale(QString(), QStringLiteral("ok"), QStringLiteral("x"));
    EXPECT_FALSE(Files::exists(QDir(languageFolder()).filePath(QStringLiteral("en_US.xml"))));
    EXPECT_EQ(Language::getCurrentLocaleValue(QStringLiteral("ok")), QStringLiteral("好"));
}

// The hotel's texts, fetched against a scripted server.
class HotelTexts : public LanguageFiles {
protected:
    void SetUp() override
    {
        LanguageFiles::SetUp();
        service::RemoteConn::setUrl(server.url(QStringLiteral("/")));
        LangCustomUtil::hotelOrGroupCode = QStringLiteral("TLV01");
        server.route("/pos/update/custom/version", [this](const auto&) { return LoopbackHttpServer::Response::text(200, version); });
        server.route("/pos/update/custom", [this](const auto&) {
            ++downloads;
            return LoopbackHttpServer::Response::text(200, "<texts><version>" + version.trimmed() + "</version><ok>酒店确定</ok></texts>");
        });
    }
    void TearDown() override
    {
        LangCustomUtil::resetForTests();
        LangCustomUtil::hotelOrGroupCode.clear();
        service::RemoteConn::resetForTests();
        LanguageFiles::TearDown();
    }
    QString storedFile() const { return QDir(storage.storagePath()).filePath(QStringLiteral("assets/locale/custom/zh_CN.xml")); }
    // Loads zh_CN, waits until the fetch has settled on an override (or on none), and checks
    // how many requests it took.
    void loadAndSettle(int expectedRequests)
    {
        const int before = server.requestCount();
        ASSERT_TRUE(Language::load(QStringLiteral("zh_CN")));
        ASSERT_TRUE(waitUntil([] { return !LangCustomUtil::fetching(); }));
        EXPECT_EQ(server.requestCount() - before, expectedRequests);
    }

    LoopbackHttpServer server;
    QByteArray version = "v1";
    int downloads = 0;
};

TEST_F(HotelTexts, SameVersionUsesTheStoredFileAnotherDownloads)
{
    loadAndSettle(2);
    EXPECT_EQ(downloads, 1) << "no stored file yet";
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("酒店确定"));
    EXPECT_EQ(LangResource::getVal(QStringLiteral("cancel")), QStringLiteral("取消"));
    ASSERT_TRUE(Files::isFile(storedFile()));
    EXPECT_FALSE(Files::readText(storedFile()).startsWith(QStringLiteral("<?xml")));
    EXPECT_EQ(server.requests().at(0).query, QByteArray("hotelOrGroupCode=TLV01"));

    loadAndSettle(1);
    EXPECT_EQ(downloads, 1) << "the stored version is the server's";
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("酒店确定"));

    version = "v1 ";  // differs only by a trailing blank
    loadAndSettle(2);
    EXPECT_EQ(downloads, 2);
}

TEST_F(HotelTexts, EmptyVersionFailureOrOtherLocaleGiveNoOverride)
{
    version = "";
    loadAndSettle(1);
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定"));

    version = "v2";
    server.route("/pos/update/custom", [](const auto&) { return LoopbackHttpServer::Response::text(200, "<texts><ok>坏"); });
    loadAndSettle(2);
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定")) << "a reply that is not XML";
    EXPECT_FALSE(Files::exists(storedFile()));

    server.route("/pos/update/custom/version", [](const auto&) { return LoopbackHttpServer::Response::text(500, "down"); });
    loadAndSettle(1);
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定"));

    const int before = server.requestCount();
    LangCustomUtil::init(QStringLiteral("ja_JP"));
    EXPECT_EQ(LangResource::custom(), nullptr);
    EXPECT_EQ(server.requestCount(), before);
}

} // namespace

namespace {

// The language files the build installs beside the executable load as they are.
TEST(ShippedLanguageFiles, LoadAsTheInstalledChineseLocale)
{
    TempStorage storage;
    util::ResourceLoadUtil::getInstance().resetForTests();
    const QDir shipped(QDir::cleanPath(QStringLiteral(TALVERO_FIXTURES "/../../assets/locale/language")));
    const QString installed = QDir(storage.appPath()).filePath(QStringLiteral("assets/locale/language"));
    for (const QString& name : {QStringLiteral("Language.xml"), QStringLiteral("zh_CN.xml")})
        Files::copy(shipped.filePath(name), QDir(installed).filePath(name));
    ASSERT_TRUE(Language::load());
    EXPECT_EQ(Language::getLocale(QStringLiteral("zh_CN"))->label(), QStringLiteral("简体中文"));
    EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QStringLiteral("确定"));
    EXPECT_EQ(Language::getMessage(LangResource::getVal(QStringLiteral("pageOf")), QStringLiteral("1"), QStringLiteral("3")), QStringLiteral("第1页/共3页"));
    LangResource::init(nullptr);
}

} // namespace

#ifdef TALVERO_WITH_CATERING_SERVER
#include "ServerTestSupport.h"

namespace {

// The stand-in catering server's own texts for a hotel it knows, none for one it does not.
TEST_F(LanguageFiles, HotelTextsOfTheStandInServer)
{
    catering::test::ServerFixture fx(false);
    service::RemoteConn::setUrl(fx.baseUrl());
    struct Case {
        const char* code;
        const char* ok;
    };
    for (const Case& c : {Case{"TLV01", "好的"}, Case{"NOPE", "确定"}}) {
        SCOPED_TRACE(c.code);
        LangCustomUtil::hotelOrGroupCode = QString::fromLatin1(c.code);
        ASSERT_TRUE(Language::load(QStringLiteral("zh_CN")));
        ASSERT_TRUE(waitUntil([] { return !LangCustomUtil::fetching(); }));
        EXPECT_EQ(LangResource::getVal(QStringLiteral("ok")), QString::fromUtf8(c.ok));
        EXPECT_EQ(LangResource::getVal(QStringLiteral("cancel")), QStringLiteral("取消"));
    }
    LangCustomUtil::resetForTests();
    LangCustomUtil::hotelOrGroupCode.clear();
    service::RemoteConn::resetForTests();
}

} // namespace
#endif
