#pragma once
// The lists the local queries give: observable lists of records, or of plain rows (anonymous
// objects whose properties are the result's columns). A query that finds nothing gives a null
// pointer, not an empty list.
#include "entity/Record.h"

#include "platform/collections/ObservableList.h"
#include "platform/core/Value.h"

#include <memory>

namespace orvalen::localdb {

using RecordPtr = std::shared_ptr<entity::Record>;
using RecordList = platform::collections::ObservableList<RecordPtr>;
using RecordListPtr = std::shared_ptr<RecordList>;
using RowList = platform::collections::ObservableList<platform::core::Value>;
using RowListPtr = std::shared_ptr<RowList>;

template <class T>
using TypedList = platform::collections::ObservableList<std::shared_ptr<T>>;
template <class T>
using TypedListPtr = std::shared_ptr<TypedList<T>>;

// The same records as a list of their own class; null stays null. Records of another class
// are left out (a mapping of one class never makes any).
template <class T>
TypedListPtr<T> castList(const RecordListPtr& list)
{
    if (!list)
        return nullptr;
    std::vector<std::shared_ptr<T>> items;
    items.reserve(size_t(list->length()));
    for (const RecordPtr& r : list->items())
        if (auto t = std::dynamic_pointer_cast<T>(r))
            items.push_back(std::move(t));
    return TypedList<T>::create(std::move(items));
}

} // namespace orvalen::localdb
