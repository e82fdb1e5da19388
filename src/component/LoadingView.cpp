/*
 * Draws and animates a single shared busy mask. The setters only store a value and invalidate;
 * commitProperties later writes both values into the labels that createChildren made, so the
 * children must exist by then. open() hands the view to the pop-up manager, and from then on the
 * frame listener advances _startAngle and redraws the ring. Whether it is open is read from the
 * stage, not kept in a flag.
 */
#include "component/LoadingView.h"

#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "platform/display/Graphics.h"
#include "platform/events/Event.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace orvalen::component {

using platform::events::Event;

namespace {
// Returned by reference so that getInstance can fill the pointer and resetForTests can empty it.
std::shared_ptr<LoadingView>& instance()
{
    static std::shared_ptr<LoadingView> view;
    return view;
}
// 360 / 30 gives 12 spokes. The gap should divide 360 evenly, since the cast drops any remainder
// and would leave an uneven space in the ring.
constexpr int kSpokes = int(360 / LoadingView::degreeGap);
constexpr double kCornerEllipse = 14;
constexpr double kTextHeight = 50;
} // namespace

std::shared_ptr<LoadingView> LoadingView::getInstance()
{
    auto& view = instance();
    if (!view)
        view = std::make_shared<LoadingView>();
    return view;
}

void LoadingView::resetForTests()
{
    if (auto& view = instance()) {
        // Taken off the screen before the pointer is dropped; the next getInstance then makes a
        // new view with default text, value and angle.
        view->close();
        view.reset();
    }
}

LoadingView::LoadingView()
{
    setWidth(SIZE);
    setHeight(SIZE);
    // Only while on the stage does it receive frames, so a closed mask costs nothing.
    addEventListener(Event::ENTER_FRAME, lifeToken(), [this](Event&) { enterFrameHandler(); });
}

LoadingView::~LoadingView() = default;

void LoadingView::setText(const platform::core::MaybeText& value)
{
    if (value == _text)
        return;
    _text = value;
    invalidateProperties();
}

void LoadingView::setValue(double value)
{
    // Normalised before the comparison: NaN differs from itself, so a stored NaN would make every
    // later call look like a change.
    if (!std::isfinite(value))
        value = -1;
    if (value == _value)
        return;
    _value = value;
    invalidateProperties();
}

QString LoadingView::percentText(double value)
{
    if (!std::isfinite(value) || value < 0)
        return QString();
    // Fifteen significant digits hide binary noise: 12.5 gives "12.5%" and 0.1 + 0.2 gives "0.3%".
    // There is no upper limit, so 150 reads "150%".
    return QString::number(value, 'g', 15) + QLatin1Char('%');
}

void LoadingView::open()
{
    // The pop-up manager takes shared pointers, so the view must be owned by one, as getInstance
    // arranges.
    auto self = std::static_pointer_cast<LoadingView>(sharedFromThis());
    // A fully transparent backdrop still takes every touch.
    pexo::manager::PopUpManager::addPopUp(self, nullptr, true, false, 0, 0);
    pexo::manager::PopUpManager::centerPopUp(self);
    // Draws at once, so the ring is there without waiting for the first frame event.
    drawSpinner();
}

void LoadingView::close() { pexo::manager::PopUpManager::removePopUp(sharedFromThis()); }

bool LoadingView::isOpen() const { return stage() != nullptr; }

void LoadingView::createChildren()
{
    UIComponent::createChildren();
    // Neither label takes touches: the mask is one surface.
    percentLabel = std::make_shared<pexo::component::Label>();
    percentLabel->setFontSize(22);
    percentLabel->setBold(true);
    percentLabel->setColor(0xFFFFFF);
    percentLabel->setTextAlign(QStringLiteral("center"));
    addChild(percentLabel);
    textLabel = std::make_shared<pexo::component::Label>();
    textLabel->setFontSize(15);
    textLabel->setColor(0xFFFFFF);
    textLabel->setTextAlign(QStringLiteral("center"));
    addChild(textLabel);
    setMouseChildren(false);
}

void LoadingView::commitProperties()
{
    UIComponent::commitProperties();
    percentLabel->setText(percentText(_value));
    // An unset text is shown as an empty line.
    textLabel->setText(_text.value_or(QString()));
}

void LoadingView::updateDisplayList()
{
    UIComponent::updateDisplayList();
    percentLabel->setX(0);
    percentLabel->setY(0);
    percentLabel->setWidth(width());
    percentLabel->setHeight(height());
    textLabel->setX(0);
    // At the default size the line occupies y 150 to 200, over the lower part of the percent
    // label, which covers the whole square.
    textLabel->setY(height() - kTextHeight);
    textLabel->setWidth(width());
    textLabel->setHeight(kTextHeight);
    drawSpinner();
}

std::array<QPointF, 4> LoadingView::spokeCorners(int index, double startAngle)
{
    // Angles are measured from straight up, clockwise; the leading spoke is at the start.
    const double degrees = std::fmod(startAngle + 360 - index * degreeGap, 360.0);
    const double a = qDegreesToRadians(degrees);
    // The y axis points down, hence the minus. Spoke 0 at angle 0 has its corners at (97,75),
    // (97,50), (103,50) and (103,75).
    const QPointF along(std::sin(a), -std::cos(a));
    const QPointF across(std::cos(a), std::sin(a));
    const QPointF c(SIZE / 2, SIZE / 2);
    return {c + along * radiusIn - across * edgeLen, c + along * radiusOut - across * edgeLen,
            c + along * radiusOut + across * edgeLen, c + along * radiusIn + across * edgeLen};
}

// Fades by a fifth per spoke: 1, 0.8, 0.64 and so on to about 0.33 at index 5; from index 6 the
// floor of 0.3 holds.
double LoadingView::spokeAlpha(int index) { return std::max(std::pow(0.8, index), 0.3); }

void LoadingView::enterFrameHandler()
{
    // One step of the ring every second frame.
    if (++_frames % 2 == 0)
        _startAngle = std::fmod(_startAngle + degreeGap, 360.0);
    drawSpinner();
}

void LoadingView::drawSpinner()
{
    platform::display::Graphics& g = graphics();
    // Without this, each frame's translucent shapes would pile up on the last ones.
    g.clear();
    g.beginFill(0x000000, 0.8);
    g.drawRoundRect(0, 0, SIZE, SIZE, kCornerEllipse);
    g.endFill();
    for (int i = 0; i < kSpokes; ++i) {
        const auto corners = spokeCorners(i, _startAngle);
        // Each spoke is a fill of its own because each has its own opacity.
        g.beginFill(0xFFFFFF, spokeAlpha(i));
        g.moveTo(corners[0].x(), corners[0].y());
        for (int k = 1; k < 4; ++k)
            g.lineTo(corners[k].x(), corners[k].y());
        g.lineTo(corners[0].x(), corners[0].y());
        g.endFill();
    }
}

} // namespace orvalen::component
