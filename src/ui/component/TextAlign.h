#pragma once
#include <QString>

namespace pexo::component {

// Horizontal placement of a label's text.
class TextAlign {
public:
    TextAlign() = delete;
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString CENTER = QStringLiteral("center");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString JUSTIFY = QStringLiteral("justify");
};

} // namespace pexo::component
