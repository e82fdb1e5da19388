/*
 * Shows a dish and lets the guest change its cart quantity on the spot. A new dish only marks the
 * tile as out of date; the properties pass then fills picture, price, name and stepper and picks
 * which of stepper, sold-out mark or variant tag is seen, and the layout pass places them from the
 * tile's size. A stepper change goes the other way: it is written to the cart first, and the dish,
 * the stepper and the cart display then follow what the cart holds. The dish object's itemNum is
 * the shared state between the two directions.
 */
#include "ItemRendererForFood.h"

#include "DishPictureCache.h"

#include "view/diancai/CartAmounts.h"
#include "view/diancai/CartChange.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/DianCaiMorePriceChoose.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/SoldOutMarks.h"

#include "component/AlertForWarn.h"
#include "component/CusLabelRoll.h"
#include "component/ItemRaidLabe.h"
#include "component/NumericStepperForCus.h"
#include "theme/AssetsBitmapData.h"
#include "ui/DoroZO.h"
#include "ui/component/Image.h"
#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"
#include "util/AppAssetsManager.h"

#include "platform/core/Decimal.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::renderer {

using platform::core::Decimal;
using view::diancai::CartAmounts;
using view::diancai::CartEditor;

ItemRendererForFood::ItemRendererForFood()
{
    // The stepper and the variant tag need their own taps. The picture, the texts and the sold-out
    // mark switch their mouse input off instead, so they do not take taps from the tile.
    setMouseChildren(true);
    // A page slide moves the tiles without changing them: each keeps a picture of itself and
    // a frame copies nine pictures instead of painting nine rounded photos and their texts.
    setCacheAsBitmap(true);
}

ItemRendererForFood::~ItemRendererForFood() = default;

std::shared_ptr<entity::PosPluAll> ItemRendererForFood::dish() const
{
    // Null when the row holds no value or one of another type, so callers test the result before
    // using it.
    return std::dynamic_pointer_cast<entity::PosPluAll>(data().asTyped());
}

void ItemRendererForFood::setData(const platform::core::Value& value)
{
    // There is no test for an equal value here: the same dish object can come back with another
    // itemNum, and the stepper must be filled from it again.
    DefaultItemRenderer::setData(value);
    invalidateProperties();
    invalidateDisplayList();
}

QString ItemRendererForFood::priceHtml(const entity::PosPluAll& dish)
{
    const int size = qRound(14 * pexo::DoroZO::fontScale);
    const auto price = Decimal::parse(dish.price().value_or(QString()));
    // A missing, unreadable or zero price all show the market-price text, without a unit.
    if (!price || price->isZero())
        return QStringLiteral("<font size=\"%1\" color=\"#FF3B30\">时价</font>").arg(size);
    // The size goes in first, then both dish texts in a single call. With one call per text, a
    // "%3" inside the price text would be taken for the next placeholder.
    return QStringLiteral("<font size=\"%1\" color=\"#FF3B30\">%2</font><font size=\"14\" color=\"#FFFFFF\"> 元/%3</font>")
        .arg(size)
        .arg(dish.price().value_or(QString()).toHtmlEscaped(), dish.unit().value_or(QString()).toHtmlEscaped());
}

double ItemRendererForFood::nameLength(const QString& name)
{
    double n = 0;
    // "Soup" counts 0.5 + 0.5 + 1 + 1 = 3, since "u" (117) and "p" (112) are not below 112; a
    // four-character Chinese name counts 4.
    for (const QChar c : name)
        n += c.unicode() < 112 ? 0.5 : 1;
    return n;
}

platform::core::MaybeText ItemRendererForFood::pictureOf(const entity::PosPluAll& dish)
{
    if (!dish.code())
        return std::nullopt;
    // The two spellings are different files where the file system tells case apart, so the second
    // is tried only when the first gives nothing.
    if (auto url = util::AppAssetsManager::getFoodThumbImageUrl(*dish.code() + QStringLiteral(".JPG")))
        return url;
    return util::AppAssetsManager::getFoodThumbImageUrl(*dish.code() + QStringLiteral(".jpg"));
}

bool ItemRendererForFood::isHaiXian() const
{
    const auto d = dish();
    const auto flag = d ? d->flag().value_or(QString()) : QString();
    // Reads the second character but asks for at least three: "010" passes, "01" does not. A
    // missing dish or flag gives an empty text and so false.
    return flag.size() > 2 && flag.at(1) == QLatin1Char('1');
}

