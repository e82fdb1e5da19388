/*
 * Sends the cart to the bill of a tapped table, or holds it there when _flag says so. A tap on an
 * occupied table runs checkBill, billState, a question to the user, then confirmed, cache,
 * readBack, toDetail (left out for a hold) and finish, each step started by the answer to the one
 * before. _phase admits one run at a time. The remembered bill, shared by all instances, marks a
 * cart whose lines may already be on a bill, so that they are finished there and nowhere else. A
 * free table leads to the opening popup instead.
 */
#include "CanWeiTuView.h"

#include "KaiTaiView.h"
#include "TableQueries.h"

#include "component/AlertForWarn.h"
#include "component/TextInputWithSearchIcon.h"
#include "dto/PosMasterDto.h"
#include "entity/PosMaster.h"
#include "event/EventForApp.h"
#include "localdb/LocalMaster.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalUser.h"
#include "renderer/ItemRendererForTable.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "service/UserManager.h"
#include "util/LoadConfig.h"
#include "util/StringUtils.h"
#include "view/diancai/CartChange.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/FaultText.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/WodeDianCaiView.h"
#include "view/home/HomeView.h"
#include "view/other/AlertView.h"
#include "view/other/FaultNotice.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/core/Application.h"
#include "ui/event/DragEvent.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "platform/core/Scheduler.h"
#include "platform/events/Event.h"
#include "platform/util/DateFormatter.h"

namespace orvalen::view::canweitu {

using entity::PosTableMap;
using platform::core::Value;
using pexo::manager::PopUpManager;
using service::Service;
using service::UserManager;

namespace {

// A static of the process rather than a member: the user may leave the map after an interrupted
// sending and come back to a new instance, which must still know the bill. It is not written to
// disk, so it ends with the run.
std::optional<CanWeiTuView::CartBill>& rememberedBill()
{
    static std::optional<CanWeiTuView::CartBill> bill;
    return bill;
}

// Reads a field from either form a row can have, a plain object or a typed record. A missing
// value, and a row of neither form, give an empty text, so callers need no null test.
QString text(const Value& row, const char* name)
{
    Value v;
    if (auto o = row.asObject())
        v = o->get(QString::fromLatin1(name));
    else if (auto t = row.asTyped())
        v = t->getProperty(QString::fromLatin1(name));
    return v.isNullish() ? QString() : v.toString();
}

// Joins the two parts without a separator: "A" and "B" give "AB", and an empty part adds nothing.
// linesToSend and toDetail both use it, so a held and an ordered cart carry the same remark.
QString joinedRemark()
{
    const QString descs = util::StringUtils::isEmpty(localdb::LocalPlu::descs) ? QString() : localdb::LocalPlu::descs;
    const QString remark = util::StringUtils::isEmpty(localdb::LocalPlu::remark) ? QString() : localdb::LocalPlu::remark;
    return descs + remark;
}

} // namespace

CanWeiTuView::CanWeiTuView()
{
    setName(QStringLiteral("canWeiTuView"));
    setTitle(TITLE);
    setBackButtonLabel(QStringLiteral(""));
    setDoButtonVisible(false);
    // A starting value only; openFrom replaces it with the shift of its caller.
    _currentShift = UserManager::getCashier().value_or(QString());
}

CanWeiTuView::~CanWeiTuView() = default;

const std::optional<CanWeiTuView::CartBill>& CanWeiTuView::cartBill() { return rememberedBill(); }

void CanWeiTuView::resetForTests() { rememberedBill().reset(); }

QString CanWeiTuView::pendingElsewhereText(const QString& tableNo)
{
    return QStringLiteral("购物车的菜品已送往") + tableNo + QStringLiteral("桌的账单，请选择") + tableNo + QStringLiteral("桌继续");
}

QString CanWeiTuView::stateRefusedText(const QString& state, bool hold)
{
    return QStringLiteral("主单状态为[") + state + (hold ? QStringLiteral("],不允许暂存") : QStringLiteral("],不允许下单"));
}

// The dalvex switch changes the wording for an order only; a hold asks the same question either
// way.
QString CanWeiTuView::confirmText(const QString& tableNo, bool hold, bool dalvex)
{
    if (hold)
        return QStringLiteral("确定要将暂存单保存到") + tableNo + QStringLiteral("桌？");
    return (dalvex ? QStringLiteral("确定要将暂存单下到") : QStringLiteral("确定要下单到")) + tableNo + QStringLiteral("桌？");
}

// Builds the lines for the server from copies. The cart's own lines keep their texts, so a second
// try after a failure starts from the same cart and does not append the remark twice.
std::vector<std::shared_ptr<entity::PosOrder>> CanWeiTuView::linesToSend(bool hold)
{
    const QString remark = joinedRemark();
    const QString codes = util::StringUtils::isNotEmpty(localdb::LocalPlu::codes) ? localdb::LocalPlu::codes : QString();
    auto append = [](const platform::core::MaybeText& to, const QString& more) {
        return util::StringUtils::isEmpty(to) ? more : *to + more;
    };
    std::vector<std::shared_ptr<entity::PosOrder>> out;
    for (const auto& line : localdb::LocalPlu::list()->items()) {
        auto copy = line->copy();
        copy->setInfo(QStringLiteral(""));
        // Only held lines carry the remark and the codes themselves: a cook text "A" with the
        // remark "B" becomes "AB", and an empty one becomes "B". For an order the remark goes
        // along with the call in toDetail.
        if (hold) {
            copy->setCook(append(copy->cook(), remark));
            copy->setCondCode(append(copy->condCode(), codes));
        }
        out.push_back(std::move(copy));
    }
    return out;
}

// Compares the state as exact text; an empty state means no filter.
QList<Value> CanWeiTuView::filterArr(const QList<Value>& rows, const QString& state)
{
    if (state.isEmpty())
        return rows;
    QList<Value> out;
    for (const Value& row : rows)
        if (text(row, "sta") == state)
            out << row;
    return out;
}

// Both sides are lowered before the comparison, so "a1" finds the code "A12" and also a
// description containing "A1". The order of the rows is kept. It touches no member, which lets
// CanWeiTu2View use it on its own rows.
QList<Value> CanWeiTuView::searchRows(const QList<Value>& rows, const QString& typed)
{
    if (typed.isEmpty())
        return rows;
    const QString needle = typed.toLower();
    QList<Value> out;
    for (const Value& row : rows)
        if (text(row, "code").toLower().contains(needle) || text(row, "tableDescript").toLower().contains(needle))
            out << row;
    return out;
}

// ---- the screen ---------------------------------------------------------------------------

void CanWeiTuView::createHeader()
{
    CusView::createHeader();
    _search = std::make_shared<component::TextInputWithSearchIcon>();
    _search->setName(QStringLiteral("searchInput"));
    _search->setPrompt(SEARCH_PROMPT);
    // Works on the rows already loaded: typing asks the server nothing, and an emptied box brings
    // all tables back.
    _search->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(),
                              [this](platform::events::Event&) { showRows(searchRows(_rows, _search->text())); });
    addRawChild(_search);
    _header.create(*this);
    _header.refresh(localdb::LocalUser::pccodeDesc);
}

