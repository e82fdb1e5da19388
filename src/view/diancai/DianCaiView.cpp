/*
 * Lays out the ordering page and connects its widgets to DianCaiMenu, which decides what is
 * listed. initData asks for the sold-out counts and, after the reply and a short delay, doafter
 * sets up the menu and fills the header, categories and grid. From then on a tap, a page step or a
 * search first changes the menu, and showDishes then copies its visible list into the grid. The
 * food preview and the cart badge are shared instances placed on this page, and closing the
 * preview refreshes the quantities. Leaving the page and opening the table map both pass through
 * askPassword.
 */
#include "DianCaiView.h"

#include "ChoosePccodeNotesView.h"
#include "DianCaiViewList.h"
#include "FoodPreviewView.h"
#include "ShoppingCart.h"
#include "SoldOutMarks.h"
#include "WodeDianCaiView.h"

#include "app/AppDataManager.h"
#include "app/PexoLog.h"
#include "component/IconButton.h"
#include "component/LabelWithIcon.h"
#include "component/ListSupportLevel.h"
#include "component/PageIndicator.h"
#include "component/TextInputWithSearchIcon.h"
#include "entity/PosAccess.h"
#include "event/EventForApp.h"
#include "facade/PosPluFacade.h"
#include "layout/ListPageVirtualLayoutForIndicator.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalUser.h"
#include "localdb/SessionScope.h"
#include "renderer/ItemRendererForCategory.h"
#include "renderer/ItemRendererForFood.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Group.h"
#include "ui/component/Label.h"
#include "ui/component/ViewNavigator.h"
#include "ui/core/Application.h"
#include "ui/event/DragEvent.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"
#include "view/canweitu/CanWeiTu2View.h"
#include "view/login/RelistView.h"
#include "view/other/VerifyView.h"

#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::view::diancai {

using pexo::component::ItemRendererClass;
using pexo::component::List;
using pexo::manager::PopUpManager;
using platform::core::Value;
using platform::events::Event;

namespace {

constexpr double kCategoryWidth = 250;
constexpr double kIndicatorHeight = 26;

// Reads a stored column or row count. A missing value, text that is no number, zero and negatives
// all give 3; "4" gives 4.
int gridSetting(const QString& key)
{
    bool ok = false;
    const int n = localdb::EncryptedLocalStoreUtil::getItem(key).value_or(QString()).toInt(&ok);
    return ok && n > 0 ? n : 3;
}

// Turns a menu entry into the object the category list displays, with its children converted the
// same way. Children get -1 as "entry" because they have no position of their own in the top-level
// list.
Value entryValue(const CategoryEntry& e, int index)
{
    auto o = std::make_shared<platform::core::Object>();
    o->set(QStringLiteral("descript"), Value(e.descript.value_or(QString())));
    o->set(QStringLiteral("descriptEn"), Value(e.descriptEn.value_or(QString())));
    // The field is left out, not set empty, when there is no code. categoryChanged recognises the
    // recommended entry by this absence, while an empty code stands for the whole menu.
    if (e.code)
        o->set(QStringLiteral("code"), Value(*e.code));
    if (e.kind == CategoryEntry::Kind::Category && e.sectionCode)
        o->set(QStringLiteral("pluCode"), Value(*e.sectionCode));
    o->set(QStringLiteral("entry"), Value(qint64(index)));
    if (!e.child.empty()) {
        auto children = std::make_shared<platform::core::Array>();
        for (const auto& c : e.child)
            children->dense.push_back(entryValue(c, -1));
        o->set(QStringLiteral("child"), Value(children));
    }
    return Value(o);
}

} // namespace

