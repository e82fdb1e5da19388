/*
 * Keeps listeners in one list ordered by priority and delivers events along it. Adding places an
 * entry at its rank and returns an id, which removal needs together with the same type and capture
 * flag. Delivery walks a copy of the list, so listeners may add, remove or dispatch from inside a
 * call. Entries whose context has died are passed over at once and erased after a delivery.
 */
#include "ChangeChannel.h"

#include "platform/core/Uncaught.h"

#include <algorithm>

namespace orvalen::entity {

ChangeChannel::ListenerId ChangeChannel::addEventListener(const QString& type, Listener listener, bool useCapture,
                                                          int priority, bool useWeakReference, const std::shared_ptr<void>& context)
{
    // Ids start at 1, so 0 can tell the caller that nothing was subscribed.
    if (!listener)
        return 0;
    // Kept apart because an expired weak pointer looks the same as one that never had a context;
    // without the flag, plain listeners would count as dead.
    const bool hasContext = context != nullptr;
    auto e = std::make_shared<Entry>(Entry{_nextId++, type, std::move(listener), useCapture, priority,
                                           useWeakReference, hasContext, std::weak_ptr<void>(context)});
    // Finds the first entry of lower priority. With priorities 5, 0, 0, a new 3 goes after the 5
    // and a new 0 goes to the end, which keeps equal ones in order of subscription.
    auto pos = std::upper_bound(_entries.begin(), _entries.end(), priority,
                                [](int p, const std::shared_ptr<Entry>& x) { return p > x->priority; });
    // Read before the move below, which leaves e null.
    const ListenerId id = e->id;
    _entries.insert(pos, std::move(e));
    return id;
}

void ChangeChannel::removeEventListener(const QString& type, ListenerId id, bool useCapture)
{
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if ((*it)->id == id && (*it)->type == type && (*it)->useCapture == useCapture) {
            (*it)->removed = true;
            // Erasing alone would not stop a delivery under way, whose snapshot still holds the
            // entry; the flag set just before does.
            _entries.erase(it);
            return;
        }
    }
}

bool ChangeChannel::hasEventListener(const QString& type) const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const std::shared_ptr<Entry>& e) { return e->type == type && live(*e); });
}

void ChangeChannel::dispatchEvent(const PropertyChangeEvent& event)
{
    // A snapshot: listeners added during delivery wait for the next event, removed ones are
    // skipped through their flag, and the entries stay alive while we hold them.
    const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
    for (const auto& e : snapshot) {
        // Checked right before each call, since an earlier listener may have removed this one or
        // released its context.
        if (e->type != event.type || !live(*e))
            continue;
        platform::core::guarded([&] { e->listener(event); });
    }
    // Done after the loop and on the live list, whatever the event's type, so dead entries of
    // other types go too.
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::shared_ptr<Entry>& e) { return e->hasContext && e->context.expired(); }),
                   _entries.end());
}

} // namespace orvalen::entity
