/*
 * Pairs, for properties, size, skin and display list, a request that marks the work as due with a
 * call that performs it, plus one call for everything pending.
 */
#pragma once

namespace pexo::core {

// The deferred passes of a component.
class IInvalidateComponent {
public:
    virtual ~IInvalidateComponent() = default;
    virtual void invalidateProperties() = 0;
    virtual void validateProperties() = 0;
    virtual void invalidateSize() = 0;
    virtual void validateSize() = 0;
    virtual void invalidateSkin() = 0;
    virtual void validateSkin() = 0;
    virtual void invalidateDisplayList() = 0;
    virtual void validateDisplayList() = 0;
    virtual void validateNow() = 0;
};

} // namespace pexo::core
