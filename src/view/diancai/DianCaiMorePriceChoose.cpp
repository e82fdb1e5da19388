/*
 * Lets the user set quantities for the variants of one dish and writes them to the cart on
 * confirmation. The tile list and the stepper are two views of one VariantChoice: tapping a tile
 * loads its quantity into the stepper, and moving the stepper stores the quantity back and redraws
 * the tiles. openFor sets the dish before initData, which loads the variants from it. Confirm and
 * cancel share the _answered flag, so one opening is answered once.
 */
#include "DianCaiMorePriceChoose.h"

#include "CartChange.h"
#include "ShoppingCart.h"

#include "component/AlertForWarn.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/ItemRendererForMorePrice.h"
#include "component/NumericStepperForCus.h"
#include "component/TextInputWithPrompt.h"
#include "theme/Theme.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "view/other/DialogPanel.h"

#include "platform/display/Shape.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::view::diancai {

using component::ButtonWithBlackBackground;
using platform::events::MouseEvent;

DianCaiMorePriceChoose::DianCaiMorePriceChoose()
{
    setName(QStringLiteral("morePriceChoose"));
    setWidth(500);
    setHeight(400);
    setTitleHeight(0);
}

DianCaiMorePriceChoose::~DianCaiMorePriceChoose() = default;

std::shared_ptr<DianCaiMorePriceChoose> DianCaiMorePriceChoose::openFor(std::shared_ptr<entity::PosPluAll> head)
{
    auto chooser = std::make_shared<DianCaiMorePriceChoose>();
    // The pop-up is added first, then filled, and centred last.
    pexo::manager::PopUpManager::addPopUp(chooser, nullptr, true, true);
    chooser->setPluAll(std::move(head));
    chooser->initData();
    pexo::manager::PopUpManager::centerPopUp(chooser);
    return chooser;
}

void DianCaiMorePriceChoose::setPluAll(std::shared_ptr<entity::PosPluAll> value)
{
    _pluAll = std::move(value);
    // The name field does not exist until createChildren has run. A dish set earlier is kept in
    // _pluAll and written to the field at the end of createChildren.
    if (_name)
        _name->setText(_pluAll ? _pluAll->descript().value_or(QString()) : QString());
}

void DianCaiMorePriceChoose::createChildren()
{
    PanelWithSmallBackground::createChildren();
    _dividers = std::make_shared<platform::display::Shape>();
    _dividers->setName(QStringLiteral("dividers"));
    addChild(_dividers);
    _nameCaption = std::make_shared<pexo::component::Label>();
    _nameCaption->setText(QStringLiteral("名称:"));
    _nameCaption->setFontSize(18);
    _nameCaption->setColor(0x444444);
    addChild(_nameCaption);
    _name = std::make_shared<component::TextInputWithPrompt>();
    _name->setName(QStringLiteral("dishName"));
    _name->setEditable(false);
    _name->setFontSize(18);
    addChild(_name);

    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("variants"));
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<component::ItemRendererForMorePrice>());
    _list->setItemRendererWidth(140);
    _list->setItemRendererHeight(50);
    _list->setItemRendererColumnCount(3);
    _list->setGap(5);
    _list->setPaddingTop(12);  // room for the badges over the first row
    _list->setPaddingRight(12);
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { tileTapped(); });
    addChild(_list);

    _stepper = std::make_shared<component::NumericStepperForCus>();
    _stepper->setName(QStringLiteral("variantStepper"));
    // The quantity changes by the step buttons in whole steps from 0 to 100, not by typing.
    _stepper->setEditable(false);
    _stepper->setMinimum(0);
    _stepper->setMaximum(100);
    _stepper->setStepSize(1);
    _stepper->setWidth(140);
    _stepper->setHeight(40);
    _stepper->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { stepperChanged(); });
    addChild(_stepper);

    _cancel = other::DialogPanel::makeButton(QStringLiteral("cancelButton"), QStringLiteral("取消"), *this, [this] { cancel(); });
    _ok = other::DialogPanel::makeButton(QStringLiteral("okButton"), QStringLiteral("确定"), *this, [this] { confirm(); });
    addChild(_cancel);
    addChild(_ok);
    // Runs the setter again with the stored dish, now that there is a name field to show it.
    setPluAll(_pluAll);
}

