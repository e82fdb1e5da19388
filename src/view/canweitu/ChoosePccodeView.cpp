/*
 * Asks the server once for the outlets, shows them as a row of tiles and reports the tapped one
 * through an OK event that carries its record. A showing runs initData, then load on a later pass,
 * then showOutlets, which settles both success and failure. `_outlets` holds the answer and
 * `_asking` marks a query under way; either one stops a further query. The list's index is also
 * the index into `_outlets`, so the two must keep the same order.
 */
#include "ChoosePccodeView.h"

#include "component/ButtonWithBlackBackground.h"
#include "event/EventForApp.h"
#include "renderer/OutletTileRow.h"
#include "service/PosTableFacade.h"
#include "view/diancai/FaultText.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/event/UIEvent.h"
#include "ui/core/WeakRef.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::canweitu {

using platform::core::Value;

ChoosePccodeView::ChoosePccodeView()
{
    setName(QStringLiteral("choosePccodeView"));
    setTitleHeight(0);
}

ChoosePccodeView::~ChoosePccodeView() = default;

void ChoosePccodeView::createChildren()
{
    PanelWithBackground::createChildren();
    _list = renderer::makeOutletTileRow(TILE_WIDTH, TILE_HEIGHT, TILE_GAP);
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { choose(_list->selectedIndex()); });
    addChild(_list);

    _message = std::make_shared<pexo::component::Label>();
    _message->setName(QStringLiteral("message"));
    _message->setFontSize(18);
    _message->setColor(0x555555);
    _message->setTextAlign(QStringLiteral("center"));
    _message->setVisible(false);
    addChild(_message);

    _cancel = std::make_shared<component::ButtonWithBlackBackground>();
    _cancel->setName(QStringLiteral("cancelButton"));
    _cancel->setLabel(QStringLiteral("取消"));
    _cancel->setWidth(component::ButtonWithBlackBackground::DEFAULT_WIDTH + 28);
    _cancel->setHeight(component::ButtonWithBlackBackground::DEFAULT_HEIGHT + 8);
    _cancel->setVisible(false);
    _cancel->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) { cancel(); });
    addChild(_cancel);
}

void ChoosePccodeView::updateDisplayList()
{
    PanelWithBackground::updateDisplayList();
    const double w = width(), h = height();
    _list->setX(40);
    _list->setY((h - TILE_HEIGHT) / 2);
    _list->setWidth(w - 80);
    _list->setHeight(TILE_HEIGHT);
    _message->setX(0);
    _message->setWidth(w);
    _message->setY(h / 2 - 50);
    _cancel->setX((w - _cancel->width()) / 2);
    _cancel->setY(h - _cancel->height() - 40);
}

void ChoosePccodeView::initData()
{
    // showOutlets writes to the list, the message and the button, so the children must exist
    // before an answer can arrive.
    if (!initialized())
        initialize();
    if (!_outlets.isEmpty() || _asking)
        return;
    callLater([this] { load(); });
}

void ChoosePccodeView::load()
{
    // Tested again because two initData calls before the next pass both queue a load; the first
    // sets `_asking` and the second ends here.
    if (!_outlets.isEmpty() || _asking)
        return;
    _asking = true;
    pexo::core::WeakRef<ChoosePccodeView> self(this);
    service::PosTableFacade::getPosPccode(
        [self](const platform::remoting::ResultEvent& e) {
            ChoosePccodeView* view = self.get();
            if (!view)
                return;
            // Cleared on the failure path too, otherwise a later showing could never ask again.
            view->_asking = false;
            for (const Value& v : diancai::answerItems(e.result))
                view->_outlets.append(v);
            view->showOutlets(QString());
        },
        [self](const platform::remoting::FaultEvent* fault) {
            if (ChoosePccodeView* view = self.get()) {
                view->_asking = false;
                view->showOutlets(diancai::FaultText::of(fault));
            }
        });
}

// `failure` is empty after an answer. If that answer held no rows, the NO_OUTLETS text appears
// instead, and the message and button are visible only while there are no tiles.
void ChoosePccodeView::showOutlets(const QString& failure)
{
    _list->setDataProvider(std::make_shared<QList<Value>>(_outlets));
    const bool none = _outlets.isEmpty();
    _message->setText(failure.isEmpty() ? NO_OUTLETS : failure);
    _message->setVisible(none);
    _cancel->setVisible(none);
}

void ChoosePccodeView::choose(int index)
{
    // Index -1, which means no selection, and an index beyond the rows are both ignored.
    if (index < 0 || index >= _outlets.size())
        return;
    event::EventForApp ok(event::EventForApp::OK);
    ok.data = _outlets[index];
    // The record is already in the event. Clearing the selection lets the same tile count as a
    // change when it is tapped again.
    _list->setSelectedIndex(-1);
    dispatchEvent(ok);
}

void ChoosePccodeView::cancel() { dispatchEvent(event::EventForApp(event::EventForApp::CANCEL)); }

} // namespace orvalen::view::canweitu
