#pragma once
// The dish-name bar of the dish preview, 180 x 210 px. Closed: a white rounded bar along the
// bottom 30 px with the name and a small dark triangle pointing up. Each press flips it open:
// a white rounded card over the whole widget, the description wrapped above the name and the
// triangle pointing down near the top-right corner. Presses go to the widget as a whole.
#include "ui/core/UIComponent.h"

namespace pexo::component { class Label; }
namespace platform::display { class Shape; }

namespace orvalen::component {

class FoodNameWithDescript : public pexo::core::UIComponent {
public:
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 210;
    static constexpr double BAR_HEIGHT = 30;
    static constexpr quint32 TRIANGLE_COLOR = 0x272635;
    // The triangle runs from 22 px to 10 px left of the right edge.
    static constexpr double TRIANGLE_FROM_RIGHT = 22;
    static constexpr double TRIANGLE_TO_RIGHT = 10;

    FoodNameWithDescript();
    ~FoodNameWithDescript() override;

    const QString& text() const { return _text; }
    void setText(const QString& value);
    const QString& descript() const { return _descript; }
    void setDescript(const QString& value);
    bool isOpen() const { return _isOpen; }
    void setIsOpen(bool value);

    const std::shared_ptr<pexo::component::Label>& nameDisplay() const { return _name; }
    const std::shared_ptr<pexo::component::Label>& descriptDisplay() const { return _descriptDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    QString _text;
    QString _descript;
    bool _isOpen = false;
    std::shared_ptr<pexo::component::Label> _name;
    std::shared_ptr<pexo::component::Label> _descriptDisplay;
};

} // namespace orvalen::component
