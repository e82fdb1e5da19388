#pragma once
// A component with a self-drawn skin: a filled rectangle with a border and four corner
// radii. The defaults come from the theme settings of DoroZO as they stand when the component
// is constructed. The skin pass clears the drawing surface every time it runs, so subclasses
// draw on it only in drawSkin (after calling this one, or instead of it).
#include "ui/core/UIComponent.h"

namespace pexo::core {

class SkinComponent : public UIComponent {
public:
    SkinComponent();

    quint32 backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(quint32 value);
    double backgroundAlpha() const { return _backgroundAlpha; }
    void setBackgroundAlpha(double value);
    quint32 borderColor() const { return _borderColor; }
    void setBorderColor(quint32 value);
    double borderAlpha() const { return _borderAlpha; }
    void setBorderAlpha(double value);
    double borderThickness() const { return _borderThickness; }
    void setBorderThickness(double value);
    double topLeftRadius() const { return _topLeftRadius; }
    void setTopLeftRadius(double value);
    double topRightRadius() const { return _topRightRadius; }
    void setTopRightRadius(double value);
    double bottomLeftRadius() const { return _bottomLeftRadius; }
    void setBottomLeftRadius(double value);
    double bottomRightRadius() const { return _bottomRightRadius; }
    void setBottomRightRadius(double value);
    // Sets all four corners, without comparing (so it also resets corners set one by one).
    double radius() const { return _radius; }
    void setRadius(double value);
    bool autoDrawSkin() const { return _autoDrawSkin; }
    void setAutoDrawSkin(bool value);

protected:
    void drawSkin() override;

private:
    template <class T>
    void store(T& field, T value);

    bool _autoDrawSkin = true;
    quint32 _backgroundColor;
    double _backgroundAlpha;
    quint32 _borderColor;
    double _borderAlpha;
    double _borderThickness;
    double _topLeftRadius;
    double _topRightRadius;
    double _bottomLeftRadius;
    double _bottomRightRadius;
    double _radius;
};

} // namespace pexo::core
