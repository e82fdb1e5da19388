/*
 * Offers the shifts held by AppDataManager and books the session under the tapped one. initData
 * must run after the children exist, since it fills the list; LoginPanel calls it once the screen
 * is pushed. A tap goes through chooseShift to the server, and the answer is handed to
 * LoginSession before the next screen is chosen by the workstation's description. _booking spans
 * the request and holds off both further shifts and the cancel button.
 */
#include "CashierSelectView.h"

#include "ItemRendererForCashier.h"
#include "LoginSession.h"
#include "WorkStationView.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "view/home/HomeView.h"

#include "component/ButtonWithBlackBackground.h"
#include "service/PosTableFacade.h"
#include "service/UserManager.h"
#include "util/ExceptUtil.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/core/SkinComponent.h"
#include "ui/event/UIEvent.h"
#include "ui/util/ItemData.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::login {

using platform::core::Value;
using platform::events::Event;
using service::UserManager;

CashierSelectView::CashierSelectView() = default;
CashierSelectView::~CashierSelectView() = default;

void CashierSelectView::createChildren()
{
    UIComponent::createChildren();
    auto box = std::make_shared<pexo::core::SkinComponent>();
    box->setBackgroundColor(0xFFFFFF);
    box->setBackgroundAlpha(1);
    box->setBorderAlpha(0);
    box->setRadius(12);
    _box = box;
    // Added first so that it lies behind the heading and the list.
    addChild(_box);
    _heading = std::make_shared<pexo::component::Label>();
    _heading->setText(QStringLiteral("请选择班次"));
    _heading->setFontSize(20);
    _heading->setColor(0x2E3A44);
    _heading->setTextAlign(QStringLiteral("center"));
    addChild(_heading);
    list = std::make_shared<pexo::component::List>();
    list->setName(QStringLiteral("cashierList"));
    list->setItemRendererClass(pexo::component::ItemRendererClass::of<ItemRendererForCashier>());
    list->setLabelField(QStringLiteral("descript"));
    list->setVerticalAlign(QStringLiteral("justify"));
    list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) {
        // Taken before the selection is cleared, as it would be lost afterwards. If the clearing
        // raises CHANGE again, that round finds no item and ends at the null test.
        const Value item = list->selectedItem();
        // Cleared at once, so the same row can be tapped again.
        list->setSelectedIndex(-1);
        if (!item.isNullish())
            chooseShift(item);
    });
    addChild(list);
    auto cancel = std::make_shared<component::ButtonWithBlackBackground>();
    cancel->setName(QStringLiteral("cashierCancel"));
    cancel->setLabel(QStringLiteral("取 消"));
    cancel->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event&) {
        // Leaving during a booking is refused: its answer would still push the next screen over
        // the one gone back to.
        if (_booking)
            return;
        if (auto* main = app::AppViewMananger::mainView.get())
            main->popViewUseFadeAnimation();
    });
    cancelButton = cancel;
    addChild(cancelButton);
}

void CashierSelectView::initData()
{
    if (!list)
        return;
    auto rows = std::make_shared<QList<Value>>();
    const auto& data = app::AppDataManager::getInstance().cashierData;
    // Without data, or with data that is no array, the list is given zero rows rather than keeping
    // the ones it showed before.
    if (data)
        if (const auto array = data->asArray())
            for (const Value& v : array->dense)
                rows->append(v);
    list->setDataProvider(rows);
}

void CashierSelectView::chooseShift(const Value& record)
{
    if (_booking)
        return;
    const QString code = pexo::util::ItemData::propertyText(record, QStringLiteral("code"));
    const QString descript = pexo::util::ItemData::propertyText(record, QStringLiteral("descript"));
    _booking = true;
    pexo::core::WeakRef<CashierSelectView> self(this);
    service::PosTableFacade::setCashier(
        code,
        [self, code, descript](const platform::remoting::ResultEvent& e) {
            // The server has answered the booking whether or not this screen still exists, so the
            // session takes the shift and the next screen opens without depending on the view.
            LoginSession::takeShift(code, descript, e.result);
            if (CashierSelectView* view = self.get())
                view->_booking = false;
            auto* main = app::AppViewMananger::mainView.get();
            if (!main)
                return;
            const auto described = UserManager::getWorkStationDescript();
            // A description of blanks counts as one; only none or "" asks for it.
            if (!described || described->isEmpty())
                main->pushView<WorkStationView>();
            else
                main->pushViewUseFadeAnimation<home::HomeView>();
        },
        [self](const platform::remoting::FaultEvent* fault) {
            // Lowered on a fault too, or no shift could be tapped again.
            if (CashierSelectView* view = self.get())
                view->_booking = false;
            util::ExceptUtil::reportOwnFault(fault);
        });
}

void CashierSelectView::updateDisplayList()
{
    UIComponent::updateDisplayList();
    // Centred, then raised by 40. At 1024 x 768 the list starts at x 370, y 269, the heading at y
    // 217, and the button at 269 + 150 + 28 = 447. The box reaches 8 beyond the list on each side.
    const double x = (width() - LIST_WIDTH) / 2;
    const double y = (height() - LIST_HEIGHT) / 2 - 40;
    _heading->setX(x);
    _heading->setWidth(LIST_WIDTH);
    _heading->setY(y - 52);
    _box->setX(x - 8);
    _box->setY(y - 8);
    _box->setWidth(LIST_WIDTH + 16);
    _box->setHeight(LIST_HEIGHT + 16);
    list->setX(x);
    list->setY(y);
    list->setWidth(LIST_WIDTH);
    list->setHeight(LIST_HEIGHT);
    cancelButton->setWidth(LIST_WIDTH);
    cancelButton->setHeight(44);
    cancelButton->setX(x);
    cancelButton->setY(y + LIST_HEIGHT + 28);
}

} // namespace orvalen::view::login