// _menu is built from _twoLevel, and members are initialised in the order of their declaration, so
// _twoLevel has to be declared before _menu.
DianCaiView::DianCaiView()
    : _twoLevel(app::AppDataManager::getInstance().useLevelMenu),
      _english(app::AppDataManager::getInstance().useEnglishLanguage),
      _menu(_twoLevel)
{
    setName(QStringLiteral("dianCaiView"));
    setDoButtonVisible(false);
    // The three actions are replaceable functions with these defaults. Their callers test them
    // first, so an emptied one turns the tap into no action.
    openChangeOfUser = [] { login::RelistView::open(); };
    openCart = [] { WodeDianCaiView::open(); };
    openTableMap = [this] { showTableMap(); };
}

// Works only while the page sits directly in a ViewNavigator; under another parent, or none,
// nothing happens.
void DianCaiView::showTableMap()
{
    auto* navigator = dynamic_cast<pexo::component::ViewNavigator*>(parent());
    if (!navigator)
        return;
    if (auto map = navigator->pushView<canweitu::CanWeiTu2View>())
        map->initData();
}

DianCaiView::~DianCaiView() = default;

void DianCaiView::createHeader()
{
    CusView::createHeader();
    _search = std::make_shared<component::TextInputWithSearchIcon>();
    _search->setName(QStringLiteral("searchInput"));
    _search->setPrompt(QStringLiteral("快速查询"));
    _search->setWidth(180);
    _search->setHeight(24);
    // The grid is refilled on each change of the text. An emptied box brings back the dishes of
    // the selected entry.
    _search->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) {
        _menu.search(_search->text());
        showDishes();
    });
    addRawChild(_search);

    // Builds one header label. It is made selectable, since the tap handlers below listen for its
    // CHANGE event; they clear the selection again once the tap is dealt with.
    auto label = [this](const QString& name, const std::shared_ptr<platform::display::BitmapData>& icon) {
        auto l = std::make_shared<component::LabelWithIcon>();
        l->setName(name);
        l->setIcon(icon);
        l->setColor(0xDDDDDD);
        l->setFontSize(14);
        l->setSelectedEnabled(true);
        addRawChild(l);
        return l;
    };
    _outlet = label(QStringLiteral("outletLabel"), theme::AssetsBitmapData::weiZhiIcon);
    _outlet->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { openSectionFilter(); });
    _table = label(QStringLiteral("tableLabel"), theme::AssetsBitmapData::hotelIcon);
    _table->setText(TABLE_LABEL);
    _table->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) {
        // The map opens 50 ms after the password is accepted, when askPassword has already removed
        // its pop-up. The label is deselected before the page is left.
        askPassword(TABLE_CHECK_TITLE, [this] {
            platform::core::Scheduler::instance().callLater(50, lifeToken(), [this] {
                _table->setSelectable(false);
                if (openTableMap)
                    openTableMap();
            });
        });
    });
    _user = label(QStringLiteral("userLabel"), theme::AssetsBitmapData::jobIcon);
    _user->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) {
        _user->setSelectable(false);
        if (openChangeOfUser)
            openChangeOfUser();
    });
    _date = label(QStringLiteral("dateLabel"), theme::AssetsBitmapData::timeIcon);
    // The date is for reading and has no handler, so selection is switched off again.
    _date->setSelectedEnabled(false);
}

