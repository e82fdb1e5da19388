#pragma once
// How cells sit across a list's content; compared and stored as texts. "justify" sizes the
// columns to fill the width inside the paddings.
#include <QString>

namespace pexo::component {

struct HorizontalAlign {
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString CENTER = QStringLiteral("center");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString JUSTIFY = QStringLiteral("justify");
};

} // namespace pexo::component
