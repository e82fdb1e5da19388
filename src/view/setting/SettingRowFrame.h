#pragma once
// What the two kinds of settings row share: the 610 x 45 white frame with corners of radius
// 7, the hotel building icon at the left, the grey title from 40 px, and the "确定" button on green at
// the right whose right corners follow the frame's. The rows draw it in their own skin; the
// buttons on top draw nothing but their white caption, so a press lands on them.
#include "platform/core/MaybeText.h"
#include "platform/display/BitmapData.h"

#include <memory>

namespace platform::display { class Graphics; }
namespace pexo::component { class Button; class Label; }
namespace pexo::core { class UIComponent; }

namespace orvalen::view::setting {

struct SettingRowFrame {
    static constexpr double WIDTH = 610;
    static constexpr double HEIGHT = 45;
    static constexpr double RADIUS = 7;
    static constexpr double ICON_LEFT = 12;
    static constexpr double TITLE_LEFT = 40;
    static constexpr double TITLE_WIDTH = 110;
    static constexpr double TITLE_HEIGHT = 20;
    static constexpr double OK_WIDTH = 110;
    static constexpr double TEST_WIDTH = 70;
    static constexpr quint32 TITLE_COLOR = 0xAAAAAA;
    static constexpr quint32 BUTTON_COLOR = 0x6ACB9A;
    static constexpr int TITLE_SIZE = 14;

    static inline const QString OK_CLICK = QStringLiteral("okClick");
    static inline const QString TEST_CLICK = QStringLiteral("testClick");

    // The frame, the icon and the green behind "确定" (and behind "测速" when `testWidth` > 0).
    static void draw(platform::display::Graphics& g, double w, double h, const std::shared_ptr<platform::display::BitmapData>& icon,
                     double testWidth);
    // A caption-only button with a white label on the green.
    static std::shared_ptr<pexo::component::Button> makeButton(const QString& name, const QString& label);
    static std::shared_ptr<pexo::component::Label> makeTitle();
    // Places the title, "确定" and, when given, "测速" for a row of that size.
    static void layOut(double w, double h, pexo::component::Label& title, pexo::component::Button& ok,
                       pexo::component::Button* test);
};

} // namespace orvalen::view::setting
