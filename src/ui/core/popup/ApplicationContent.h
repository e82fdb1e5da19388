#pragma once
// The root's content layer: everything the application adds to its root lands here. The
// root sizes it in every display-list pass and gives it its application.
#include "ui/core/UIComponent.h"

namespace pexo::core::popup {

class ApplicationContent : public UIComponent {
public:
    ApplicationContent() = default;
};

} // namespace pexo::core::popup