void DianCaiView::createChildren()
{
    CusView::createChildren();
    _service = std::make_shared<pexo::component::Label>();
    _service->setName(QStringLiteral("serviceLabel"));
    _service->setFontSize(12);
    _service->setColor(0xFFD54F);
    _service->setVisible(false);
    addRawChild(_service);

    // The rows are light text: a dark ground under the category column keeps them legible
    // over any background picture.
    _categoryGround = std::make_shared<platform::display::Sprite>();
    addChild(_categoryGround);

    // stepCategory casts _categories to ListSupportLevel on the strength of this same flag, so the
    // list type and the flag must stay in step.
    if (_twoLevel) {
        _categories = std::make_shared<component::ListSupportLevel>();
        _categories->setItemRendererClass(ItemRendererClass::of<renderer::ItemRendererForCategory2>());
    } else {
        _categories = std::make_shared<List>();
        _categories->setItemRendererClass(ItemRendererClass::of<renderer::ItemRendererForCategory>());
    }
    _categories->setName(QStringLiteral("categoryList"));
    _categories->setItemRendererHeight(40);
    _categories->setLabelField(_english ? QStringLiteral("descriptEn") : QStringLiteral("descript"));
    _categories->setBackgroundAlpha(0);
    _categories->setBorderAlpha(0);
    _categories->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { categoryChanged(); });
    addChild(_categories);

    _gridLayout = std::make_shared<layout::ListPageVirtualLayoutForIndicator>();
    _gridLayout->setPageRowCount(1);  // pages side by side
    _grid = std::make_shared<DianCaiViewList>();
    _grid->setName(QStringLiteral("dishGrid"));
    _grid->setVirtualLayout(_gridLayout);
    _grid->setVerticalScrollEnabled(false);
    _grid->setHorizontalScrollEnabled(true);
    _grid->setItemRendererClass(ItemRendererClass::of<renderer::ItemRendererForFood>());
    _grid->setItemRendererColumnCount(gridSetting(localdb::EncryptedLocalStoreUtil::HOTEL_FOODCOLUMN));
    _grid->setItemRendererRowCount(gridSetting(localdb::EncryptedLocalStoreUtil::HOTEL_FOODROW));
    _grid->setHorizontalAlign(QStringLiteral("justify"));
    _grid->setVerticalAlign(QStringLiteral("justify"));
    _grid->setGap(10);
    _grid->setPadding(10);
    _grid->setLabelField(_english ? QStringLiteral("descriptEn") : QStringLiteral("descript"));
    _grid->setBackgroundAlpha(0);
    _grid->setBorderAlpha(0);
    _grid->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { dishTapped(); });
    // Dragging past the last page moves on to the next entry, and past the first page to the
    // previous one.
    _grid->addEventListener(pexo::event::DragEvent::PAGE_END, lifeToken(), [this](Event&) { stepCategory(+1); });
    _grid->addEventListener(pexo::event::DragEvent::PAGE_BEGIN, lifeToken(), [this](Event&) { stepCategory(-1); });
    addChild(_grid);

    _pages = std::make_shared<component::PageIndicator>();
    _pages->setName(QStringLiteral("pageIndicator"));
    _pages->setPageLayout(_gridLayout);
    addChild(_pages);

    // The preview covers the screen, hidden until a tile is tapped; the badge stays above it.
    auto preview = FoodPreviewView::getInstance();
    // While the preview was open quantities may have changed, so the badge returns to full size
    // and the counts on the tiles are read again.
    preview->addEventListener(FoodPreviewView::FOOD_PREVIEW_CLOSE, lifeToken(), [this](Event&) {
        ShoppingCart::getInstance()->setIsMini(false);
        refrshPage();
    });
    addChild(preview);
    // The preview receives the grid's own data, so the index that dishTapped hands over means the
    // same dish in both.
    _grid->dataProviderFollower = [](const pexo::layout::DataProvider& data) { FoodPreviewView::getInstance()->setDataProvider(data); };

    auto badge = ShoppingCart::getInstance();
    badge->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event&) {
        if (openCart)
            openCart();
    });
    addChild(badge);
}

