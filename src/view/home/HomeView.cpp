#include "HomeView.h"

#include "service/UserManager.h"
#include "localdb/StaticVar.h"

#include "ui/component/Label.h"

namespace orvalen::view::home {

HomeView::HomeView()
{
    setTitle(QStringLiteral("选择营业点"));
    setDoButtonVisible(false);
}

HomeView::~HomeView() = default;

void HomeView::createChildren()
{
    CusView::createChildren();
    infoDisplay = std::make_shared<pexo::component::Label>();
    infoDisplay->setName(QStringLiteral("homeInfo"));
    infoDisplay->setFontSize(20);
    infoDisplay->setColor(0x2E3A44);
    infoDisplay->setTextAlign(QStringLiteral("center"));
    addChild(infoDisplay);
}

void HomeView::commitProperties()
{
    CusView::commitProperties();
    const QString hotel = service::UserManager::getHotelDescriptShort().value_or(QString());
    const QString shift = localdb::StaticVar::cashierDescript.value_or(QString());
    infoDisplay->setText(hotel + QStringLiteral("  ·  ") + shift);
}

void HomeView::updateDisplayList()
{
    CusView::updateDisplayList();
    infoDisplay->setWidth(width());
    infoDisplay->setY(height() / 2 - 40);
}

} // namespace orvalen::view::home
