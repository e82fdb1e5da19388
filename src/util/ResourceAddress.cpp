/*
 * Resolves server addresses from the login's own address or the local settings, and cuts addresses
 * down to their folder.
 */
#include "ResourceAddress.h"

#include "IntSocketUtil.h"

namespace orvalen::util {

namespace {

const QString kLastResort = QStringLiteral("127.0.0.1");

QString withoutTrailingSlash(QString url)
{
    // Removes every trailing slash, so "host//" becomes "host".
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

QString resourceAddress(const QString& key)
{
    if (key == IntSocketUtil::POS_URL && resourceServerAddress) {
        if (const QString server = resourceServerAddress(); !server.isEmpty())
            return withoutTrailingSlash(server);
    }
    const QString url = IntSocketUtil::getUrlFromLocalDB(key);
    if (key == IntSocketUtil::POS_ASSETS_URL && url == kLastResort) {
        // Recurses once at most, because the inner key is a different one.
        const QString server = resourceAddress(IntSocketUtil::POS_URL);
        if (server != kLastResort)
            return server + QStringLiteral("/pluPhoto");
    }
    return withoutTrailingSlash(url);
}

QString folderOfAddress(const QString& url)
{
    const qsizetype slash = url.lastIndexOf(QLatin1Char('/'));
    // The slash is kept so a relative name can be appended: "a/b.xml" gives "a/".
    return slash < 0 ? QString() : url.left(slash + 1);
}

} // namespace orvalen::util
