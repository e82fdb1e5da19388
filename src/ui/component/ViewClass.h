#pragma once
// A kind of view for the navigator: it can make a new view without arguments and tell whether
// a view is one of its own (views of derived classes count as its own).
#include "ui/core/UIComponent.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace pexo::component {

class ViewClass {
public:
    template <class T>
        requires std::is_base_of_v<core::UIComponent, T> && std::is_default_constructible_v<T>
    static ViewClass of()
    {
        return ViewClass(typeid(T), [] { return std::static_pointer_cast<core::UIComponent>(std::make_shared<T>()); },
                         [](const core::UIComponent& view) { return dynamic_cast<const T*>(&view) != nullptr; });
    }

    std::shared_ptr<core::UIComponent> make() const { return _make(); }
    bool isInstance(const core::UIComponent& view) const { return _isInstance(view); }
    // The unqualified class name.
    QString name() const;

    bool operator==(const ViewClass& other) const { return _type == other._type; }

private:
    ViewClass(const std::type_info& type, std::function<std::shared_ptr<core::UIComponent>()> make,
              std::function<bool(const core::UIComponent&)> isInstance)
        : _type(type), _info(&type), _make(std::move(make)), _isInstance(std::move(isInstance))
    {
    }
    std::type_index _type;
    const std::type_info* _info;
    std::function<std::shared_ptr<core::UIComponent>()> _make;
    std::function<bool(const core::UIComponent&)> _isInstance;
};

} // namespace pexo::component
