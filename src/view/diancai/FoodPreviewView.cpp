/*
 * Shows one dish of a list at full size and lets its quantity be changed in the cart. The list and
 * the index are only stored by their setters; commitProperties later turns them into the shown
 * dish, and open forces that pass at once. Picture, texts and the choice between stepper, sold-out
 * mark and variant button all follow from that dish. Stepper changes go through CartEditor, and
 * the stepper is then read back from the cart, which stays the one source of the quantity. Presses
 * and releases on the picture become gestures that change the index or close the view.
 */
#include "FoodPreviewView.h"

#include "CartAmounts.h"
#include "CartChange.h"
#include "CartEditor.h"
#include "DianCaiMorePriceChoose.h"
#include "ShoppingCart.h"
#include "SoldOutMarks.h"

#include "app/AppDataManager.h"
#include "app/PexoLog.h"
#include "component/AlertForWarn.h"
#include "component/FoodNameWithDescript.h"
#include "component/ItemRaidLabe.h"
#include "component/NumericStepperForCusWithBigIcon.h"
#include "renderer/DishPictureCache.h"
#include "renderer/ItemRendererForFood.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Image.h"
#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "util/AppAssetsManager.h"
#include "view/SingleView.h"

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::view::diancai {

using platform::core::Decimal;
using platform::events::MouseEvent;

std::shared_ptr<FoodPreviewView> FoodPreviewView::getInstance()
{
    return SingleView<FoodPreviewView>::instance();
}

FoodPreviewView::FoodPreviewView()
{
    // Claims the single slot under the message for a second instance; getInstance and
    // resetForTests work on the same SingleView holder.
    SingleView<FoodPreviewView>::claim(SECOND_INSTANCE);
    setName(QStringLiteral("foodPreview"));
    setVisible(false);
}

FoodPreviewView::~FoodPreviewView() = default;

void FoodPreviewView::resetForTests()
{
    SingleView<FoodPreviewView>::reset();
}

void FoodPreviewView::setDataProvider(const pexo::layout::DataProvider& value)
{
    _dataProvider = value;
    // An index into the old list means nothing in the new one, so it drops to -1. Callers
    // therefore set the list first and the index after it.
    _selectedIndex = -1;
    invalidateProperties();
}

void FoodPreviewView::setSelectedIndex(int value)
{
    // There is no shortcut for an unchanged index: close clears the picture, so choosing the same
    // dish again must still run commitProperties to load it anew.
    _selectedIndex = value;
    invalidateProperties();
    invalidateDisplayList();
}

void FoodPreviewView::open()
{
    setVisible(true);
    // Applies a pending list or index now instead of at the next validation pass, so the view does
    // not appear with the previous dish.
    validateNow();
}

void FoodPreviewView::close()
{
    // The picture is created in createChildren, so it can still be null when close comes early.
    // The event goes out last, when the view is already hidden.
    if (_picture)
        _picture->setBitmapdata(nullptr);
    setVisible(false);
    platform::events::Event e(FOOD_PREVIEW_CLOSE);
    dispatchEvent(e);
}

QString FoodPreviewView::descriptionOf(const entity::PosPluAll& dish)
{
    // Null and empty texts both add no line, so a gift dish with an introduction but no
    // ingredients gives two lines, not three with a gap.
    QStringList lines;
    if (dish.introduction() && !dish.introduction()->isEmpty())
        lines << QStringLiteral("简介:") + *dish.introduction();
    if (dish.pluMaterial() && !dish.pluMaterial()->isEmpty())
        lines << QStringLiteral("主/辅料:") + *dish.pluMaterial();
    if (dish.isGiftDish())
        lines << QStringLiteral("赠送菜");
    return lines.join(QLatin1Char('\r'));
}

void FoodPreviewView::createChildren()
{
    UIComponent::createChildren();
    _picture = std::make_shared<pexo::component::Image>();
    _picture->setName(QStringLiteral("bigPicture"));
    _picture->setFillMode(QStringLiteral("scale"));
    addChild(_picture);
    // The picture area takes the swipes and taps.
    _picture->addEventListener(MouseEvent::MOUSE_DOWN, lifeToken(), [this](platform::events::Event& e) {
        if (!_pressX)  // a second press before a release is ignored
            _pressX = static_cast<MouseEvent&>(e).stageX;
    });
    _picture->addEventListener(MouseEvent::MOUSE_UP, lifeToken(), [this](platform::events::Event& e) {
        // A release without a remembered press, such as one whose press began outside the picture,
        // is ignored.
        if (!_pressX)
            return;
        const double from = *_pressX;
        // Cleared before gesture runs, so the next press starts a new measurement whatever the
        // gesture does.
        _pressX.reset();
        gesture(from, static_cast<MouseEvent&>(e).stageX);
    });

    _bar = std::make_shared<platform::display::Sprite>();
    addChild(_bar);
    _name = std::make_shared<component::FoodNameWithDescript>();
    _name->setName(QStringLiteral("previewName"));
    addChild(_name);
    _price = std::make_shared<pexo::component::Label>();
    _price->setName(QStringLiteral("previewPrice"));
    _price->setMouseEnabled(false);
    addChild(_price);
    _quantityCaption = std::make_shared<pexo::component::Label>();
    _quantityCaption->setText(QStringLiteral("数量"));
    _quantityCaption->setColor(0xFFFFFF);
    _quantityCaption->setFontSize(18);
    addChild(_quantityCaption);
    _stepper = std::make_shared<component::NumericStepperForCusWithBigIcon>();
    _stepper->setName(QStringLiteral("previewStepper"));
    // The quantity is not typed here; it moves in steps of 1 between 0 and 100, and each CHANGE is
    // written to the cart by stepperChanged.
    _stepper->setEditable(false);
    _stepper->setMinimum(0);
    _stepper->setMaximum(100);
    _stepper->setStepSize(1);
    _stepper->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { stepperChanged(); });
    addChild(_stepper);
    _soldOut = std::make_shared<pexo::component::Label>();
    _soldOut->setText(QStringLiteral("售罄"));
    _soldOut->setColor(0xFF0000);
    _soldOut->setFontSize(35);
    _soldOut->setBold(true);
    addChild(_soldOut);
    _variant = std::make_shared<component::ItemRaidLabe>();
    _variant->setText(renderer::ItemRendererForFood::CHOOSE_VARIANT);
    _variant->setTextColor(0xFF0000);
    _variant->setFontSize(20);
    _variant->setTextAlign(QStringLiteral("center"));
    _variant->setWidth(200);
    _variant->setHeight(40);
    _variant->addEventListener(MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) { openVariants(); });
    addChild(_variant);
}

