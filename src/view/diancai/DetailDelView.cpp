/*
 * Asks for a reason and a quantity, then sends the return of one bill line to the server. accept()
 * checks the input and picks one of two routes: a single call, or a lookup of the open bill
 * followed by a call with a negative copy of the line. The answers arrive later through callbacks
 * that hold the dialog weakly. _sending bars a second request while one is under way, and
 * returned() is the common end that tells the opener and closes the dialog.
 */
#include "DetailDelView.h"

#include "FaultText.h"

#include "component/AlertForWarn.h"
#include "component/ItemRendererForNote.h"
#include "facade/PosPluFacade.h"
#include "localdb/LocalPlu.h"
#include "localdb/PosIpUtil.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/UserManager.h"
#include "util/LoadConfig.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/TextInput.h"
#include "ui/layout/ListPageVirtualLayout.h"

namespace orvalen::view::diancai {

using platform::core::Decimal;
using platform::core::Value;

namespace {
constexpr double kTileWidth = 130, kTileHeight = 50, kGap = 5;
constexpr int kColumns = 4, kRows = 3;

bool isSetMenuMain(const entity::PosDetail& line)
{
    // Only the first character counts, and a missing or empty flag means the line is no set menu
    // main.
    const QString flag = line.flag().value_or(QString());
    return !flag.isEmpty() && flag.at(0) == QLatin1Char('1');
}
bool isDalvex() { return util::LoadConfig::vostContext == QStringLiteral("dalvex"); }
} // namespace

DetailDelView::DetailDelView() : DialogPanel(QStringLiteral("退菜理由"))
{
    setName(QStringLiteral("detailDelView"));
}

DetailDelView::~DetailDelView() = default;

void DetailDelView::createChildren()
{
    DialogPanel::createChildren();
    // The tiles are filled from _reasons in the same order, so the selected index of the list is
    // also the index into _reasons that accept() uses.
    if (auto rows = localdb::PosIpUtil::getCodeBaseByParentCode(REASON_PARENT))
        for (const auto& r : rows->items())
            _reasons.push_back(r);

    auto layout = std::make_shared<pexo::layout::ListPageVirtualLayout>();
    layout->setPageRowCount(1);  // pages side by side
    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("reasonList"));
    _list->setVirtualLayout(layout);
    // The pages lie side by side, so the list scrolls sideways only.
    _list->setVerticalScrollEnabled(false);
    _list->setHorizontalScrollEnabled(true);
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<component::ItemRendererForNote>());
    _list->setItemRendererWidth(kTileWidth);
    _list->setItemRendererHeight(kTileHeight);
    _list->setItemRendererColumnCount(kColumns);
    _list->setItemRendererRowCount(kRows);
    _list->setGap(kGap);
    _list->setLabelField(QStringLiteral("descript"));
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    auto data = std::make_shared<QList<Value>>();
    for (const auto& r : _reasons)
        data->append(Value(std::static_pointer_cast<platform::core::TypedObject>(r)));
    _list->setDataProvider(data);
    addChild(_list);

    _quantityCaption = caption(QStringLiteral("退菜数量:"));
    _quantityCaption->setName(QStringLiteral("quantityCaption"));
    addChild(_quantityCaption);
    _quantity = std::make_shared<pexo::component::TextInput>();
    _quantity->setName(QStringLiteral("quantityInput"));
    _quantity->setFontSize(18);
    _quantity->setText(num);
    addChild(_quantity);
}

