/*
 * Loads one table's bill from the server, shows its sent and held lines in one list, and turns the
 * footer buttons into server calls that end in a fresh load. initPage clears the screen and calls
 * load, and showBill then fills _lines, whose first _sentCount entries are the sent ones; the
 * selection methods and the totals work from that vector. Sending and deleting go through
 * changeBill, and a return goes through a rights check and the DetailDelView dialog; on success
 * these paths meet in recomputeAndReload. The opener must set accnt and tableNo before initPage.
 * Server callbacks hold the view weakly, so an answer arriving after its destruction does nothing.
 */
#include "DianCaiDetailView.h"

#include "DetailDelView.h"
#include "FaultText.h"

#include "app/AppDataManager.h"
#include "component/AlertForWarn.h"
#include "component/ButtonWithBlackBackground.h"
#include "localdb/SysOptionUtil.h"
#include "renderer/DianCaiDetailColumnHeader.h"
#include "renderer/ItemRendererForDianCaiDetail.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "util/LoadConfig.h"
#include "view/SingleView.h"
#include "view/canweitu/CanWeiTu2View.h"
#include "view/other/AuthCheckUnifiedUtil.h"
#include "view/other/FaultNotice.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/event/UIEvent.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/GraphicsDrawer.h"

#include "platform/events/MouseEvent.h"

#include <stdexcept>

namespace orvalen::view::diancai {

using component::ButtonWithBlackBackground;
using platform::core::Decimal;
using platform::core::Value;
using renderer::ItemRendererForDianCaiDetail;
using service::Service;

namespace {

// Used both to place the footer and to shorten the list above it, so the two cannot overlap when
// it changes.
constexpr double kFooterHeight = 64;

// The view navigator makes the one instance; it is known here once its children exist.
std::weak_ptr<DianCaiDetailView>& instance()
{
    // Weak, so this record does not keep the view alive; once the view is destroyed, getInstance
    // throws as it does before the view was made.
    static std::weak_ptr<DianCaiDetailView> one;
    return one;
}

bool isDalvex() { return util::LoadConfig::vostContext == QStringLiteral("dalvex"); }

// Positions count from 0. A missing or short flag text reads as not set: "100" gives true at
// position 0, and false at position 14 because it has only 3 characters.
bool flagAt(const platform::core::MaybeText& flag, int position)
{
    const QString f = flag.value_or(QString());
    return f.size() > position && f.at(position) == QLatin1Char('1');
}

// The bar under the list: dark, with the cart mark at its left.
class DetailFooter : public pexo::core::UIComponent {
protected:
    void updateDisplayList() override
    {
        UIComponent::updateDisplayList();
        auto& g = graphics();
        // The bar is partly transparent, so without clearing, each redraw would lie over the last
        // one and darken it.
        g.clear();
        g.beginFill(0x1E1E1E, 0.85);
        g.drawRect(0, 0, width(), height());
        g.endFill();
        if (const auto& icon = theme::AssetsBitmapData::shoppingCartIconIcon) {
            // Drawn at half the bitmap's size and centred vertically: a 48 pixel high icon becomes
            // 24 high and, in the 64 high bar, starts at 20.
            const double w = icon->width() / 2.0, h = icon->height() / 2.0;
            pexo::util::GraphicsDrawer::drawBitmapdata(g, icon, w, h, 20, (height() - h) / 2);
        }
    }
};

} // namespace

// Claims the single place first, so a second construction fails before it changes anything else.
// The instance itself is recorded later, in createChildren, because sharedFromThis cannot be used
// while the constructor runs. The row renderer's language switch is static and is set here from
// the application's setting.
DianCaiDetailView::DianCaiDetailView()
{
    SingleView<DianCaiDetailView>::claim(SECOND_INSTANCE);
    setName(QStringLiteral("dianCaiDetailView"));
    setTitle(QStringLiteral("已点菜品"));
    setDoButtonVisible(false);
    ItemRendererForDianCaiDetail::english = app::AppDataManager::getInstance().useEnglishLanguage;
}

DianCaiDetailView::~DianCaiDetailView() = default;

std::shared_ptr<DianCaiDetailView> DianCaiDetailView::getInstance()
{
    auto one = instance().lock();
    if (!one)
        throw std::runtime_error(NOT_YET_MADE.toStdString());
    return one;
}

// Two records exist, the weak pointer used by getInstance and the claim made by the constructor.
// Both must go, or the next construction would still be refused.
void DianCaiDetailView::resetForTests()
{
    instance().reset();
    SingleView<DianCaiDetailView>::reset();
}

void DianCaiDetailView::createChildren()
{
    CusView::createChildren();
    instance() = std::static_pointer_cast<DianCaiDetailView>(sharedFromThis());
    _header.create(*this);

    _columns = std::make_shared<renderer::DianCaiDetailColumnHeader>();
    _columns->setName(QStringLiteral("columnHeader"));
    addChild(_columns);

    // The rows are light text: a dark ground keeps them legible over the light background
    // pictures of the application.
    _listGround = std::make_shared<pexo::core::UIComponent>();
    _listGround->setName(QStringLiteral("lineGround"));
    // Added before the list so that it lies beneath the rows; the list's own background is made
    // fully transparent below, which lets this ground show through.
    addChild(_listGround);

    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("lineList"));
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<ItemRendererForDianCaiDetail>());
    _list->setItemRendererHeight(ItemRendererForDianCaiDetail::ROW_HEIGHT);
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { selectionChanged(); });
    addChild(_list);

    _footer = std::make_shared<DetailFooter>();
    _footer->setName(QStringLiteral("footer"));
    addChild(_footer);
    // Makes a footer label, adds it and hands it back for further settings. Labels ignore the
    // mouse, as they only display text.
    auto label = [this](const char* name, quint32 colour, qint32 size) {
        auto l = std::make_shared<pexo::component::Label>();
        l->setName(QString::fromLatin1(name));
        l->setColor(colour);
        l->setFontSize(size);
        l->setMouseEnabled(false);
        addChild(l);
        return l;
    };
    _totalCaption = label("totalCaption", 0xFFFFFF, 18);
    _totalCaption->setText(QStringLiteral("总计"));
    _amount = label("amountDisplay", 0xFF3B30, 22);
    _amount->setBold(true);
    _quantity = label("quantityDisplay", 0xFFFFFF, 16);

    // Makes a footer button whose click calls the given member function on this view. All of them
    // get the same size, which the right-to-left layout in updateDisplayList builds on.
    auto button = [this](const char* name, const QString& text, void (DianCaiDetailView::*action)()) {
        auto b = std::make_shared<ButtonWithBlackBackground>();
        b->setName(QString::fromLatin1(name));
        b->setLabel(text);
        b->setWidth(110);
        b->setHeight(42);
        b->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this, action](platform::events::Event&) { (this->*action)(); });
        addChild(b);
        return b;
    };
    _return = button("returnButton", QStringLiteral("退菜"), &DianCaiDetailView::returnDish);
    _delete = button("deleteButton", QStringLiteral("删除"), &DianCaiDetailView::deleteHeldLine);
    // Hidden until a held line is selected, since it shares its place with the return button.
    _delete->setVisible(false);
    _send = button("sendButton", QStringLiteral("确认下单"), &DianCaiDetailView::sendHeldLines);
    _back = button("returnBackButton", QStringLiteral("返回"), &DianCaiDetailView::goBack);
    showTotals();
}