void FoodPreviewView::commitProperties()
{
    UIComponent::commitProperties();
    // Without a list or with an index outside it, such as the -1 left by setDataProvider, nothing
    // on the screen is touched.
    if (!_dataProvider || _selectedIndex < 0 || _selectedIndex >= _dataProvider->size())
        return;
    _dish = std::dynamic_pointer_cast<entity::PosPluAll>(_dataProvider->at(_selectedIndex).asTyped());
    if (!_dish)
        return;
    const bool english = app::AppDataManager::getInstance().useEnglishLanguage;
    _name->setText((english ? _dish->descriptEn() : _dish->descript()).value_or(QString()));
    _name->setDescript(descriptionOf(*_dish));
    _price->setHtmlText(renderer::ItemRendererForFood::priceHtml(*_dish));
    const Decimal inCart = CartEditor::quantityOf(_dish->code());
    _stepper->setValue(inCart.toString().toDouble());

    const QString code = _dish->code().value_or(QString());
    // The picture is looked up under the dish code with the upper-case extension first, then the
    // lower-case one. With neither address, or no photo from the cache, the placeholder icon is
    // shown.
    auto url = util::AppAssetsManager::getFoodImageUrl(code + QStringLiteral(".JPG"));
    if (!url)
        url = util::AppAssetsManager::getFoodImageUrl(code + QStringLiteral(".jpg"));
    app::PexoLog::logSet(QStringLiteral("大图Code为:") + code);
    app::PexoLog::logSet(QStringLiteral("大图地址为:") + url.value_or(QString()));
    const auto photo = url ? renderer::DishPictureCache::photos().get(*url) : nullptr;
    _picture->setBitmapdata(photo ? photo : theme::AssetsBitmapData::foodNoneIcon);

    const bool variants = _dish->hasPriceVariants();
    // Variants win over the sold-out mark, and a sold-out dish already in the cart keeps its
    // stepper: with 2 in the cart the user can still lower it, with 0 only the mark appears.
    const bool soldOut = !variants && _dish->isSellOff() == QStringLiteral("T") && inCart.isZero();
    _variant->setVisible(variants);
    _soldOut->setVisible(soldOut);
    _stepper->setVisible(!variants && !soldOut);
    _quantityCaption->setVisible(!variants && !soldOut);
}

