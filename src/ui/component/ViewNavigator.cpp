/*
 * Switches between child views and remembers their classes. A push or pop gets the view from
 * getView, asks viewArrivesAlready whether a switch is needed, and passes it through switchTo to
 * initView, which calls endView at once or starts a slide. A slide finishes in endViewAnimation,
 * either on completion or because another view is asked for, and that leads to endView too, where
 * the current view changes and the event goes out. During a slide currentView() is therefore still
 * the leaving view.
 */
#include "ViewNavigator.h"

#include "ui/animation/Animation.h"
#include "ui/animation/AnimationEvent.h"
#include "ui/event/UIEvent.h"

namespace pexo::component {

using animation::Animation;
using animation::AnimationEvent;
using core::UIComponent;

// A running animation is kept by the animation manager; its completion listener is tied to
// the navigator's life, so it no longer ends a transition of a navigator that is gone.
ViewNavigator::~ViewNavigator() = default;

const std::shared_ptr<Animation>& ViewNavigator::currentViewAnimation()
{
    if (!_currentViewAnimation) {
        _currentViewAnimation = std::make_shared<Animation>(nullptr, animationDuration);
        if (animationEase)
            _currentViewAnimation->setEase(animationEase);
    }
    return _currentViewAnimation;
}

const std::shared_ptr<Animation>& ViewNavigator::newViewAnimation()
{
    if (!_newViewAnimation) {
        _newViewAnimation = std::make_shared<Animation>(nullptr, animationDuration);
        if (animationEase)
            _newViewAnimation->setEase(animationEase);
        // Only the incoming animation has this listener, so one completion ends the transition for
        // both.
        _newViewAnimation->addEventListener(AnimationEvent::COMPLETE, lifeToken(),
                                            [this](platform::events::Event& e) { newViewAnimation_completeHandler(e); });
    }
    return _newViewAnimation;
}

std::shared_ptr<UIComponent> ViewNavigator::getView(const ViewClass& viewClass)
{
    // The first child that matches wins, and a view of a derived class matches as well.
    for (int i = 0; i < numChildren(); ++i) {
        auto view = std::dynamic_pointer_cast<UIComponent>(getChildAt(i));
        if (view && viewClass.isInstance(*view))
            return view;
    }
    std::shared_ptr<UIComponent> view = viewClass.make();
    addChild(view);
    return view;
}

bool ViewNavigator::viewArrivesAlready(const std::shared_ptr<UIComponent>& view)
{
    // animationView keeps its last value after a slide, so it counts only while animationning is
    // true. Asking for A during a slide from A to B ends that slide with B current; the comparison
    // below then fails and A slides back in.
    if (animationning) {
        if (view == animationView)
            return true;
        endViewAnimation();
    }
    return view == _currentView;
}

std::shared_ptr<UIComponent> ViewNavigator::switchTo(const std::shared_ptr<UIComponent>& view, const QString& direction)
{
    animationDirection = direction;
    initView(view);
    return view;
}

std::shared_ptr<UIComponent> ViewNavigator::pushView(const ViewClass& viewClass, const QString& direction, bool unique)
{
    std::shared_ptr<UIComponent> view = getView(viewClass);
    // Returns before the history is touched, so pushing the same class twice in a row adds one
    // entry.
    if (viewArrivesAlready(view))
        return view;
    if (unique) {
        const qsizetype at = _history.indexOf(viewClass);
        if (at >= 0)
            _history.removeAt(at);
    }
    _history.append(viewClass);
    return switchTo(view, direction);
}

std::shared_ptr<UIComponent> ViewNavigator::popView(const std::optional<ViewClass>& viewClass, const QString& direction)
{
    std::optional<ViewClass> target = viewClass;
    // A class that is not in the history counts as none given, so the pop goes back one step.
    if (target && !_history.contains(*target))
        target.reset();
    if (!target) {
        if (_history.size() <= 1)
            return nullptr;
        target = _history.at(_history.size() - 2);
    }
    // With A, B, C and no class given, the target is B at index 1; erasing from index 2 leaves A,
    // B.
    _history.erase(_history.begin() + _history.lastIndexOf(*target) + 1, _history.end());

    std::shared_ptr<UIComponent> view = getView(*target);
    if (viewArrivesAlready(view))
        return view;
    return switchTo(view, direction);
}

void ViewNavigator::initView(const std::shared_ptr<UIComponent>& view)
{
    view->setWidth(width());
    view->setHeight(height());
    view->setVisible(true);
    // The first view has nothing to push out, so it appears without a slide even when animation is
    // enabled.
    if (animationEnabled && _currentView)
        beginViewAnimation(view);
    else
        endView(view);
}

void ViewNavigator::beginViewAnimation(const std::shared_ptr<UIComponent>& view)
{
    animationning = true;
    animationView = view;
    const std::shared_ptr<Animation>& leaving = currentViewAnimation();
    const std::shared_ptr<Animation>& coming = newViewAnimation();
    leaving->setTarget(_currentView);
    coming->setTarget(view);
    const double w = width(), h = height();
    if (animationDirection == Direction::LEFT) {
        view->setX(-w);
        view->setY(0);
        coming->add(QStringLiteral("x"), 0);
        leaving->add(QStringLiteral("x"), w);
    } else if (animationDirection == Direction::TOP) {
        view->setX(0);
        view->setY(-h);
        coming->add(QStringLiteral("y"), 0);
        leaving->add(QStringLiteral("y"), h);
    } else if (animationDirection == Direction::BOTTOM) {
        view->setX(0);
        view->setY(h);
        coming->add(QStringLiteral("y"), 0);
        leaving->add(QStringLiteral("y"), -h);
    } else {
        // Direction::RIGHT and any text not matched above land here. At a width of 400 the new
        // view moves from x 400 to 0 while the old one moves to -400.
        view->setX(w);
        view->setY(0);
        coming->add(QStringLiteral("x"), 0);
        leaving->add(QStringLiteral("x"), -w);
    }
    // Same duration: both finish in one frame step, the leaving one first.
    leaving->start();
    coming->start();
}

void ViewNavigator::endViewAnimation()
{
    // Also keeps a call without a slide from creating the two animations through their getters.
    if (!animationning)
        return;
    newViewAnimation()->stop();
    newViewAnimation()->clear();
    currentViewAnimation()->stop();
    currentViewAnimation()->clear();
    // Marked over before the switch is announced, so a listener of "ui_change" that
    // navigates again starts from a settled state.
    animationning = false;
    endView(animationView);
}

void ViewNavigator::endView(const std::shared_ptr<UIComponent>& view)
{
    // The old view is hidden first and the new one is not shown again here, so the two must
    // differ; viewArrivesAlready filters out equal views beforehand.
    if (_currentView)
        _currentView->setVisible(false);
    _currentView = view;
    if (view) {
        // A slide cut short leaves the view part of the way in; this puts it in its final place.
        view->setX(0);
        view->setY(0);
    }
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

void ViewNavigator::newViewAnimation_completeHandler(platform::events::Event&) { endViewAnimation(); }

void ViewNavigator::updateDisplayList()
{
    UIComponent::updateDisplayList();
    // Hidden views are resized too, not only the one shown.
    for (int i = 0; i < numChildren(); ++i) {
        if (auto view = std::dynamic_pointer_cast<UIComponent>(getChildAt(i))) {
            view->setWidth(width());
            view->setHeight(height());
        }
    }
}

} // namespace pexo::component
