/*
 * Keeps listeners by event type in priority order and sends events through a chain of dispatchers.
 * dispatchEvent() fixes the ancestor path, then calls invoke() on the nodes for the capturing,
 * target and bubbling phases. Listeners may add or remove listeners, or destroy dispatchers, while
 * they run: invoke() works on a snapshot of shared entries, the removed flag reaches entries a
 * snapshot still holds, and the _alive token tells whether a dispatcher still exists. Any code
 * that drops an entry must therefore set removed as well as erase it.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Uncaught.h"
#include "platform/core/UncaughtPlace.h"

#include <QObject>
#include <algorithm>

namespace platform::events {

namespace {
EventDispatcher::ListenerId nextListenerId()
{
    // One counter serves all dispatchers, so an id is not reused by another one; the first id is
    // 1.
    static EventDispatcher::ListenerId counter = 0;
    return ++counter;
}
} // namespace

EventDispatcher::EventDispatcher() : _alive(std::make_shared<const int>(0)) {}

EventDispatcher::~EventDispatcher()
{
    // Entries still held by a running dispatch's snapshot must not run after we are gone.
    for (auto& list : _listeners)
        for (auto& entry : list)
            entry->removed = true;
}

EventDispatcher::ListenerId EventDispatcher::insert(const QString& type, std::shared_ptr<Entry> entry)
{
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes last.
    entry->id = nextListenerId();
    EntryList& list = _listeners[type];
    // After every entry of equal or higher priority: stable within a priority.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<Entry>& e) { return e->priority < entry->priority; });
    // Read before the move below, which leaves entry empty.
    ListenerId id = entry->id;
    list.insert(at, std::move(entry));
    return id;
}

namespace {
template <class Entry, class Fn>
std::shared_ptr<Entry> makeEntry(Fn&& fn, bool capture, int priority)
{
    auto entry = std::make_shared<Entry>();
    entry->fn = std::forward<Fn>(fn);
    entry->capture = capture;
    entry->priority = priority;
    return entry;
}
} // namespace

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener,
                                                              bool useCapture, int priority)
{
    return insert(type, makeEntry<Entry>(std::move(listener), useCapture, priority));
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString& type, std::weak_ptr<const void> owner,
                                                              Listener listener, bool useCapture, int priority)
{
    auto entry = makeEntry<Entry>(std::move(listener), useCapture, priority);
    entry->hasWeakOwner = true;
    // removeEventListenersOf() compares this address. An owner that has already expired leaves no
    // address to record, but the entry still counts as owned through hasWeakOwner.
    if (auto locked = owner.lock())
        entry->ownerAddress = locked.get();
    entry->weakOwner = std::move(owner);
    return insert(type, std::move(entry));
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString& type, const QObject* owner,
                                                              Listener listener, bool useCapture, int priority)
{
    auto entry = makeEntry<Entry>(std::move(listener), useCapture, priority);
    entry->hasQObjectOwner = true;
    entry->ownerAddress = owner;
    // The plain address above serves removal by owner; this second reference is kept for noticing
    // that the QObject has gone.
    entry->qobjectOwner = owner;
    return insert(type, std::move(entry));
}

// Type, id and capture flag must all match; a right id with the wrong useCapture removes nothing
// and returns false.
bool EventDispatcher::removeEventListener(const QString& type, ListenerId id, bool useCapture)
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return false;
    EntryList& list = it.value();
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->id == id && (*e)->capture == useCapture) {
            (*e)->removed = true;
            // Erasing invalidates the iterators in use, so the function returns without going on
            // with the loop. A type whose list becomes empty is dropped from the registry.
            list.erase(e);
            if (list.empty())
                _listeners.erase(it);
            return true;
        }
    }
    return false;
}

// Searches every type, since the id alone does not tell which list holds the entry.
bool EventDispatcher::removeEventListener(ListenerId id)
{
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        EntryList& list = it.value();
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->id == id) {
                (*e)->removed = true;
                list.erase(e);
                if (list.empty())
                    _listeners.erase(it);
                return true;
            }
        }
    }
    return false;
}

// Removes the owner's listeners across all types and phases and returns how many went; a null
// owner removes none.
int EventDispatcher::removeEventListenersOf(const void* owner)
{
    if (!owner)
        return 0;
    int count = 0;
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        EntryList& list = it.value();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const std::shared_ptr<Entry>& e) {
                                      if (e->ownerAddress != owner)
                                          return false;
                                      e->removed = true;
                                      ++count;
                                      return true;
                                  }),
                   list.end());
        // Both branches yield the next valid position, so dropping an emptied type does not break
        // the walk.
        it = list.empty() ? _listeners.erase(it) : std::next(it);
    }
    return count;
}

void EventDispatcher::removeAllEventListeners(const QString& type)
{
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        // An empty type matches every key and so clears the whole registry.
        if (!type.isEmpty() && it.key() != type) {
            ++it;
            continue;
        }
        for (auto& e : it.value())
            e->removed = true;
        it = _listeners.erase(it);
    }
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    auto it = _listeners.constFind(type);
    if (it == _listeners.constEnd())
        return false;
    // Entries whose owner has gone can linger until a dispatch prunes them, so they are not
    // counted here.
    return std::any_of(it->begin(), it->end(), [](const std::shared_ptr<Entry>& e) { return !e->ownerGone(); });
}

// Asks this dispatcher and all its ancestors, whatever the listeners' capture flag and whether or
// not the event would bubble.
bool EventDispatcher::willTrigger(const QString& type) const
{
    for (const EventDispatcher* node = this; node; node = node->propagationParent())
        if (node->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::prune(const QString& type)
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return;
    EntryList& list = it.value();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<Entry>& e) {
                                  if (!e->ownerGone())
                                      return false;
                                  e->removed = true;
                                  return true;
                              }),
               list.end());
    if (list.empty())
        _listeners.erase(it);
}

// Runs this node's listeners for one phase. Returns false only when a listener destroyed this
// dispatcher, after which no member may be touched.
bool EventDispatcher::invoke(Event& event, bool capture)
{
    auto it = _listeners.constFind(event.type());
    if (it == _listeners.constEnd())
        return true;
    // Copies the pointers, not the entries: a listener added during the loop waits for the next
    // invoke(), while one removed during it is skipped through its shared removed flag.
    const EntryList snapshot = it.value();
    // A local copy of the token, because the member itself cannot be read once this dispatcher is
    // destroyed.
    std::weak_ptr<const void> alive = _alive;
    bool sawGoneOwner = false;
    for (const auto& entry : snapshot) {
        if (entry->removed || entry->capture != capture)
            continue;
        if (entry->ownerGone()) {
            // Only noted here; the registry is cleaned once, after the loop.
            sawGoneOwner = true;
            continue;
        }
        // Hold the callable itself: the listener may remove itself (destroying its entry's
        // function in the registry) while it runs.
        std::shared_ptr<Entry> hold = entry;
        const core::UncaughtPlace place(&event.type(), typeid(*this));
        core::guarded([&] { hold->fn(event); });
        if (alive.expired())
            return false;
        // Plain stopPropagation() does not end this loop; it is checked between nodes in
        // dispatchEvent().
        if (event._stoppedImmediate)
            break;
    }
    if (sawGoneOwner)
        prune(event.type());
    return true;
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // An event is dispatched only once. Sending it again sends a clone, whose result is returned,
    // and the original keeps its own target and flags.
    if (event._dispatched) {
        std::unique_ptr<Event> copy = event.clone();
        return dispatchEvent(*copy);
    }
    event._dispatched = true;

    // The path is fixed now: later re-parenting does not change where this event goes.
    struct Node {
        EventDispatcher* ptr;
        std::shared_ptr<EventDispatcher> hold;
        std::weak_ptr<const void> alive;
    };
    // Nearest parent first. For a button in a panel on a stage this holds panel, stage: capturing
    // walks it backwards (stage, panel), then the button runs, then bubbling walks it forwards
    // (panel, stage).
    std::vector<Node> ancestors;
    // The lock keeps shared ancestors alive for the whole dispatch. It is null for one not owned
    // by a shared_ptr; such an ancestor may be destroyed midway, and visit then skips it by its
    // expired token.
    for (EventDispatcher* p = propagationParent(); p; p = p->propagationParent())
        ancestors.push_back({p, p->weak_from_this().lock(), p->_alive});
    std::shared_ptr<EventDispatcher> holdSelf = weak_from_this().lock();

    event._target = {this, _alive};
    auto visit = [&](Node& node, EventPhase phase, bool capture) {
        if (node.alive.expired())
            return;
        event._phase = phase;
        event._currentTarget = {node.ptr, node.alive};
        node.ptr->invoke(event, capture);
    };

    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event._stopped; ++it)
        visit(*it, EventPhase::Capturing, true);
    if (!event._stopped) {
        Node self{this, holdSelf, _alive};
        // At the target only listeners registered without useCapture run.
        visit(self, EventPhase::AtTarget, false);
    }
    // Events that do not bubble still go through the capturing phase above. A stop in any earlier
    // phase also prevents bubbling.
    if (event._bubbles)
        for (auto it = ancestors.begin(); it != ancestors.end() && !event._stopped; ++it)
            visit(*it, EventPhase::Bubbling, false);

    // The phase and current target are reset, but the target stays readable after the dispatch.
    event._phase = EventPhase::None;
    event._currentTarget = {};
    // True unless a listener prevented the default, which only a cancelable event allows.
    return !event._defaultPrevented;
}

} // namespace platform::events
