/*
 * Keeps the skin settings and paints them in the skin pass. Setters do not draw: they store the
 * value and invalidate the skin, so several changes before the next drain end in one redraw.
 * Drawing reads the settings and the current size at that moment.
 */
#include "SkinComponent.h"

#include "ui/DoroZO.h"

namespace pexo::core {

SkinComponent::SkinComponent()
    : _backgroundColor(quint32(DoroZO::themeBackgroundColor)),
      _backgroundAlpha(DoroZO::themeBackgroundAlpha),
      _borderColor(DoroZO::themeBorderColor),
      _borderAlpha(DoroZO::themeBorderAlpha),
      _borderThickness(DoroZO::themeBorderThickness),
      _topLeftRadius(DoroZO::themeRadius),
      _topRightRadius(DoroZO::themeRadius),
      _bottomLeftRadius(DoroZO::themeRadius),
      _bottomRightRadius(DoroZO::themeRadius),
      _radius(DoroZO::themeRadius)
{
}

// Shared by the setters for single values: an unchanged value costs no redraw.
template <class T>
void SkinComponent::store(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    invalidateSkin();
}

void SkinComponent::setBackgroundColor(quint32 value) { store(_backgroundColor, value); }
void SkinComponent::setBackgroundAlpha(double value) { store(_backgroundAlpha, value); }
void SkinComponent::setBorderColor(quint32 value) { store(_borderColor, value); }
void SkinComponent::setBorderAlpha(double value) { store(_borderAlpha, value); }
void SkinComponent::setBorderThickness(double value) { store(_borderThickness, value); }
void SkinComponent::setTopLeftRadius(double value) { store(_topLeftRadius, value); }
void SkinComponent::setTopRightRadius(double value) { store(_topRightRadius, value); }
void SkinComponent::setBottomLeftRadius(double value) { store(_bottomLeftRadius, value); }
void SkinComponent::setBottomRightRadius(double value) { store(_bottomRightRadius, value); }
void SkinComponent::setAutoDrawSkin(bool value) { store(_autoDrawSkin, value); }

void SkinComponent::setRadius(double value)
{
    // The setters for single corners leave _radius alone, so after setRadius(8) and
    // setTopLeftRadius(2), radius() still gives 8.
    _radius = value;
    _topLeftRadius = _topRightRadius = _bottomLeftRadius = _bottomRightRadius = value;
    invalidateSkin();
}

void SkinComponent::drawSkin()
{
    // Clearing comes before the test, so switching automatic drawing off also wipes the skin drawn
    // earlier.
    platform::display::Graphics& g = graphics();
    g.clear();
    if (!_autoDrawSkin)
        return;
    // The line lies centred on the outline: half of it falls outside the bounds.
    g.lineStyle(_borderThickness, _borderColor & 0xFFFFFF, _borderAlpha, true);
    // The mask keeps the low 24 bits, so 0xFF336699 fills as 0x336699; opacity comes from the
    // separate alpha value.
    g.beginFill(_backgroundColor & 0xFFFFFF, _backgroundAlpha);
    g.drawRoundRectComplex(0, 0, width(), height(), _topLeftRadius, _topRightRadius, _bottomLeftRadius,
                           _bottomRightRadius);
    g.endFill();
}

} // namespace pexo::core
