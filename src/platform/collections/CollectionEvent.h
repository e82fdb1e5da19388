#pragma once
// One change of an observable list, as its listeners receive it.
//
//   kind     location             items                  oldItems
//   Add      index of the first   the items added        -
//   Remove   index of the first   the items removed      -
//   Replace  index               the new item           the item replaced
//   Reset    -1                   -                      -   (re-read the whole list)
//   Update   index                the item that changed  -
#include "CollectionEventKind.h"

#include "platform/events/Event.h"

#include <memory>
#include <vector>

namespace platform::collections {

template <class T>
class CollectionEvent : public platform::events::Event {
public:
    static inline const QString COLLECTION_CHANGE = QStringLiteral("collectionChange");

    CollectionEvent(CollectionEventKind kind, int location, std::vector<T> items = {}, std::vector<T> oldItems = {})
        : Event(COLLECTION_CHANGE), _kind(kind), _location(location), _items(std::move(items)), _oldItems(std::move(oldItems))
    {
    }

    CollectionEventKind kind() const { return _kind; }
    int location() const { return _location; }
    const std::vector<T>& items() const { return _items; }
    const std::vector<T>& oldItems() const { return _oldItems; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<CollectionEvent>(*this); }

private:
    CollectionEventKind _kind;
    int _location;
    std::vector<T> _items;
    std::vector<T> _oldItems;
};

} // namespace platform::collections