void DianCaiView::updateDisplayList()
{
    CusView::updateDisplayList();
    const double w = width(), h = height(), top = TITLE_HEIGHT;
    // Header labels from the right edge leftwards, the search box centred in the room left.
    double right = w - 16;
    for (const auto& l : {_date, _user, _table, _outlet}) {
        // The width is needed at once to place the label, so its layout is brought up to date
        // first. With a page width of 1280 and a date label 100 wide, the date starts at 1264 -
        // 100 = 1164 and the user label ends at 1152.
        l->validateNow();
        right -= l->width();
        l->setX(right);
        l->setY((TITLE_HEIGHT - l->height()) / 2);
        right -= 12;
    }
    const double left = _backButton ? _backButton->x() + _backButton->width() + 8 : 60;
    // Centred on the page unless the labels come too close. For a page of 1024 and a box of 180
    // the centre gives 422, but if the labels leave right at 500, the box moves to 500 - 180 - 8 =
    // 312. The outer max keeps it from sliding under the back button when there is little room.
    _search->setX(std::max(left, std::min((w - _search->width()) / 2, right - _search->width() - 8)));
    _search->setY((TITLE_HEIGHT - _search->height()) / 2);
    _service->validateNow();
    _service->setX(left);
    _service->setY((TITLE_HEIGHT - _service->height()) / 2);
    // The note gets what is left between the back button and the search box. The width is held at
    // 0 or more, as the box may start right at the left limit.
    _service->setWidth(std::max(0.0, _search->x() - left - 8));
    // The content lies below the title bar; its children are placed in its own space.
    const double ch = h - top;
    _categoryGround->graphics().clear();
    _categoryGround->graphics().beginFill(0x2B2A30, 0.82);
    _categoryGround->graphics().drawRect(0, 0, kCategoryWidth, ch);
    _categoryGround->graphics().endFill();
    _categories->setX(0);
    _categories->setY(10);
    _categories->setWidth(kCategoryWidth);
    // The list stops 100 above the bottom, because the cart badge is placed in that corner of the
    // column.
    _categories->setHeight(ch - 10 - 100);
    _grid->setX(kCategoryWidth);
    _grid->setY(8);
    _grid->setWidth(w - kCategoryWidth);
    // The grid ends at ch - 30 and the page indicator starts at ch - 26, which leaves a gap of 4.
    _grid->setHeight(ch - 8 - kIndicatorHeight - 4);
    _pages->validateNow();
    _pages->setX(kCategoryWidth + (w - kCategoryWidth - _pages->width()) / 2);
    _pages->setY(ch - kIndicatorHeight);
    auto preview = FoodPreviewView::getInstance();
    preview->setX(0);
    preview->setY(0);
    preview->setWidth(w);
    preview->setHeight(ch);
    auto badge = ShoppingCart::getInstance();
    badge->setX(15);
    badge->setY(ch - badge->height() - 5);
}

// Returns before the menu is filled: the counts are requested here and doafter runs later. The
// outlet fields must be set beforehand, since they are copied into the menu at once.
void DianCaiView::initData()
{
    if (!initialized())
        initialize();
    _menu.setOutlet(pccode, pccodeDesc, srv);
    auto example = entity::PosAccess::create();
    example->setHotelGroupId(localdb::SessionScope::hotelGroupId());
    example->setHotelId(localdb::SessionScope::hotelId());
    example->setBizDate(service::UserManager::bizDate());
    // The reply and the timer can come after the page is gone. Both hold a weak reference and do
    // nothing to the page once it is empty.
    pexo::core::WeakRef<DianCaiView> self(this);
    const auto later = [self] {
        platform::core::Scheduler::instance().callLater(SET_UP_DELAY_MS, [self] {
            if (auto* view = self.get())
                view->doafter();
        });
    };
    facade::PosPluFacade::getPosAccessList(
        example,
        [self, later](const platform::remoting::ResultEvent& e) {
            if (auto* view = self.get()) {
                // A result that is no array leaves this list empty, and items of another type are
                // skipped. The new list replaces the earlier counts.
                SoldOutMarks::Counts counts;
                if (const auto array = e.result.asArray())
                    for (const Value& v : array->dense)
                        if (auto c = std::dynamic_pointer_cast<entity::PosAccess>(v.asTyped()))
                            counts.push_back(c);
                view->_menu.setSoldOutCounts(std::move(counts));
            }
            later();
        },
        [later](const platform::remoting::FaultEvent*) { later(); });
}

