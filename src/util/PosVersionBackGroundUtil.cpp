/*
 * Sends one request and turns each outcome into a text: versionOf() judges a completed reply,
 * while errors give an empty one. Both ways lead to finish(), which stores the text and then tells
 * the listeners.
 */
#include "PosVersionBackGroundUtil.h"

#include "IntSocketUtil.h"
#include "ResourceAddress.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orvalen::util {

QString PosVersionBackGroundUtil::versionOf(int status, const QByteArray& body)
{
    if (status != 200)
        return QString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QString();
    const QJsonObject o = doc.object();
    const QJsonValue code = o.value(QStringLiteral("errorCode"));
    // Accepts the number 0 and the text "0"; a missing code is not zero.
    const bool zero = (code.isDouble() && code.toDouble() == 0) || (code.isString() && code.toString() == QLatin1String("0"));
    const QJsonValue result = o.value(QStringLiteral("result"));
    if (!zero || result.isUndefined() || result.isNull())
        return QString();
    if (result.isString())
        return result.toString();
    // Up to 17 significant digits without trailing zeros: 2.5 gives "2.5", 3 gives "3".
    if (result.isDouble())
        return QString::number(result.toDouble(), 'g', 17);
    if (result.isBool())
        return result.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // An object or array as result counts as no version.
    return QString();
}

void PosVersionBackGroundUtil::getPosVersion()
{
    // Lets a repeated call report again.
    _finished = false;
    net::URLLoader::HttpRequest request(resourceAddress(IntSocketUtil::POS_URL) + VERSION_PATH);
    request.headers.append({QStringLiteral("Cache-Control"), QStringLiteral("no-cache")});
    _loader = std::make_unique<net::URLLoader>(std::nullopt, TIMEOUT);
    _loader->onComplete = [this] { finish(versionOf(_loader->status(), _loader->bytes())); };
    _loader->onIoError = [this](const net::URLLoader::NetError&) { finish(QString()); };
    _loader->onSecurityError = _loader->onIoError;
    _loader->load(request);
}

void PosVersionBackGroundUtil::finish(const QString& answer)
{
    // The first outcome wins; later ones are ignored.
    if (_finished)
        return;
    _finished = true;
    // Set before the event, so listeners can read it.
    version = answer;
    dispatchEvent(platform::events::Event(VERSION_GET_SUCCESS));
}

} // namespace orvalen::util
