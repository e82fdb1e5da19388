#pragma once
// Masks secrets in text before it reaches any trace or log line. A value is a secret when its
// key is one of the names below (matched without regard to letter case); the value is replaced
// by "***", the key stays so a trace still shows which fields travelled.
//
// Recognised shapes: form and query pairs (key=value, up to "&", ";" or a blank; key="value"
// to its closing quote), JSON members ("key":"value" or "key":value), the display form of
// values ({key:value, key:value}), header lines (Key: value, to the end of the line), and the
// SMTP credential lines that follow "AUTH LOGIN" (callers mask those themselves with mask()).
#include <QString>
#include <QStringList>
#include <QUrl>
#include <utility>

namespace platform::log {

class Redaction {
public:
    static QString mask() { return QStringLiteral("***"); }

    // True for the names of passwords, tokens, session headers and authorisation records.
    static bool isSecretKey(const QString& key);

    // Masks every recognised secret in free text.
    static QString redactText(const QString& text);

    // The URL with the values of secret query items and any user info masked.
    static QString redactUrl(const QUrl& url);

    // A copy of name/value pairs with the values of secret names masked.
    static QList<std::pair<QString, QString>> redactPairs(const QList<std::pair<QString, QString>>& pairs);
};

} // namespace platform::log
