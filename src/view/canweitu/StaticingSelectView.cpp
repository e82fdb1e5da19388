/*
 * Builds the tile list and its page dots, fills the list from the statistics code query and
 * reports the picked tile. The entries are held in a member from construction on, so the query's
 * answer may come before or after the list exists. The outlet code must be set before initData,
 * which puts it into the query at once; the callback is looked up only when accept runs.
 */
#include "StaticingSelectView.h"

#include "TableQueries.h"

#include "view/SingleView.h"
#include "component/ItemRendererForNote.h"
#include "component/PageIndicator.h"
#include "layout/ListPageVirtualLayoutForIndicator.h"
#include "service/PosSystemFacade.h"
#include "service/UserManager.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/event/UIEvent.h"

namespace orvalen::view::canweitu {

using platform::core::Value;

StaticingSelectView::StaticingSelectView() : DialogPanel(TITLE)
{
    SingleView<StaticingSelectView>::claim(SINGLE_ERROR);
    setName(QStringLiteral("staticingSelectView"));
}

StaticingSelectView::~StaticingSelectView() = default;

std::shared_ptr<StaticingSelectView> StaticingSelectView::getInstance() { return SingleView<StaticingSelectView>::instance(); }

void StaticingSelectView::resetForTests() { SingleView<StaticingSelectView>::reset(); }

void StaticingSelectView::createChildren()
{
    DialogPanel::createChildren();

    // The list and the dots share this one layout object, so the dots follow the same pages that
    // the list lays out.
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
    // The dots are centred by their own width, so a change of their size calls for placing them
    // again.
    _dots->addEventListener(pexo::event::UIEvent::RESIZE, lifeToken(), [this](platform::events::Event&) { placeIndicator(); });
    addChild(_dots);
}

void StaticingSelectView::updateDisplayList()
{
    DialogPanel::updateDisplayList();
    const double w = contentWidth();
    // With 4 columns of 135 and 3 gaps of 15 the grid is 585 wide; 3 rows of 60 and 2 gaps make it
    // 210 high. From y 84 it ends at 294, which puts the dots at 308.
    const double gridW = COLUMNS * TILE_WIDTH + (COLUMNS - 1) * GAP;
    const double gridH = ROWS * TILE_HEIGHT + (ROWS - 1) * GAP;
    _list->setX((w - gridW) / 2);
    _list->setY(84);
    _list->setWidth(gridW);
    _list->setHeight(gridH);
    placeIndicator();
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
    reopen();
    // The answer arrives later and the lambda holds a bare `this`, so the weak token must be
    // tested before any member is touched.
    const std::weak_ptr<const void> alive = lifeToken();
    service::PosSystemFacade::getDataBySql(
        TableQueries::statisticsCodes(service::UserManager::getHotelGroupId(), service::UserManager::getHotelId(), _pccode),
        [this, alive](const service::Service::ResultEvent& e) {
            if (alive.expired())
                return;
            auto entries = std::make_shared<QList<Value>>();
            for (const auto& row : TableQueries::rows(e.result)) {
                // A short row or a null column gives an empty text, so the row still becomes a
                // tile.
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
    // Stored even without a list: createChildren hands the member to the list it makes.
    _entries = std::move(entries);
    if (_list)
        _list->setDataProvider(_entries);
}

bool StaticingSelectView::accept()
{
    QString code;
    QString descript;
    // Without a list or a selection both texts stay empty, and the callback still runs with them.
    if (_list) {
        if (auto chosen = _list->selectedItem().asObject()) {
            code = chosen->get(QStringLiteral("code")).toString();
            descript = chosen->get(QStringLiteral("descript")).toString();
        }
    }
    // Calling a copy keeps the running function alive even if it sets a new callBackFunction on
    // this chooser.
    if (auto callback = callBackFunction)
        callback(code, descript);
    return true;
}

} // namespace orvalen::view::canweitu
