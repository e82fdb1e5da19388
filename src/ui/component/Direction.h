#pragma once
#include <QString>

namespace pexo::component {

// The side from which a new view comes in.
class Direction {
public:
    Direction() = delete;
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString TOP = QStringLiteral("top");
    static inline const QString BOTTOM = QStringLiteral("bottom");
};

} // namespace pexo::component
