/*
 * Keeps texts in nested hashes, one inner table per locale and bundle, and resolves a lookup by
 * walking the locale chain until a table has the key. Tables are filled by single strings or by
 * whole properties texts, both through setString, so a later text for the same key replaces the
 * earlier one. A found text passes through substitute before it is returned.
 */
#include "ResourceManager.h"

namespace platform::i18n {

ResourceManager& ResourceManager::instance()
{
    static ResourceManager manager;
    return manager;
}

ResourceManager::ResourceManager() : _chain({QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {}

void ResourceManager::setLocaleChain(const QStringList& chain) { _chain = chain; }

void ResourceManager::setString(const QString& locale, const QString& bundle, const QString& key, const QString& text)
{
    _bundles[slot(locale, bundle)].insert(key, text);
}

int ResourceManager::loadProperties(const QString& locale, const QString& bundle, const QString& text)
{
    int count = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('!')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Drops a line without "=" and one whose key would be empty. Only the first "=" splits, so
        // "a=b=c" gives key "a" and text "b=c".
        if (eq <= 0)
            continue;
        setString(locale, bundle, line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        ++count;
    }
    return count;
}

void ResourceManager::removeBundle(const QString& locale, const QString& bundle) { _bundles.remove(slot(locale, bundle)); }

platform::core::MaybeText ResourceManager::getString(const QString& bundle, const QString& key, const QStringList& parameters) const
{
    for (const QString& locale : _chain) {
        auto b = _bundles.constFind(slot(locale, bundle));
        if (b == _bundles.constEnd())
            continue;
        // A bundle that lacks the key doesn't end the search; the next locale is tried.
        auto t = b->constFind(key);
        if (t != b->constEnd())
            return substitute(*t, parameters);
    }
    return std::nullopt;
}

QString ResourceManager::text(const QString& bundle, const QString& key, const QStringList& parameters) const
{
    return getString(bundle, key, parameters).value_or(QString());
}

QString ResourceManager::substitute(const QString& text, const QStringList& parameters)
{
    if (parameters.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    // One pass over the template: inserted parameters are not scanned again, so a parameter
    // holding "{1}" stays literal.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
            if (close > i + 1) {
                bool ok = false;
                const int index = text.mid(i + 1, close - i - 1).toInt(&ok);
                // toInt alone would accept "{+1}", hence the digit test.
                if (ok && index >= 0 && index < parameters.size() && text.at(i + 1).isDigit()) {
                    out += parameters.at(index);
                    i = close;
                    continue;
                }
            }
        }
        out += text.at(i);
    }
    return out;
}

} // namespace platform::i18n
