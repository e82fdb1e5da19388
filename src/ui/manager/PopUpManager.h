#pragma once
// How screens open, centre and close pop-ups: a facade over the root's pop-up layer. Every
// operation returns its argument and does nothing while no root is known.
#include "ui/core/WeakRef.h"

#include <memory>
#include <type_traits>

namespace platform::display { class DisplayObject; }
namespace pexo::core { class Application; }

namespace pexo::manager {

class PopUpManager {
public:
    PopUpManager() = delete;

    // A null parent means the whole pop-up layer. Adding a pop-up that is shown moves it to
    // the top with the new settings.
    static std::shared_ptr<platform::display::DisplayObject> addPopUp(
        const std::shared_ptr<platform::display::DisplayObject>& child,
        platform::display::DisplayObject* parent = nullptr, bool modal = false, bool closeWhenMouseClickOutside = false,
        quint32 backgroundColor = 0, double backgroundAlpha = 0.1);
    static std::shared_ptr<platform::display::DisplayObject> removePopUp(
        const std::shared_ptr<platform::display::DisplayObject>& child);
    // Removes every holder, last first. The pop-ups stay in their detached holders and keep
    // their pop-up flag.
    static void removeAllPopUp();
    static std::shared_ptr<platform::display::DisplayObject> centerPopUp(
        const std::shared_ptr<platform::display::DisplayObject>& child);

    // Typed conveniences: the same operations returning the caller's own pointer type.
    template <class T>
    static std::shared_ptr<T> addPopUp(const std::shared_ptr<T>& child, platform::display::DisplayObject* parent = nullptr,
                                       bool modal = false, bool closeWhenMouseClickOutside = false,
                                       quint32 backgroundColor = 0, double backgroundAlpha = 0.1)
        requires(!std::is_same_v<T, platform::display::DisplayObject>)
    {
        addPopUp(std::static_pointer_cast<platform::display::DisplayObject>(child), parent, modal,
                 closeWhenMouseClickOutside, backgroundColor, backgroundAlpha);
        return child;
    }
    template <class T>
    static std::shared_ptr<T> centerPopUp(const std::shared_ptr<T>& child)
        requires(!std::is_same_v<T, platform::display::DisplayObject>)
    {
        centerPopUp(std::static_pointer_cast<platform::display::DisplayObject>(child));
        return child;
    }
    template <class T>
    static std::shared_ptr<T> removePopUp(const std::shared_ptr<T>& child)
        requires(!std::is_same_v<T, platform::display::DisplayObject>)
    {
        removePopUp(std::static_pointer_cast<platform::display::DisplayObject>(child));
        return child;
    }

    // The root in use: the first one handed over, for as long as it lives.
    static core::Application* application() { return s_application.get(); }
    // Forgets the root (tests, between cases).
    static void reset() { s_application.reset(); }

private:
    friend class core::Application;
    // Keeps the first root; later ones are ignored while it lives.
    static void setApplication(core::Application* application);

    static inline core::WeakRef<core::Application> s_application;
};

} // namespace pexo::manager
