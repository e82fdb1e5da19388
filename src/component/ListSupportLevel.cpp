/*
 * Turns a flat list component into a two-level one by handing the base List a rebuilt array each
 * time a group opens or closes. The untouched top-level array stays in _oldData and the open group
 * in _currentOpenItem; show() derives the visible rows from these two. Taps arrive in
 * changeHandler, which keeps group presses to itself and lets leaf selections travel on. gotoNext
 * and gotoPre move the selection and continue through later(), so each follow-up step reads the
 * selection and the rows afresh when it runs.
 */
#include "ListSupportLevel.h"

#include "ui/event/UIEvent.h"
#include "ui/util/ItemData.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TypedObject.h"

namespace orvalen::component {

using platform::core::Value;
using pexo::event::UIEvent;

namespace {
// Deeper than any menu: past it a copy shares instead of recursing (and a cycle ends).
constexpr int kMaxCopyDepth = 32;

// Reads a field from either kind of entry, plain object or typed record. Anything else, such as a
// string or a number, gives an undefined Value, so callers need no type check first.
Value propertyOf(const Value& entry, const QString& name)
{
    if (auto object = entry.asObject())
        return object->get(name);
    if (auto typed = entry.asTyped())
        return typed->getProperty(name);
    return Value();
}
} // namespace

ListSupportLevel::ListSupportLevel()
{
    // Registered first, so it hears every tap's "ui_change" before the screen does.
    addEventListener(UIEvent::CHANGE, lifeToken(), [this](platform::events::Event& e) { changeHandler(e); });
}

bool ListSupportLevel::isGroup(const Value& entry) { return pexo::util::ItemData::hasProperty(entry, CHILD_FIELD); }

// The vector is a new one, but its elements still refer to the children in the source data; show()
// therefore passes each through deepCopy. A `child` that is no array counts as having no children.
std::vector<Value> ListSupportLevel::childrenOf(const Value& entry)
{
    const Value child = propertyOf(entry, CHILD_FIELD);
    if (auto array = child.asArray())
        return array->dense;
    return {};
}

Value ListSupportLevel::deepCopy(const Value& entry, int depth)
{
    if (depth >= kMaxCopyDepth)
        return entry;
    if (auto object = entry.asObject()) {
        auto copy = std::make_shared<platform::core::Object>();
        copy->className = object->className;
        copy->objectProxy = object->objectProxy;
        for (const auto& [name, value] : object->properties)
            copy->properties.emplace_back(name, deepCopy(value, depth + 1));
        return Value(copy);
    }
    if (auto array = entry.asArray()) {
        // The copy constructor brings over the whole array first, then the loops replace each
        // dense and named element by its own copy.
        auto copy = std::make_shared<platform::core::Array>(*array);
        for (auto& value : copy->dense)
            value = deepCopy(value, depth + 1);
        for (auto& [name, value] : copy->assoc)
            value = deepCopy(value, depth + 1);
        return Value(copy);
    }
    // Numbers, strings and typed records end here and are returned as they came.
    return entry;
}

void ListSupportLevel::setDataProvider(const pexo::layout::DataProvider& value)
{
    _oldData = value;
    _currentOpenItem = Value();
    // The base version is called by name here and in show(). Going through the override from
    // show() would store the expanded rows as the top-level list and forget the open group.
    List::setDataProvider(value);
}

void ListSupportLevel::show(const Value& group)
{
    _currentOpenItem = group;
    if (group.isUndefined() || !_oldData) {
        List::setDataProvider(_oldData);
        return;
    }
    // A new array is built each time, so _oldData never gains child rows. With top-level A, B, C
    // and B holding b1 and b2, opening B shows A, B, b1, b2, C.
    auto shown = std::make_shared<QList<Value>>();
    shown->reserve(_oldData->size());
    for (const Value& entry : *_oldData) {
        // Top-level entries go in uncopied. That is what lets shownIndexOf and the toggle in
        // changeHandler recognise a group by reference after a rebuild.
        shown->append(entry);
        if (entry.sameReference(group))
            for (const Value& child : childrenOf(entry))
                shown->append(deepCopy(child));
    }
    List::setDataProvider(shown);
}

// Searches the rows now on show, not _oldData, so the index counts the open group's children above
// the entry. Gives -1 when there is no list or the entry is not in it.
qint32 ListSupportLevel::shownIndexOf(const Value& topLevelEntry) const
{
    const auto& shown = dataProvider();
    if (!shown)
        return -1;
    for (qint32 i = 0; i < shown->size(); ++i)
        if ((*shown)[i].sameReference(topLevelEntry))
            return i;
    return -1;
}

void ListSupportLevel::changeHandler(platform::events::Event& event)
{
    // Held by value, because show() below replaces the list and with it the selection.
    const Value selected = selectedItem();
    if (selected.isNullish()) {
        // A tap that only took the selection away selects no category.
        event.stopImmediatePropagation();
        return;
    }
    if (!isGroup(selected))
        return;
    event.stopImmediatePropagation();
    // Pressing the open group passes an undefined Value, which closes it; any other group replaces
    // the open one.
    show(_currentOpenItem.sameReference(selected) ? Value() : selected);
}

void ListSupportLevel::announce()
{
    UIEvent change(UIEvent::CHANGE);
    dispatchEvent(change);
}

void ListSupportLevel::later(std::function<void()> step)
{
    // The steps capture a bare `this`, so the token is tested again just before the call: once the
    // list is gone, the step is dropped.
    const std::weak_ptr<const void> alive = lifeToken();
    platform::core::Scheduler::instance().callLater(STEP_DELAY_MS, alive, [alive, step = std::move(step)] {
        if (!alive.expired())
            step();
    });
}

void ListSupportLevel::gotoNext()
{
    const auto& shown = dataProvider();
    const qint32 next = selectedIndex() + 1;
    // Does nothing without a selection or on the last row, so stepping does not wrap round.
    if (!shown || selectedIndex() < 0 || next >= shown->size())
        return;
    setSelectedIndex(next);
    later([this] { announceOrOpen(); });
}

void ListSupportLevel::gotoPre()
{
    const auto& shown = dataProvider();
    const qint32 pre = selectedIndex() - 1;
    // One test covers two cases: no selection (-1 gives -2) and the first row (0 gives -1).
    if (!shown || pre < 0 || selectedIndex() >= shown->size())
        return;
    setSelectedIndex(pre);
    later([this] { preLanded(); });
}

void ListSupportLevel::announceOrOpen()
{
    const Value entry = selectedItem();
    if (entry.isNullish())
        return;
    if (!isGroup(entry)) {
        announce();
        return;
    }
    // show() is called directly, not through the toggle, so a group that is already open stays
    // open. The entry is captured by value since the rebuilt list no longer has it selected.
    show(entry);
    later([this, entry] { selectFirstChildOf(entry); });
}

void ListSupportLevel::preLanded()
{
    const Value entry = selectedItem();
    if (entry.isNullish())
        return;
    if (!isGroup(entry)) {
        announce();
        return;
    }
    // With rows H, A, a1 and A open, stepping back from a1 lands on A at index 1; index 0 is
    // selected next and the leaf H is announced.
    const qint32 before = selectedIndex() - 1;
    if (before < 0)
        return;
    setSelectedIndex(before);
    later([this] { announceOrOpen(); });
}

void ListSupportLevel::selectFirstChildOf(const Value& group)
{
    // Looked up again because the rows may have changed during the delay; a group no longer shown
    // ends the step. An empty group in the last row has nothing below it and also ends here.
    const qint32 at = shownIndexOf(group);
    const auto& shown = dataProvider();
    if (at < 0 || !shown || at + 1 >= shown->size())
        return;
    setSelectedIndex(at + 1);
    // Only a leaf is announced: a group here (an empty section) would be toggled by the
    // list's own handler instead of reaching the screen.
    if (!isGroup((*shown)[at + 1]))
        announce();
}

} // namespace orvalen::component
