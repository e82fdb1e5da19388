#pragma once
// Listener registry and three-phase event dispatch.
//
// An event sent to a dispatcher travels along a path fixed when the dispatch starts: down the
// ancestors (capture phase, capture listeners only), at the target (non-capture listeners),
// then back up the ancestors when it bubbles (non-capture listeners). Plain dispatchers have
// no ancestors; display objects offer their parents through propagationParent().
//
// Safe re-entry: each node's listeners are snapshot when the event reaches it, so a listener
// added during a dispatch runs from the next dispatch on, and one removed during a dispatch is
// not called afterwards. The path holds the nodes it can (shared-owned ones) alive until the
// dispatch ends; a node destroyed anyway is skipped.
//
// A listener may be tied to an owner (a weak_ptr or a QObject): once the owner is gone the
// listener is never called again and is dropped. Every call is guarded: an exception escaping
// a listener becomes an uncaught-error report and the remaining listeners still run.
#include "platform/events/Event.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace platform::events {

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = quint64;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Adds a listener; higher priority runs first, equal priorities in the order added.
    // Returns an id for removeEventListener (never 0).
    ListenerId addEventListener(const QString& type, Listener listener, bool useCapture = false,
                                int priority = 0);
    // The same, tied to an owner: skipped and dropped once the owner is gone.
    ListenerId addEventListener(const QString& type, std::weak_ptr<const void> owner,
                                Listener listener, bool useCapture = false, int priority = 0);
    ListenerId addEventListener(const QString& type, const QObject* owner, Listener listener,
                                bool useCapture = false, int priority = 0);

    // Removes one listener; false when it was not registered (already removed, other type).
    bool removeEventListener(const QString& type, ListenerId id, bool useCapture = false);
    bool removeEventListener(ListenerId id);
    // Removes every listener tied to `owner` (its address); returns how many.
    int removeEventListenersOf(const void* owner);
    // Removes every listener of `type`, or all listeners when `type` is empty.
    void removeAllEventListeners(const QString& type = QString());

    // True when this dispatcher has a live listener (either phase) for `type`.
    bool hasEventListener(const QString& type) const;
    // True when dispatching `type` here would call any listener: on this node or on one of
    // its ancestors.
    bool willTrigger(const QString& type) const;

    // Sends `event` along its path. An event that was dispatched before is cloned first.
    // Returns false when a listener prevented its default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(static_cast<Event&>(event)); }

    // Expires when this dispatcher is destroyed: a context for delayed calls and listeners.
    std::weak_ptr<const void> lifeToken() const { return _alive; }

    // Wraps a listener that takes a subclass of Event; events of another class are ignored.
    template <class E, class F>
    static Listener typed(F f)
    {
        return [f = std::move(f)](Event& e) mutable {
            if (auto* typedEvent = dynamic_cast<E*>(&e))
                f(*typedEvent);
        };
    }

protected:
    // The next node up the propagation path (display objects: the parent), or null.
    virtual EventDispatcher* propagationParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool capture;
        int priority;
        bool removed = false;
        bool hasWeakOwner = false;
        bool hasQObjectOwner = false;
        const void* ownerAddress = nullptr;
        std::weak_ptr<const void> weakOwner;
        QPointer<const QObject> qobjectOwner;
        bool ownerGone() const
        {
            return (hasWeakOwner && weakOwner.expired()) || (hasQObjectOwner && qobjectOwner.isNull());
        }
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    ListenerId insert(const QString& type, std::shared_ptr<Entry> entry);
    // Runs this node's listeners of one phase; false when the node died while they ran.
    bool invoke(Event& event, bool capture);
    void prune(const QString& type);

    QHash<QString, EntryList> _listeners;
    std::shared_ptr<const int> _alive;
};

} // namespace platform::events
