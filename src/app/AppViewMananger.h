#pragma once
// What every screen reaches of the root: the one main view to push and pop views on, and the
// background picture (the settings screen changes its source). Both are set once at start;
// they are weak, the root owns them.
#include "ui/core/WeakRef.h"

namespace pexo::component { class Image; }

namespace orvalen::app {

class MainView;

class AppViewMananger {
public:
    AppViewMananger() = delete;

    static inline pexo::core::WeakRef<pexo::component::Image> backgroundImage;
    static inline pexo::core::WeakRef<MainView> mainView;
};

} // namespace orvalen::app
