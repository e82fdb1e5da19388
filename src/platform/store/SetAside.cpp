/*
 * Renames an unreadable file to the first free name beside it.
 */
#include "SetAside.h"

#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"

namespace platform::store {

using platform::fs::Files;

QString setAside(const QString& path)
{
    const QString first = path + QStringLiteral(".unreadable");
    QString target = first;
    // With ".unreadable" and ".unreadable.2" both taken, the loop stops at ".unreadable.3".
    for (int n = 2; Files::exists(target); ++n)
        target = first + QLatin1Char('.') + QString::number(n);
    try {
        Files::move(path, target, false);
        return target;
    } catch (const platform::fs::FileError&) {
        return QString();
    }
}

} // namespace platform::store
