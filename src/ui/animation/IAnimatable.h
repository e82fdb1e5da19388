#pragma once
// What an animation target offers: its named numeric properties, read and written by name.
// Components offer their position, size, scale and alpha; a scroll view adds its scroll
// positions. An unknown name reads as NaN and is not written.
#include <QString>

namespace pexo::animation {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual double getAnimatableProperty(const QString& name) const = 0;
    virtual void setAnimatableProperty(const QString& name, double value) = 0;
};

} // namespace pexo::animation
