/*
 * Shows the cart as a list with a bar of totals and buttons, and leads from it into the dialogs
 * that edit lines, empty the cart, or hold and send the order. A dialog's answer comes back as an
 * event; the handler changes the cart through CartEditor, then rebuilds the page with initPage()
 * and refreshes the shared badge. The rows and totals are thus read again from the cart and not
 * patched in place. Holding and sending share verify(), which passes the checked shift on to the
 * table map.
 */
#include "WodeDianCaiView.h"

#include "CartAmounts.h"
#include "CartChange.h"
#include "CartEditor.h"
#include "DianCaiView.h"
#include "FoodPreviewView.h"
#include "QuantityInput.h"
#include "SessionHeaderLabels.h"
#include "ShoppingCart.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "app/ShellAlerts.h"
#include "renderer/ItemRendererForWodeDianCai.h"
#include "renderer/ItemRendererForWodeDianCaiHeader.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/other/AlertView.h"
#include "view/other/DetailOpraEventFiveOr.h"
#include "view/other/DetailOpraEventSeven.h"
#include "view/other/NoteView.h"
#include "view/other/NumberView.h"
#include "view/other/RemarkView.h"
#include "view/other/TempUpdateView.h"
#include "view/other/VerifyShiftView.h"

#include "component/ButtonWithSelectedState.h"
#include "event/EventForApp.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalUser.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"

#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/core/WeakRef.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

#include <stdexcept>

