#pragma once
// A kind of list cell: makes a new cell without arguments. Two are equal when they are the
// same kind.
#include "ui/component/IItemRenderer.h"
#include "ui/core/UIComponent.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace pexo::component {

class ItemRendererClass {
public:
    template <class T>
        requires std::is_base_of_v<core::UIComponent, T> && std::is_base_of_v<IItemRenderer, T>
                 && std::is_default_constructible_v<T>
    static ItemRendererClass of()
    {
        return ItemRendererClass(typeid(T), [] { return std::static_pointer_cast<IItemRenderer>(std::make_shared<T>()); });
    }

    std::shared_ptr<IItemRenderer> make() const { return _make(); }
    bool operator==(const ItemRendererClass& other) const { return _type == other._type; }

private:
    ItemRendererClass(const std::type_info& type, std::function<std::shared_ptr<IItemRenderer>()> make)
        : _type(type), _make(std::move(make))
    {
    }
    std::type_index _type;
    std::function<std::shared_ptr<IItemRenderer>()> _make;
};

} // namespace pexo::component