void ItemRendererForFood::createChildren()
{
    DefaultItemRenderer::createChildren();
    labelDisplay->setVisible(false);

    _picture = std::make_shared<pexo::component::Image>();
    _picture->setName(QStringLiteral("picture"));
    _picture->setRadius(28);
    _picture->setMouseEnabled(false);
    addChild(_picture);

    _name = std::make_shared<component::CusLabelRoll>();
    _name->setName(QStringLiteral("dishName"));
    _name->setColor(0xFFFFFF);
    _name->setFontSize(15);
    _name->setMouseEnabled(false);
    addChild(_name);

    _price = std::make_shared<pexo::component::Label>();
    _price->setName(QStringLiteral("dishPrice"));
    _price->setTextAlign(QStringLiteral("right"));
    _price->setMouseEnabled(false);
    addChild(_price);

    _stepper = std::make_shared<component::NumericStepperForCus>();
    _stepper->setName(QStringLiteral("dishStepper"));
    _stepper->setEditable(false);
    _stepper->setSelectable(false);
    _stepper->setAutoHide(true);
    _stepper->setMinimum(0);
    _stepper->setMaximum(100);
    _stepper->setStepSize(1);
    _stepper->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event& e) {
        // Stopped here so that a container listening for a change of its own does not hear the
        // stepper's.
        e.stopPropagation();
        stepperChanged();
    });
    addChild(_stepper);

    _soldOut = std::make_shared<pexo::component::Label>();
    _soldOut->setName(QStringLiteral("soldOut"));
    _soldOut->setText(SOLD_OUT);
    _soldOut->setColor(0xFF0000);
    _soldOut->setFontSize(25);
    _soldOut->setBold(true);
    _soldOut->setVisible(false);
    _soldOut->setMouseEnabled(false);
    addChild(_soldOut);

    _variant = std::make_shared<component::ItemRaidLabe>();
    _variant->setName(QStringLiteral("chooseVariant"));
    _variant->setText(CHOOSE_VARIANT);
    _variant->setTextColor(0xFF0000);
    _variant->setFontSize(12);
    _variant->setTextAlign(QStringLiteral("center"));
    _variant->setWidth(component::NumericStepperForCus::DEFAULT_WIDTH);
    _variant->setHeight(component::NumericStepperForCus::DEFAULT_HEIGHT);
    _variant->setVisible(false);
    // The tag keeps its tap: it opens the chooser and does not select the tile.
    _variant->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](platform::events::Event& e) {
        e.stopPropagation();
        openVariants();
    });
    addChild(_variant);
}

void ItemRendererForFood::commitProperties()
{
    DefaultItemRenderer::commitProperties();
    const auto d = dish();
    if (!d) {
        _name->setText(QString());
        _price->setHtmlText(QString());
        _picture->setBitmapdata(nullptr);
        return;
    }
    const auto url = pictureOf(*d);
    // Without a picture file, or when the cache returns nothing for it, the placeholder is shown.
    const auto thumbnail = url ? DishPictureCache::thumbnails().get(*url) : nullptr;
    _picture->setBitmapdata(thumbnail ? thumbnail : theme::AssetsBitmapData::foodNoneIcon);
    const auto inCart = Decimal::parse(d->itemNum().value_or(QString()));
    _stepper->setValue(inCart && !inCart->isZero() ? inCart->toString().toDouble() : 0);
    // The list hands each shown tile its dish again at every step of a page slide: the same
    // name keeps its place (a rolling one keeps rolling) and leaves the tile's picture alone.
    const QString name = pexo::util::ItemData::labelText(data(), labelField());
    // A new label's text is already empty, so a first dish with an empty name would look
    // unchanged; _nameSet makes the first pass set the display width all the same.
    if (name != _name->text() || !_nameSet) {
        _name->setText(name);
        _name->setTextDisplayWidth(nameLength(name));
        _nameSet = true;
    }
    _price->setHtmlText(priceHtml(*d));
    const bool soldOut = view::diancai::SoldOutMarks::showsSoldOut(*d);
    const bool variants = d->hasPriceVariants();
    // At most one of the three shows. Variants win over sold out: such a dish keeps its tag, so
    // the chooser can still be opened.
    _soldOut->setVisible(soldOut && !variants);
    _variant->setVisible(variants);
    _stepper->setVisible(!soldOut && !variants);
}

