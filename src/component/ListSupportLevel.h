#pragma once
// The two-level category list of the menu: top-level entries are menu sections (groups, an
// entry with a `child` array) or categories (leaves, any other entry). A press on a group opens
// it in place, its categories listed right under it, and closes the group open before; a press
// on the open group closes it. The screen hears "ui_change" only when a leaf becomes selected.
//
// What is shown is the top-level list (the array last given as data provider) with fresh deep
// copies of the open group's children after it; every change of it clears the selection, so
// screens know categories by their fields, never by object identity.
//
// Stepping (the screen's drag past the first or last page of dishes) moves the selection by
// one shown entry and then, in steps 100 ms apart, each acting on the entry selected when it
// runs:
//   gotoNext: a leaf is announced; a group is opened and, 100 ms later, its first child is
//             selected and announced.
//   gotoPre:  a leaf is announced; a group gives way to the entry before it (none: stop, the
//             group's own row stays selected); 100 ms later a leaf there is announced, a group
//             there is opened and, 100 ms later, its first child is selected and announced.
// An announcement is "ui_change" from the list itself; it is only ever made for a leaf, so
// the list's own handler lets it through (a step that ends on anything else stops quietly).
#include "ui/component/List.h"

namespace orvalen::component {

class ListSupportLevel : public pexo::component::List {
public:
    static constexpr qint64 STEP_DELAY_MS = 100;
    static inline const QString CHILD_FIELD = QStringLiteral("child");

    ListSupportLevel();

    void setDataProvider(const pexo::layout::DataProvider& value) override;

    // The array last given as data provider, and the open group (none when all are closed).
    const pexo::layout::DataProvider& oldData() const { return _oldData; }
    const platform::core::Value& currentOpenItem() const { return _currentOpenItem; }

    void gotoNext();
    void gotoPre();

    static bool isGroup(const platform::core::Value& entry);
    static std::vector<platform::core::Value> childrenOf(const platform::core::Value& entry);
    // A copy sharing nothing with the entry: arrays and plain objects are copied all the way
    // down (a nesting deeper than any menu is shared from there on); records are shared.
    static platform::core::Value deepCopy(const platform::core::Value& entry, int depth = 0);

private:
    void changeHandler(platform::events::Event& event);
    // Opens `group` (a top-level entry) or, given none, closes every group; rebuilds the shown list.
    void show(const platform::core::Value& group);
    qint32 shownIndexOf(const platform::core::Value& topLevelEntry) const;
    void announce();
    void later(std::function<void()> step);
    // The delayed steps: a leaf is announced, a group opened with its first child to follow;
    // stepping back first gives way from a group to the entry before it.
    void announceOrOpen();
    void preLanded();
    void selectFirstChildOf(const platform::core::Value& group);

    pexo::layout::DataProvider _oldData;
    platform::core::Value _currentOpenItem;
};

} // namespace orvalen::component
