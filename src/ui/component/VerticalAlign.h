#pragma once
// How cells sit down a list's content; compared and stored as texts. "justify" sizes the
// rows to fill the height inside the paddings.
#include <QString>

namespace pexo::component {

struct VerticalAlign {
    static inline const QString TOP = QStringLiteral("top");
    static inline const QString MIDDLE = QStringLiteral("middle");
    static inline const QString BOTTOM = QStringLiteral("bottom");
    static inline const QString JUSTIFY = QStringLiteral("justify");
};

} // namespace pexo::component