void CanWeiTuView::createChildren()
{
    CusView::createChildren();
    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("tableList"));
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<renderer::ItemRendererForTable>());
    _list->setItemRendererWidth(renderer::ItemRendererForTable::TILE_WIDTH);
    _list->setItemRendererHeight(renderer::ItemRendererForTable::TILE_HEIGHT);
    _list->setItemRendererColumnCount(COLUMNS);
    _list->setGap(TILE_GAP);
    _list->setPaddingTop(TILE_GAP);
    _list->setPaddingBottom(TILE_GAP);
    _list->setAllowMultipleSelection(false);
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) {
        // Clearing the selection leaves no item, and that must not count as a tap.
        const Value row = _list->selectedItem();
        if (!row.isNullish())
            tableTapped(row);
    });
    _list->addEventListener(pexo::event::DragEvent::DRAG_REFRESH, lifeToken(), [this](platform::events::Event&) { initData(); });
    addChild(_list);
    // The first visit loads once more a moment after the screen is built.
    platform::core::Scheduler::instance().callLater(FIRST_LOAD_DELAY_MS, lifeToken(), [this] { initData(); });
}

void CanWeiTuView::updateDisplayList()
{
    CusView::updateDisplayList();
    const double w = width();
    titleDisplay->setTextAlign(QStringLiteral("left"));
    titleDisplay->setX(NARROW_BUTTON_WIDTH + 6);
    titleDisplay->setWidth(120);
    // Has to come before the search box is placed, because its position is worked out from the
    // outlet label's x.
    _header.layOut(w - 12, TITLE_HEIGHT);
    // Centred, unless the session labels reach that far: then just left of them.
    const double searchWidth = 220;
    _search->setWidth(searchWidth);
    _search->setHeight(30);
    // With a width of 1000 the centred place is 390. An outlet label at 700 would allow up to 464,
    // so 390 stands; a label at 550 allows only 314, and the box moves there, 16 short of the
    // label.
    _search->setX(std::min((w - searchWidth) / 2, _header.outlet->x() - 16 - searchWidth));
    _search->setY((TITLE_HEIGHT - 30) / 2);
    const double gridWidth = COLUMNS * renderer::ItemRendererForTable::TILE_WIDTH + (COLUMNS - 1) * TILE_GAP;
    // Centres the grid, but never starts it left of the content when the content is narrower than
    // the five columns.
    _list->setX(std::max(0.0, (contentWidth() - gridWidth) / 2));
    _list->setY(0);
    _list->setWidth(std::min(gridWidth, contentWidth()));
    _list->setHeight(contentHeight());
}

