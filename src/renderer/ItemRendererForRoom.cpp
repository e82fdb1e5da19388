/*
 * Draws tiles that lie on a shared background picture, with a plain rounded fill behind it. The
 * base class makes the picture, stretches it over the tile and asks for a repaint when the
 * selection changes. The room tile adds a large name with the code under it; the notes tile puts
 * its name near the bottom and draws a frame while selected. Each override calls the base step
 * first, as the children and sizes it builds on are made there.
 */
#include "ItemRendererForRoom.h"

#include "ui/component/Image.h"
#include "ui/component/Label.h"
#include "ui/util/ItemData.h"
#include "util/AppAssetsManager.h"

#include "platform/display/Sprite.h"

namespace orvalen::renderer {

void ItemRendererForRoomPicture::setData(const platform::core::Value& value)
{
    DefaultItemRenderer::setData(value);
    invalidateProperties();
    invalidateDisplayList();
}

void ItemRendererForRoomPicture::setSelected(bool value)
{
    DefaultItemRenderer::setSelected(value);
    invalidateSkin();
}

void ItemRendererForRoomPicture::createChildren()
{
    DefaultItemRenderer::createChildren();
    picture = std::make_shared<pexo::component::Image>();
    picture->setMouseEnabled(false);
    picture->setRadius(16);
    // Without a picture file the image stays empty and the fill from drawSkin is what shows.
    if (auto url = util::AppAssetsManager::getAppImageUrl(PICTURE))
        picture->setSource(*url);
    // Index 0 puts the picture beneath the label the base class has already made; added at the end
    // it would cover the name.
    addChildAt(picture, 0);
}

void ItemRendererForRoomPicture::updateDisplayList()
{
    DefaultItemRenderer::updateDisplayList();
    picture->setX(0);
    picture->setY(0);
    picture->setWidth(width());
    picture->setHeight(height());
}

void ItemRendererForRoomPicture::drawSkin()
{
    // No skin of its own: a plain fill under the picture.
    auto& g = graphics();
    g.clear();
    g.beginFill(groundColour());
    // The same rounding of 16 as the picture, so the fill does not show at its corners.
    g.drawRoundRect(0, 0, width(), height(), 16, 16);
    g.endFill();
}

void ItemRendererForRoom::createChildren()
{
    ItemRendererForRoomPicture::createChildren();
    labelDisplay->setColor(0xFFFFFF);
    labelDisplay->setFontSize(24);
    labelDisplay->setBold(true);
    labelDisplay->setTextAlign(QStringLiteral("center"));
    _second = std::make_shared<pexo::component::Label>();
    _second->setColor(0xC8CCD0);
    _second->setFontSize(10);
    _second->setTextAlign(QStringLiteral("center"));
    _second->setMouseEnabled(false);
    addChild(_second);
}

void ItemRendererForRoom::commitProperties()
{
    ItemRendererForRoomPicture::commitProperties();
    // A row without a new code must not keep the last one, so the text is set on every pass.
    _second->setText(pexo::util::ItemData::propertyText(data(), QStringLiteral("code")));
}

void ItemRendererForRoom::updateDisplayList()
{
    ItemRendererForRoomPicture::updateDisplayList();
    labelDisplay->setX(0);
    labelDisplay->setY(8);
    labelDisplay->setWidth(width());
    labelDisplay->setHeight(50);
    _second->setX(0);
    _second->setY(50);
    _second->setWidth(width());
    _second->setHeight(20);
}

void ItemRendererForNotes::createChildren()
{
    ItemRendererForRoomPicture::createChildren();
    labelDisplay->setColor(0x000000);
    labelDisplay->setBold(true);
    labelDisplay->setFontSize(18);
    labelDisplay->setTextAlign(QStringLiteral("center"));
    // The tile's own graphics lie behind its children, where the picture would hide a frame. A
    // sprite added last lies above both picture and name.
    _frame = std::make_shared<platform::display::Sprite>();
    addChild(_frame);
}

void ItemRendererForNotes::updateDisplayList()
{
    ItemRendererForRoomPicture::updateDisplayList();
    labelDisplay->setX(0);
    labelDisplay->setY(height() - 45);
    labelDisplay->setWidth(width());
    labelDisplay->setHeight(50);
}

void ItemRendererForNotes::drawSkin()
{
    ItemRendererForRoomPicture::drawSkin();
    auto& g = _frame->graphics();
    // Cleared before the selection test, so that deselecting removes the frame.
    g.clear();
    if (!selected())
        return;
    g.beginFill(FRAME_COLOR);
    g.drawRect(0, 0, width(), FRAME);
    g.drawRect(0, height() - FRAME, width(), FRAME);
    // The side bars run between the top and bottom ones, so the corners are painted once: at a
    // height of 100 and a frame of 4, they would go from 4 to 96.
    g.drawRect(0, FRAME, FRAME, height() - 2 * FRAME);
    g.drawRect(width() - FRAME, FRAME, FRAME, height() - 2 * FRAME);
    g.endFill();
}

} // namespace orvalen::renderer
