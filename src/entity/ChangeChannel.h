#pragma once
// The change-notification channel of an observable record: listeners by event type, with a
// capture flag, a priority (higher first, then in order of subscription) and an optional
// context whose loss silently drops the listener. A record makes its channel only when the
// first listener subscribes, so records nobody watches carry a null pointer and nothing else.
#include "PropertyChangeEvent.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace orvalen::entity {

class ChangeChannel {
public:
    using Listener = std::function<void(const PropertyChangeEvent&)>;
    using ListenerId = quint64;

    // `context`, when given, makes the subscription last only while the context lives.
    // `useWeakReference` is kept for the caller's information: the channel never owns the
    // listener's owner either way.
    ListenerId addEventListener(const QString& type, Listener listener, bool useCapture = false, int priority = 0,
                                bool useWeakReference = false, const std::shared_ptr<void>& context = nullptr);
    void removeEventListener(const QString& type, ListenerId id, bool useCapture = false);
    bool hasEventListener(const QString& type) const;
    // A record has no parent to bubble to, so this is hasEventListener.
    bool willTrigger(const QString& type) const { return hasEventListener(type); }
    // Delivers to the listeners of the event's type present when delivery starts; a listener
    // removed meanwhile is skipped. An exception from a listener is reported, not propagated.
    void dispatchEvent(const PropertyChangeEvent& event);

private:
    struct Entry {
        ListenerId id;
        QString type;
        Listener listener;
        bool useCapture;
        int priority;
        bool weak;
        bool hasContext;
        std::weak_ptr<void> context;
        bool removed = false;
    };
    bool live(const Entry& e) const { return !e.removed && (!e.hasContext || !e.context.expired()); }
    std::vector<std::shared_ptr<Entry>> _entries;  // sorted by priority, stable
    ListenerId _nextId = 1;
};

} // namespace orvalen::entity
