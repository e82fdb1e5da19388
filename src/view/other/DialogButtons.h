#pragma once
// The "取消" and "确定" pair at the foot of the ordering dialogs: dark picture buttons at their
// natural size, "取消" ending 15 px left of the centre line and "确定" starting 15 px right of
// it, their bottoms `margin` above the bottom of the area they stand in.
#include "component/ButtonWithBlackBackground.h"

#include <functional>
#include <memory>

namespace orvalen::view::other {

class DialogButtons {
public:
    DialogButtons() = delete;
    static constexpr double CENTRE_GAP = 15;

    // A button named `name` (the tests find it so) with `label`, added to `owner`; a click
    // runs `onClick` while `owner` lives.
    static std::shared_ptr<component::ButtonWithBlackBackground> add(pexo::core::UIComponent& owner, const QString& name,
                                                                     const QString& label, std::function<void()> onClick);
    // Places the pair in an area `width` wide and `height` high.
    static void layOut(component::ButtonWithBlackBackground& cancel, component::ButtonWithBlackBackground& ok, double width,
                       double height, double margin);
};

} // namespace orvalen::view::other
