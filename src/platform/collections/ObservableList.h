#pragma once
// A list that tells its listeners about every change: additions, removals, replacements,
// resets and item updates, each reported once, in the order the changes were made.
//
// A listener that changes the list while it is being told about a change does not interrupt
// the others: the new change is queued and reported to everybody once the current report has
// reached every listener. So each listener sees the changes in the order they happened.
//
// Listeners are the events' listeners (EventDispatcher): tie them to an owner so that a
// screen that is gone is no longer told; every call is guarded. Create lists with
// std::make_shared (the dispatcher's life token and weak owners need it).
//
// The list travels as an Array of kind Collection, the wire's ArrayCollection.
#include "CollectionEvent.h"
#include "CollectionItemTraits.h"

#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace platform::collections {

template <class T>
class ObservableList : public platform::events::EventDispatcher {
public:
    using Event = CollectionEvent<T>;
    using Handler = std::function<void(const Event&)>;

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : _items(std::move(items)) {}

    static std::shared_ptr<ObservableList> create(std::vector<T> items = {})
    {
        return std::make_shared<ObservableList>(std::move(items));
    }

    // ---- reading -------------------------------------------------------------------------
    int length() const { return int(_items.size()); }
    bool isEmpty() const { return _items.empty(); }
    const T& at(int index) const
    {
        checkIndex(index, length());
        return _items[size_t(index)];
    }
    const std::vector<T>& items() const { return _items; }
    std::vector<T> toVector() const { return _items; }
    int indexOf(const T& item) const
    {
        auto it = std::find_if(_items.begin(), _items.end(),
                               [&](const T& candidate) { return CollectionItemTraits<T>::same(candidate, item); });
        return it == _items.end() ? -1 : int(it - _items.begin());
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }

    // ---- changing ------------------------------------------------------------------------
    void addItem(T item) { addItemAt(std::move(item), length()); }
    void addItemAt(T item, int index)
    {
        checkIndex(index, length() + 1);
        _items.insert(_items.begin() + index, item);
        report(Event(CollectionEventKind::Add, index, {std::move(item)}));
    }
    // One report for all of them; nothing is reported for an empty list.
    void addAll(std::vector<T> items)
    {
        if (items.empty())
            return;
        const int at = length();
        _items.insert(_items.end(), items.begin(), items.end());
        report(Event(CollectionEventKind::Add, at, std::move(items)));
    }
    T removeItemAt(int index)
    {
        checkIndex(index, length());
        T removed = _items[size_t(index)];
        _items.erase(_items.begin() + index);
        report(Event(CollectionEventKind::Remove, index, {removed}));
        return removed;
    }
    // The first equal item; false when there is none.
    bool removeItem(const T& item)
    {
        const int index = indexOf(item);
        if (index < 0)
            return false;
        removeItemAt(index);
        return true;
    }
    // Empties the list with one reset.
    void removeAll() { reset({}); }
    // Puts `item` in place of the one at `index` and returns that one.
    T setItemAt(T item, int index)
    {
        checkIndex(index, length());
        T old = _items[size_t(index)];
        _items[size_t(index)] = item;
        report(Event(CollectionEventKind::Replace, index, {std::move(item)}, {old}));
        return old;
    }
    // Replaces the whole content; listeners re-read it.
    void reset(std::vector<T> items)
    {
        _items = std::move(items);
        report(Event(CollectionEventKind::Reset, -1));
    }
    // Tells the listeners that an item changed inside (its fields), not its place.
    void itemUpdated(const T& item)
    {
        const int index = indexOf(item);
        if (index >= 0)
            report(Event(CollectionEventKind::Update, index, {item}));
    }

    // ---- listening -----------------------------------------------------------------------
    ListenerId onChange(Handler handler) { return addEventListener(Event::COLLECTION_CHANGE, EventDispatcher::typed<Event>(std::move(handler))); }
    ListenerId onChange(std::weak_ptr<const void> owner, Handler handler)
    {
        return addEventListener(Event::COLLECTION_CHANGE, std::move(owner), EventDispatcher::typed<Event>(std::move(handler)));
    }

    // ---- travelling ----------------------------------------------------------------------
    platform::core::Value toValue() const
    {
        auto a = std::make_shared<platform::core::Array>();
        a->kind = platform::core::Array::Kind::Collection;
        a->dense.reserve(_items.size());
        for (const T& item : _items)
            a->dense.push_back(CollectionItemTraits<T>::toValue(item));
        return platform::core::Value(a);
    }
    // A list from an array of any kind; null for a value that is no array or holds an element
    // that is not a T.
    static std::shared_ptr<ObservableList> fromValue(const platform::core::Value& v)
    {
        auto a = v.asArray();
        if (!a)
            return nullptr;
        std::vector<T> items;
        items.reserve(a->dense.size());
        for (const auto& element : a->dense) {
            auto item = CollectionItemTraits<T>::fromValue(element);
            if (!item)
                return nullptr;
            items.push_back(std::move(*item));
        }
        return create(std::move(items));
    }

private:
    static void checkIndex(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw std::out_of_range(QStringLiteral("Index '%1' specified is out of bounds.").arg(index).toStdString());
    }

    void report(Event event)
    {
        _pending.push_back(std::move(event));
        if (_reporting)
            return;
        // Keeps the list alive while its own listeners run, even when one of them drops the
        // last other reference to it.
        auto self = weak_from_this().lock();
        struct Reporting {
            bool& flag;
            explicit Reporting(bool& f) : flag(f) { flag = true; }
            ~Reporting() { flag = false; }
        } reporting(_reporting);
        while (!_pending.empty()) {
            Event next = std::move(_pending.front());
            _pending.pop_front();
            dispatchEvent(next);
        }
    }

    std::vector<T> _items;
    std::deque<Event> _pending;
    bool _reporting = false;
};

using ValueList = ObservableList<platform::core::Value>;

} // namespace platform::collections
