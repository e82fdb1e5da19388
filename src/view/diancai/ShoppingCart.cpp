/*
 * Draws the cart badge and keeps it in step with its figures. The setters store a value and call
 * changed(), which invalidates; commitProperties() then turns the figures into texts and
 * updateDisplayList() places everything around the measured texts. Callers normally use
 * showCart(), which reads the totals afresh, so the badge has to be told after every change to the
 * cart.
 */
#include "ShoppingCart.h"

#include "CartAmounts.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include "view/SingleView.h"

namespace orvalen::view::diancai {

namespace {

constexpr double kWidth = 220, kHeight = 80;
constexpr double kBoxLeft = 40, kBoxTop = 15, kBoxHeight = 50, kDivider = 130;
constexpr double kCircleX = 48, kCircleY = 4, kCircle = 20;
constexpr quint32 kRed = 0xE53935, kDividerColour = 0xC5C5C5;
} // namespace

std::shared_ptr<ShoppingCart> ShoppingCart::getInstance()
{
    return SingleView<ShoppingCart>::instance();
}

ShoppingCart::ShoppingCart()
{
    // Claimed before any other set-up, so a second construction stops here.
    SingleView<ShoppingCart>::claim(SECOND_INSTANCE);
    setName(QStringLiteral("shoppingCart"));
    setWidth(kWidth);
    setHeight(kHeight);
    // The labels and sprites take no mouse events of their own; a tap anywhere on them is a click
    // of the badge itself.
    setMouseChildren(false);
}

ShoppingCart::~ShoppingCart() = default;

void ShoppingCart::resetForTests()
{
    SingleView<ShoppingCart>::reset();
}

void ShoppingCart::setNum(Decimal value)
{
    // The early return keeps an unchanged figure from causing a redraw.
    if (value == _num)
        return;
    _num = value;
    changed();
}

void ShoppingCart::setPrice(Decimal value)
{
    if (value == _price)
        return;
    _price = value;
    changed();
}

void ShoppingCart::setIsMini(bool value)
{
    if (value == _isMini)
        return;
    _isMini = value;
    changed();
}

void ShoppingCart::showCart()
{
    const CartTotals totals = CartAmounts::cartTotals();
    setNum(totals.count);
    setPrice(totals.total);
}

void ShoppingCart::changed()
{
    // Both passes are needed: new texts have new sizes, so the labels must be placed again after
    // the texts are set.
    invalidateProperties();
    invalidateDisplayList();
}

// Empty until createChildren() has made the label; after that it is the text of the last commit,
// which can lag behind num().
QString ShoppingCart::countText() const { return _count ? _count->text() : QString(); }
QString ShoppingCart::totalText() const { return _total ? _total->text() : QString(); }

void ShoppingCart::createChildren()
{
    _box = std::make_shared<platform::display::Sprite>();
    addChild(_box);
    _title = std::make_shared<pexo::component::Label>();
    _title->setText(QStringLiteral("总计"));
    _title->setFontSize(16);
    _title->setColor(0x333333);
    _title->setTextAlign(QStringLiteral("right"));
    _title->setWidth(50);
    addChild(_title);
    _total = std::make_shared<pexo::component::Label>();
    _total->setFontSize(18);
    _total->setColor(kRed);
    _total->setBold(true);
    addChild(_total);
    _icon = std::make_shared<platform::display::Bitmap>(theme::AssetsBitmapData::shoppingCart2Icon, QStringLiteral("auto"), true);
    addChild(_icon);
    _circle = std::make_shared<platform::display::Sprite>();
    addChild(_circle);
    _count = std::make_shared<pexo::component::Label>();
    _count->setFontSize(12);
    _count->setColor(0xFFFFFF);
    _count->setTextAlign(QStringLiteral("center"));
    _count->setWidth(kCircle + 12);
    addChild(_count);
}

void ShoppingCart::commitProperties()
{
    _count->setText(CartAmounts::quantityText(_num));
    _total->setText(CartAmounts::badgeTotal(_price));
    // The mini form keeps the icon and the red count circle. The divider goes with the box because
    // it is drawn in the box's graphics.
    _box->setVisible(!_isMini);
    _title->setVisible(!_isMini);
    _total->setVisible(!_isMini);
}

void ShoppingCart::updateDisplayList()
{
    ++_redraws;
    auto& g = _box->graphics();
    g.clear();
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(kBoxLeft, kBoxTop, kWidth - kBoxLeft, kBoxHeight, 32, 32);
    g.endFill();
    g.lineStyle(1, kDividerColour);
    g.moveTo(kDivider, kBoxTop + 10);
    g.lineTo(kDivider, kBoxTop + kBoxHeight - 10);

    const double middle = kBoxTop + kBoxHeight / 2;
    _title->validateNow();
    // The title is 50 wide and right-aligned, so at x 75 its text ends at 125, 5 short of the
    // divider at 130.
    _title->setX(kDivider - 5 - 50);
    _title->setY(middle - _title->height() / 2);
    _total->validateNow();
    _total->setX(kDivider + 8);
    _total->setY(middle - _total->height() / 2);

    if (auto data = _icon->bitmapData()) {
        // Made at twice its size for sharp edges on dense screens.
        _icon->setScaleX(0.5);
        _icon->setScaleY(0.5);
        _icon->setX(0);
        // The icon is drawn at half size, so a quarter of the bitmap's height is half of the drawn
        // height, which centres it on the box.
        _icon->setY(kBoxTop + kBoxHeight / 2 - data->height() / 4);
    }

    auto& c = _circle->graphics();
    c.clear();
    c.beginFill(kRed);
    c.drawCircle(kCircleX + kCircle / 2, kCircleY + kCircle / 2, kCircle / 2);
    c.endFill();
    _count->validateNow();
    // The circle's centre is at 48 + 10 = 58; the label, 32 wide, starts at 42. It is wider than
    // the circle to leave room for longer counts.
    _count->setX(kCircleX + kCircle / 2 - _count->width() / 2);
    _count->setY(kCircleY + kCircle / 2 - _count->height() / 2);
}

} // namespace orvalen::view::diancai
