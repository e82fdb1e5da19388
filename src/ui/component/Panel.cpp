#include "Panel.h"

#include "ui/component/Group.h"
#include "ui/component/Label.h"
#include "ui/layout/BasicLayout.h"
#include "platform/display/Graphics.h"

namespace pexo::component {

Panel::Panel() : _layout(std::make_shared<layout::BasicLayout>())
{
    setAutoDrawSkin(true);
    _contentGroup = std::make_shared<Group>();
    realView = _contentGroup;
    addRawChild(_contentGroup);
}

Panel::~Panel() = default;

void Panel::setTitleHeight(double value)
{
    if (value == _titleHeight)
        return;
    _titleHeight = value;
    invalidateSize();
    invalidateDisplayList();
}

void Panel::setTitle(const platform::core::MaybeText& value)
{
    if (value == _title)
        return;
    _title = value;
    invalidateProperties();
}

void Panel::setLayout(std::shared_ptr<layout::ILayout> value)
{
    if (value == _layout)
        return;
    _layout = std::move(value);
    invalidateProperties();
}

double Panel::contentWidth() const { return _contentGroup->width(); }
double Panel::contentHeight() const { return _contentGroup->height(); }

void Panel::createChildren()
{
    RawView::createChildren();
    titleDisplay = std::make_shared<Label>();
    titleDisplay->setTextAlign(QStringLiteral("center"));
    addRawChild(titleDisplay);
}

void Panel::commitProperties()
{
    RawView::commitProperties();
    if (titleDisplay)
        titleDisplay->setText(_title.value_or(QString()));
    _contentGroup->setLayout(_layout);
}

void Panel::measure()
{
    setMeasuredWidth(250);
    setMeasuredHeight(_titleHeight + 220);
}

void Panel::updateDisplayList()
{
    RawView::updateDisplayList();
    if (titleDisplay) {
        titleDisplay->setX(0);
        titleDisplay->setY(0);
        titleDisplay->setWidth(width());
        titleDisplay->setHeight(_titleHeight);
    }
    _contentGroup->setY(_titleHeight);
    _contentGroup->setWidth(width());
    _contentGroup->setHeight(height() - _titleHeight);
}

void Panel::drawSkin()
{
    RawView::drawSkin();
    if (!autoDrawSkin())
        return;
    // The content area once more, under the same border line: that draws the line between
    // the title band and the content.
    platform::display::Graphics& g = graphics();
    g.beginFill(backgroundColor() & 0xFFFFFF, backgroundAlpha());
    g.drawRoundRectComplex(0, _titleHeight, contentWidth(), contentHeight(), 0, 0, bottomLeftRadius(),
                           bottomRightRadius());
    g.endFill();
}

} // namespace pexo::component