namespace orvalen::view::diancai {

using component::ButtonWithSelectedState;
using entity::PosOrder;
using localdb::LocalPlu;
using pexo::manager::PopUpManager;
using platform::core::Decimal;
using platform::core::Value;
using platform::events::Event;
using platform::events::MouseEvent;
using renderer::ItemRendererForWodeDianCai;
using renderer::ItemRendererForWodeDianCaiHeader;

namespace {

// Refers to the one living screen without owning it, so the reference alone does not keep a closed
// screen alive. Being a local static, it is made on first use.
pexo::core::WeakRef<WodeDianCaiView>& theInstance()
{
    static pexo::core::WeakRef<WodeDianCaiView> one;
    return one;
}

constexpr double kSide = 10;

// A dialog of the screen: modal, closed by a tap outside it when `closeOutside`, centred.
template <class T>
void showDialog(const std::shared_ptr<T>& dialog, bool closeOutside)
{
    PopUpManager::addPopUp(dialog, nullptr, true, closeOutside);
    PopUpManager::centerPopUp(dialog);
}

} // namespace

WodeDianCaiView::WodeDianCaiView()
{
    // Checked before the reference is set, so a failed second construction leaves the first screen
    // registered.
    if (theInstance().get())
        throw std::runtime_error(SECOND_INSTANCE.toStdString());
    theInstance().reset(this);
    setName(QStringLiteral("wodeDianCaiView"));
    setTitle(QStringLiteral("我的点菜"));
    setBackButtonLabel(QStringLiteral("继续点菜"));
    setDoButtonVisible(false);
    // Read once: the names follow the language the screen was made in.
    _english = app::AppDataManager::getInstance().useEnglishLanguage;
    // The map copies the lines it sends; the hold's copies carry the whole-order remark, the
    // cart's own lines never do.
    openTableMap = [this](const QString& flag, const QString& shift) { canweitu::CanWeiTuView::openFrom(*this, flag, shift); };
}

WodeDianCaiView::~WodeDianCaiView() = default;

std::shared_ptr<WodeDianCaiView> WodeDianCaiView::instance()
{
    WodeDianCaiView* one = theInstance().get();
    // The reference yields a bare pointer; sharedFromThis() turns it into shared ownership, so the
    // caller keeps the screen alive while using it.
    return one ? std::static_pointer_cast<WodeDianCaiView>(one->sharedFromThis()) : nullptr;
}

std::shared_ptr<WodeDianCaiView> WodeDianCaiView::getInstance()
{
    // For callers that need the screen to exist: unlike instance(), it throws when there is none.
    auto one = instance();
    if (!one)
        throw std::runtime_error(NOT_ADDED.toStdString());
    return one;
}

std::shared_ptr<WodeDianCaiView> WodeDianCaiView::open()
{
    // Returns null when there is no main view or the push yields no screen, so callers must check
    // the result. The page is filled after the push.
    auto* main = app::AppViewMananger::mainView.get();
    if (!main)
        return nullptr;
    auto view = main->pushView<WodeDianCaiView>();
    if (view)
        view->initPage();
    return view;
}

void WodeDianCaiView::createHeader()
{
    CusView::createHeader();
    _header = std::make_unique<SessionHeaderLabels>();
    // The labels go on the screen itself and not into its content, which begins below the title
    // bar. initPage() and updateDisplayList() use `_header` unchecked, so it has to be made here.
    _header->create(*this);
}

void WodeDianCaiView::createChildren()
{
    CusView::createChildren();
    // The rows are light text: a dark ground keeps them legible over any background picture.
    _listGround = std::make_shared<platform::display::Sprite>();
    // Added before the list so that it is painted beneath the rows.
    addChild(_listGround);

    _columns = std::make_shared<ItemRendererForWodeDianCaiHeader>();
    addChild(_columns);

    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("cartList"));
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<ItemRendererForWodeDianCai>());
    _list->setItemRendererHeight(ItemRendererForWodeDianCai::ROW_HEIGHT);
    _list->setVerticalAlign(QStringLiteral("top"));
    _list->setLabelField(_english ? QStringLiteral("descriptEn") : QStringLiteral("descript"));
    // The list paints no ground or border of its own; otherwise it would cover the dark ground
    // behind it.
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    // The handler holds a bare `this`, so it is registered with the screen's life token, as are
    // the other listeners here.
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { selectionChanged(); });
    addChild(_list);

    _bar = std::make_shared<platform::display::Sprite>();
    addChild(_bar);
    _cartIcon = std::make_shared<platform::display::Bitmap>(theme::AssetsBitmapData::shoppingCartIconIcon, QStringLiteral("auto"), true);
    _bar->addChild(_cartIcon);

    auto text = [this](const QString& name, qint32 size, quint32 color, bool bold) {
        auto l = std::make_shared<pexo::component::Label>();
        l->setName(name);
        l->setFontSize(size);
        l->setColor(color);
        l->setBold(bold);
        // The texts are children of the content and not of `_bar`, so their layout has to add the
        // bar's own y.
        addChild(l);
        return l;
    };
    _totalCaption = text(QStringLiteral("totalCaption"), 18, 0x333333, false);
    _totalCaption->setText(QStringLiteral("总计"));
    _total = text(QStringLiteral("totalDisplay"), 24, TOTAL_COLOR, true);
    _count = text(QStringLiteral("countDisplay"), 16, 0x666666, false);

    // The bar's buttons: a label, a size and what a press does.
    auto place = [this](const std::shared_ptr<pexo::component::Button>& b, const QString& name, const QString& label,
                        double w, double h, void (WodeDianCaiView::*action)()) {
        b->setName(name);
        b->setLabel(label);
        b->setWidth(w);
        b->setHeight(h);
        // `action` is a pointer to a member function, which lets one helper wire every button of
        // the bar. It is captured by value because the press comes long after this call.
        b->addEventListener(MouseEvent::CLICK, lifeToken(), [this, action](Event&) { (this->*action)(); });
        addChild(b);
    };
    auto plain = [&place](const QString& name, const QString& label, void (WodeDianCaiView::*action)()) {
        auto b = std::make_shared<ButtonWithSelectedState>();
        b->setSelectedEnabled(false);
        b->setFontSize(16);
        place(b, name, label, 96, 40, action);
        return b;
    };
    _remark = plain(QStringLiteral("remarkButton"), QStringLiteral("整单备注"), &WodeDianCaiView::remark);
    _clear = plain(QStringLiteral("clearButton"), QStringLiteral("清空"), &WodeDianCaiView::clear);
    _number = plain(QStringLiteral("numberButton"), QStringLiteral("数量"), &WodeDianCaiView::quantity);
    _temporary = plain(QStringLiteral("temporaryButton"), QStringLiteral("临时菜"), &WodeDianCaiView::temporaryDish);
    // Until a line is selected the quantity button holds the shared place; selectionChanged()
    // swaps the two.
    _temporary->setVisible(false);

    auto orange = [&place](const QString& name, const QString& label, void (WodeDianCaiView::*action)()) {
        auto b = std::make_shared<pexo::component::Button>();
        b->setFontSize(18);
        b->setBold(true);
        b->setColor(0xFFFFFF);
        b->setBackgroundColor(ORANGE);
        b->setBackgroundAlpha(1);
        b->setBorderAlpha(0);
        b->setRadius(6);
        place(b, name, label, 112, 44, action);
        return b;
    };
    _hold = orange(QStringLiteral("holdButton"), QStringLiteral("暂存"), &WodeDianCaiView::hold);
    _send = orange(QStringLiteral("sendButton"), QStringLiteral("送单"), &WodeDianCaiView::send);
}

