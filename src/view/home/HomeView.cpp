/*
 * Fetches the outlets the server offers, shows them as tiles and turns a tap into a change of
 * outlet. Entering the stage, becoming visible again and a tap on the empty screen lead to
 * loadOutlets, which asks while none are held and no request is out. A chosen tile goes through
 * choose, which settles the shared cart, writes the outlet into LocalUser and calls openMenu. The
 * emptiness of _outlets is what permits another request.
 */
#include "HomeView.h"

#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "component/AlertForWarn.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalUser.h"
#include "renderer/OutletTileRow.h"
#include "service/PosTableFacade.h"
#include "util/ExceptUtil.h"
#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/event/UIEvent.h"
#include "ui/util/ItemData.h"
#include "view/diancai/CartChange.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/DianCaiView.h"

#include "platform/core/Scheduler.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/Event.h"

namespace orvalen::view::home {

using pexo::util::ItemData;
using platform::core::Value;

HomeView::HomeView()
{
    setName(QStringLiteral("homeView"));
    openMenu = [this](const QString& c, const QString& n, const QString& s) { defaultOpenMenu(c, n, s); };
    addEventListener(platform::events::Event::ADDED_TO_STAGE, lifeToken(), [this](platform::events::Event&) { visit(); });
    addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) {
        if (_outlets.isEmpty())
            loadOutlets();
    });
}

// The old visibility is read before the base class changes it, so a repeated setVisible(true)
// starts no visit. Off the stage nothing is done here, as ADDED_TO_STAGE will call visit.
void HomeView::setVisible(bool on)
{
    const bool again = on && !visible();
    UIComponent::setVisible(on);
    if (again && stage())
        visit();
}

HomeView::~HomeView() = default;

void HomeView::createChildren()
{
    UIComponent::createChildren();
    _list = renderer::makeOutletTileRow(TILE_WIDTH, TILE_HEIGHT, TILE_GAP);
    _list->setHorizontalAlign(QStringLiteral("center"));
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) {
        choose(_list->selectedIndex());
    });
    addChild(_list);
    _list->setDataProvider(std::make_shared<QList<Value>>(_outlets));
}

void HomeView::updateDisplayList()
{
    UIComponent::updateDisplayList();
    _list->setX(0);
    _list->setY(0);
    _list->setWidth(width());
    _list->setHeight(height());
}

void HomeView::visit()
{
    if (!_outlets.isEmpty())
        return;
    // Visits within the delay may queue several calls; the first to run raises _loading and the
    // others return, as loadOutlets tests again.
    platform::core::Scheduler::instance().callLater(LOAD_DELAY_MS, lifeToken(), [this] { loadOutlets(); });
}

void HomeView::loadOutlets()
{
    if (!_outlets.isEmpty() || _loading)
        return;
    _loading = true;
    // The answer may arrive after the screen is gone, so both handlers reach it through the weak
    // reference.
    pexo::core::WeakRef<HomeView> self(this);
    service::PosTableFacade::getPosPccode(
        [self](const platform::remoting::ResultEvent& e) {
            HomeView* view = self.get();
            if (!view)
                return;
            // Lowered before the answer is looked at: an empty or non-array result leaves _outlets
            // empty, and a later visit or tap can ask again.
            view->_loading = false;
            if (!view->_outlets.isEmpty())
                return;
            if (const auto array = e.result.asArray())
                for (const Value& v : array->dense)
                    view->_outlets.append(v);
            if (view->_list)
                view->_list->setDataProvider(std::make_shared<QList<Value>>(view->_outlets));
        },
        // Shown as the central error display shows the faults of calls without a handler of
        // their own; only the request is free to be made again.
        [self](const platform::remoting::FaultEvent* fault) {
            if (HomeView* view = self.get())
                view->_loading = false;
            if (fault)
                util::ExceptUtil::showAsUnhandled(*fault);
        });
}

void HomeView::setOutlet(const QString& code, const QString& name)
{
    localdb::LocalUser::pccode = code;
    localdb::LocalUser::pccodeDesc = name;
}

void HomeView::choose(int index)
{
    // Clearing the selection may come back through CHANGE as index -1, which ends here.
    if (index < 0 || index >= _outlets.size())
        return;
    const Value outlet = _outlets[index];
    const QString code = ItemData::propertyText(outlet, QStringLiteral("code"));
    const QString name = ItemData::propertyText(outlet, QStringLiteral("descript"));
    const QString rate = ItemData::propertyText(outlet, QStringLiteral("serveRate"));
    const QString current = localdb::LocalUser::pccode;
    // No question is needed when no outlet is set yet, the tile is the current one, or the cart
    // has no lines. With outlet 10 current and two lines in the cart, a tap on 10 opens the menu
    // at once and a tap on 20 asks.
    if (current.isEmpty() || current == code || localdb::LocalPlu::list()->isEmpty()) {
        setOutlet(code, name);
        _list->setSelectedIndex(-1);
        openMenu(code, name, rate);
        return;
    }
    // Another outlet with a cart: the outlet changes only with an answer to the question.
    pexo::core::WeakRef<HomeView> self(this);
    component::AlertForWarn::show(
        CART_QUESTION, QString(), pexo::component::Alert::OK | pexo::component::Alert::CANCEL, nullptr,
        [self, code, name, rate](platform::events::Event& e) {
            HomeView* view = self.get();
            if (!view)
                return;
            const auto detail = static_cast<pexo::event::UIEvent&>(e).detail;
            // OK clears the cart first, and a refused clearing leaves the old outlet in place with
            // its lines. Cancel skips the clearing: the lines stay in the cart and the new
            // outlet's menu opens with them.
            if (detail == qint32(pexo::component::Alert::OK) && !diancai::CartEditor::clearCart()) {
                component::AlertForWarn::show(diancai::CartChange::NOT_SAVED);
                return;
            }
            view->setOutlet(code, name);
            view->_list->setSelectedIndex(-1);
            view->openMenu(code, name, rate);
        },
        true);
    // A tap beside the question closes it without an answer: nothing changes, and the next
    // tap on the tile asks again.
    _list->setSelectedIndex(-1);
}

void HomeView::defaultOpenMenu(const QString& code, const QString& name, const QString& serveRate)
{
    auto* main = app::AppViewMananger::mainView.get();
    if (!main)
        return;
    auto menu = main->pushView<diancai::DianCaiView>();
    if (!menu)
        return;
    // The outlet's fields are set before initData, so that it finds them in place.
    menu->pccode = code;
    menu->pccodeDesc = name;
    menu->srv = serveRate;
    menu->initData();
}

} // namespace orvalen::view::home
