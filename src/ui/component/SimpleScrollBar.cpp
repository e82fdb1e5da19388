#include "SimpleScrollBar.h"

#include "ui/component/IScrollView.h"
#include "platform/display/Graphics.h"
#include "platform/runtime/Timing.h"

#include <algorithm>
#include <cmath>

namespace pexo::component {

namespace {
struct Thumb {
    double start = 0;
    double length = 0;
    bool drawn = false;
};

// Where the thumb of one axis lies along an extent, or not drawn at all: content no larger
// than the view (ratio 1), values that give no finite thumb (a maximum of 0, a position not
// placed yet) and thumbs with nothing left after the insets draw nothing.
Thumb thumbOf(double minimum, double maximum, double position, double extent, double insets)
{
    Thumb t;
    const double r = minimum / maximum;
    double s = (position - minimum) / maximum * extent;
    double L = std::max(r * extent, 10.0);
    if (!std::isfinite(r) || !std::isfinite(s) || !std::isfinite(L) || r == 1)
        return t;
    if (s < 0) {
        L += s;
        s = 0;
    }
    if (s + L > extent)
        L = extent - s;
    t.start = s;
    t.length = L;
    t.drawn = L - insets > 0;
    return t;
}
} // namespace

SimpleScrollBar::~SimpleScrollBar() { platform::runtime::clearTimeout(delayHideTime); }

void SimpleScrollBar::updateScrollBar()
{
    IScrollView* view = _scrollView.get();
    if (!view)
        return;
    platform::runtime::clearTimeout(delayHideTime);
    delayHideTime = 0;
    if (auto* layer = dynamic_cast<core::UIComponent*>(parent())) {
        setWidth(layer->width());
        setHeight(layer->height());
    }
    const double W = width(), H = height();

    platform::display::Graphics& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0.5);
    if (view->horizontalScrollEnabled()) {
        const Thumb t = thumbOf(view->minHorizontalScrollPosition(), view->maxHorizontalScrollPosition(),
                                view->horizontalScrollPosition(), W, 4);
        if (t.drawn) {
            g.drawRoundRect(t.start + 2, H - 6, t.length - 4, 4, 6, 6);
            horizontalScrollBarWasDrawed = true;
        }
    }
    if (view->verticalScrollEnabled()) {
        // Leaves room at the bottom for a horizontal thumb once one has been shown.
        const double insets = horizontalScrollBarWasDrawed ? 10 : 4;
        const Thumb t = thumbOf(view->minVerticalScrollPosition(), view->maxVerticalScrollPosition(),
                                view->verticalScrollPosition(), H, insets);
        if (t.drawn)
            g.drawRoundRect(W - 6, t.start + 2, 4, t.length - insets, 6, 6);
    }
    g.endFill();
    delayHideTime = platform::runtime::setTimeout(lifeToken(), [this] { hideScrollBar(); }, HIDE_DELAY_MS);
}

void SimpleScrollBar::hideScrollBar()
{
    delayHideTime = 0;
    graphics().clear();
}

} // namespace pexo::component