void WodeDianCaiView::updateDisplayList()
{
    CusView::updateDisplayList();
    const double w = width(), h = height();
    // The header is placed in the screen's full space, while everything after it is measured from
    // the bottom of the title bar.
    _header->layOut(w - 12, TITLE_HEIGHT);

    // The content lies below the title bar, in its own space.
    const double ch = h - TITLE_HEIGHT;
    const double listTop = ItemRendererForWodeDianCaiHeader::HEADER_HEIGHT;
    // Held at 0 or above, since a very low window would otherwise give the list and its ground a
    // negative height.
    const double listHeight = std::max(0.0, ch - listTop - BOTTOM_BAR_HEIGHT - kSide);
    _columns->setX(kSide);
    _columns->setY(0);
    _columns->setWidth(w - 2 * kSide);
    _columns->setHeight(ItemRendererForWodeDianCaiHeader::HEADER_HEIGHT);
    _list->setX(kSide);
    _list->setY(listTop);
    _list->setWidth(w - 2 * kSide);
    _list->setHeight(listHeight);
    auto& ground = _listGround->graphics();
    ground.clear();
    ground.beginFill(0x2B2A30, 0.78);
    ground.drawRect(kSide, listTop, w - 2 * kSide, listHeight);
    ground.endFill();

    const double barY = ch - BOTTOM_BAR_HEIGHT;
    auto& bar = _bar->graphics();
    bar.clear();
    bar.beginFill(0xFFFFFF, 1);
    bar.drawRect(0, 0, w, BOTTOM_BAR_HEIGHT);
    bar.endFill();
    // A line one pixel high along the bar's top edge, drawn after the white so that it stays
    // visible.
    bar.beginFill(0xE3E6E9, 1);
    bar.drawRect(0, 0, w, 1);
    bar.endFill();
    _bar->setX(0);
    _bar->setY(barY);
    // The icon is made at twice its size.
    double x = 20;
    // Without an icon the texts simply start at 20. With one 60 pixels wide, drawn 30 wide, they
    // start at 20 + 30 + 10 = 60.
    if (const auto& icon = theme::AssetsBitmapData::shoppingCartIconIcon) {
        const double iw = icon->width() / 2.0, ih = icon->height() / 2.0;
        _cartIcon->setWidth(iw);
        _cartIcon->setHeight(ih);
        _cartIcon->setX(x);
        _cartIcon->setY((BOTTOM_BAR_HEIGHT - ih) / 2);
        x += iw + 10;
    }
    for (const auto& l : {_totalCaption, _total, _count}) {
        // The widths must belong to the current texts, because each label starts where the one
        // before it ends. The total is followed by a wider space, 24 instead of 10.
        l->validateNow();
        l->setX(x);
        l->setY(barY + (BOTTOM_BAR_HEIGHT - l->height()) / 2);
        x += l->width() + (l == _total ? 24 : 10);
    }
    // Placed from the right edge leftwards. For a width of 1024, the send button starts at 896 and
    // the hold button at 772; after the wider space between the groups, the quantity button starts
    // at 652, clear at 546 and remark at 440.
    double bx = w - 16;
    for (const auto& b : {_send, _hold}) {
        bx -= b->width();
        b->setX(bx);
        b->setY(barY + (BOTTOM_BAR_HEIGHT - b->height()) / 2);
        bx -= 12;
    }
    bx -= 12;
    // "数量" and "临时菜" share one place.
    for (const auto& b : {_number, _clear, _remark}) {
        bx -= b->width();
        b->setX(bx);
        b->setY(barY + (BOTTOM_BAR_HEIGHT - b->height()) / 2);
        if (b == _number) {
            _temporary->setX(bx);
            _temporary->setY(b->y());
        }
        bx -= 10;
    }
}

