#pragma once
// A control that carries a tool-tip text. The text is only stored: nothing shows it.
#include "platform/core/MaybeText.h"

namespace pexo::component {

class IToolTip {
public:
    virtual ~IToolTip() = default;
    virtual platform::core::MaybeText toolTip() const = 0;
    virtual void setToolTip(const platform::core::MaybeText& value) = 0;
};

} // namespace pexo::component
