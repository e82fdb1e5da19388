#pragma once
// The labels of the session in the title bar of the table maps and the ordered-dishes screen:
// the outlet ("空" when there is none), the hotel's short name, the user code and the business
// date "YYYY/MM/DD", each with its icon, laid out from the right edge of the bar leftwards.
#include "component/LabelWithIcon.h"

#include <memory>

namespace pexo::component { class Panel; }

namespace orvalen::view::diancai {

class SessionHeaderLabels {
public:
    static inline const QString NO_OUTLET = QStringLiteral("空");
    static constexpr quint32 TEXT_COLOR = 0xDDDDDD;
    static constexpr double GAP = 18;

    // Makes the four labels and puts them on `owner` itself, above its content (its title bar).
    void create(pexo::component::Panel& owner);
    // The session's texts now; the outlet shows `outlet`, or NO_OUTLET when it is empty.
    void refresh(const QString& outlet);
    // Right-aligned at `right`, centred on a bar of `barHeight`.
    void layOut(double right, double barHeight);

    std::shared_ptr<component::LabelWithIcon> outlet;
    std::shared_ptr<component::LabelWithIcon> hotel;
    std::shared_ptr<component::LabelWithIcon> user;
    std::shared_ptr<component::LabelWithIcon> date;
};

} // namespace orvalen::view::diancai
