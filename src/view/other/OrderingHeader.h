#pragma once
// The right-hand part of the ordering screens' title bar: grey labels with icons for the
// hotel's short name, the outlet ("空" without one), the user code and the business date
// ("YYYY/MM/DD"), flowing leftwards from the right edge in that order read from the left.
// A screen creates it in its header, sets the texts on each entry and calls layOut from its
// own display pass.
#include "component/LabelWithIcon.h"
#include "ui/core/RawView.h"

#include <memory>

namespace orvalen::view::other {

class OrderingHeader {
public:
    static inline const QString NO_OUTLET = QStringLiteral("空");
    static constexpr quint32 TEXT_COLOR = 0xCCCCCC;
    static constexpr qint32 FONT_SIZE = 14;
    static constexpr double GAP = 14;
    static constexpr double RIGHT_MARGIN = 12;

    // The labels, added to `owner` on top of its content (a titled view's bar).
    explicit OrderingHeader(pexo::core::RawView& owner);

    // Hotel, user and date from the session; the outlet's name as given.
    void refresh(const QString& outletName);
    // The outlet's name alone ("空" for an empty one).
    void setOutlet(const QString& outletName);

    // Right-aligned in a bar `barWidth` wide and `barHeight` high; answers where the leftmost
    // label starts, so a screen can keep its own controls left of it.
    double layOut(double barWidth, double barHeight) const;

    // The business date as the headers show it.
    static QString dateText();

    std::shared_ptr<component::LabelWithIcon> hotel;
    std::shared_ptr<component::LabelWithIcon> outlet;
    std::shared_ptr<component::LabelWithIcon> user;
    std::shared_ptr<component::LabelWithIcon> date;
};

} // namespace orvalen::view::other