void DianCaiDetailView::updateDisplayList()
{
    CusView::updateDisplayList();
    // The content area starts under the title bar.
    const double w = width(), h = contentHeight();
    _header.layOut(w - 14, TITLE_HEIGHT);
    _columns->setX(0);
    _columns->setY(8);
    _columns->setWidth(w);
    const double listTop = _columns->y() + renderer::DianCaiDetailColumnHeader::HEIGHT;
    _list->setX(0);
    _list->setY(listTop);
    _list->setWidth(w);
    // Takes what is left between the column header and the footer; a view too low for both gives a
    // height of 0 rather than a negative one.
    _list->setHeight(std::max(0.0, h - kFooterHeight - listTop));
    auto& ground = _listGround->graphics();
    ground.clear();
    ground.beginFill(0x2B2A30, 0.78);
    ground.drawRect(0, listTop, w, _list->height());
    ground.endFill();
    _footer->setX(0);
    _footer->setY(h - kFooterHeight);
    _footer->setWidth(w);
    _footer->setHeight(kFooterHeight);
    const double mid = h - kFooterHeight / 2;
    _totalCaption->setX(62);
    _totalCaption->setY(mid - 13);
    _amount->setX(104);
    _amount->setY(mid - 16);
    _amount->setWidth(170);
    _quantity->setX(250);
    _quantity->setY(mid - 11);
    _quantity->setWidth(170);
    double x = w - 20;
    // Placed from the right edge inwards with gaps of 16. With 110 wide buttons the left edges are
    // w - 130 for back, w - 256 for send and w - 382 for return.
    for (const auto& b : {_back, _send, _return}) {
        x -= b->width();
        b->setX(x);
        b->setY(mid - b->height() / 2);
        x -= 16;
    }
    // Delete takes the return button's place: selectionChanged shows at most one of them, as a
    // line is either sent or held.
    _delete->setX(_return->x());
    _delete->setY(_return->y());
}