void FoodPreviewView::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, w, h);
    g.endFill();
    _picture->setX(0);
    _picture->setY(0);
    _picture->setWidth(w);
    _picture->setHeight(h - BAR_HEIGHT);
    auto& b = _bar->graphics();
    b.clear();
    b.beginFill(0x000000, 0.3);
    b.drawRect(0, h - BAR_HEIGHT, w, BAR_HEIGHT);
    b.endFill();
    const double barTop = h - BAR_HEIGHT;
    _name->setX(240);
    _name->setY(h - component::FoodNameWithDescript::HEIGHT - 12);
    // Validated before its height is read, so that centring uses the size of the current text; the
    // caption and the sold-out mark below need the same.
    _price->validateNow();
    _price->setX(440);
    _price->setY(barTop + (BAR_HEIGHT - _price->height()) / 2);
    _stepper->setWidth(150);
    _stepper->setHeight(40);
    // Stepper and variant button end at the same right edge: at a width of 1000 the stepper runs
    // from 830 to 980 and the button from 780 to 980.
    _stepper->setX(w - 170);
    _stepper->setY(barTop + 7);
    _quantityCaption->validateNow();
    _quantityCaption->setX(_stepper->x() - _quantityCaption->width() - 10);
    _quantityCaption->setY(barTop + (BAR_HEIGHT - _quantityCaption->height()) / 2);
    _variant->setX(w - 220);
    _variant->setY(barTop + 7);
    _soldOut->validateNow();
    _soldOut->setX(w - _soldOut->width() - 30);
    _soldOut->setY(barTop + (BAR_HEIGHT - _soldOut->height()) / 2);
}

void FoodPreviewView::gesture(double pressX, double releaseX)
{
    // Moving right is positive and goes back, moving left goes forward. A press at 300 released at
    // 180 gives -120 and the next dish; released at 240 it gives -60 and closes the view. Exactly
    // 100 counts as a swipe.
    const double d = releaseX - pressX;
    if (std::abs(d) < SWIPE) {
        close();
        return;
    }
    const int count = _dataProvider ? int(_dataProvider->size()) : 0;
    const int next = d > 0 ? _selectedIndex - 1 : _selectedIndex + 1;
    // At either end of the list, or with no list, the index stays as it is and only the message
    // appears.
    if (next < 0 || next >= count) {
        component::AlertForWarn::show(NO_MORE);
        return;
    }
    setSelectedIndex(next);
}

void FoodPreviewView::reSetNumber()
{
    if (_dish && _stepper)
        _stepper->setValue(CartEditor::quantityOf(_dish->code()).toString().toDouble());
}

void FoodPreviewView::stepperChanged()
{
    if (!_dish)
        return;
    // A dish without cart lines counts as 0, so the first step up is a change from 0 to 1.
    const Decimal previous = CartEditor::linesOf(_dish->code()).empty() ? Decimal(0) : CartEditor::quantityOf(_dish->code());
    const Decimal value = _stepper->decimalValue();
    // A CHANGE that arrives with the quantity the cart already holds writes nothing and goes no
    // further.
    if (value == previous)
        return;
    if (!CartEditor::setDishQuantity(*_dish, value, previous))
        component::AlertForWarn::show(CartChange::NOT_SAVED);
    // Runs after success and refusal alike, so the stepper shows what the cart really holds and
    // not what was asked for.
    reSetNumber();
    ShoppingCart::getInstance()->showCart();
}

void FoodPreviewView::openVariants()
{
    if (!_dish)
        return;
    DianCaiMorePriceChoose::openFor(_dish);
}

} // namespace orvalen::view::diancai