// Pushes the map and loads it. The shift is part of the first query and the flag decides between
// ordering and holding, so both are set before initData. Returns null when `from` does not sit
// directly in a navigator or the push gives no view.
std::shared_ptr<CanWeiTuView> CanWeiTuView::openFrom(pexo::core::UIComponent& from, const QString& flag, const QString& shift)
{
    auto* navigator = dynamic_cast<pexo::component::ViewNavigator*>(from.parent());
    if (!navigator)
        return nullptr;
    auto map = navigator->pushView<CanWeiTuView>();
    if (!map)
        return nullptr;
    map->setCurrentPcode(localdb::LocalUser::pccode);
    map->setCurrentShift(shift);
    map->setFlag(flag);
    map->initData();
    return map;
}

void CanWeiTuView::backButton_clickHandler(platform::events::Event&)
{
    // Taken before popView, since this view may not outlive it; after the pop only local values
    // are used.
    const QString userText = _header.user ? _header.user->text() : QString();
    popView();
    if (auto cart = diancai::WodeDianCaiView::instance())
        cart->comebackButtion(userText);
}

void CanWeiTuView::initData()
{
    // openFrom calls this right after the push, when the children may not exist yet; the list
    // stands for all of them here.
    if (!_list)
        initialize();
    // These are cleared on every reload, also one pulled by the user in the middle of a run. The
    // run itself does not depend on them: its target is in _asked and in the Attempt passed from
    // step to step.
    _accnt.clear();
    _tableNo.clear();
    _currentPcode = localdb::LocalUser::pccode.isEmpty() ? QStringLiteral("all") : localdb::LocalUser::pccode;
    _header.refresh(localdb::LocalUser::pccodeDesc);
    getTheData(QStringLiteral(""), QStringLiteral("all"), _currentPcode);
}

void CanWeiTuView::getTheData(const QString& sta, const QString&, const QString& pccode)
{
    // The answer handler holds a bare `this`, so the token must be tested before any member is
    // touched. The same pattern guards the other server calls in this class.
    const std::weak_ptr<const void> alive = lifeToken();
    const auto day = UserManager::bizDate();
    service::PosResFacade::getTableMap2(
        UserManager::getHotelGroupId(), UserManager::getHotelId(),
        day ? platform::util::DateFormatter::format(*day, QStringLiteral("YYYY-MM-DD")) : QString(), _currentShift, pccode, sta,
        QStringLiteral("all"), QStringLiteral("2"), [this, alive](const Service::ResultEvent& e) {
            if (alive.expired())
                return;
            _rows.clear();
            for (const Value& row : diancai::answerItems(e.result))
                _rows << row;
            // A reload shows every table, whatever the search box still holds.
            showRows(_rows);
        });
}

void CanWeiTuView::showRows(const QList<Value>& rows)
{
    // _shown is stored even before the list exists; the list gets its own copy.
    _shown = rows;
    if (_list)
        _list->setDataProvider(std::make_shared<QList<Value>>(rows));
}

void CanWeiTuView::clearSelection()
{
    if (_list)
        _list->setSelectedIndex(-1);
}

// Ends a run and lets the user tap again. A path that stopped without resetting the phase would
// leave tableTapped ignoring every later tap.
void CanWeiTuView::toIdle()
{
    _phase = Phase::Idle;
    clearSelection();
}

void CanWeiTuView::warn(const QString& message) { component::AlertForWarn::show(message, other::FaultNotice::TITLE); }

