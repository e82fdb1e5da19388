/*
 * Brings the hotel's override texts into LangResource through at most two requests in a row.
 * init() asks for the version; its callback uses the stored file when the versions match and
 * otherwise fetches the full document, which storeAndUse() writes and sets. Both requests share
 * one loader slot and one flag, and a path that ends without a usable document clears the
 * override.
 */
#include "LangCustomUtil.h"

#include "LangResource.h"

#include "net/URLLoader.h"
#include "service/RemoteConn.h"
#include "util/AssetsUtil.h"
#include "util/LoadConfig.h"

#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QUrl>
#include <memory>

namespace orvalen::app {

using platform::fs::Files;
using platform::xml::XmlDocument;
using platform::xml::XmlElementPtr;

namespace {

const QString kLocale = QStringLiteral("zh_CN");

// One fetch at a time; a new init drops the one under way.
std::unique_ptr<net::URLLoader>& loader()
{
    static std::unique_ptr<net::URLLoader> l;
    return l;
}

QString base()
{
    QString url = service::RemoteConn::url().value_or(QString());
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url + util::LoadConfig::vostContext.value_or(QStringLiteral("pos"));
}

QString encoded(const QString& code) { return QString::fromLatin1(QUrl::toPercentEncoding(code)); }

XmlElementPtr parse(const QString& text)
{
    const auto parsed = XmlDocument::parse(text);
    return parsed.ok() ? parsed.root : nullptr;
}

bool g_fetching = false;

void fetch(const QString& url, std::function<void(net::URLLoader&)> done)
{
    auto& l = loader();
    l = std::make_unique<net::URLLoader>();
    net::URLLoader* self = l.get();
    g_fetching = true;
    l->onComplete = [self, done] {
        // Cleared before `done`, because `done` may start the second fetch and set the flag again;
        // cleared afterwards, it would read false during that fetch.
        g_fetching = false;
        done(*self);
    };
    l->onIoError = [](const net::URLLoader::NetError&) {
        g_fetching = false;
        LangResource::initCustom(nullptr);
    };
    l->onSecurityError = l->onIoError;
    l->load(net::URLLoader::HttpRequest(url));
}

// Parsing comes before writing, so a reply that is not XML does not overwrite the stored file. The
// document becomes the override once the write has succeeded.
void storeAndUse(const QString& text)
{
    const XmlElementPtr doc = parse(text);
    const auto folder = LangCustomUtil::customFolder();
    if (!doc || !folder) {
        LangResource::initCustom(nullptr);
        return;
    }
    try {
        Files::writeText(QDir(*folder).filePath(kLocale + QStringLiteral(".xml")), XmlDocument::write(doc, QString()));
    } catch (const platform::fs::FileError&) {
        LangResource::initCustom(nullptr);
        return;
    }
    LangResource::initCustom(doc);
}

} // namespace

LangCustomUtil::MaybeText LangCustomUtil::customFolder()
{
    const auto assets = util::AssetsUtil::getInstance().assetsFolder();
    if (!assets)
        return std::nullopt;
    return QDir(*assets).filePath(QStringLiteral("locale/custom"));
}

QString LangCustomUtil::versionUrl(const QString& code) { return base() + QStringLiteral("/update/custom/version?hotelOrGroupCode=") + encoded(code); }
QString LangCustomUtil::customUrl(const QString& code) { return base() + QStringLiteral("/update/custom?hotelOrGroupCode=") + encoded(code); }

// A name that does not resolve inside the custom folder gives none, the same as a missing file.
XmlElementPtr LangCustomUtil::getXml(const QString& fileName)
{
    const auto folder = customFolder();
    if (!folder || fileName.isEmpty())
        return nullptr;
    const auto path = Files::resolveInside(*folder, fileName + QStringLiteral(".xml"));
    if (!path || !Files::isFile(*path))
        return nullptr;
    try {
        return parse(Files::readText(*path));
    } catch (const platform::fs::FileError&) {
        return nullptr;
    }
}

bool LangCustomUtil::fetching() { return g_fetching; }

void LangCustomUtil::init(const QString& localeCode)
{
    // Dropping the loader keeps a late answer from setting an override for a locale or hotel no
    // longer in use.
    if (hotelOrGroupCode.isEmpty() || localeCode != kLocale) {
        loader().reset();
        g_fetching = false;
        LangResource::initCustom(nullptr);
        return;
    }
    // Copied so that both requests ask for the same hotel even if hotelOrGroupCode changes in
    // between.
    const QString code = hotelOrGroupCode;
    fetch(versionUrl(code), [code](net::URLLoader& l) {
        const QString version = l.text();
        if (version.isEmpty())
            return LangResource::initCustom(nullptr);
        // Versions are tested for equality, not order: a stored "4" against a reply of "3" fetches
        // the document again.
        if (const XmlElementPtr stored = getXml(kLocale); stored && LangResource::textOf(stored, QStringLiteral("version")) == version)
            return LangResource::initCustom(stored);
        fetch(customUrl(code), [](net::URLLoader& l2) { storeAndUse(l2.text()); });
    });
}

void LangCustomUtil::resetForTests()
{
    loader().reset();
    g_fetching = false;
}

} // namespace orvalen::app
