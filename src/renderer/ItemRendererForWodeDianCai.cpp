/*
 * Lays one cart line out in the columns that the header class computes, and writes quantity edits
 * back to the cart. Changes of data, index or selection only request passes: commitProperties cuts
 * the texts and loads the stepper, updateDisplayList places the cells and the button, and drawSkin
 * adds the highlight. A change of the stepper runs quantityChanged, which edits through CartEditor
 * and then refreshes the cart, so the row shows what the line holds and not what was asked for.
 */
#include "ItemRendererForWodeDianCai.h"

#include "FittedText.h"

#include "ItemRendererForWodeDianCaiHeader.h"

#include "app/ShellAlerts.h"
#include "view/diancai/CartAmounts.h"
#include "view/diancai/CartChange.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/WodeDianCaiView.h"

#include "component/ButtonWithSelectedState.h"
#include "component/NumericStepperForCus.h"

#include "ui/component/Label.h"
#include "ui/component/TextInput.h"
#include "ui/event/UIEvent.h"
#include "ui/util/ItemData.h"

#include "platform/core/TypedObject.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"

namespace orvalen::renderer {

using Header = ItemRendererForWodeDianCaiHeader;
using platform::core::Decimal;
using platform::events::Event;
using platform::events::MouseEvent;
using view::diancai::CartAmounts;
using view::diancai::CartEditor;

ItemRendererForWodeDianCai::ItemRendererForWodeDianCai()
{
    // The stepper and the button take their own taps.
    setMouseChildren(true);
    setHeight(ROW_HEIGHT);
}

ItemRendererForWodeDianCai::~ItemRendererForWodeDianCai() = default;

std::shared_ptr<entity::PosOrder> ItemRendererForWodeDianCai::line() const
{
    // The cast gives null both for a row without data and for data of another type, so callers
    // test the result before using it.
    return std::dynamic_pointer_cast<entity::PosOrder>(_data.asTyped());
}

bool ItemRendererForWodeDianCai::isHaiXian() const
{
    const auto l = line();
    const QString flag = l ? l->flag().value_or(QString()) : QString();
    // The length test also guards at(1). "010" gives true, while "01" is too short and gives
    // false.
    return flag.size() > 2 && flag.at(1) == QLatin1Char('1');
}

void ItemRendererForWodeDianCai::setData(const platform::core::Value& value)
{
    ItemRendererWithTheme::setData(value);
    // The cooking button is shown only when there is a line, and that is decided in
    // updateDisplayList.
    invalidateDisplayList();
}

void ItemRendererForWodeDianCai::setIndex(qint32 value)
{
    ItemRendererWithTheme::setIndex(value);
    // The number column is made from the index: a row that moves from index 4 to 3 must change its
    // text from "5" to "4".
    invalidateProperties();
}

void ItemRendererForWodeDianCai::setSelected(bool value)
{
    ItemRendererWithTheme::setSelected(value);
    // One request covers both signs of selection, since updateDisplayList sets the button's
    // visibility and then invalidates the skin for the highlight.
    invalidateDisplayList();
}

void ItemRendererForWodeDianCai::createChildren()
{
    // The base has to run first: labelDisplay is used right below and becomes the name cell.
    ItemRendererWithTheme::createChildren();
    labelDisplay->setFontSize(16);
    for (int c = 0; c < Header::COLUMN_COUNT; ++c) {
        // The name uses the base's label and the quantity is the stepper. The quantity's entry in
        // _labels therefore stays null, and loops over the array must test for that.
        if (c == Header::NAME || c == Header::QUANTITY)
            continue;
        auto l = std::make_shared<pexo::component::Label>();
        l->setColor(0xFFFFFF);
        l->setFontSize(c == Header::COOK ? 14 : 16);
        l->setTextAlign(c == Header::COOK ? QStringLiteral("left") : QStringLiteral("center"));
        if (c == Header::COOK)
            l->setLeftMargin(12);
        _labels[size_t(c)] = l;
        addChild(l);
    }
    // Stored with the others so that the same loops cut and place the name too.
    _labels[Header::NAME] = labelDisplay;

    _stepper = std::make_shared<component::NumericStepperForCus>();
    _stepper->setName(QStringLiteral("rowStepper"));
    _stepper->setMinimum(0);
    _stepper->setMaximum(MAX_QUANTITY);
    _stepper->setStepSize(1);
    _stepper->setWidth(120);
    _stepper->setHeight(30);
    _stepper->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { quantityChanged(); });
    addChild(_stepper);

    _cook = std::make_shared<component::ButtonWithSelectedState>();
    _cook->setName(QStringLiteral("cookButton"));
    _cook->setLabel(QStringLiteral("烧法"));
    _cook->setSelectedEnabled(false);
    _cook->setWidth(68);
    _cook->setHeight(30);
    // Hidden until updateDisplayList finds the row selected and holding a line.
    _cook->setVisible(false);
    _cook->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) {
        e.stopPropagation();
        openCookingMethods();
    });
    // The row's selection stays as it is: the press ends at the button.
    for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, platform::events::TouchEvent::TOUCH_BEGIN,
                                platform::events::TouchEvent::TOUCH_END, platform::events::TouchEvent::TOUCH_TAP})
        _cook->addEventListener(type, lifeToken(), [](Event& e) { e.stopPropagation(); });
    addChild(_cook);
}