void CanWeiTuView::tableTapped(const Value& row)
{
    // Taps are dropped while a run, a question or the opening popup is under way, so a second
    // table cannot overwrite _asked before the first is settled.
    if (_phase != Phase::Idle)
        return;
    // Uses the renderer's own reading of the state, so a tap agrees with what the tile shows.
    switch (renderer::ItemRendererForTable::stateOf(row)) {
    case PosTableMap::TableState::Free:
        openTable(row);
        return;
    case PosTableMap::TableState::Reserved:
        warn(RESERVED);
        return;
    case PosTableMap::TableState::Occupied:
        // Only the state the server sends for a table with a bill; any other is left alone.
        if (text(row, "sta") == QLatin1String("2"))
            checkBill(row);
        return;
    }
}

void CanWeiTuView::openTable(const Value& row)
{
    _phase = Phase::Opening;
    _opening = std::make_shared<KaiTaiView>();
    _opening->setTableNo(text(row, "code"));
    _opening->setPccode(text(row, "pccode"));
    _opening->setPcCodeDesc(text(row, "pccodeDescript"));
    const std::weak_ptr<const void> alive = lifeToken();
    // OK and CANCEL end the same way. The test of _opening makes a second event do nothing, and
    // the popup is removed before the pointer is dropped because the manager needs it.
    auto close = [this, alive] {
        if (alive.expired() || !_opening)
            return;
        PopUpManager::removePopUp(_opening);
        _opening.reset();
        toIdle();
        // Also when the waiter gave up: an opening whose answer was lost may still have opened
        // the table, which the tiles must then show instead of offering to open it again.
        initData();
    };
    _opening->addEventListener(event::EventForApp::OK, lifeToken(), [close](platform::events::Event&) { close(); });
    _opening->addEventListener(event::EventForApp::CANCEL, lifeToken(), [close](platform::events::Event&) { close(); });
    PopUpManager::addPopUp(_opening, nullptr, true);
    PopUpManager::centerPopUp(_opening);
    _opening->initData();
}

// Checks the cart and the remembered bill locally, then asks the server for the bill's present
// state, since the tile may be out of date. The early exits only clear the selection: the phase is
// still Idle there.
void CanWeiTuView::checkBill(const Value& row)
{
    const QString accnt = text(row, "accnt");
    const QString code = text(row, "code");
    if (localdb::LocalPlu::list()->isEmpty()) {
        clearSelection();
        warn(EMPTY_CART);
        return;
    }
    // Lines that went to another bill may be on it: they are finished there, never sent twice.
    if (const auto& pending = rememberedBill(); pending && pending->accnt != accnt) {
        clearSelection();
        warn(pendingElsewhereText(pending->tableNo));
        return;
    }
    _accnt = accnt;
    _tableNo = code;
    _tablePccode = text(row, "pccode");
    // Account, table and mode are fixed together at the tap, and later steps use this copy, so a
    // reload in between cannot send the cart elsewhere.
    _asked = Attempt{accnt, code, _flag == HOLD};
    _phase = Phase::Asking;
    const std::weak_ptr<const void> alive = lifeToken();
    auto failed = [this, alive](const Service::FaultEvent* fault) {
        if (alive.expired())
            return;
        toIdle();
        other::FaultNotice::show(fault);
    };
    // Two ways to the same answer: under dalvex the bill is looked up by an example record,
    // otherwise a query reads its state directly. Both end in billState.
    _dalvexCheck = util::LoadConfig::vostContext == QLatin1String("dalvex");
    if (_dalvexCheck) {
        auto example = entity::PosMaster::create();
        example->setHotelGroupId(UserManager::getHotelGroupId());
        example->setHotelId(UserManager::getHotelId());
        example->setAccnt(accnt);
        example->setPccode(_tablePccode);
        example->setTableno(code);
        service::PosMasterFacade::listPosMaster(
            example,
            [this, alive](const Service::ResultEvent& e) {
                if (alive.expired())
                    return;
                const auto bills = diancai::answerItems(e.result);
                // No bill at all is reported as nullopt. A bill without a state gives an empty
                // text instead, which billState refuses like any state other than "I".
                if (bills.empty()) {
                    billState(std::nullopt);
                    return;
                }
                billState(text(bills.front(), "sta"));
            },
            failed);
        return;
    }
    service::PosSystemFacade::getDataBySql(
        TableQueries::billState(UserManager::getHotelGroupId(), UserManager::getHotelId(), accnt),
        [this, alive](const Service::ResultEvent& e) {
            if (!alive.expired())
                billState(TableQueries::firstValue(e.result));
        },
        failed);
}

