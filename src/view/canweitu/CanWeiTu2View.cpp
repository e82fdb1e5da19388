/*
 * Loads the tables of an outlet, shows them as tiles and acts on a tap by the table's state. Each
 * load goes through loadTables, whose answer fills _rows; the tiles show _shown, which holds all
 * of _rows or the part the search found, so a tapped index counts in _shown. The outlet follows
 * LocalUser until another is picked in the popup, after which _outletChosen keeps it. Answers from
 * the server reach the view through a weak reference and leave it alone once it is gone.
 */
#include "CanWeiTu2View.h"

#include "CanWeiTuView.h"
#include "ChoosePccodeView.h"

#include "component/IconButton.h"
#include "component/TextInputWithSearchIcon.h"
#include "entity/PosMaster.h"
#include "entity/PosRes.h"
#include "entity/PosTableMap.h"
#include "event/EventForApp.h"
#include "localdb/LocalUser.h"
#include "renderer/ItemRendererForTable.h"
#include "service/PosMasterFacade.h"
#include "service/PosResFacade.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "view/diancai/DianCaiDetailView.h"
#include "view/diancai/FaultText.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/core/Application.h"
#include "ui/core/WeakRef.h"
#include "ui/event/DragEvent.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"

#include "platform/core/Scheduler.h"

namespace orvalen::view::canweitu {

using entity::PosTableMap;
using platform::core::Value;
using pexo::util::ItemData;
using service::UserManager;

namespace {
constexpr double kSearchWidth = 220;
} // namespace

CanWeiTu2View::CanWeiTu2View()
{
    setName(QStringLiteral("canWeiTu2View"));
    setTitle(QStringLiteral("餐位图"));
    setBackButtonLabel(QString());
    // With no current outlet the member keeps its default, "all".
    if (!localdb::LocalUser::pccode.isEmpty())
        currentPcode = localdb::LocalUser::pccode;
}

CanWeiTu2View::~CanWeiTu2View() = default;

void CanWeiTu2View::createChildren()
{
    CusView::createChildren();
    _doButton->setIcon(theme::AssetsBitmapData::weiZhiIcon);  // a mark of the map; it does nothing

    _search = std::make_shared<component::TextInputWithSearchIcon>();
    _search->setName(QStringLiteral("searchInput"));
    _search->setPrompt(QStringLiteral("快速查询"));
    _search->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { search(); });
    addRawChild(_search);

    _header.create(*this);
    _header.outlet->setSelectedEnabled(true);
    _header.outlet->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) {
        if (_header.outlet->highlighted())
            openOutletChooser();
    });
    _header.refresh(localdb::LocalUser::pccodeDesc);

    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("tableList"));
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<renderer::ItemRendererForTable>());
    _list->setItemRendererWidth(renderer::ItemRendererForTable::TILE_WIDTH);
    _list->setItemRendererHeight(renderer::ItemRendererForTable::TILE_HEIGHT);
    _list->setItemRendererColumnCount(COLUMNS);
    _list->setGap(TILE_GAP);
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { chooseTable(_list->selectedIndex()); });
    _list->addEventListener(pexo::event::DragEvent::DRAG_REFRESH, lifeToken(), [this](platform::events::Event&) { initData(); });
    addChild(_list);

    platform::core::Scheduler::instance().callLater(SELF_LOAD_DELAY_MS, lifeToken(), [this] { initData(); });
}

void CanWeiTu2View::updateDisplayList()
{
    CusView::updateDisplayList();
    const double w = width();
    // The title sits left beside the back button, so the search box can take the bar's middle.
    titleDisplay->setTextAlign(QStringLiteral("left"));
    titleDisplay->setX(NARROW_BUTTON_WIDTH + 6);
    titleDisplay->setWidth(120);
    _search->setWidth(kSearchWidth);
    _search->setHeight(30);
    _search->setX(190);
    _search->setY((TITLE_HEIGHT - 30) / 2);
    _header.layOut(w - NARROW_BUTTON_WIDTH - 8, TITLE_HEIGHT);

    // The row has COLUMNS tiles but only COLUMNS - 1 gaps: five tiles and four gaps of 10 make
    // five tile widths plus 40. The max keeps the grid at the left edge when the view is narrower
    // than that.
    const double tilesWidth = COLUMNS * renderer::ItemRendererForTable::TILE_WIDTH + (COLUMNS - 1) * TILE_GAP;
    _list->setX(std::max(0.0, (w - tilesWidth) / 2));
    _list->setY(12);
    _list->setWidth(tilesWidth);
    // The 12 of the top offset comes off the height, so the list ends at the lower edge of the
    // content.
    _list->setHeight(std::max(0.0, contentHeight() - 12));
}

