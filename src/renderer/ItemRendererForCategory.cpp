#include "ItemRendererForCategory.h"

#include "app/AppDataManager.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"
#include "ui/util/ItemData.h"

#include "platform/display/Bitmap.h"

#include <algorithm>

namespace orvalen::renderer {

using pexo::util::ItemData;

ItemRendererForCategory::ItemRendererForCategory()
{
    // Scrolling the column moves the rows without changing them: each keeps a picture.
    setCacheAsBitmap(true);
}
ItemRendererForCategory::~ItemRendererForCategory() = default;

void ItemRendererForCategory::setData(const platform::core::Value& value)
{
    // The same entry again changes nothing on the row.
    if (value == data())
        return;
    ItemRendererWithTheme::setData(value);
    invalidateProperties();
    invalidateDisplayList();
}

void ItemRendererForCategory::setSelected(bool value)
{
    ItemRendererWithTheme::setSelected(value);
    invalidateProperties();
    invalidateSkin();
}

void ItemRendererForCategory::createChildren()
{
    ItemRendererWithTheme::createChildren();
    labelDisplay->setFontSize(16);
    _other = std::make_shared<pexo::component::Label>();
    _other->setFontSize(10);
    _other->setTextAlign(QStringLiteral("right"));
    _other->setRightMargin(12);
    _other->setMouseEnabled(false);
    addChild(_other);
    _icon = std::make_shared<platform::display::Bitmap>(nullptr, QStringLiteral("auto"), true);
    addChild(_icon);
}

bool ItemRendererForCategory::showsIcon() const
{
    return marksByPosition() && (index() == 0 || index() == 1);
}

void ItemRendererForCategory::commitProperties()
{
    ItemRendererWithTheme::commitProperties();
    const bool english = app::AppDataManager::getInstance().useEnglishLanguage;
    englishLabel = ItemData::propertyText(data(), english ? QStringLiteral("descript") : QStringLiteral("descriptEn"));
    _other->setText(englishLabel);
    _other->setColor(selected() ? OTHER_SELECTED : OTHER_NORMAL);
    labelDisplay->setLeftMargin(nameLeftMargin());
    _icon->setBitmapData(!showsIcon() ? nullptr
                                      : index() == 0 ? theme::AssetsBitmapData::hotIcon : theme::AssetsBitmapData::topIcon);
}

void ItemRendererForCategory::updateDisplayList()
{
    ItemRendererWithTheme::updateDisplayList();
    const double w = width(), h = height();
    labelDisplay->setHeight(h);
    _other->setWidth(w);
    _other->setHeight(20);
    _other->setX(0);
    _other->setY(h - 20 - 2);
    if (auto data = _icon->bitmapData()) {
        // Made at twice the size it is drawn at.
        const double iconW = data->width() / 2.0, iconH = data->height() / 2.0;
        // Just right of the name, but never past the row's edge.
        const double x = std::min(nameLeftMargin() + estimatedWidth(*labelDisplay) + 8, w - 8 - iconW);
        // Centred, unless a long name pushes it over the small line's text: then it sits
        // above that line, so both stay readable.
        const double otherLeft = w - _other->rightMargin() - estimatedWidth(*_other) - 4;
        const double otherTop = _other->y();
        double y = (h - iconH) / 2;
        if (x + iconW > otherLeft && y + iconH > otherTop)
            y = std::max(0.0, otherTop - iconH + 2);
        _icon->setScaleX(0.5);
        _icon->setScaleY(0.5);
        _icon->setX(x);
        _icon->setY(y);
    }
}

double ItemRendererForCategory::estimatedWidth(const pexo::component::Label& label)
{
    // A full-width character counts one font size, any other a little over half of it
    // (generous, so a collision is never missed).
    double textWidth = 0;
    for (const QChar c : label.text())
        textWidth += label.fontSize() * (c.unicode() < 0x2E80 ? 0.6 : 1.0);
    return textWidth;
}

void ItemRendererForCategory::drawSkin()
{
    ItemRendererWithTheme::drawSkin();
    if (!selected())
        return;
    auto& g = graphics();
    g.beginFill(SELECTED_BOX);
    g.drawRoundRect(8, 5, width() - 16, height() - 10, 6, 6);
    g.endFill();
}

double ItemRendererForCategory2::nameLeftMargin() const
{
    // A category listed under its section carries the section's code.
    return ItemData::hasProperty(data(), QStringLiteral("pluCode")) ? 50 : LABEL_LEFT_MARGIN;
}

} // namespace orvalen::renderer