void ItemRendererForFood::updateDisplayList()
{
    DefaultItemRenderer::updateDisplayList();
    const double w = width(), h = height();
    _picture->setX(0);
    _picture->setY(0);
    _picture->setWidth(w);
    _picture->setHeight(h - STRIP_HEIGHT);
    // Measured by its text: a width left by the tile's last dish would be measured instead and
    // the price strip would grow with each reuse until the name had no room. Measured again
    // only for another price or tile width: measuring resizes the price's field, which lays
    // its text out again and repaints the tile.
    const PriceStrip strip{_price->htmlText(), w};
    // A fresh PriceStrip has width -1, which no laid-out tile has, so the first pass measures.
    if (!(strip == _priceStrip)) {
        // NaN drops the explicit width, and validateNow measures at once, so that measuredWidth
        // below is the text's natural width.
        _price->setWidth(qQNaN());
        _price->validateNow();
        _priceStrip = strip;
        _priceNaturalWidth = _price->measuredWidth();
    }
    // On a 200 px tile a price measuring 60 gets 78, and one measuring 150 is held at 136 instead
    // of 168. The name gets the rest less 19 px of gaps: 103 px in the first case.
    const double priceWidth = std::min(w * 0.68, _priceNaturalWidth + 18);
    _price->setWidth(priceWidth);
    _price->setX(w - priceWidth - 6);
    _price->setY(h - STRIP_HEIGHT + (STRIP_HEIGHT - _price->height()) / 2);
    _name->setX(8);
    _name->setY(h - STRIP_HEIGHT + 5);
    // The name label decides again whether to roll when this width differs from the one it had.
    _name->setWidth(std::max(0.0, w - priceWidth - 6 - 8 - 5));
    _name->setHeight(STRIP_HEIGHT - 6);
    const double sw = component::NumericStepperForCus::DEFAULT_WIDTH, sh = component::NumericStepperForCus::DEFAULT_HEIGHT;
    _stepper->setWidth(sw);
    _stepper->setHeight(sh);
    _stepper->setX(w - sw - 5);
    _stepper->setY(h - STRIP_HEIGHT - sh - 5);
    // The tag has the stepper's size and takes its place, as the two are not shown together.
    _variant->setX(_stepper->x());
    _variant->setY(_stepper->y());
    // The mark is aligned by its right edge, so its width must be settled before it is read below.
    _soldOut->validateNow();
    _soldOut->setX(w - _soldOut->width() - 10);
    _soldOut->setY(_stepper->y() - 10);
}

void ItemRendererForFood::drawSkin()
{
    // The dark strip under the picture, rounded with it.
    auto& g = graphics();
    // Cleared before the size test, so a tile without a size keeps no old shape. The fill spans
    // the whole tile; the picture covers all but the strip at the bottom.
    g.clear();
    const double w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    g.beginFill(0x2B2A30, 0.92);
    g.drawRoundRect(0, 0, w, h, 28, 28);
    g.endFill();
}

// Saves the stepper's new value to the cart, then takes the result back from the cart.
void ItemRendererForFood::stepperChanged()
{
    const auto d = dish();
    if (!d)
        return;
    const Decimal previous = Decimal::fromText(d->itemNum().value_or(QString()));
    const Decimal value = _stepper->decimalValue();
    // Nothing to save when the stepper already agrees with the dish, for instance after its value
    // was set from itemNum.
    if (value == previous)
        return;
    // On failure the dish keeps its itemNum, and the stepper goes back to it, so the tile does not
    // show a quantity that was not saved.
    if (!CartEditor::setDishQuantity(*d, value, previous)) {
        _stepper->setValue(previous.toString().toDouble());
        component::AlertForWarn::show(view::diancai::CartChange::NOT_SAVED);
        return;
    }
    // Read back from the cart rather than taken from the stepper. A code without lines counts as
    // 0, which is the case once the last portion is removed.
    const Decimal now = CartEditor::linesOf(d->code()).empty() ? Decimal(0) : CartEditor::quantityOf(d->code());
    // itemNum is the `previous` of the next change, so it must be updated along with the stepper.
    d->setItemNum(CartAmounts::shownQuantity(now));
    _stepper->setValue(now.toString().toDouble());
    view::diancai::ShoppingCart::getInstance()->showCart();
}

void ItemRendererForFood::openVariants()
{
    const auto d = dish();
    if (!d)
        return;
    view::diancai::DianCaiMorePriceChoose::openFor(d);
}

} // namespace orvalen::renderer
