#include "ScrollView.h"

#include "ui/component/IScrollBar.h"
#include "ui/component/SimpleScrollBar.h"
#include "ui/helper/ScrollHelper.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

namespace pexo::component {

using platform::events::MouseEvent;

namespace {
const QString kHorizontal = QStringLiteral("horizontalScrollPosition");
const QString kVertical = QStringLiteral("verticalScrollPosition");
}

ScrollView::ScrollView()
    : _scrollHelper(std::make_shared<helper::ScrollHelper>()),
      _scrollBar(std::make_shared<SimpleScrollBar>()),
      _horizontalScrollPosition(NaN),
      _verticalScrollPosition(NaN)
{
    // Invisible, but its filled rectangle makes the whole view take presses and wheel turns.
    setAutoDrawSkin(true);
    setBackgroundAlpha(0);
    setBorderAlpha(0);
    realView = std::make_shared<core::UIComponent>();
    addRawChild(realView);
    addEventListener(MouseEvent::MOUSE_WHEEL, lifeToken(),
                     platform::events::EventDispatcher::typed<MouseEvent>([this](MouseEvent& e) { mouseWheelHandler(e); }));
}

ScrollView::~ScrollView()
{
    if (_scrollHelper)
        _scrollHelper->stopWork();
}

void ScrollView::createChildren()
{
    RawView::createChildren();
    overLayer = std::make_shared<core::UIComponent>();
    addRawChild(overLayer);
}

void ScrollView::commitProperties()
{
    RawView::commitProperties();
    if (_scrollHelper) {
        _scrollHelper->setScrollView(this);
        if (touchScrollEnabled)
            _scrollHelper->startWork();
        else
            _scrollHelper->stopWork();
    }
    if (_scrollBar && overLayer) {
        _scrollBar->setScrollView(this);
        core::UIComponent* bar = _scrollBar->asComponent();
        if (bar->parent() != overLayer.get())
            overLayer->addChild(bar->sharedFromThis());
    }
}

void ScrollView::updateDisplayList()
{
    RawView::updateDisplayList();
    // One pixel more on the right and at the bottom, so a border on the edge still shows.
    setScrollRect(QRectF(0, 0, width() + 1, height() + 1));
    realView->setWidth(width());
    realView->setHeight(height());
    if (overLayer) {
        overLayer->setWidth(width());
        overLayer->setHeight(height());
    }
}

void ScrollView::setScrollHelper(std::shared_ptr<helper::IScrollHelper> helper)
{
    if (helper == _scrollHelper)
        return;
    if (_scrollHelper) {
        _scrollHelper->stopWork();
        _scrollHelper->setScrollView(nullptr);
    }
    _scrollHelper = std::move(helper);
    invalidateProperties();
}

void ScrollView::setScrollBar(std::shared_ptr<IScrollBar> bar)
{
    if (bar == _scrollBar)
        return;
    if (_scrollBar) {
        _scrollBar->setScrollView(nullptr);
        if (overLayer)
            overLayer->removeAllChild();
    }
    _scrollBar = std::move(bar);
    invalidateProperties();
}

// ---------------------------------------------------------------- scroll values

void ScrollView::setMinHorizontalScrollPosition(double value) { _minHorizontalScrollPosition = std::ceil(value); }
void ScrollView::setMaxHorizontalScrollPosition(double value) { _maxHorizontalScrollPosition = std::ceil(value); }
void ScrollView::setMinVerticalScrollPosition(double value) { _minVerticalScrollPosition = std::ceil(value); }
void ScrollView::setMaxVerticalScrollPosition(double value) { _maxVerticalScrollPosition = std::ceil(value); }

// Content smaller than the view cannot scroll: its maximum is the view's extent.
double ScrollView::maxHorizontalScrollPosition() const
{
    return _maxHorizontalScrollPosition < _minHorizontalScrollPosition ? _minHorizontalScrollPosition
                                                                       : _maxHorizontalScrollPosition;
}

double ScrollView::maxVerticalScrollPosition() const
{
    return _maxVerticalScrollPosition < _minVerticalScrollPosition ? _minVerticalScrollPosition
                                                                   : _maxVerticalScrollPosition;
}

void ScrollView::setHorizontalScrollPosition(double value)
{
    const double v = std::ceil(value);
    if (v == _horizontalScrollPosition || (std::isnan(v) && std::isnan(_horizontalScrollPosition)))
        return;
    _horizontalScrollPosition = v;
    invalidateScrollBar();
}

void ScrollView::setVerticalScrollPosition(double value)
{
    const double v = std::ceil(value);
    if (v == _verticalScrollPosition || (std::isnan(v) && std::isnan(_verticalScrollPosition)))
        return;
    _verticalScrollPosition = v;
    invalidateScrollBar();
}

void ScrollView::setVerticalScrollEnabled(bool value)
{
    if (value == _verticalScrollEnabled)
        return;
    _verticalScrollEnabled = value;
    invalidateProperties();
}

void ScrollView::setHorizontalScrollEnabled(bool value)
{
    if (value == _horizontalScrollEnabled)
        return;
    _horizontalScrollEnabled = value;
    invalidateProperties();
}

double ScrollView::getAnimatableProperty(const QString& name) const
{
    if (name == kHorizontal)
        return horizontalScrollPosition();
    if (name == kVertical)
        return verticalScrollPosition();
    return RawView::getAnimatableProperty(name);
}

void ScrollView::setAnimatableProperty(const QString& name, double value)
{
    if (name == kHorizontal)
        setHorizontalScrollPosition(value);
    else if (name == kVertical)
        setVerticalScrollPosition(value);
    else
        RawView::setAnimatableProperty(name, value);
}

// ---------------------------------------------------------------- the bar

void ScrollView::invalidateScrollBar()
{
    if (!_scrollBar || invalidateScrollBarFlag)
        return;
    invalidateScrollBarFlag = true;
    callLater([this] { validateScrollBar(); })->descript = QStringLiteral("validateScrollBar()");
}

void ScrollView::validateScrollBar()
{
    if (!invalidateScrollBarFlag)
        return;
    invalidateScrollBarFlag = false;
    updateScrollBar();
}

void ScrollView::updateScrollBar()
{
    if (_scrollBar)
        _scrollBar->updateScrollBar();
}

// ---------------------------------------------------------------- the wheel

void ScrollView::mouseWheelHandler(MouseEvent& event)
{
    if (!mouseScrollEnabled)
        return;
    // One axis only: the vertical one when both are on. A positive delta (turned away from
    // the user) moves toward the start.
    auto moved = [&](double position, double minimum, double maximum) {
        double v = position - 5.0 * event.delta;
        if (v > maximum)
            v = maximum;
        if (v < minimum)
            v = minimum;
        return v;
    };
    if (_verticalScrollEnabled)
        setVerticalScrollPosition(moved(verticalScrollPosition(), minVerticalScrollPosition(), maxVerticalScrollPosition()));
    else if (_horizontalScrollEnabled)
        setHorizontalScrollPosition(
            moved(horizontalScrollPosition(), minHorizontalScrollPosition(), maxHorizontalScrollPosition()));
}

} // namespace pexo::component
