/*
 * Builds and arranges four icon labels in a title bar owned by a screen. The constructor adds them
 * to the bar, refresh fills them from the session and the given outlet name, and layOut places
 * them from the right edge. Since new texts change the label widths, layOut has to run again after
 * refresh or setOutlet.
 */
#include "OrderingHeader.h"

#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"

#include "platform/util/DateFormatter.h"

namespace orvalen::view::other {

using component::LabelWithIcon;
using service::UserManager;
using theme::AssetsBitmapData;

namespace {

std::shared_ptr<LabelWithIcon> headerLabel(pexo::core::RawView& owner, const QString& name,
                                           const std::shared_ptr<platform::display::BitmapData>& icon)
{
    auto label = std::make_shared<LabelWithIcon>();
    label->setName(name);
    label->setIcon(icon);
    label->setColor(OrderingHeader::TEXT_COLOR);
    label->setFontSize(OrderingHeader::FONT_SIZE);
    owner.addRawChild(label);
    return label;
}

} // namespace

OrderingHeader::OrderingHeader(pexo::core::RawView& owner)
    : hotel(headerLabel(owner, QStringLiteral("hotelLabel"), AssetsBitmapData::hotelIcon)),
      outlet(headerLabel(owner, QStringLiteral("outletLabel"), AssetsBitmapData::noIcon)),
      user(headerLabel(owner, QStringLiteral("userLabel"), AssetsBitmapData::jobIcon)),
      date(headerLabel(owner, QStringLiteral("dateLabel"), AssetsBitmapData::timeIcon))
{
}

QString OrderingHeader::dateText()
{
    // Without a business date the label gets an empty text.
    const auto day = UserManager::bizDate();
    return day ? platform::util::DateFormatter::format(*day, QStringLiteral("YYYY/MM/DD")) : QString();
}

void OrderingHeader::refresh(const QString& outletName)
{
    hotel->setText(UserManager::getHotelDescriptShort().value_or(QString()));
    user->setText(UserManager::getUserCode().value_or(QString()));
    date->setText(dateText());
    // The outlet goes through setOutlet so that an empty name turns into NO_OUTLET here as well.
    setOutlet(outletName);
}

void OrderingHeader::setOutlet(const QString& outletName) { outlet->setText(outletName.isEmpty() ? NO_OUTLET : outletName); }

double OrderingHeader::layOut(double barWidth, double barHeight) const
{
    double right = barWidth - RIGHT_MARGIN;
    // Placement runs from right to left, so the list is the reverse of the reading order. In a bar
    // 800 wide with widths 100, 60, 80 and 120, it starts at 788 and puts date at 688, user at
    // 614, outlet at 520 and hotel at 386.
    for (const auto& label : {date, user, outlet, hotel}) {
        // Brings the label up to date with its latest text before its width is read; a stale width
        // would shift every label placed after it.
        label->validateNow();
        const double w = label->width();
        right -= w;
        label->setX(right);
        label->setY((barHeight - label->height()) / 2);
        right -= GAP;
    }
    // The loop also subtracts a gap after the last label. Adding it back gives the hotel label's
    // own x, 386 in the example above.
    return right + GAP;
}

} // namespace orvalen::view::other
