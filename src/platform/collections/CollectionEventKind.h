/*
 * Lists the kinds of change an observable list reports and gives each a lower-case text form.
 */
#pragma once
#include <QString>

namespace platform::collections {

// What changed in an observable list.
enum class CollectionEventKind { Add, Remove, Replace, Reset, Update };

inline QString collectionEventKindName(CollectionEventKind k)
{
    switch (k) {
    case CollectionEventKind::Add: return QStringLiteral("add");
    case CollectionEventKind::Remove: return QStringLiteral("remove");
    case CollectionEventKind::Replace: return QStringLiteral("replace");
    case CollectionEventKind::Reset: return QStringLiteral("reset");
    case CollectionEventKind::Update: return QStringLiteral("update");
    }
    // Reached only by a value outside the enumerators; a new kind added without a case would also
    // give this null string.
    return QString();
}

} // namespace platform::collections