// Brings the whole page back to its starting state, after the first load as well as after a change
// of the section filter and before leaving. The menu is set up first, because the texts and lists
// below are read from it.
void DianCaiView::doafter()
{
    _menu.setUp();
    _user->setText(DianCaiMenu::userText());
    _date->setText(DianCaiMenu::dateText());
    _outlet->setText(_menu.outletText());
    const auto service = _menu.serviceText();
    _service->setVisible(service.has_value());
    _service->setText(service.value_or(QString()));
    // setUp has emptied the menu's search text, so the box is emptied to match.
    _search->setText(QString());
    showCategories();
    showDishes();
    refrshPage();
    invalidateDisplayList();
}

void DianCaiView::showCategories()
{
    auto data = std::make_shared<QList<Value>>();
    const auto& entries = _menu.entries();
    for (size_t i = 0; i < entries.size(); ++i)
        data->append(entryValue(entries[i], int(i)));
    _categories->setDataProvider(data);
    // Set after the data, so that the index applies to the new rows. In flat mode it is -1 after a
    // set-up, and no row is marked.
    _categories->setSelectedIndex(_menu.selectedIndex());
}

// The grid's rows keep the order of _menu.shown(). dishTapped relies on this when it uses the
// grid's index on that list, so rows must not be filtered or sorted here.
void DianCaiView::showDishes()
{
    auto data = std::make_shared<QList<Value>>();
    for (const auto& dish : _menu.shown())
        data->append(Value(std::static_pointer_cast<platform::core::TypedObject>(dish)));
    _grid->setDataProvider(data);
}

void DianCaiView::refrshPage()
{
    ShoppingCart::getInstance()->showCart();
    // The quantities are written into the dish objects before the cells are redrawn from them; in
    // the opposite order the tiles would show the old numbers.
    _menu.refreshQuantities();
    _grid->redrawCells();
}

// Replaces the user label's text until doafter writes it afresh from UserManager.
void DianCaiView::comebackButtion(const QString& text)
{
    _user->setText(text);
}

void DianCaiView::categoryChanged()
{
    if (_twoLevel) {
        // The two-level list announces leaves only; they are known by their fields.
        const Value item = _categories->selectedItem();
        if (pexo::util::ItemData::isWithoutData(item))
            return;
        const bool hasCode = pexo::util::ItemData::hasProperty(item, QStringLiteral("code"));
        const QString code = pexo::util::ItemData::propertyText(item, QStringLiteral("code"));
        // Points into the menu's own entries. That holds through the call to selectEntry, which
        // does not rebuild them.
        const CategoryEntry* found = nullptr;
        // A section is compared before its categories, and the first match ends the search. With
        // S1 holding A and B, and S2 holding C, the code C passes S1, A, B and S2 before it is
        // found. If a category is listed under two sections the first one is taken, which makes no
        // difference, as the dishes are read by code alone.
        for (const auto& e : _menu.entries()) {
            if (!hasCode && e.kind == CategoryEntry::Kind::Recommended)
                found = &e;
            else if (hasCode && e.code == code && e.kind == CategoryEntry::Kind::Section)
                found = &e;
            for (const auto& c : e.child)
                if (!found && hasCode && c.code == code)
                    found = &c;
            if (found)
                break;
        }
        if (!found)
            return;
        _menu.selectEntry(*found);
        _search->setText(QString());
        showDishes();
        return;
    }
    const int index = _categories->selectedIndex();
    if (index < 0)
        return;  // a tap on the selected entry clears it: the dishes stay
    _menu.selectEntry(index);
    // selectEntry has dropped the menu's search, so the text in the box has to go too.
    _search->setText(QString());
    showDishes();
}

void DianCaiView::stepCategory(int direction)
{
    if (_twoLevel) {
        // Here the list does the moving itself. The menu's stepEntry counts top-level entries and
        // would pass over the categories inside the sections.
        auto level = std::static_pointer_cast<component::ListSupportLevel>(_categories);
        direction > 0 ? level->gotoNext() : level->gotoPre();
        return;
    }
    // False at either end of the entries: the page then keeps its dishes, its selection and its
    // search text.
    if (!_menu.stepEntry(direction))
        return;
    _categories->setSelectedIndex(_menu.selectedIndex());
    _search->setText(QString());
    showDishes();
}