void DianCaiDetailView::initPage()
{
    // The header, the list and the buttons touched below exist only after createChildren has run,
    // so a view not yet initialized is initialized first.
    if (!initialized())
        initialize();
    _header.refresh(localPccodeDescript);
    _delete->setVisible(false);
    clearBill();
    load();
}

// Drops the bill, its lines and _sentCount together: a count left over from the old bill would
// make the selection methods misjudge the new lines. With _posMaster gone, currentBill gives null
// and the actions stop there.
void DianCaiDetailView::clearBill()
{
    _posMasterDto.reset();
    _posMaster.reset();
    _lines.clear();
    _sentCount = 0;
    _list->setDataProvider(std::make_shared<QList<Value>>());
    showTotals();
}

void DianCaiDetailView::load()
{
    // Each load takes the next number and its answers compare it with the latest. If load 4 is
    // still open when load 5 starts, the answer or fault of 4 finds 5 and is dropped, whichever
    // arrives first.
    const quint64 number = ++_loadNumber;
    std::weak_ptr<DianCaiDetailView> self = std::static_pointer_cast<DianCaiDetailView>(sharedFromThis());
    // Copied because accnt is a public field that the opener may change before the answer arrives;
    // the answer is checked against what was asked.
    const QString wanted = accnt;
    service::PosMasterFacade::getPosMasterDtoByAccnt(
        accnt, tableNo, QStringLiteral("I"),
        [self, number, wanted](const Service::ResultEvent& e) {
            auto v = self.lock();
            if (!v || number != v->_loadNumber)
                return;  // a newer entry asked again
            auto dto = std::dynamic_pointer_cast<dto::PosMasterDto>(e.result.asTyped());
            // Only the bill that was asked for counts: no answer, or another bill, is no bill.
            if (!dto || !dto->posMaster() || dto->posMaster()->accnt() != wanted) {
                v->clearBill();
                v->warn(BILL_NOT_FOUND, QString());
                return;
            }
            v->showBill(dto);
        },
        [self, number](const Service::FaultEvent* fault) {
            auto v = self.lock();
            if (!v || number != v->_loadNumber)
                return;
            // A failed load also leaves an empty page, so no action can run on a bill that was not
            // confirmed.
            v->clearBill();
            other::FaultNotice::show(fault);
        });
}

// Sent lines must go in before held ones, and _sentCount must be taken between the two loops,
// because a line's kind is later told only by its index. Either list may be null and then adds
// nothing.
void DianCaiDetailView::showBill(const std::shared_ptr<dto::PosMasterDto>& dto)
{
    _posMasterDto = dto;
    _posMaster = dto->posMaster();
    _lines.clear();
    if (const auto& sent = dto->list1())
        for (const auto& l : *sent)
            _lines.push_back(Value(std::static_pointer_cast<platform::core::TypedObject>(l)));
    _sentCount = _lines.size();
    if (const auto& held = dto->list2())
        for (const auto& l : *held)
            _lines.push_back(Value(std::static_pointer_cast<platform::core::TypedObject>(l)));
    // The list gets its own copy in the same order as _lines, which is what lets a selected index
    // be used directly on _lines.
    _list->setDataProvider(std::make_shared<QList<Value>>(_lines.begin(), _lines.end()));
    _delete->setVisible(false);
    showTotals();
}

DianCaiDetailView::Totals DianCaiDetailView::totalsOf(const std::vector<Value>& lines)
{
    Totals t;
    auto read = [](const Value& row, const char* field) {
        auto typed = row.asTyped();
        // A row that holds no typed object counts as 0 instead of stopping the sum.
        return typed ? Decimal::fromText(typed->getProperty(QString::fromLatin1(field)).toString()) : Decimal(0);
    };
    for (const Value& l : lines) {
        t.quantity += read(l, "number");
        t.amount += read(l, "amount").rounded(2) - read(l, "dsc").rounded(2) + read(l, "srv").rounded(2);
    }
    return t;
}

void DianCaiDetailView::showTotals()
{
    const Totals t = totalsOf(_lines);
    _amount->setText(t.amount.toMoney());
    // Quantities are summed unrounded and cut to two decimals only for display.
    _quantity->setText(QStringLiteral("数量:") + t.quantity.toFixed(2));
}

