#pragma once
// The one instance of a screen part that exists once per run (the cart badge, the dish
// preview, the method and remark dialogs): made by the first `instance()`, and a second
// construction of the class throws its own message, so two copies can never drift apart.
//
//     Badge::Badge() { SingleView<Badge>::claim(QStringLiteral("Badge must be single")); }
//     static std::shared_ptr<Badge> getInstance() { return SingleView<Badge>::instance(); }
#include "platform/display/DisplayObjectContainer.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace orvalen::view {

template <class T>
class SingleView {
public:
    static std::shared_ptr<T> instance()
    {
        if (!slot())
            slot() = std::make_shared<T>();
        return slot();
    }
    // From T's constructor: throws `error` when an instance was made already.
    static void claim(const QString& error)
    {
        if (made())
            throw std::runtime_error(error.toStdString());
        made() = true;
    }
    // Off the screen and forgotten (tests start a fresh run).
    static void reset()
    {
        if (auto& one = slot()) {
            if (auto* parent = one->parent())
                parent->removeChild(one.get());
            one.reset();
        }
        made() = false;
    }

private:
    static std::shared_ptr<T>& slot()
    {
        static std::shared_ptr<T> one;
        return one;
    }
    static bool& made()
    {
        static bool flag = false;
        return flag;
    }
};

} // namespace orvalen::view
