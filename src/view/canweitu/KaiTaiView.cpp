/*
 * Opens a table: takes a guest count and a statistics code, fills the bill `_posMaster` from them
 * and from the logged-in user's data, and has it saved. The caller sets the table and outlet, then
 * calls initData, which reads the option that decides whether a code is required. From there
 * confirm leads to saved and, when a code was chosen, to a second write of it before answerOk
 * sends OK. `_saving` blocks a second confirm while calls are under way, and `_answered` closes
 * the pop-up to further input once OK is sent. Service callbacks hold a weak life token and do
 * nothing if the pop-up has gone.
 */
#include "KaiTaiView.h"

#include "StaticingSelectView.h"

#include "component/AlertForWarn.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/NumericStepperForCus.h"
#include "component/TextInputWithIcon.h"
#include "event/EventForApp.h"
#include "localdb/SysOptionUtil.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosSystemFacade.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "util/StringUtils.h"
#include "util/UserPosAuthUtil.h"
#include "view/other/FaultNotice.h"

#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "platform/events/MouseEvent.h"

#include <exception>

namespace orvalen::view::canweitu {

using platform::core::Value;
using platform::events::MouseEvent;
using service::Service;
using service::UserManager;

KaiTaiView::KaiTaiView()
{
    setName(QStringLiteral("kaiTaiView"));
    setTitle(TITLE);
    setTitleHeight(50);
}

KaiTaiView::~KaiTaiView() = default;

// An option of fewer than five characters, including an empty one, is replaced as a whole by the
// default; it is not padded.
QString KaiTaiView::effectiveItemLimit(const QString& option)
{
    return option.size() < 5 ? DEFAULT_ITEM_LIMIT : option;
}

// Only the fourth character counts: "00010" requires a code, "00100" does not. The length test
// keeps at(3) within the string.
bool KaiTaiView::codeRequired(const QString& itemLimit) { return itemLimit.size() > 3 && itemLimit.at(3) == QLatin1Char('1'); }

void KaiTaiView::createChildren()
{
    PanelWithSmallBackground::createChildren();
    titleDisplay->setColor(0x888888);

    _table = std::make_shared<component::TextInputWithIcon>();
    _table->setName(QStringLiteral("tableInput"));
    _table->setIcon(theme::AssetsBitmapData::loginusericon);
    // The table number is display only: neither typing nor the mouse reaches the field.
    _table->setEditable(false);
    _table->setMouseEnabled(false);
    _table->setMouseChildren(false);
    addChild(_table);

    _guestsLabel = std::make_shared<pexo::component::Label>();
    _guestsLabel->setText(QStringLiteral("人数"));
    _guestsLabel->setColor(0x666666);
    _guestsLabel->setTextAlign(QStringLiteral("left"));
    addChild(_guestsLabel);

    _guests = std::make_shared<component::NumericStepperForCus>();
    _guests->setName(QStringLiteral("guestStepper"));
    _guests->setMinimum(0);
    _guests->setMaximum(MAX_GUESTS);
    _guests->setStepSize(1);
    _guests->setValue(1);
    _guests->setEditable(true);
    _guests->setSelectable(true);
    addChild(_guests);

    _code = std::make_shared<component::TextInputWithIcon>();
    _code->setName(QStringLiteral("codeInput"));
    _code->setIcon(theme::AssetsBitmapData::loginusericon);
    // No typing here: the text is the description of a chosen code, and the code itself is kept in
    // the bill, so free text would have nothing behind it.
    _code->setEditable(false);
    _code->setPrompt(CODE_PROMPT);
    _code->addEventListener(MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) { openCodeChooser(); });
    addChild(_code);