void DianCaiView::dishTapped()
{
    const int index = _grid->selectedIndex();
    // Also catches the -1 that clearing the selection leaves, so nothing opens without a dish.
    if (index < 0 || index >= int(_menu.shown().size()))
        return;
    app::PexoLog::logSet(QStringLiteral("选中的菜为:") + _menu.shown()[size_t(index)]->code().value_or(QString()));
    auto preview = FoodPreviewView::getInstance();
    preview->setSelectedIndex(index);
    preview->open();
    ShoppingCart::getInstance()->setIsMini(true);
    // The tile is released so that the same dish can be tapped again; a second tap on a tile still
    // selected would clear it and not open the preview.
    _grid->setSelectedIndex(-1);
}

// The page is left only after the password is accepted. Before that it is set up anew, which drops
// the search and the chosen entry.
void DianCaiView::backButton_clickHandler(platform::events::Event&)
{
    askPassword(other::VerifyView::DEFAULT_TITLE, [this] {
        doafter();
        popView();
    });
}

// Shows a new password pop-up and runs `then` once it reports OK. On cancel `then` is not called
// and the page stays as it was.
void DianCaiView::askPassword(const QString& title, std::function<void()> then)
{
    auto check = std::make_shared<other::VerifyView>();
    check->setTitle(title);
    // The handlers are stored in the pop-up itself. Holding it there by a shared pointer would
    // make it own itself and never be freed, hence the weak one.
    std::weak_ptr<other::VerifyView> weak = check;
    check->addEventListener(event::EventForApp::OK, lifeToken(), [weak, then](Event&) {
        if (auto c = weak.lock())
            PopUpManager::removePopUp(c);
        then();
    });
    check->addEventListener(event::EventForApp::CANCEL, lifeToken(), [this, weak](Event&) {
        if (auto c = weak.lock())
            PopUpManager::removePopUp(c);
        // Releases the table label, whose tap may have led here. For the back button this changes
        // nothing, as it does not select the label.
        _table->setSelectable(false);
    });
    PopUpManager::addPopUp(check, nullptr, true, false);
    PopUpManager::centerPopUp(check);
    check->initData();
}

void DianCaiView::openSectionFilter()
{
    // The filter view is made once and kept. Its listeners are added here and not on each opening,
    // otherwise one answer would be handled several times.
    if (!_sectionFilter) {
        auto filter = std::make_shared<ChoosePccodeNotesView>();
        std::weak_ptr<ChoosePccodeNotesView> weak = filter;
        filter->addEventListener(event::EventForApp::OK, lifeToken(), [this, weak](Event& e) {
            if (auto f = weak.lock())
                PopUpManager::removePopUp(f);
            _outlet->setSelectable(false);
            const Value& data = static_cast<event::EventForApp&>(e).data;
            // An empty answer clears the filter: the outlet's whole menu comes back.
            _menu.setSectionFilter(data.isString() ? std::optional<QString>(data.toString()) : std::nullopt);
            doafter();
        });
        filter->addEventListener(event::EventForApp::CANCEL, lifeToken(), [this, weak](Event&) {
            if (auto f = weak.lock())
                PopUpManager::removePopUp(f);
            _outlet->setSelectable(false);
        });
        _sectionFilter = filter;
    }
    auto filter = std::static_pointer_cast<ChoosePccodeNotesView>(_sectionFilter);
    // The kept view may have been opened for another outlet, so the code is handed over each time
    // before initData.
    filter->pccode = pccode;
    PopUpManager::addPopUp(filter, nullptr, true, false);
    PopUpManager::centerPopUp(filter);
    filter->initData();
}

} // namespace orvalen::view::diancai
