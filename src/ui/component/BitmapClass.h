#pragma once
// An embedded picture resource: a kind of bitmap that makes its own picture when constructed.
// Two are equal when they are the same kind.
#include "platform/display/Bitmap.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace pexo::component {

class BitmapClass {
public:
    template <class T>
        requires std::is_base_of_v<platform::display::Bitmap, T> && std::is_default_constructible_v<T>
    static BitmapClass of()
    {
        return BitmapClass(typeid(T), [] { return std::static_pointer_cast<platform::display::Bitmap>(std::make_shared<T>()); });
    }

    std::shared_ptr<platform::display::Bitmap> make() const { return _make(); }
    bool operator==(const BitmapClass& other) const { return _type == other._type; }

private:
    BitmapClass(const std::type_info& type, std::function<std::shared_ptr<platform::display::Bitmap>()> make)
        : _type(type), _make(std::move(make))
    {
    }
    std::type_index _type;
    std::function<std::shared_ptr<platform::display::Bitmap>()> _make;
};

} // namespace pexo::component
