/*
 * Reads config.xml from the application folder into a plain settings object, stopping at the first
 * failure with the reason in `error` and the other fields at their defaults.
 */
#include "InstallationSettings.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/Files.h"
#include "platform/xml/XmlDocument.h"

#include <exception>

namespace orvalen::app {

InstallationSettings InstallationSettings::read()
{
    InstallationSettings out;
    const QString path = platform::core::AppPaths::applicationDirectory() + QStringLiteral("/config.xml");
    QString text;
    try {
        text = platform::fs::Files::readText(path);
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
        return out;
    }
    const auto parsed = platform::xml::XmlDocument::parse(text);
    if (!parsed.ok()) {
        out.error = QStringLiteral("config.xml line %1: %2").arg(parsed.line).arg(parsed.error);
        return out;
    }
    const auto& root = parsed.root;
    // A missing element and one holding just blanks both come out as empty text.
    auto at = [&](const QString& p) { return root->value(p).value_or(QString()).trimmed(); };
    out.updateHost = at(QStringLiteral("updateHost"));
    out.serverAddress = at(QStringLiteral("vostServerURL"));
    out.logMail.host = at(QStringLiteral("logMail/host"));
    bool ok = false;
    const uint port = at(QStringLiteral("logMail/port")).toUInt(&ok);
    // Blank, non-numeric, 0 and values above 65535 fall back to 25. The range test comes before
    // the cast, which would turn 70000 into 4464.
    out.logMail.port = ok && port > 0 && port <= 65535 ? quint16(port) : quint16(25);
    out.logMail.account = at(QStringLiteral("logMail/account"));
    // Not trimmed like the others, because blanks can be part of a password.
    out.logMail.password = root->value(QStringLiteral("logMail/password")).value_or(QString());
    out.logMail.recipient = at(QStringLiteral("logMail/recipient"));
    return out;
}

} // namespace orvalen::app
