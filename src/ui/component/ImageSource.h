#pragma once
// What an image shows: nothing, bitmap data, an address text, a bitmap, an embedded picture
// resource, or any other object (which the image ignores). Equal sources are the same bitmap
// data, bitmap or object, the same text, or the same resource kind.
#include "ui/component/BitmapClass.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <QString>
#include <memory>
#include <variant>

namespace pexo::component {

class ImageSource {
public:
    ImageSource() = default;
    ImageSource(std::nullptr_t) {}
    ImageSource(std::shared_ptr<platform::display::BitmapData> bitmapdata) : _value(std::move(bitmapdata)) { normalise(); }
    ImageSource(std::shared_ptr<platform::display::Bitmap> bitmap) : _value(std::move(bitmap)) { normalise(); }
    ImageSource(QString address) : _value(std::move(address)) {}
    ImageSource(const char* address) : _value(QString::fromUtf8(address)) {}
    ImageSource(BitmapClass resource) : _value(std::move(resource)) {}
    // Some other object; an image keeps it as its source but draws nothing from it.
    static ImageSource other(std::shared_ptr<const void> object)
    {
        ImageSource s;
        s._value = Other{std::move(object)};
        s.normalise();
        return s;
    }

    // No source: none, or an empty text.
    bool isNone() const
    {
        if (const auto* text = std::get_if<QString>(&_value))
            return text->isEmpty();
        return std::holds_alternative<std::monostate>(_value);
    }
    std::shared_ptr<platform::display::BitmapData> bitmapdata() const { return get<std::shared_ptr<platform::display::BitmapData>>(); }
    std::shared_ptr<platform::display::Bitmap> bitmap() const { return get<std::shared_ptr<platform::display::Bitmap>>(); }
    const QString* address() const { return std::get_if<QString>(&_value); }
    const BitmapClass* resource() const { return std::get_if<BitmapClass>(&_value); }
    bool isOther() const { return std::holds_alternative<Other>(_value); }

    bool operator==(const ImageSource& other) const = default;

private:
    struct Other {
        std::shared_ptr<const void> object;
        bool operator==(const Other&) const = default;
    };
    template <class T>
    T get() const
    {
        const T* p = std::get_if<T>(&_value);
        return p ? *p : T();
    }
    // A null pointer of any kind is no source.
    void normalise()
    {
        const bool null = std::visit([](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Other>)
                return !v.object;
            else if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, QString>
                               || std::is_same_v<V, BitmapClass>)
                return false;
            else
                return !v;
        }, _value);
        if (null)
            _value = std::monostate();
    }

    std::variant<std::monostate, std::shared_ptr<platform::display::BitmapData>, QString,
                 std::shared_ptr<platform::display::Bitmap>, BitmapClass, Other>
        _value;
};

} // namespace pexo::component