void CanWeiTu2View::initData()
{
    // The opener may call this before the children exist, and the header label and the list are
    // used below.
    if (!initialized())
        initialize();
    // An outlet chosen in the chooser stays in force; otherwise the menu's outlet, or all.
    if (_outletChosen)
        ;
    else if (localdb::LocalUser::pccode.isEmpty())
        currentPcode = QStringLiteral("all");
    else if (currentPcode.isEmpty())
        currentPcode = localdb::LocalUser::pccode;
    _header.user->setText(UserManager::getUserCode().value_or(QString()));
    loadTables();
}

void CanWeiTu2View::loadTables()
{
    // Without a business date the query goes out with no date at all; today's date is not put in
    // its place.
    const auto day = UserManager::bizDate();
    pexo::core::WeakRef<CanWeiTu2View> self(this);
    // No fault handler: the central error display shows a fault, and the tiles stay as they were.
    service::PosResFacade::getTableMap2(
        UserManager::getHotelGroupId(), UserManager::getHotelId(),
        day ? platform::core::MaybeText(day->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt, UserManager::getCashier(),
        currentPcode, QString(), QStringLiteral("all"), QStringLiteral("2"), [self](const platform::remoting::ResultEvent& e) {
            // The view may have been closed while the server was working, so the reference is
            // resolved only now.
            CanWeiTu2View* view = self.get();
            if (!view)
                return;
            view->_rows.clear();
            for (const Value& row : diancai::answerItems(e.result))
                view->_rows.append(row);
            // A load shows all rows, even while the search box still holds a text; the filter
            // works again at the next change of the text.
            view->showRows(view->_rows);
        });
}

void CanWeiTu2View::showRows(const QList<Value>& rows)
{
    // Kept beside the list's own copy because chooseTable looks up the tapped index here. The two
    // must change together, or a tap would act on another table than the one drawn.
    _shown = rows;
    _list->setDataProvider(std::make_shared<QList<Value>>(_shown));
}

void CanWeiTu2View::search()
{
    const QString text = _search->text();
    // Before any rows are loaded there is nothing to filter. An empty text goes on, since it means
    // show everything.
    if (!text.isEmpty() && _rows.isEmpty())
        return;
    // The same search as the map for sending: code or name, in any case.
    showRows(CanWeiTuView::searchRows(_rows, text));
}

void CanWeiTu2View::chooseTable(int index)
{
    // The index is -1 when the selection is cleared, as the fault handler of openReservation does.
    if (index < 0 || index >= _shown.size())
        return;
    // A copy, since a load replaces _shown and a reference into it would not survive that.
    const Value row = _shown[index];
    // Only the three known states act; a tile draws any other as occupied, but a tap on it
    // opens nothing.
    const QString sta = ItemData::propertyText(row, QStringLiteral("sta"));
    bool number = false;
    // toInt reports failure for an empty or non-numeric text, so " 2 " acts as 2 while "" and "x"
    // do nothing.
    const int state = sta.trimmed().toInt(&number);
    if (!number)
        return;
    // 2 is an occupied table and 1 a reserved one; other numbers, a free table among them, fall
    // through without action.
    if (state == 2)
        openOrderedDishes(row);
    else if (state == 1)
        openReservation(row);
}

void CanWeiTu2View::openOrderedDishes(const Value& row)
{
    // A new page can be pushed only while a navigator is the direct parent of this view.
    auto* navigator = dynamic_cast<pexo::component::ViewNavigator*>(parent());
    if (!navigator)
        return;
    auto dishes = navigator->pushView<diancai::DianCaiDetailView>();
    if (!dishes)
        return;
    // The account and the table are filled in between the push and initPage, so the page has them
    // when it starts.
    dishes->accnt = ItemData::propertyText(row, QStringLiteral("accnt"));
    dishes->tableNo = ItemData::propertyText(row, QStringLiteral("code"));
    dishes->localPccodeDescript = _header.outlet->text();
    dishes->initPage();
}

void CanWeiTu2View::openReservation(const Value& row)
{
    // Set just before the call and cleared by both handlers. If the fault handler did not clear
    // it, one failed reservation would block all further ones in this view.
    if (_opening)
        return;
    // The reservation is identified by its account alone. The new bill takes its outlet and table
    // from the tapped row, and its date, shift and creator from the session.
    auto res = entity::PosRes::create();
    res->setHotelGroupId(UserManager::getHotelGroupId());
    res->setHotelId(UserManager::getHotelId());
    res->setAccnt(ItemData::propertyText(row, QStringLiteral("accnt")));
    auto bill = entity::PosMaster::create();
    bill->setHotelGroupId(UserManager::getHotelGroupId());
    bill->setHotelId(UserManager::getHotelId());
    bill->setPccode(ItemData::propertyText(row, QStringLiteral("pccode")));
    bill->setBizDate(UserManager::bizDate());
    bill->setTableno(ItemData::propertyText(row, QStringLiteral("code")));
    bill->setShift(UserManager::getCashier());
    bill->setCreateUser(UserManager::getUserCode());
    _opening = true;
    pexo::core::WeakRef<CanWeiTu2View> self(this);
    service::PosMasterFacade::updateResNewMaster(
        res, bill, UserManager::getWorkStationId(),
        [self](const platform::remoting::ResultEvent&) {
            if (CanWeiTu2View* view = self.get()) {
                view->_opening = false;
                // The table's state has changed on the server, so the tiles are loaded again.
                view->initData();
            }
        },
        [self](const platform::remoting::FaultEvent* fault) {
            if (CanWeiTu2View* view = self.get()) {
                view->_opening = false;
                // With the selection cleared, a second tap on the same tile is a change again and
                // can retry.
                view->_list->setSelectedIndex(-1);
            }
            // Outside the check on purpose: the user learns of the failure even after leaving this
            // view.
            diancai::FaultText::warn(fault);
        });
}

void CanWeiTu2View::openOutletChooser()
{
    // Built once and reused, so the two listeners are attached a single time; its data is loaded
    // anew at each opening.
    if (!_chooser) {
        _chooser = std::make_shared<ChoosePccodeView>();
        _chooser->addEventListener(event::EventForApp::OK, lifeToken(), [this](platform::events::Event& e) {
            // The cast is unchecked, so the chooser has to dispatch OK as an EventForApp.
            outletChosen(static_cast<event::EventForApp&>(e).data);
        });
        _chooser->addEventListener(event::EventForApp::CANCEL, lifeToken(), [this](platform::events::Event&) { closeChooser(); });
    }
    pexo::manager::PopUpManager::addPopUp(_chooser, nullptr, true, false);
    pexo::manager::PopUpManager::centerPopUp(_chooser);
    _chooser->initData();
}

void CanWeiTu2View::outletChosen(const Value& outlet)
{
    // Comes before the tests below, so that an empty or unchanged choice also takes the popup
    // down.
    closeChooser();
    if (outlet.isNullish())
        return;
    const QString code = ItemData::propertyText(outlet, QStringLiteral("code"));
    if (code == currentPcode)
        return;
    _header.outlet->setText(ItemData::propertyText(outlet, QStringLiteral("descript")));
    // loadTables reads currentPcode, so the code has to be stored before the call; the flag then
    // stops a later initData from going back to the menu's outlet.
    currentPcode = code;
    _outletChosen = true;
    loadTables();
    invalidateDisplayList();  // the outlet's name may be wider
}

// Serves both answers of the popup. It is taken off the screen, but _chooser keeps it for the next
// opening.
void CanWeiTu2View::closeChooser()
{
    _header.outlet->setSelectable(false);
    if (_chooser)
        pexo::manager::PopUpManager::removePopUp(_chooser);
}

} // namespace orvalen::view::canweitu
