#include "ResourceAddress.h"

#include "IntSocketUtil.h"

namespace orvalen::util {

QString resourceAddress(const QString& key)
{
    QString url = IntSocketUtil::getUrlFromLocalDB(key);
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString folderOfAddress(const QString& url)
{
    const qsizetype slash = url.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : url.left(slash + 1);
}

} // namespace orvalen::util