QString ItemRendererForWodeDianCai::columnText(int column) const
{
    const auto l = line();
    if (!l)
        return QString();
    switch (column) {
    case Header::NUMBER:
        // The index counts from 0, the shown number from 1.
        return QString::number(_index + 1);
    case Header::NAME:
        // A gift line takes `descript` directly behind the mark; other lines follow the label
        // field set on the row.
        if (l->isGiftLine())
            return GIFT_MARK + l->descript().value_or(QString());
        return pexo::util::ItemData::labelText(_data, _labelField);
    case Header::PRICE:
        return l->price().value_or(QString());
    case Header::UNIT:
        // A line without a unit shows the bare "/".
        return QStringLiteral("/") + l->unit().value_or(QString());
    case Header::QUANTITY:
        return CartAmounts::shownQuantity(CartAmounts::quantityOf(*l));
    case Header::AMOUNT:
        return l->amount().value_or(QString());
    case Header::COOK:
        return l->cook().value_or(QString());
    default:
        return QString();
    }
}

void ItemRendererForWodeDianCai::commitProperties()
{
    ItemRendererWithTheme::commitProperties();
    // Kept so that updateDisplayList can tell whether the texts still fit the row's width.
    _fittedWidth = width();
    // Each text gets its column less the label's margins and 4 px more: the price column of 90 px
    // leaves 86 px to a label without margins.
    const auto spans = Header::columns(_fittedWidth);
    for (int c = 0; c < Header::COLUMN_COUNT; ++c)
        if (const auto& label = _labels[size_t(c)])
            // Unsized, the row shows nothing yet: the texts stay whole until it has a width.
            label->setText(_fittedWidth > 0 ? fittedText(columnText(c), label->fontSize(), label->bold(),
                                                         spans[size_t(c)].width - label->leftMargin() - label->rightMargin() - 4)
                                            : columnText(c));
    if (const auto l = line())
        _stepper->setValue(CartAmounts::quantityOf(*l).toString().toDouble());
}

void ItemRendererForWodeDianCai::updateDisplayList()
{
    ItemRendererWithTheme::updateDisplayList();
    // The fitted width starts at -1, so the first real width always asks for a cut.
    // commitProperties then stores that width, and the request is not repeated until the width
    // changes again.
    const double w = width(), h = height();
    // The texts were cut to another width: cut them again in the next pass.
    if (w > 0 && w != _fittedWidth)
        invalidateProperties();
    const auto spans = Header::columns(w);
    for (int c = 0; c < Header::COLUMN_COUNT; ++c)
        if (const auto& label = _labels[size_t(c)]) {
            label->setX(spans[size_t(c)].x);
            label->setWidth(spans[size_t(c)].width);
            label->setY(0);
            label->setHeight(h);
        }
    const auto& q = spans[Header::QUANTITY];
    // The column is 136 px wide and the stepper 120, which leaves 8 px on either side.
    _stepper->setX(q.x + (q.width - _stepper->width()) / 2);
    _stepper->setY((h - _stepper->height()) / 2);
    _cook->setVisible(selected() && line() != nullptr);
    // Placed from the row's right end, not from the columns: in a row 1000 px wide the 68 px
    // button starts at 1000 - 84 + 8 = 924.
    _cook->setX(w - Header::BUTTON_ROOM + (Header::BUTTON_ROOM - _cook->width()) / 2);
    _cook->setY((h - _cook->height()) / 2);
    // The highlight depends on the selection and the size, both of which may have changed when
    // this pass runs.
    invalidateSkin();
}

void ItemRendererForWodeDianCai::drawSkin()
{
    ItemRendererWithTheme::drawSkin();
    if (!selected())
        return;
    auto& g = graphics();
    g.beginFill(HIGHLIGHT_COLOR, HIGHLIGHT_ALPHA);
    // Inset by 4 px at the sides and 3 px above and below, so a 40 px row gets a highlight 34 px
    // high.
    g.drawRoundRect(4, 3, width() - 8, height() - 6, 10, 10);
    g.endFill();
}

void ItemRendererForWodeDianCai::quantityChanged()
{
    // This shared pointer keeps the line alive to the end of the method, even when a quantity of 0
    // takes it out of the cart.
    const auto l = line();
    if (!l)
        return;
    const Decimal before = CartAmounts::quantityOf(*l);
    // The entry still holds what was typed when it lost the focus: nothing or no number puts
    // the line's own quantity back instead of reading as 0 and taking the line out.
    const QString typed = _stepper->entry() ? _stepper->entry()->text().trimmed() : QString();
    if (typed.isEmpty() || !Decimal::parse(typed)) {
        _stepper->setValue(before.toString().toDouble());
        // Requests a pass of the stepper even when the value put back equals the one it already
        // had.
        _stepper->invalidateProperties();
        return;
    }
    const Decimal value = _stepper->decimalValue();
    // Ends a change that only repeats the line's own quantity, so nothing is saved or refreshed
    // for it.
    if (value == before)
        return;
    switch (CartEditor::setRowQuantity(l, value)) {
    case CartEditor::RowQuantity::Saved:
        break;
    case CartEditor::RowQuantity::SameNameTemporary:
        app::ShellAlerts::warn(SAME_NAME, SAME_NAME_TITLE);
        break;
    case CartEditor::RowQuantity::NotSaved:
        app::ShellAlerts::warn(view::diancai::CartChange::NOT_SAVED);
        break;
    }
    // Reached after a refusal as well as after a save.
    refreshCart();
}

void ItemRendererForWodeDianCai::refreshCart()
{
    // The refresh also puts a refused quantity back in the stepper.
    if (auto cart = view::diancai::WodeDianCaiView::instance())
        cart->initPage(true);
    else
        invalidateProperties();
    // Runs whether or not the cart screen exists, because the badge has to follow the cart in both
    // cases.
    view::diancai::ShoppingCart::getInstance()->showCart();
}

void ItemRendererForWodeDianCai::openCookingMethods()
{
    // Without a cart screen the tap does nothing.
    if (auto cart = view::diancai::WodeDianCaiView::instance())
        cart->openCookingMethods(line());
}

} // namespace orvalen::renderer