// Decides whether the run goes on: only the state "I" leads to the question. In the other cases
// the map is reloaded, because the tile that was tapped no longer matches the server.
void CanWeiTuView::billState(const std::optional<QString>& state)
{
    const bool hold = _flag == HOLD;
    if (!state) {
        toIdle();
        initData();
        warn(BILL_NOT_FOUND);
        return;
    }
    if (*state != QLatin1String("I")) {
        // A remembered bill that is no longer open takes no more lines: the cart is free again.
        if (rememberedBill() && rememberedBill()->accnt == _asked.accnt)
            rememberedBill().reset();
        toIdle();
        initData();
        warn(stateRefusedText(*state, hold));
        return;
    }
    _phase = Phase::Confirming;
    _question = std::make_shared<other::AlertView>();
    _question->setMsg(confirmText(_asked.tableNo, hold, _dalvexCheck));
    const std::weak_ptr<const void> alive = lifeToken();
    // Held weakly, because a box whose own listener owned it would never be freed. Comparing it
    // with _question also discards an event from a box that has been replaced or answered.
    std::weak_ptr<other::AlertView> asked = _question;
    _question->addEventListener(event::EventForApp::OK, lifeToken(), [this, asked](platform::events::Event&) {
        if (_question != asked.lock())
            return;
        // Moving the pointer out empties _question before the box leaves the stage. Otherwise the
        // REMOVED_FROM_STAGE listener below would take the removal for a tap outside and set the
        // phase to Idle while the cart is being sent.
        auto box = std::move(_question);
        PopUpManager::removePopUp(box);
        confirmed(_asked);
    });
    _question->addEventListener(event::EventForApp::CANCEL, lifeToken(), [this, asked](platform::events::Event&) {
        if (_question != asked.lock())
            return;
        // Emptied first here too, so the removal listener does not end the run a second time.
        auto box = std::move(_question);
        PopUpManager::removePopUp(box);
        toIdle();
    });
    // A tap outside closes the box without an answer: back to the map as it was.
    _question->addEventListener(platform::events::Event::REMOVED_FROM_STAGE, lifeToken(), [this, asked](platform::events::Event&) {
        if (_question && _question == asked.lock()) {
            _question.reset();
            toIdle();
        }
    });
    PopUpManager::addPopUp(_question, nullptr, true, true);
    PopUpManager::centerPopUp(_question);
}

// ---- sending and holding ------------------------------------------------------------------

void CanWeiTuView::confirmed(const Attempt& attempt)
{
    _phase = Phase::Sending;
    // Tested again because the cart may have changed while the state was asked for and the
    // question stood open.
    if (localdb::LocalPlu::list()->isEmpty()) {
        toIdle();
        warn(EMPTY_CART);
        return;
    }
    cache(attempt);
}

// First server step, shared by ordering and holding: stores the lines on the bill. The bill is
// remembered before the call, not after it, because when an answer is lost nobody can tell whether
// the lines arrived.
void CanWeiTuView::cache(const Attempt& attempt)
{
    auto lines = platform::collections::ObservableList<std::shared_ptr<entity::PosOrder>>::create(linesToSend(attempt.hold));
    // From here on the lines may reach the bill, whatever the answer says.
    rememberedBill() = CartBill{attempt.accnt, attempt.tableNo};
    const std::weak_ptr<const void> alive = lifeToken();
    service::PosPluFacade::saveCachePosOrder(
        attempt.accnt, attempt.tableNo, lines,
        [this, alive, attempt](const Service::ResultEvent&) {
            if (!alive.expired())
                readBack(attempt);
        },
        [this, alive](const Service::FaultEvent* fault) {
            // The true marks this as the storing call, the only one whose fault may release the
            // remembered bill.
            if (!alive.expired())
                stopped(fault, true);
        });
}

// Fetches the bill again after the lines were stored, asking for it in state "I". A hold is
// complete at this point; an order still needs toDetail, which takes the fetched bill as its
// argument.
void CanWeiTuView::readBack(const Attempt& attempt)
{
    const std::weak_ptr<const void> alive = lifeToken();
    service::PosMasterFacade::getPosMasterDtoByAccnt(
        attempt.accnt, attempt.tableNo, QStringLiteral("I"),
        [this, alive, attempt](const Service::ResultEvent& e) {
            if (alive.expired())
                return;
            // The cast gives null for an answer of another class, so that case and a missing bill
            // both stop the run with the bill still remembered.
            auto dto = std::dynamic_pointer_cast<dto::PosMasterDto>(e.result.asTyped());
            auto bill = dto ? dto->posMaster() : nullptr;
            if (!bill) {
                stopOnBill(QString());
                return;
            }
            bill->setPccode(_currentPcode);
            if (attempt.hold)
                finish(attempt);
            else
                toDetail(attempt, bill);
        },
        [this, alive](const Service::FaultEvent* fault) {
            if (!alive.expired())
                stopped(fault, false);
        });
}