void WodeDianCaiView::initPage(bool saveListPosition)
{
    // The header and list used below are made during initialisation, so a page filled before its
    // first layout has to bring that forward.
    if (!initialized())
        initialize();
    _header->refresh(localdb::LocalUser::pccodeDesc);

    // Read before the rows are replaced, as it is the old list's position that is to be restored.
    const double position = _list->verticalScrollPosition();
    // The rows must see the line numbers the add-on lines point at.
    if (!CartEditor::numberLines())
        app::ShellAlerts::warn(CartChange::NOT_SAVED);
    // A new list is built on each call, but its entries are the cart's own line objects. That is
    // why selectedLine() can hand a row straight to CartEditor.
    auto rows = std::make_shared<QList<Value>>();
    for (const auto& line : LocalPlu::list()->items())
        rows->append(Value(std::static_pointer_cast<platform::core::TypedObject>(line)));
    _list->setDataProvider(rows);
    showTotals();
    invalidateDisplayList();
    if (saveListPosition) {
        pexo::core::WeakRef<WodeDianCaiView> self(this);
        // Put off until the list has had a chance to take in the new rows. The screen may be gone
        // by then, so the callback holds it weakly.
        callLater([self, position] {
            if (WodeDianCaiView* view = self.get())
                view->_list->setVerticalScrollPosition(position);
        });
    }
}

void WodeDianCaiView::showTotals()
{
    const CartTotals t = CartAmounts::cartTotals();
    _total->setText(QStringLiteral("￥") + CartAmounts::amountText(t.total));
    _count->setText(QStringLiteral("数量:") + CartAmounts::shownQuantity(t.count));
    // The texts may have changed width, and the labels after them on the bar have to move along.
    invalidateDisplayList();
}

std::shared_ptr<component::LabelWithIcon> WodeDianCaiView::userLabel() const
{
    return _header ? _header->user : nullptr;
}

void WodeDianCaiView::comebackButtion(const QString& text)
{
    // The text lasts until the next initPage(), which sets the label from the user service again.
    // Before the header exists the call does nothing.
    if (_header)
        _header->user->setText(text);
}

std::shared_ptr<PosOrder> WodeDianCaiView::selectedLine() const
{
    // Null when the list is not yet made, nothing is selected, or the selected item is not an
    // order line; the button handlers rely on this to do nothing.
    return _list ? std::dynamic_pointer_cast<PosOrder>(_list->selectedItem().asTyped()) : nullptr;
}

void WodeDianCaiView::selectionChanged()
{
    const auto line = selectedLine();
    // A cleared selection leaves the buttons as they are.
    if (!line)
        return;
    const bool temporary = line->isTemporaryDish();
    // Exactly one of the two buttons is visible after a selection, so a temporary dish is edited
    // through its own dialog and not through the plain quantity one.
    _temporary->setVisible(temporary);
    _number->setVisible(!temporary);
}

