/*
 * Paints and places the parts that entry rows and switch rows have in common. A row builds its
 * title and buttons here once, then passes its current size to `layOut` and `draw`. Those two have
 * to agree on the button edges, because the captions sit on green that only `draw` paints. Nothing
 * is kept between calls.
 */
#include "SettingRowFrame.h"

#include "component/ButtonWithBackground.h"
#include "ui/component/Label.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"

namespace orvalen::view::setting {

void SettingRowFrame::draw(platform::display::Graphics& g, double w, double h, const std::shared_ptr<platform::display::BitmapData>& icon,
                           double testWidth)
{
    g.clear();
    g.beginFill(0xFFFFFF);
    // The corner arguments are ellipse diameters, hence twice RADIUS; `drawRoundRectComplex` below
    // takes plain radii, left corners 0 and right corners RADIUS.
    g.drawRoundRect(0, 0, w, h, 2 * RADIUS, 2 * RADIUS);
    g.endFill();
    g.beginFill(BUTTON_COLOR);
    g.drawRoundRectComplex(w - OK_WIDTH, 0, OK_WIDTH, h, 0, RADIUS, 0, RADIUS);
    g.endFill();
    if (testWidth > 0) {
        // One px of white between the two buttons keeps them apart.
        g.beginFill(BUTTON_COLOR);
        // In a row 610 wide this covers x 430 to 499, and the green of "确定" starts at 500.
        g.drawRect(w - OK_WIDTH - testWidth, 0, testWidth - 1, h);
        g.endFill();
    }
    // The icon is drawn at half its pixel size and centred: one 32 px high becomes 16 px high at y
    // 14.5 in a 45 px row. Without a usable picture the frame stays plain.
    if (icon && icon->width() > 0 && icon->height() > 0) {
        const double iw = icon->width() / 2.0, ih = icon->height() / 2.0;
        pexo::util::GraphicsDrawer::drawBitmapdata(g, icon, iw, ih, ICON_LEFT, (h - ih) / 2);
    }
}

std::shared_ptr<pexo::component::Button> SettingRowFrame::makeButton(const QString& name, const QString& label)
{
    auto b = std::make_shared<component::ButtonWithBackground>();
    b->setName(name);
    b->setLabel(label);
    b->setColor(0xFFFFFF);
    b->setFontSize(15);
    return b;
}

std::shared_ptr<pexo::component::Label> SettingRowFrame::makeTitle()
{
    auto l = std::make_shared<pexo::component::Label>();
    l->setName(QStringLiteral("titleDisplay"));
    l->setColor(TITLE_COLOR);
    l->setFontSize(TITLE_SIZE);
    l->setMouseEnabled(false);
    l->setTextAlign(QStringLiteral("left"));
    return l;
}

void SettingRowFrame::layOut(double w, double h, pexo::component::Label& title, pexo::component::Button& ok, pexo::component::Button* test)
{
    title.setX(TITLE_LEFT);
    title.setWidth(TITLE_WIDTH);
    title.setHeight(TITLE_HEIGHT);
    title.setY((h - TITLE_HEIGHT) / 2);
    ok.setX(w - OK_WIDTH);
    ok.setY(0);
    ok.setWidth(OK_WIDTH);
    ok.setHeight(h);
    if (test) {
        test->setX(w - OK_WIDTH - TEST_WIDTH);
        test->setY(0);
        // The same 69 px that `draw` paints green, so the white gap belongs to neither button.
        test->setWidth(TEST_WIDTH - 1);
        test->setHeight(h);
    }
}

} // namespace orvalen::view::setting