// With nothing selected both buttons are hidden. On the dalvex back end a held line gets no delete
// button either.
void DianCaiDetailView::selectionChanged()
{
    const bool sent = selectedSentLine() != nullptr;
    const bool held = selectedHeldLine() != nullptr;
    _return->setVisible(sent);
    _delete->setVisible(held && !isDalvex());
}

// Indexes below _sentCount are sent lines. With 3 sent and 2 held lines, 0 to 2 give a line here
// and 3 or 4 give null, as does a negative index, which means no selection.
std::shared_ptr<entity::PosDetail> DianCaiDetailView::selectedSentLine() const
{
    const int i = _list->selectedIndex();
    if (i < 0 || size_t(i) >= _sentCount)
        return nullptr;
    return std::dynamic_pointer_cast<entity::PosDetail>(_lines[size_t(i)].asTyped());
}

// The counterpart for indexes from _sentCount up to the end of _lines: with 3 sent and 2 held
// lines, only 3 and 4 pass.
std::shared_ptr<entity::PosOrder> DianCaiDetailView::selectedHeldLine() const
{
    const int i = _list->selectedIndex();
    if (i < 0 || size_t(i) < _sentCount || size_t(i) >= _lines.size())
        return nullptr;
    return std::dynamic_pointer_cast<entity::PosOrder>(_lines[size_t(i)].asTyped());
}

// Compares with accnt as it is now, so if the opener has already switched tables but the new bill
// has not loaded, the old bill is not handed out.
std::shared_ptr<entity::PosMaster> DianCaiDetailView::currentBill() const
{
    return _posMaster && _posMaster->accnt() == accnt ? _posMaster : nullptr;
}

// The call names the bill and the table but no line, so the selection plays no part.
void DianCaiDetailView::sendHeldLines()
{
    auto bill = currentBill();
    if (!bill)
        return;
    changeBill([bill, table = tableNo](auto done, auto failed) {
        service::PosPluFacade::updateOrderToDetail(bill, table, QString(), std::move(done), std::move(failed));
    });
}

void DianCaiDetailView::deleteHeldLine()
{
    auto bill = currentBill();
    auto line = selectedHeldLine();
    // The back end is tested again although the button stays hidden there, because this method is
    // public and can be called without the button.
    if (!bill || !line || isDalvex())
        return;
    changeBill([bill, line, table = tableNo](auto done, auto failed) {
        service::PosPluFacade::updateCanclePlu(bill, table, QStringLiteral("1"), line->id(), QString(), QStringLiteral("0"),
                                               std::move(done), std::move(failed));
    });
}

// The caller supplies the request and this method supplies its two handlers. On success _acting
// stays set through the recompute and is released only when the page reloads, so a second press
// meanwhile sends nothing.
void DianCaiDetailView::changeBill(const std::function<void(service::SuccessHandler, service::FaultHandler)>& send)
{
    if (_acting)
        return;
    _acting = true;
    std::weak_ptr<DianCaiDetailView> self = std::static_pointer_cast<DianCaiDetailView>(sharedFromThis());
    send(
        [self](const Service::ResultEvent&) {
            if (auto v = self.lock())
                v->recomputeAndReload();
        },
        [self](const Service::FaultEvent* fault) {
            // Shown as the central error display shows faults. The server may have made the change
            // before its answer was lost, or refused one the list no longer matches (a held line
            // already gone): the list is read again, so that what the waiter acts on next is the
            // bill as the server holds it. A call refused for the session stays as it was, for
            // the waiter to repeat once reconnected.
            if (auto v = self.lock()) {
                // Released whatever the fault was; otherwise the waiter could not repeat a call
                // after reconnecting.
                v->_acting = false;
                other::FaultNotice::show(fault);
                if (fault && !FaultText::handledCentrally(fault))
                    v->initPage();
            }
        });
}

void DianCaiDetailView::recomputeAndReload()
{
    // Set here as well because the return dialog leads here directly, without passing through
    // changeBill; sending and deleting thus wait until the recompute is answered.
    _acting = true;
    std::weak_ptr<DianCaiDetailView> self = std::static_pointer_cast<DianCaiDetailView>(sharedFromThis());
    auto reload = [self] {
        if (auto v = self.lock()) {
            v->_acting = false;
            v->initPage();
        }
    };
    service::PosMasterFacade::updateGetPosMasterDtoForCo(
        accnt, QString(), service::UserManager::bizDate(), [reload](const Service::ResultEvent&) { reload(); },
        [self, reload](const Service::FaultEvent*) {
            // The change itself is on the bill; the list shows it even when the totals could not be rebuilt.
            if (auto v = self.lock())
                v->warn(RECOMPUTE_FAILED, QString());
            // Needed after a failure too, since reload is what releases _acting; without it
            // sending and deleting would stay blocked.
            reload();
        });
}