void WodeDianCaiView::edited(bool saved)
{
    // A failed save is reported but does not stop the refresh, so the page and badge show what the
    // cart really holds.
    if (!saved)
        app::ShellAlerts::warn(CartChange::NOT_SAVED);
    // The rows are about to be replaced. With nothing selected, the quantity and temporary-dish
    // buttons do nothing until a line is picked again.
    _list->setSelectedIndex(-1);
    initPage();
    ShoppingCart::getInstance()->showCart();
}

void WodeDianCaiView::whenEdited(platform::events::EventDispatcher& dialog, const LinePtr& line, const EditApplier& apply)
{
    // Held weakly so that an open dialog does not keep a line alive; if the line has been freed by
    // the time the answer comes, the answer is dropped. `apply` is copied into the handler because
    // it must outlive this call.
    std::weak_ptr<PosOrder> edited = line;
    dialog.addEventListener(other::DetailOpraEventFiveOr::DETAIL_OPRA_EVENT_FIVE_OR, lifeToken(), [this, edited, apply](Event& e) {
        const auto& r = static_cast<other::DetailOpraEventFiveOr&>(e);
        // The editors let only a readable quantity through.
        const auto quantity = QuantityInput::quantity(r.num).value;
        if (const auto l = edited.lock(); l && quantity)
            this->edited(apply(l, r, *quantity));
    });
}

void WodeDianCaiView::quantity()
{
    const auto line = selectedLine();
    if (!line)
        return;
    auto dialog = std::make_shared<other::NumberView>();
    // A line without a number starts the dialog at "0".
    dialog->setNumber(line->number().value_or(QStringLiteral("0")));
    // The handler is in place before the dialog is shown, so no answer can come too early.
    whenEdited(*dialog, line, [](const LinePtr& l, const other::DetailOpraEventFiveOr&, Decimal quantity) {
        return CartEditor::setLineQuantity(l, quantity);
    });
    showDialog(dialog, true);
}

void WodeDianCaiView::temporaryDish()
{
    const auto line = selectedLine();
    if (!line)
        return;
    auto dialog = std::make_shared<other::TempUpdateView>();
    whenEdited(*dialog, line, [](const LinePtr& l, const other::DetailOpraEventFiveOr& r, Decimal quantity) {
        // Name, price and unit are passed on as the dialog gave them; the quantity alone has been
        // parsed by whenEdited().
        return CartEditor::editTemporaryLine(l, r.descript, quantity, r.price, r.unit);
    });
    showDialog(dialog, true);
    // The entries exist once the dialog is on the screen.
    dialog->setDescript(line->descript().value_or(QString()));
    dialog->setNumber(line->number().value_or(QString()));
    dialog->setPrice(line->price().value_or(QString()));
    dialog->setUnit(line->unit().value_or(QString()));
}

void WodeDianCaiView::remark()
{
    // The dialog is a shared instance that may still hold an earlier opening's state, so its data
    // is loaded on every opening, after it is shown. No listener is added here, so its closing
    // does not refresh this page.
    auto dialog = other::RemarkView::getInstance();
    showDialog(dialog, true);
    dialog->initData();
}

void WodeDianCaiView::openCookingMethods(const std::shared_ptr<PosOrder>& line)
{
    if (!line)
        return;
    // NoteView is shared between openings. Adding a listener on each one would apply a single
    // choice several times, for example three times after the third opening.
    auto dialog = other::NoteView::getInstance();
    // One handler on the one dialog (a new run of the tests makes a new dialog).
    if (_noteListenedOn.lock() != dialog->lifeToken().lock()) {
        _noteListenedOn = dialog->lifeToken();
        dialog->addEventListener(other::DetailOpraEventSeven::DETAIL_OPRA_EVENT_SEVEN, lifeToken(),
                                 [this](Event& e) { cookingMethodsChosen(static_cast<other::DetailOpraEventSeven&>(e)); });
    }
    // The handler is added once and cannot capture a line, so the line being edited is kept here
    // and replaced on each opening.
    _methodLine = line;
    showDialog(dialog, true);
    dialog->setPosOrder(line);
    dialog->initData();
}