    // Builds one button and wires its click to a member function, so both buttons share size and
    // listener handling.
    auto button = [this](const QString& name, const QString& label, void (KaiTaiView::*action)()) {
        auto b = std::make_shared<component::ButtonWithBlackBackground>();
        b->setName(name);
        b->setLabel(label);
        b->setWidth(component::ButtonWithBlackBackground::DEFAULT_WIDTH);
        b->setHeight(component::ButtonWithBlackBackground::DEFAULT_HEIGHT);
        b->addEventListener(MouseEvent::CLICK, lifeToken(), [this, action](platform::events::Event&) { (this->*action)(); });
        addChild(b);
        return b;
    };
    _cancel = button(QStringLiteral("cancelButton"), QStringLiteral("取消"), &KaiTaiView::cancel);
    _ok = button(QStringLiteral("okButton"), QStringLiteral("确定"), &KaiTaiView::confirm);
}

void KaiTaiView::updateDisplayList()
{
    PanelWithSmallBackground::updateDisplayList();
    const double w = contentWidth();
    const double h = contentHeight();
    const double rowHeight = 38;
    for (const auto& input : {_table, _code}) {
        input->setX(20);
        input->setWidth(w - 40);
        input->setHeight(rowHeight);
    }
    _table->setY(4);
    _guestsLabel->setX(36);
    _guestsLabel->setY(54);
    _guestsLabel->setWidth(60);
    _guestsLabel->setHeight(rowHeight);
    _guests->setWidth(150);
    _guests->setHeight(32);
    // The stepper ends 35 from the right edge: at a content width of 400 it starts at 215 and ends
    // at 365.
    _guests->setX(w - 20 - 15 - 150);
    _guests->setY(57);
    _code->setY(104);
    // The buttons stand either side of the middle, 15 from it each, which leaves a gap of 30
    // whatever their widths.
    _cancel->setX(w / 2 - 15 - _cancel->width());
    _ok->setX(w / 2 + 15);
    _cancel->setY(h - _cancel->height() - 20);
    _ok->setY(h - _ok->height() - 20);
}

void KaiTaiView::initData()
{
    if (!_table)
        initialize();
    _table->setText(_tableNo);
    _itemLimit = effectiveItemLimit(localdb::SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("open_item_limit")));
}

void KaiTaiView::openCodeChooser()
{
    if (_answered)
        return;
    auto chooser = StaticingSelectView::getInstance();
    pexo::manager::PopUpManager::addPopUp(chooser, nullptr, true, true);
    pexo::manager::PopUpManager::centerPopUp(chooser);
    // The outlet is set before initData so that the chooser loads with this table's outlet and not
    // one left from an earlier use.
    chooser->setPccode(_pccode);
    chooser->initData();
    // The chooser outlives this pop-up: its answer reaches this one only while it is there.
    const std::weak_ptr<const void> alive = lifeToken();
    // Assigned at each opening, so the shared chooser answers the pop-up that opened it last.
    chooser->callBackFunction = [this, alive](const QString& code, const QString& descript) {
        if (!alive.expired())
            setStatisticsCode(code, descript);
    };
}

void KaiTaiView::setStatisticsCode(const QString& code, const QString& descript)
{
    _posMaster->setType3(code);
    if (!_code)
        initialize();
    _code->setText(descript);
}

void KaiTaiView::warn(const QString& text) { component::AlertForWarn::show(text, ALERT_TITLE); }

