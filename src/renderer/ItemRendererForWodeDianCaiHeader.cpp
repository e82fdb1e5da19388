/*
 * Computes the column spans that the header and the cart rows share, and draws the bar with one
 * title per column. The spans depend on the width alone, so a header and a row of equal width line
 * up without knowing each other.
 */
#include "ItemRendererForWodeDianCaiHeader.h"

#include "ui/component/Label.h"

namespace orvalen::renderer {

namespace {
// The fixed columns; the name takes what they leave.
constexpr std::array<double, ItemRendererForWodeDianCaiHeader::COLUMN_COUNT> kWidths = {56, 0, 90, 70, 136, 100, 200};
constexpr double kMinNameWidth = 120;
} // namespace

std::array<ItemRendererForWodeDianCaiHeader::Span, ItemRendererForWodeDianCaiHeader::COLUMN_COUNT>
ItemRendererForWodeDianCaiHeader::columns(double width)
{
    // The name counts as 0 in kWidths, so the fixed part is 652 + 84 = 736. A width of 1000 leaves
    // the name 264; a width of 800 would leave 64, and the name takes its minimum of 120.
    double fixed = BUTTON_ROOM;
    for (double w : kWidths)
        fixed += w;
    std::array<Span, COLUMN_COUNT> spans;
    double x = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const double w = c == NAME ? std::max(kMinNameWidth, width - fixed) : kWidths[size_t(c)];
        spans[size_t(c)] = {x, w};
        // Each column starts where the last one ended, so the order of the enum is the order on
        // screen: at width 1000 the price starts at 56 + 264 = 320.
        x += w;
    }
    return spans;
}

ItemRendererForWodeDianCaiHeader::ItemRendererForWodeDianCaiHeader()
{
    setName(QStringLiteral("cartColumnHeader"));
    setMouseEnabled(false);
    setMouseChildren(false);
}

ItemRendererForWodeDianCaiHeader::~ItemRendererForWodeDianCaiHeader() = default;

void ItemRendererForWodeDianCaiHeader::createChildren()
{
    UIComponent::createChildren();
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        auto l = std::make_shared<pexo::component::Label>();
        l->setText(TITLES[size_t(c)]);
        l->setColor(0xFFFFFF);
        l->setFontSize(15);
        l->setTextAlign(c == NAME || c == COOK ? QStringLiteral("left") : QStringLiteral("center"));
        // Must match the rows' left margin for the cooking text, or title and values no longer
        // line up.
        if (c == NAME || c == COOK)
            l->setLeftMargin(12);
        _titles[size_t(c)] = l;
        addChild(l);
    }
}

void ItemRendererForWodeDianCaiHeader::measure()
{
    setMeasuredWidth(400);
    setMeasuredHeight(HEADER_HEIGHT);
}

void ItemRendererForWodeDianCaiHeader::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(BAR_COLOR, BAR_ALPHA);
    g.drawRect(0, 0, w, h);
    g.endFill();
    const auto spans = columns(w);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        auto& l = *_titles[size_t(c)];
        // Brings the label up to date first, because its height is used for the centring below.
        l.validateNow();
        l.setX(spans[size_t(c)].x);
        l.setWidth(spans[size_t(c)].width);
        l.setY((h - l.height()) / 2);
    }
}

} // namespace orvalen::renderer