void DianCaiMorePriceChoose::updateDisplayList()
{
    PanelWithSmallBackground::updateDisplayList();
    // Three tiles, two gaps and the right padding: 420 + 10 + 12 = 442.
    const double w = width(), h = height(), gridWidth = 3 * 140 + 2 * 5 + 12;
    _nameCaption->setX(40);
    _nameCaption->setY(38);
    _name->setX(110);
    _name->setY(30);
    _name->setWidth(w - 150);
    _name->setHeight(40);
    // The 6 is half the right padding, so that the tiles and not the list box are centred. At a
    // width of 500, x is 29 + 6 = 35, and the 430 of tiles end at 465, leaving 35 on both sides.
    _list->setX((w - gridWidth) / 2 + 6);
    _list->setY(80);
    _list->setWidth(gridWidth);
    _list->setHeight(3 * 50 + 2 * 5 + 12);
    _stepper->setX((w - _stepper->width()) / 2);
    _stepper->setY(h - 118);
    // One rule under the name, one between the variants and the stepper.
    auto& g = _dividers->graphics();
    g.clear();
    g.beginFill(theme::Theme::TABLE_STATUS_TABLE_BOOK_BLUE);
    g.drawRect(30, 75, w - 60, 2);
    // Midway between the list's bottom and the stepper's top, less half the rule's thickness. At a
    // height of 400 these are 252 and 282, so the rule starts at 267 - 1 = 266.
    g.drawRect(30, (80 + 3 * 50 + 2 * 5 + 12 + h - 118) / 2 - 1, w - 60, 2);
    g.endFill();
    _cancel->setX(w / 2 - 20 - _cancel->width());
    _ok->setX(w / 2 + 20);
    _cancel->setY(h - _cancel->height() - 24);
    _ok->setY(h - _ok->height() - 24);
}

void DianCaiMorePriceChoose::initData()
{
    // The list and the stepper filled below have to exist first.
    if (!initialized())
        initialize();
    _answered = false;
    if (_pluAll)
        _choice.load(*_pluAll);
    auto data = std::make_shared<QList<platform::core::Value>>();
    for (const auto& v : _choice.variants())
        data->append(platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(v.dish)));
    // The tiles carry the variants' own dish objects in the order of _choice.variants(), so a list
    // index can be passed straight to _choice.tap.
    _list->setDataProvider(data);
    _stepper->setValue(0);
}

void DianCaiMorePriceChoose::tileTapped()
{
    const int index = _list->selectedIndex();
    // The list clears its selection itself on a second tap; the choice follows it.
    const auto value = index < 0 ? _choice.tap(_choice.selected()) : _choice.tap(index);
    _stepper->setValue(value.toString().toDouble());
}

void DianCaiMorePriceChoose::stepperChanged()
{
    // The choice refuses a quantity when no variant is selected; the stepper then goes back to 0,
    // so it shows no number that belongs to nothing.
    if (!_choice.setQuantity(_stepper->decimalValue())) {
        component::AlertForWarn::show(VariantChoice::SELECT_FIRST, VariantChoice::SELECT_FIRST_TITLE);
        _stepper->setValue(0);
        return;
    }
    // The tile's badge shows the new quantity at once, the tile staying selected.
    _list->invalidateCellLayout();
    // Deferred so that it runs after this event. Giving a renderer its own data again makes it
    // redraw with the new quantity; children that are not renderers are skipped.
    callLater([this] {
        for (int i = 0; i < _list->numChildren(); ++i)
            if (auto* r = dynamic_cast<pexo::component::IItemRenderer*>(_list->getChildAt(i).get()))
                r->setData(r->data());
    });
}

void DianCaiMorePriceChoose::confirm()
{
    if (_answered)
        return;
    // The flag is set after a successful write. A failed one leaves the chooser open with its
    // quantities, and the user can confirm again or cancel.
    if (!_choice.confirm()) {
        component::AlertForWarn::show(CartChange::NOT_SAVED);
        return;
    }
    _answered = true;
    // The badge is refreshed here because the cart has just changed; cancel has no need of it.
    ShoppingCart::getInstance()->showCart();
    close();
}

void DianCaiMorePriceChoose::cancel()
{
    if (_answered)
        return;
    _answered = true;
    close();
}

void DianCaiMorePriceChoose::close()
{
    other::DialogPanel::closeView(*this);
}

} // namespace orvalen::view::diancai
