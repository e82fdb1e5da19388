#include "StaticingSelectView.h"

#include "TableQueries.h"

#include "view/other/DialogButtons.h"
#include "component/ItemRendererForNote.h"
#include "component/PageIndicator.h"
#include "layout/ListPageVirtualLayoutForIndicator.h"
#include "service/PosSystemFacade.h"
#include "service/UserManager.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/event/UIEvent.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"

#include <stdexcept>

namespace orvalen::view::canweitu {

using platform::core::Value;

namespace {

std::shared_ptr<StaticingSelectView>& instance()
{
    static std::shared_ptr<StaticingSelectView> one;
    return one;
}

bool& constructed()
{
    static bool made = false;
    return made;
}

} // namespace

StaticingSelectView::StaticingSelectView()
{
    if (constructed())
        throw std::runtime_error("StaticingSelectView must be single class");
    constructed() = true;
    setName(QStringLiteral("staticingSelectView"));
    setTitleHeight(0);
}

StaticingSelectView::~StaticingSelectView() = default;

std::shared_ptr<StaticingSelectView> StaticingSelectView::getInstance()
{
    if (!instance())
        instance() = std::make_shared<StaticingSelectView>();
    return instance();
}

void StaticingSelectView::resetForTests()
{
    if (auto& one = instance())
        pexo::manager::PopUpManager::removePopUp(one);
    instance().reset();
    constructed() = false;
}

void StaticingSelectView::createChildren()
{
    PanelWithBackground::createChildren();
    _heading = std::make_shared<pexo::component::Label>();
    _heading->setText(TITLE);
    _heading->setBold(true);
    _heading->setFontSize(18);
    _heading->setColor(0x403F45);
    _heading->setTextAlign(QStringLiteral("center"));
    addChild(_heading);

    _pages = std::make_shared<layout::ListPageVirtualLayoutForIndicator>();
    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("staticingList"));
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    _list->setVirtualLayout(_pages);
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<component::ItemRendererForNote>());
    _list->setItemRendererWidth(TILE_WIDTH);
    _list->setItemRendererHeight(TILE_HEIGHT);
    _list->setItemRendererColumnCount(COLUMNS);
    _list->setItemRendererRowCount(ROWS);
    _list->setGap(GAP);
    _list->setLabelField(QStringLiteral("descript"));
    _list->setAllowMultipleSelection(false);
    _list->setDataProvider(_entries);
    addChild(_list);

    _dots = std::make_shared<component::PageIndicator>();
    _dots->setPageLayout(_pages);
    _dots->addEventListener(pexo::event::UIEvent::RESIZE, lifeToken(), [this](platform::events::Event&) { placeIndicator(); });
    addChild(_dots);

    _cancel = other::DialogButtons::add(*this, QStringLiteral("cancelButton"), QStringLiteral("取消"), [this] { cancel(); });
    _ok = other::DialogButtons::add(*this, QStringLiteral("okButton"), QStringLiteral("确定"), [this] { confirm(); });
}

void StaticingSelectView::updateDisplayList()
{
    PanelWithBackground::updateDisplayList();
    const double w = contentWidth();
    const double h = contentHeight();
    _heading->setX(0);
    _heading->setY(16);
    _heading->setWidth(w);
    _heading->setHeight(36);
    const double gridW = COLUMNS * TILE_WIDTH + (COLUMNS - 1) * GAP;
    const double gridH = ROWS * TILE_HEIGHT + (ROWS - 1) * GAP;
    _list->setX((w - gridW) / 2);
    _list->setY(68);
    _list->setWidth(gridW);
    _list->setHeight(gridH);
    placeIndicator();
    other::DialogButtons::layOut(*_cancel, *_ok, w, h, 24);
}

void StaticingSelectView::placeIndicator()
{
    if (!_dots || !_list)
        return;
    _dots->setX((contentWidth() - _dots->width()) / 2);
    _dots->setY(_list->y() + _list->height() + 14);
}

void StaticingSelectView::initData()
{
    const std::weak_ptr<const void> alive = lifeToken();
    service::PosSystemFacade::getDataBySql(
        TableQueries::statisticsCodes(service::UserManager::getHotelGroupId(), service::UserManager::getHotelId(), _pccode),
        [this, alive](const service::Service::ResultEvent& e) {
            if (alive.expired())
                return;
            auto entries = std::make_shared<QList<Value>>();
            for (const auto& row : TableQueries::rows(e.result)) {
                const QString code = row.size() > 0 && !row[0].isNullish() ? row[0].toString() : QString();
                const QString descript = row.size() > 1 && !row[1].isNullish() ? row[1].toString() : QString();
                entries->append(Value::object({{QStringLiteral("code"), code}, {QStringLiteral("descript"), descript}}));
            }
            showEntries(std::move(entries));
        },
        // The chooser keeps what it showed; the user can still cancel.
        [](const service::Service::FaultEvent*) {});
}

void StaticingSelectView::showEntries(std::shared_ptr<QList<Value>> entries)
{
    _entries = std::move(entries);
    if (_list)
        _list->setDataProvider(_entries);
}

void StaticingSelectView::confirm()
{
    QString code;
    QString descript;
    if (_list) {
        const Value chosen = _list->selectedItem();
        if (auto o = chosen.asObject()) {
            code = o->get(QStringLiteral("code")).toString();
            descript = o->get(QStringLiteral("descript")).toString();
        }
    }
    // Closed first: the callback may open or close other pop-ups.
    auto keep = std::static_pointer_cast<StaticingSelectView>(sharedFromThis());
    pexo::manager::PopUpManager::removePopUp(keep);
    if (auto callback = callBackFunction)
        callback(code, descript);
}

void StaticingSelectView::cancel()
{
    pexo::manager::PopUpManager::removePopUp(std::static_pointer_cast<StaticingSelectView>(sharedFromThis()));
}

} // namespace orvalen::view::canweitu
