#pragma once
// A stack of full-size views: shows one child view at a time, keeps a history of view
// classes, and switches at once or with a slide made of two animations. Each view is made on
// first use and kept for the navigator's life, so there is at most one view of each class.
// Views not shown stay children, hidden. Every switch sends "ui_change".
#include "ui/component/Direction.h"
#include "ui/component/ViewClass.h"
#include "ui/core/UIComponent.h"

#include <QList>
#include <optional>

namespace pexo::animation { class Animation; class IEase; }
namespace platform::events { class Event; }

namespace pexo::component {

class ViewNavigator : public core::UIComponent {
public:
    ViewNavigator() = default;
    ~ViewNavigator() override;

    bool animationEnabled = false;
    // Given to the two animations when they are first made.
    double animationDuration = 300;
    std::shared_ptr<const animation::IEase> animationEase;

    // Moves the view that leaves, and the one that comes in (whose completion ends the
    // transition); made on first use.
    const std::shared_ptr<animation::Animation>& currentViewAnimation();
    const std::shared_ptr<animation::Animation>& newViewAnimation();
    const std::shared_ptr<core::UIComponent>& currentView() const { return _currentView; }

    // Shows the view of that class, making it only when none exists, and returns it.
    std::shared_ptr<core::UIComponent> pushView(const ViewClass& viewClass, const QString& direction = Direction::RIGHT,
                                                bool unique = false);
    template <class T>
    std::shared_ptr<T> pushView(const QString& direction = Direction::RIGHT, bool unique = false)
    {
        return std::dynamic_pointer_cast<T>(pushView(ViewClass::of<T>(), direction, unique));
    }
    // Back to the previous class, or to the last occurrence of `viewClass`, cutting the
    // history after it; null when the history holds no earlier class.
    std::shared_ptr<core::UIComponent> popView(const std::optional<ViewClass>& viewClass = std::nullopt,
                                               const QString& direction = Direction::LEFT);
    template <class T>
    std::shared_ptr<core::UIComponent> popView(const QString& direction = Direction::LEFT)
    {
        return popView(ViewClass::of<T>(), direction);
    }
    // Finishes the running transition at once; without one it does nothing.
    void endViewAnimation();

    // The class history, oldest first.
    const QList<ViewClass>& viewHistory() const { return _history; }

protected:
    virtual std::shared_ptr<core::UIComponent> getView(const ViewClass& viewClass);
    virtual void initView(const std::shared_ptr<core::UIComponent>& view);
    virtual void beginViewAnimation(const std::shared_ptr<core::UIComponent>& view);
    virtual void endView(const std::shared_ptr<core::UIComponent>& view);
    virtual void newViewAnimation_completeHandler(platform::events::Event& event);

    void updateDisplayList() override;

    std::shared_ptr<core::UIComponent> animationView;
    bool animationning = false;
    QString animationDirection;
    std::shared_ptr<core::UIComponent> _currentView;

private:
    // Steps shared by push and pop once the view is known: a view is returned as it is when
    // it is already coming in or already shown; otherwise the switch goes ahead.
    std::shared_ptr<core::UIComponent> switchTo(const std::shared_ptr<core::UIComponent>& view, const QString& direction);
    bool viewArrivesAlready(const std::shared_ptr<core::UIComponent>& view);

    std::shared_ptr<animation::Animation> _currentViewAnimation;
    std::shared_ptr<animation::Animation> _newViewAnimation;
    QList<ViewClass> _history;
};

} // namespace pexo::component
