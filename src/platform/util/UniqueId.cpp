/*
 * Makes random UUIDs and checks text against their form.
 */
#include "UniqueId.h"

#include <QRegularExpression>
#include <QUuid>

namespace platform::util {

// QUuid writes lower-case digits, which isWellFormed() refuses.
QString UniqueId::generate() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

bool UniqueId::isWellFormed(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return form.match(text).hasMatch();
}

} // namespace platform::util
