#pragma once
// One deferred call: the method, its arguments, the name of the component that made it and a
// description for the core trace. A call made by a component that is gone is skipped.
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace pexo::core {

struct CallLaterMethod {
    using Method = std::function<void(const QList<platform::core::Value>& args)>;

    Method method;
    platform::core::MaybeText descript; // absent until the maker sets it
    QString caller;
    QList<platform::core::Value> args;

    // The maker's life; the drain skips the call once it has expired.
    std::weak_ptr<const void> owner;
    bool hasOwner = false;

    bool ownerGone() const { return hasOwner && owner.expired(); }
};

using CallLaterMethodPtr = std::shared_ptr<CallLaterMethod>;

} // namespace pexo::core