void KaiTaiView::confirm()
{
    if (_saving || _answered)
        return;
    // Holds either HELD or the text to show the user, so a refusal and a failed check take the
    // same way out below.
    QString right;
    try {
        right = util::UserPosAuthUtil::checkUserPosAuthByCode(RIGHT_CODE);
    } catch (const std::exception& e) {
        // The local rights could not be read: refused, with the reason.
        right = QString::fromUtf8(e.what());
    }
    if (right != util::UserPosAuthUtil::HELD) {
        warn(right);
        return;
    }
    // Checked before anything is written to the bill, so the user can pick a code and confirm
    // again.
    if (codeRequired(_itemLimit) && util::StringUtils::isEmpty(_posMaster->type3())) {
        warn(CODE_REQUIRED);
        return;
    }
    _doType = QStringLiteral("2");
    // The bill object is reused by every try, so these fields are written anew each time and a
    // retry carries the current table, guest count, business date and shift.
    auto& m = *_posMaster;
    m.setHotelGroupId(UserManager::getHotelGroupId());
    m.setHotelId(UserManager::getHotelId());
    m.setBizDate(UserManager::bizDate());
    m.setShift(UserManager::getCashier());
    m.setPccode(_pccode);
    m.setEmpid(QStringLiteral(""));
    m.setTableno(_tableNo);
    m.setExttableno(QStringLiteral(""));
    m.setGsts(Value(_guests ? _guests->value() : 1.0).toString());
    m.setInfo(QStringLiteral(""));
    m.setCreateUser(UserManager::getUserCode());

    // Set before the call so that a second tap on the button cannot save another bill. It stays
    // set after a successful save, through the second write of the code, until answerOk.
    _saving = true;
    const std::weak_ptr<const void> alive = lifeToken();
    service::PosMasterFacade::savePosMaster(
        _posMaster, UserManager::getWorkStationId(),
        [this, alive](const Service::ResultEvent& e) {
            // A null answer becomes an empty string, which saved treats as having no bill number.
            if (!alive.expired())
                saved(e.result.isNullish() ? QString() : e.result.toString());
        },
        // The pop-up stays for another try or "取消"; the fault is shown as for any call.
        [this, alive](const Service::FaultEvent* fault) {
            if (alive.expired())
                return;
            // Lets confirm run again with the entered values still in place.
            _saving = false;
            other::FaultNotice::show(fault);
        });
}

// The bill number is the answer's text before the first comma: "A1001,5" gives "A1001". With two
// characters or fewer, or with no code chosen, there is nothing to write again and OK is sent at
// once.
void KaiTaiView::saved(const QString& answer)
{
    const QString code = _posMaster->type3().value_or(QString());
    const QString accnt = answer.section(QLatin1Char(','), 0, 0);
    if (code.isEmpty() || accnt.size() <= 2) {
        answerOk();
        return;
    }
    // The code goes once more into the stored bill: read it back, set it, save it. Neither
    // step's failure is the user's concern any more, the bill exists.
    auto query = entity::PosMaster::create();
    query->setHotelGroupId(UserManager::getHotelGroupId());
    query->setHotelId(UserManager::getHotelId());
    query->setAccnt(accnt);
    const std::weak_ptr<const void> alive = lifeToken();
    // Takes any arguments, so one handler serves as result and fault callback alike, and every
    // outcome of the second write ends in OK.
    auto done = [this, alive](auto&&...) {
        if (!alive.expired())
            answerOk();
    };
    service::PosSystemFacade::getCodeDetailHistory(
        QStringLiteral("PosMaster"), query,
        [this, alive, code, done](const Service::ResultEvent& e) {
            if (alive.expired())
                return;
            auto bill = e.result.asTyped();
            // An answer that is not a typed object cannot take the code, so the step is skipped
            // and the opening still counts as done.
            if (!bill) {
                answerOk();
                return;
            }
            // Only this property is changed on the bill as read back; its other values go back as
            // the server gave them.
            bill->setProperty(QStringLiteral("type3"), Value(code));
            service::PosCodeFacade::updateCode(bill, done, done);
        },
        done);
}

// Sends OK at most once. Both flags are settled before the event goes out, because listeners run
// inside dispatchEvent and may call back into this pop-up.
void KaiTaiView::answerOk()
{
    if (_answered)
        return;
    _answered = true;
    _saving = false;
    event::EventForApp ok(event::EventForApp::OK);
    dispatchEvent(ok);
}

void KaiTaiView::cancel()
{
    // Once OK has been sent, the opener no longer gets a CANCEL for the same table.
    if (_answered)
        return;
    event::EventForApp e(event::EventForApp::CANCEL);
    dispatchEvent(e);
}

} // namespace orvalen::view::canweitu