// The last step of an order only. The remark is passed here because linesToSend leaves it off the
// lines when nothing is held.
void CanWeiTuView::toDetail(const Attempt& attempt, const std::shared_ptr<entity::PosMaster>& bill)
{
    const std::weak_ptr<const void> alive = lifeToken();
    service::PosPluFacade::updateOrderToDetail(
        bill, attempt.tableNo, joinedRemark(),
        [this, alive, attempt](const Service::ResultEvent&) {
            if (!alive.expired())
                finish(attempt);
        },
        [this, alive](const Service::FaultEvent* fault) {
            if (!alive.expired())
                stopped(fault, false);
        });
}

// Sorts a fault by what it says about the lines. If the storing call was certainly not applied,
// the bill is forgotten and the cart may go to any table. A fault in readBack or toDetail comes
// after the lines were stored, so even a certain refusal there keeps the bill remembered.
void CanWeiTuView::stopped(const Service::FaultEvent* fault, bool cacheCall)
{
    if (cacheCall && diancai::FaultText::certainlyNotApplied(fault)) {
        rememberedBill().reset();
        toIdle();
        warn(diancai::FaultText::detailOf(fault));
        return;
    }
    stopOnBill(diancai::FaultText::detailOf(fault));
}

void CanWeiTuView::stopOnBill(const QString& why)
{
    // The lines are, or may be, on the bill: the cart stays, and so does the bill it remembers.
    toIdle();
    // The reason goes on a line of its own and is left out when the fault gave none, as when
    // readBack finds no bill.
    warn(why.isEmpty() ? NOT_FINISHED : NOT_FINISHED + QStringLiteral("\n") + why);
}

// Closes a run whose lines the bill has taken: asks for the recomputation, empties the cart,
// forgets the bill and tells the user. The order matters, because each later part relies on the
// cart really being empty.
void CanWeiTuView::finish(const Attempt& attempt)
{
    const bool hold = attempt.hold;
    const std::weak_ptr<const void> alive = lifeToken();
    // Nothing waits for this call. Its failure only brings a warning, since the lines are on the
    // bill either way.
    service::PosMasterFacade::updateGetPosMasterDtoForCo(attempt.accnt, QStringLiteral(""), UserManager::bizDate(), nullptr,
                                                         [alive](const Service::FaultEvent*) {
                                                             if (!alive.expired())
                                                                 component::AlertForWarn::show(RECOMPUTE_FAILED, other::FaultNotice::TITLE);
                                                         });
    clearSelection();
    if (!diancai::CartEditor::clearCart()) {
        // The bill holds the lines; the cart table would bring them back, so the next try on
        // the same bill resumes there and adds nothing.
        toIdle();
        warn(diancai::CartChange::NOT_SAVED);
        return;
    }
    // Forgotten only after the cart was cleared. The other way round, a failed clearing would
    // leave a full cart that could be sent to a second table.
    rememberedBill().reset();
    localdb::LocalMaster::posmaster.reset();
    auto badge = diancai::ShoppingCart::getInstance();
    // The badge is set to zero by hand to match the emptied cart.
    badge->setNum(platform::core::Decimal(0));
    badge->setPrice(platform::core::Decimal(0));

    auto done = std::make_shared<other::AlertView>();
    done->setName(QStringLiteral("doneAlert"));
    done->setHideCancelButton(true);
    done->setMsg(hold ? SAVED : ORDERED);
    // Weak for the same reason as in billState: the listener must not keep its own box alive.
    std::weak_ptr<other::AlertView> box = done;
    done->addEventListener(event::EventForApp::OK, lifeToken(), [this, box](platform::events::Event&) {
        if (auto shown = box.lock())
            PopUpManager::removePopUp(shown);
        // The phase has stayed at Sending until now, so the tiles behind the message took no taps.
        // The selection was cleared above, which is why toIdle is not needed.
        _phase = Phase::Idle;
        popView(pexo::component::ViewClass::of<home::HomeView>());
    });
    PopUpManager::addPopUp(done, nullptr, true);
    PopUpManager::centerPopUp(done);
}

} // namespace orvalen::view::canweitu
