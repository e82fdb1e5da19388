/*
 * Builds the session labels of a title bar, fills them with the current outlet, hotel, user and
 * business date, and places them. create() must run before refresh() and layOut(), which both use
 * the label pointers unchecked. A missing hotel, user or date becomes empty text.
 */
#include "SessionHeaderLabels.h"

#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"

#include "ui/component/Panel.h"

namespace orvalen::view::diancai {

using component::LabelWithIcon;
using theme::AssetsBitmapData;

void SessionHeaderLabels::create(pexo::component::Panel& owner)
{
    auto make = [&owner](const char* name, const AssetsBitmapData::Bitmap& icon) {
        auto l = std::make_shared<LabelWithIcon>();
        l->setName(QString::fromLatin1(name));
        l->setIcon(icon);
        l->setColor(TEXT_COLOR);
        l->setFontSize(15);
        owner.addRawChild(l);
        return l;
    };
    outlet = make("outletLabel", AssetsBitmapData::noIcon);
    hotel = make("hotelLabel", AssetsBitmapData::hotelIcon);
    user = make("userLabel", AssetsBitmapData::jobIcon);
    date = make("dateLabel", AssetsBitmapData::timeIcon);
}

void SessionHeaderLabels::refresh(const QString& outletName)
{
    using service::UserManager;
    outlet->setText(outletName.isEmpty() ? NO_OUTLET : outletName);
    hotel->setText(UserManager::getHotelDescriptShort().value_or(QString()));
    user->setText(UserManager::getUserCode().value_or(QString()));
    const auto day = UserManager::bizDate();
    date->setText(day ? day->toString(QStringLiteral("yyyy/MM/dd")) : QString());
}

void SessionHeaderLabels::layOut(double right, double barHeight)
{
    double x = right;
    for (const auto& l : {date, user, hotel, outlet}) {
        // Validated first so that the measured width belongs to the text set last. With `right`
        // 1000 and a date 100 wide, the date starts at 900 and the user label ends at 882, one GAP
        // further left.
        l->validateNow();
        const double w = l->measuredWidth();
        x -= w;
        l->setWidth(w);
        l->setHeight(24);
        l->setX(x);
        l->setY((barHeight - 24) / 2);
        x -= GAP;
    }
}

} // namespace orvalen::view::diancai