void DetailDelView::updateDisplayList()
{
    DialogPanel::updateDisplayList();
    // Four tiles of 130 with three gaps of 5 make 535 wide, and three of 50 with two gaps make 160
    // high. Both match the columns and rows given to the list, so one page fills it exactly.
    const double gridWidth = kColumns * kTileWidth + (kColumns - 1) * kGap;
    const double gridHeight = kRows * kTileHeight + (kRows - 1) * kGap;
    _list->setWidth(gridWidth);
    _list->setHeight(gridHeight);
    _list->setX((width() - gridWidth) / 2);
    _list->setY(80);
    _quantityCaption->setWidth(100);
    _quantityCaption->setX(_list->x());
    _quantityCaption->setY(_list->y() + gridHeight + 42);
    _quantity->setX(_list->x() + 110);
    _quantity->setY(_list->y() + gridHeight + 34);
    _quantity->setWidth(160);
    _quantity->setHeight(40);
}

void DetailDelView::initData()
{
    // _list and _quantity are made in createChildren(), so the dialog must be initialised before
    // they are touched below.
    if (!initialized())
        initialize();
    reopen();
    // Lets the dialog be used again for another line after an earlier request.
    _sending = false;
    _quantity->setText(num);
    // While LocalPlu::codes holds text, the reason selected before stays selected.
    if (localdb::LocalPlu::codes.isEmpty())
        _list->setSelectedIndex(-1);
}

Decimal DetailDelView::limit() const
{
    // Text that is no number counts as 0, and acceptedQuantity() then refuses every quantity.
    const Decimal given = Decimal::parse(num).value_or(Decimal(0));
    if (!posDetail)
        return Decimal(0);
    // The line's own quantity bounds the return even when the opener gave a larger one.
    const auto own = Decimal::parse(posDetail->number().value_or(QString()));
    // With 3 given and 2 on the line the limit is 2. When the line's own quantity cannot be read,
    // the given one stands.
    return own && *own < given ? *own : given;
}

std::optional<Decimal> DetailDelView::acceptedQuantity(const QString& typed) const
{
    const auto q = Decimal::parse(typed);
    // Accepts what is above 0 and up to the limit, the limit itself included: with a limit of 2,
    // "2" passes while "0", "2.5" and blank text do not.
    if (!q || *q <= Decimal(0) || *q > limit())
        return std::nullopt;
    return q;
}

// Checks the reason first, then the quantity, then the set menu rule, and shows a message for the
// first that fails. It answers false on every path, also after sending, because the outcome is not
// known yet.
bool DetailDelView::accept()
{
    // A second tap while the first request is still open must not return the dish again.
    if (_sending)
        return false;
    const int index = _list->selectedIndex();
    if (index < 0 || index >= int(_reasons.size())) {
        refused(NO_REASON);
        return false;
    }
    // The typed text is kept beside the parsed number because sendReturn() passes on the text,
    // while sendDalvexReturn() formats the number.
    const QString typed = _quantity->text();
    const auto quantity = acceptedQuantity(typed);
    if (!quantity) {
        refused(TOO_MANY);
        return false;
    }
    if (!pm || !posDetail)
        return false;
    // A set menu goes back whole: a part would leave its courses priced without their main.
    if (isSetMenuMain(*posDetail) && *quantity != Decimal::parse(posDetail->number().value_or(QString())).value_or(Decimal(0))) {
        refused(SET_MENU_WHOLE, QStringLiteral("提示"));
        return false;
    }
    const auto& reason = *_reasons[size_t(index)];
    // Set before the call goes out, so that a callback which clears it always runs later than
    // this.
    _sending = true;
    if (isDalvex())
        sendDalvexReturn(reason, *quantity);
    else
        sendReturn(reason, typed);
    return false;  // closes itself once the server accepted the return
}

