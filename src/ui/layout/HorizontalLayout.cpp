/*
 * Lays out the row in two passes over the same children: the first adds up widths and gaps, the
 * second sets positions from a running x. Horizontal alignment decides only where that x starts.
 * Setters move no child themselves; they invalidate the view, and updateLayout reads the stored
 * values when it runs.
 */
#include "HorizontalLayout.h"

#include "ui/core/UIComponent.h"

namespace pexo::layout {

namespace {
// The children that take part in the layout, in child order.
template <class F>
void forEachTakingPart(core::UIComponent& view, F f)
{
    for (int i = 0; i < view.numChildren(); ++i) {
        auto* child = dynamic_cast<core::UIComponent*>(view.getChildAt(i).get());
        if (child && child->includeInLayout())
            f(*child);
    }
}
} // namespace

void HorizontalLayout::changed()
{
    // Without a view the value is just stored, for a later updateLayout to use.
    if (ILayoutView* v = layoutView())
        v->asComponent()->invalidateDisplayList();
}

void HorizontalLayout::setPadding(double value)
{
    _padding = _paddingLeft = _paddingTop = _paddingRight = _paddingBottom = value;
    changed();
}
void HorizontalLayout::setPaddingLeft(double value) { _paddingLeft = value; changed(); }
void HorizontalLayout::setPaddingTop(double value) { _paddingTop = value; changed(); }
void HorizontalLayout::setPaddingRight(double value) { _paddingRight = value; changed(); }
void HorizontalLayout::setPaddingBottom(double value) { _paddingBottom = value; changed(); }
void HorizontalLayout::setHorizontalAlign(const QString& value) { _horizontalAlign = value; changed(); }
void HorizontalLayout::setVerticalAlign(const QString& value) { _verticalAlign = value; changed(); }
void HorizontalLayout::setGap(double value) { _gap = value; changed(); }

// Needs a view, which updateLayout checks first. Widths 50, 30 and 20 with a gap of 10 give 100 +
// 2 * 10 = 120; an empty row gives 0 instead of minus one gap.
double HorizontalLayout::getTotalWidth() const
{
    double total = 0;
    int n = 0;
    forEachTakingPart(*layoutView()->asComponent(), [&](core::UIComponent& child) {
        total += child.width();
        ++n;
    });
    return n > 0 ? total + (n - 1) * _gap : 0;
}

void HorizontalLayout::updateLayout()
{
    ILayoutView* v = layoutView();
    if (!v)
        return;
    core::UIComponent& view = *v->asComponent();
    const double total = getTotalWidth();
    // For a total of 120 in a view 200 wide, "center" starts at 40, and "right" with a right
    // padding of 15 starts at 65. Centring a row wider than the view starts it at a negative x.
    double x;
    if (_horizontalAlign == QLatin1String("center"))
        x = (view.width() - total) / 2;
    else if (_horizontalAlign == QLatin1String("right"))
        x = view.width() - _paddingRight - total;
    else
        x = _paddingLeft;
    forEachTakingPart(view, [&](core::UIComponent& child) {
        if (_verticalAlign == QLatin1String("middle"))
            child.setY((view.height() - child.height()) / 2);
        else if (_verticalAlign == QLatin1String("bottom"))
            child.setY(view.height() - child.height() - _paddingBottom);
        else
            child.setY(_paddingTop);
        child.setX(x);
        x += child.width() + _gap;
    });
}

} // namespace pexo::layout
