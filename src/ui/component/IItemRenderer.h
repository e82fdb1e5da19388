#pragma once
// A list cell. The layout writes, each time it places the cell: index (when it takes up a
// new one), data, labelField, then x, y, width and height; the selecter writes selected.
// Position, size, visibility, events and invalidation are those of the component the cell is
// (asComponent()).
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

namespace pexo::core { class UIComponent; }

namespace pexo::component {

class IItemRenderer {
public:
    virtual ~IItemRenderer() = default;

    // The component that is this cell (its display tree and events).
    virtual core::UIComponent* asComponent() = 0;

    virtual const platform::core::Value& data() const = 0;
    virtual void setData(const platform::core::Value& value) = 0;
    virtual qint32 index() const = 0;
    virtual void setIndex(qint32 value) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool value) = 0;
    virtual const platform::core::MaybeText& labelField() const = 0;
    virtual void setLabelField(const platform::core::MaybeText& value) = 0;
};

} // namespace pexo::component