void DetailDelView::sendReturn(const entity::CodeBase& reason, const QString& typed)
{
    // The reason goes out as one text, the code in brackets before the description: code 01 gives
    // "[01]" and then its description.
    const QString info = QLatin1Char('[') + reason.code().value_or(QString()) + QLatin1Char(']') + reason.descript().value_or(QString());
    // The dialog may be gone when the answer arrives; a weak pointer lets the callbacks notice
    // that and does not keep the dialog alive.
    std::weak_ptr<DetailDelView> self = std::static_pointer_cast<DetailDelView>(sharedFromThis());
    service::PosPluFacade::updateCanclePlu(
        pm, tableNo, QStringLiteral("0"), posDetail->id(), info, typed.trimmed(),
        [self](const service::Service::ResultEvent&) {
            if (auto v = self.lock())
                v->returned();
        },
        [self](const service::Service::FaultEvent* fault) {
            auto v = self.lock();
            if (!v)
                return;
            v->_sending = false;
            // Here nothing was booked, so the dialog stays open with _sending cleared and the
            // waiter can try again.
            if (FaultText::certainlyNotApplied(fault)) {
                FaultText::warn(fault);
                return;
            }
            // The return may be on the bill already: sending it again from this dialog could
            // return the dish twice. The dialog closes and the bill is read again, so that the
            // waiter sees what the server holds before returning anything more.
            v->refused(IN_DOUBT);
            v->returned();
        });
}

void DetailDelView::sendDalvexReturn(const entity::CodeBase& reason, Decimal quantity)
{
    // The bill is read afresh from the server first, because the return is sent with that bill and
    // only if it is still open.
    auto query = entity::PosMaster::create();
    query->setHotelGroupId(service::UserManager::getHotelGroupId());
    query->setHotelId(service::UserManager::getHotelId());
    query->setAccnt(pm->accnt());
    query->setPccode(pm->pccode());
    query->setTableno(tableNo);
    std::weak_ptr<DetailDelView> self = std::static_pointer_cast<DetailDelView>(sharedFromThis());
    const QString cook = reason.descript().value_or(QString());
    service::PosMasterFacade::listPosMaster(
        query,
        [self, cook, quantity](const service::Service::ResultEvent& e) {
            auto v = self.lock();
            if (!v)
                return;
            const auto bills = answerItems(e.result);
            // Only the first bill of the answer is used. An empty answer, or an entry of another
            // type, leaves this null.
            std::shared_ptr<entity::PosMaster> bill = bills.empty() ? nullptr : std::dynamic_pointer_cast<entity::PosMaster>(bills.front().asTyped());
            if (!bill) {
                // Clears _sending and puts the quantity back to `num`, so the dialog is ready for
                // another try.
                v->initData();
                v->refused(BILL_NOT_FOUND);
                return;
            }
            if (bill->sta() != QStringLiteral("I")) {
                v->initData();
                v->refused(BILL_NOT_OPEN);
                return;
            }
            // The minus sign and the reason go onto a copy, so the line held by the dialog keeps
            // its own quantity and cooking text.
            auto copy = std::static_pointer_cast<entity::PosDetail>(v->posDetail->copy());
            // acceptedQuantity() let only values above 0 through, so there is a single minus sign:
            // 2 becomes "-2.00".
            copy->setNumber(QStringLiteral("-") + quantity.toFixed(2));
            copy->setCook(cook);
            service::PosPluFacade::updateCanclePluSimphony(
                bill, v->tableNo, copy,
                [self](const service::Service::ResultEvent&) {
                    if (auto w = self.lock())
                        w->returned();
                },
                [self](const service::Service::FaultEvent* fault) {
                    if (auto w = self.lock()) {
                        w->_sending = false;
                        FaultText::warn(fault, QStringLiteral("提示"), true);
                    }
                });
        },
        [self](const service::Service::FaultEvent* fault) {
            if (auto v = self.lock()) {
                v->_sending = false;
                FaultText::warn(fault);
            }
        });
}

void DetailDelView::returned()
{
    _sending = false;
    // A listener of DEAL_BACK may drop the last reference to the dialog; this one keeps it alive
    // until close() has run.
    auto keep = sharedFromThis();
    dispatchEvent(platform::events::Event(DEAL_BACK));
    close();
}

void DetailDelView::refused(const QString& text, const QString& title)
{
    component::AlertForWarn::show(text, title);
}

} // namespace orvalen::view::diancai