void WodeDianCaiView::cookingMethodsChosen(const other::DetailOpraEventSeven& e)
{
    const auto line = _methodLine.lock();
    // Cleared at once so that a further event without a new opening changes nothing. The line must
    // also still be in the cart: it can be alive, held elsewhere, after its removal.
    _methodLine.reset();
    if (!line || LocalPlu::list()->indexOf(line) < 0)
        return;
    edited(CartEditor::applyCookingMethods(line, e.codes, e.cook, e.remark, e.cookList));
}

void WodeDianCaiView::clear()
{
    auto box = std::make_shared<other::AlertView>();
    box->setMsg(CLEAR_QUESTION);
    // A handler stored in the box that held the box strongly would form a cycle, and the box would
    // never be freed.
    std::weak_ptr<other::AlertView> weakBox = box;
    box->addEventListener(event::EventForApp::OK, lifeToken(), [this, weakBox](Event&) {
        if (auto b = weakBox.lock())
            PopUpManager::removePopUp(b);
        if (!CartEditor::clearCart())
            app::ShellAlerts::warn(CartChange::NOT_SAVED);
        // Runs even when clearing failed, so the page shows the lines that are still there.
        initPage();
        ShoppingCart::getInstance()->showCart();
    });
    box->addEventListener(event::EventForApp::CANCEL, lifeToken(), [weakBox](Event&) {
        if (auto b = weakBox.lock())
            PopUpManager::removePopUp(b);
    });
    showDialog(box, true);
}

// Both buttons take the same path; the flag picks the message for an empty cart and tells the
// table map which of the two was asked for.
void WodeDianCaiView::hold() { verify(HOLD); }
void WodeDianCaiView::send() { verify(SEND); }

void WodeDianCaiView::verify(const QString& flag)
{
    // One check at a time: a second press while it is open does nothing.
    if (_verifying)
        return;
    // Nothing to send: the server would get an empty order and the cart nothing back.
    if (LocalPlu::list()->length() == 0) {
        app::ShellAlerts::warn(flag == HOLD ? EMPTY_HOLD : EMPTY_SEND);
        return;
    }
    // Set after the empty-cart check, because that path opens no dialog that could reset it.
    _verifying = true;
    auto dialog = std::make_shared<other::VerifyShiftView>();
    std::weak_ptr<other::VerifyShiftView> weakDialog = dialog;
    // `flag` is captured by value, since the answer comes after verify() has returned.
    dialog->addEventListener(event::EventForApp::OK, lifeToken(), [this, weakDialog, flag](Event& e) {
        const Value shift = static_cast<event::EventForApp&>(e).data;
        if (auto d = weakDialog.lock())
            PopUpManager::removePopUp(d);
        // Reset before the table map opens, so the screen accepts a new press when the user comes
        // back to it.
        _verifying = false;
        if (openTableMap)
            openTableMap(flag, shift.isNullish() ? QString() : shift.toString());
    });
    dialog->addEventListener(event::EventForApp::CANCEL, lifeToken(), [this, weakDialog](Event&) {
        if (auto d = weakDialog.lock())
            PopUpManager::removePopUp(d);
        _verifying = false;
    });
    // Not closed by a tap outside: `_verifying` is reset in the OK and CANCEL handlers alone, and
    // a close without either would leave both buttons dead.
    showDialog(dialog, false);
    dialog->initData();
}

void WodeDianCaiView::backButton_clickHandler(Event&)
{
    // Back on the menu, its badge, tiles, user label and preview follow what was changed here.
    auto menu = std::dynamic_pointer_cast<DianCaiView>(popView());
    // If the view returned is not the menu, there is nothing to bring up to date.
    if (!menu)
        return;
    menu->refrshPage();
    // The menu takes over the user text shown here, which comebackButtion() may have changed on
    // this screen.
    menu->comebackButtion(_header ? _header->user->text() : QString());
    FoodPreviewView::getInstance()->reSetNumber();
}

} // namespace orvalen::view::diancai
