#pragma once
// Localised texts by bundle and key ("messaging", "channelTimeout"), looked up along a chain
// of locales: the first locale that has the key gives the text. Parameters replace "{0}",
// "{1}", ... in the order given; a placeholder without a parameter stays as it is.
#include "platform/core/MaybeText.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform::i18n {

class ResourceManager {
public:
    static ResourceManager& instance();

    // "zh_CN" first, then "en_US", unless set.
    QStringList localeChain() const { return _chain; }
    void setLocaleChain(const QStringList& chain);

    void setString(const QString& locale, const QString& bundle, const QString& key, const QString& text);
    // Lines of "key=value" (a properties file): blank lines and lines starting with '#' or '!'
    // are skipped, blanks around the key and the value are dropped; returns the keys read.
    int loadProperties(const QString& locale, const QString& bundle, const QString& text);
    void removeBundle(const QString& locale, const QString& bundle);

    // Absent when no locale of the chain has the key.
    platform::core::MaybeText getString(const QString& bundle, const QString& key, const QStringList& parameters = {}) const;
    // The text, or "" when missing.
    QString text(const QString& bundle, const QString& key, const QStringList& parameters = {}) const;

    static QString substitute(const QString& text, const QStringList& parameters);

private:
    ResourceManager();
    static QString slot(const QString& locale, const QString& bundle) { return locale + QLatin1Char('\x1f') + bundle; }
    QStringList _chain;
    QHash<QString, QHash<QString, QString>> _bundles;  // locale + bundle -> key -> text
};

} // namespace platform::i18n