// Checks run from cheap to costly: bill state, selection, quantity, the set-menu option, and last
// the right, which may involve a manager. The state is tested before the selection, so a bill that
// is not open is reported even with no line chosen, while a missing bill or line ends quietly.
void DianCaiDetailView::returnDish()
{
    if (_posMaster && _posMaster->sta() != QStringLiteral("I")) {
        warn(BILL_NOT_OPEN, QStringLiteral("提示信息:"));
        return;
    }
    auto line = selectedSentLine();
    if (!line || !currentBill())
        return;
    if (Decimal::fromText(line->number().value_or(QString())) <= Decimal(0)) {
        warn(QUANTITY_NOT_POSITIVE, QStringLiteral("提示信息:"));
        return;
    }
    // Both back ends apply the same rules: a set menu's main dish may be barred from returns,
    // and a return always needs its right or a manager's authorisation.
    if (flagAt(line->flag(), 0)) {
        // Reached only for lines whose first flag character is '1'. The option bars the return
        // only when it exists and its value is exactly "T"; a missing option lets it go on.
        auto option = localdb::SysOptionUtil::getSysOption(QStringLiteral("pos"), QStringLiteral("stand_not_arrow_cancel"));
        if (option && option->setValue() == QStringLiteral("T")) {
            warn(SET_MENU_MAIN, QStringLiteral("提示"));
            return;
        }
    }
    // Position 14 is the fifteenth character of the flag; a shorter flag falls back to the
    // ordinary delete right.
    const QString right = flagAt(line->flag(), 14) ? RIGHT_WINE_DELETE : RIGHT_DELETE;
    std::weak_ptr<DianCaiDetailView> self = std::static_pointer_cast<DianCaiDetailView>(sharedFromThis());
    // The line is captured now rather than read from the selection later, so the dialog opens for
    // the dish that was checked even if the selection has moved by the time the answer comes.
    checkRight(right, [self, line] {
        if (auto v = self.lock())
            v->openReturn(line);
    });
}

void DianCaiDetailView::checkRight(const QString& code, std::function<void()> passed)
{
    // Only the answer "1" continues; with any other answer nothing further happens here.
    view::other::AuthCheckUnifiedUtil::checkUserPosAuthByCode2(code, parent(), [passed = std::move(passed)](const QString& answer) {
        if (answer == QStringLiteral("1"))
            passed();
    });
}

void DianCaiDetailView::openReturn(const std::shared_ptr<entity::PosDetail>& line)
{
    // Looked up again because the rights check may answer after the screen has moved to another
    // table; then no dialog opens.
    auto bill = currentBill();
    if (!bill)
        return;
    auto dialog = std::make_shared<DetailDelView>();
    pexo::manager::PopUpManager::addPopUp(dialog, nullptr, true, true);
    pexo::manager::PopUpManager::centerPopUp(dialog);
    dialog->pm = bill;
    dialog->posDetail = line;
    // Proposes the line's full quantity, so a line of 3 opens with 3 typed in. It must be set
    // before initData, which copies num into the input field.
    dialog->num = line->number().value_or(QString());
    dialog->tableNo = tableNo;
    dialog->initData();
    std::weak_ptr<DianCaiDetailView> self = std::static_pointer_cast<DianCaiDetailView>(sharedFromThis());
    // Sent by the dialog once the server has accepted the return, so what remains is the same
    // recompute and reload as after sending or deleting.
    dialog->addEventListener(DetailDelView::DEAL_BACK, lifeToken(), [self](platform::events::Event&) {
        if (auto v = self.lock())
            v->recomputeAndReload();
    });
}

// Leaves this view and refreshes the one popView hands back, but only if that is the table map;
// for another kind of view the cast gives null and nothing is refreshed.
void DianCaiDetailView::goBack()
{
    // The map shows the tables as they are now, with none selected.
    if (auto map = std::dynamic_pointer_cast<canweitu::CanWeiTu2View>(popView()))
        map->initData();
}

// The title bar's back button takes the same way out as the footer's, so the map is refreshed in
// both cases.
void DianCaiDetailView::backButton_clickHandler(platform::events::Event&) { goBack(); }

void DianCaiDetailView::warn(const QString& text, const QString& title)
{
    component::AlertForWarn::show(text, title);
}

} // namespace orvalen::view::diancai
