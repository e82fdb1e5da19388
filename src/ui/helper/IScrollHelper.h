#pragma once
// Turns presses, drags and flings on a scroll view into scroll-position changes.
namespace pexo::component { class IScrollView; }

namespace pexo::helper {

class IScrollHelper {
public:
    virtual ~IScrollHelper() = default;
    // Listens for presses on the view (one subscription however often it is called).
    virtual void startWork() = 0;
    virtual void stopWork() = 0;
    virtual component::IScrollView* scrollView() const = 0;
    virtual void setScrollView(component::IScrollView* view) = 0;
};

} // namespace pexo::helper
