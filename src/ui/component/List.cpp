/*
 * Connects a data provider, a virtual layout and a selecter, and leaves making cells and marking
 * them to the latter two. Setters store their value and request work at one of three levels: a
 * display pass that rebuilds the grid, a deferred re-placement of cells after scrolling, or a
 * deferred selection update. The two deferred kinds each have a flag that merges repeated requests
 * into one call. The layout and selecter reach the list through a view pointer, which is set in
 * the passes and cleared on replacement and destruction.
 */
#include "List.h"

#include "ui/component/DefaultItemRenderer.h"
#include "ui/event/ItemRendererEvent.h"
#include "ui/event/UIEvent.h"
#include "ui/helper/ISelectHelper.h"
#include "ui/helper/SelectHelper.h"
#include "ui/layout/IVirtualLayout.h"
#include "ui/layout/ListVirtualLayout.h"

#include <cmath>

namespace pexo::component {

using event::ItemRendererEvent;
using platform::core::Value;

namespace {
// NaN differs from itself under ==, so without the second test assigning NaN over NaN would count
// as a scroll and re-place the cells each time.
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}

// The helpers are only created here; they receive the list as their view in the first properties
// or display pass, when construction is complete.
List::List()
    : _selecter(std::make_shared<helper::SelectHelper>()),
      _virtualLayout(std::make_shared<layout::ListVirtualLayout>()),
      _itemRendererClass(ItemRendererClass::of<DefaultItemRenderer>())
{
    setHorizontalScrollEnabled(false);
}

List::~List()
{
    // Neither may reach this list once it is gone.
    if (_selecter)
        _selecter->setVirtualLayoutView(nullptr);
    if (_virtualLayout)
        _virtualLayout->setVirtualLayoutView(nullptr);
}

void List::setSelecter(std::shared_ptr<helper::ISelectHelper> selecter)
{
    if (selecter == _selecter)
        return;
    // The old selecter is detached before the pointer is overwritten, while the list can still
    // reach it.
    if (_selecter)
        _selecter->setVirtualLayoutView(nullptr);
    _selecter = std::move(selecter);
    invalidateProperties();
}

void List::setVirtualLayout(std::shared_ptr<layout::IVirtualLayout> layout)
{
    if (layout == _virtualLayout)
        return;
    if (_virtualLayout)
        _virtualLayout->setVirtualLayoutView(nullptr);
    _virtualLayout = std::move(layout);
    invalidateProperties();
    // A new layout also needs the display pass, since that is where the cells are built; a new
    // selecter asks only for the properties pass.
    invalidateDisplayList();
}

// Like the other plain setters below, this does not compare first: assigning the same value also
// requests a rebuild, which returns the list to its start.
void List::setItemRendererWidth(double value)
{
    _itemRendererWidth = value;
    invalidateDisplayList();
}

void List::setItemRendererHeight(double value)
{
    _itemRendererHeight = value;
    invalidateDisplayList();
}

void List::setItemRendererColumnCount(qint32 value)
{
    _itemRendererColumnCount = value;
    invalidateDisplayList();
}

void List::setItemRendererRowCount(qint32 value)
{
    _itemRendererRowCount = value;
    invalidateDisplayList();
}

void List::setItemRendererClass(const ItemRendererClass& value)
{
    // The flag lasts until a display pass that has data, which then clears the layout so that
    // cells of the former class are not kept.
    _itemRendererClassChange = true;
    _itemRendererClass = value;
    invalidateDisplayList();
    invalidateCellSelecter();
}

void List::setDataProvider(const layout::DataProvider& value)
{
    _dataProvider = value;
    // Written directly, with one selection update requested below. The index list is emptied in
    // place, so anyone holding the shared list sees it empty too.
    _selectedIndex = -1;
    _selectedIndices->clear();
    invalidateDisplayList();
    invalidateCellSelecter();
}

void List::setLabelField(const platform::core::MaybeText& value)
{
    _labelField = value;
    invalidateDisplayList();
}

void List::setSelectedIndex(qint32 value)
{
    _selectedIndex = value;
    invalidateCellSelecter();
}

void List::setSelectedIndices(const layout::SelectedIndices& value)
{
    // The given list is shared, not copied, and later selection updates change it in place. Null
    // becomes a new empty list, because the rest of the code dereferences the pointer unchecked.
    _selectedIndices = value ? value : std::make_shared<QList<qint32>>();
    invalidateCellSelecter();
}

void List::setAllowMultipleSelection(bool value)
{
    _allowMultipleSelection = value;
    invalidateCellSelecter();
}

Value List::selectedItem() const
{
    // The stored index is not checked when set, so the range test belongs here: index 5 with three
    // items gives null.
    if (!_dataProvider || _dataProvider->isEmpty() || _selectedIndex < 0 || _selectedIndex >= _dataProvider->size())
        return Value::null();
    return _dataProvider->at(_selectedIndex);
}

QList<Value> List::selectedItems() const
{
    QList<Value> items;
    if (!_dataProvider)
        return items;
    // The result has one entry per index, so positions match selectedIndices: indices 0 and 7 with
    // three items give the first item and null.
    for (qint32 index : *_selectedIndices)
        items.append(index >= 0 && index < _dataProvider->size() ? _dataProvider->at(index) : Value::null());
    return items;
}

void List::setHorizontalAlign(const QString& value)
{
    _horizontalAlign = value;
    invalidateDisplayList();
}

void List::setVerticalAlign(const QString& value)
{
    _verticalAlign = value;
    invalidateDisplayList();
}

void List::setPaddingLeft(double value)
{
    _paddingLeft = value;
    invalidateDisplayList();
}

void List::setPaddingRight(double value)
{
    _paddingRight = value;
    invalidateDisplayList();
}

void List::setPaddingTop(double value)
{
    _paddingTop = value;
    invalidateDisplayList();
}

void List::setPaddingBottom(double value)
{
    _paddingBottom = value;
    invalidateDisplayList();
}

void List::setGap(double value)
{
    _gap = value;
    invalidateDisplayList();
}

void List::setPadding(double value)
{
    _padding = value;
    // Overwrites sides set individually before, so a differing side has to be set after this call.
    _paddingLeft = _paddingTop = _paddingRight = _paddingBottom = value;
    invalidateDisplayList();
}

void List::setHorizontalScrollPosition(double value)
{
    // Rounded up to whole units before comparing: from 11, a request for 10.2 becomes 11 and only
    // shows the scroll bar, while 11.1 becomes 12 and re-places the cells.
    const double v = std::ceil(value);
    if (sameNumber(v, horizontalScrollPosition())) {
        invalidateScrollBar();
        return;
    }
    ScrollView::setHorizontalScrollPosition(v);
    invalidateCellLayout();
}

void List::setVerticalScrollPosition(double value)
{
    // Same rule as for the horizontal position. Moving the list needs no rebuild, only a deferred
    // re-placement of cells.
    const double v = std::ceil(value);
    if (sameNumber(v, verticalScrollPosition())) {
        invalidateScrollBar();
        return;
    }
    ScrollView::setVerticalScrollPosition(v);
    invalidateCellLayout();
}

// ---------------------------------------------------------------- passes

void List::commitProperties()
{
    ScrollView::commitProperties();
    if (_virtualLayout)
        _virtualLayout->setVirtualLayoutView(this);
    if (_selecter)
        _selecter->setVirtualLayoutView(this);
}

void List::measure()
{
    // A fixed natural size, independent of the data: the content scrolls, so the number of items
    // does not make the list ask for more room.
    setMeasuredWidth(110);
    setMeasuredHeight(110);
}

void List::updateDisplayList()
{
    ScrollView::updateDisplayList();
    setMinHorizontalScrollPosition(width());
    setMinVerticalScrollPosition(height());
    // Assigned to the fields rather than through the setters, which would queue a cell
    // re-placement that the layout update below already covers.
    _horizontalScrollPosition = minHorizontalScrollPosition();
    _verticalScrollPosition = minVerticalScrollPosition();
    if (!_virtualLayout)
        return;
    // A layout or selecter given since the last properties pass is attached here too: this
    // pass may run ahead of that one (when it was queued first), and the cells it makes and
    // reports must not be left to a layout without a list or a selecter that never hears them.
    _virtualLayout->setVirtualLayoutView(this);
    if (_selecter)
        _selecter->setVirtualLayoutView(this);
    if (_dataProvider) {
        if (_itemRendererClassChange) {
            // Clearing comes before initVirtualLayout, so the grid is built anew with cells of the
            // new class. The flag is lowered at once so that later passes skip this step.
            _virtualLayout->clearVirtualLayout();
            _itemRendererClassChange = false;
        }
        _virtualLayout->initVirtualLayout();
        _virtualLayout->updateVirtualLayout();
    } else {
        // With no data the cells go and the selection with them. Setting the index through its
        // setter also queues the selecter's update; the list is emptied directly.
        _virtualLayout->clearVirtualLayout();
        setSelectedIndex(-1);
        _selectedIndices->clear();
    }
}

// ---------------------------------------------------------------- cell layout and selection

void List::invalidateCellLayout()
{
    // A raised flag means a call is already queued: ten scroll steps before it runs cause one
    // re-placement.
    if (!_virtualLayout || invalidateCellLayoutFlag)
        return;
    invalidateCellLayoutFlag = true;
    callLater([this] { validateCellLayout(); })->descript = QStringLiteral("validateCellLayout()");
}

void List::validateCellLayout()
{
    if (!invalidateCellLayoutFlag)
        return;
    // Lowered before the work, so a request made during the update queues a new call instead of
    // being lost.
    invalidateCellLayoutFlag = false;
    updateCellLayout();
}

void List::updateCellLayout()
{
    // Checked again, as the layout may have been removed between the request and the deferred
    // call.
    if (_virtualLayout)
        _virtualLayout->updateVirtualLayout();
}

void List::invalidateCellSelecter()
{
    // Without a selecter nothing is queued, so selectedIndices is not brought in line with
    // selectedIndex either.
    if (!_selecter || invalidateCellSelecterFlag)
        return;
    invalidateCellSelecterFlag = true;
    callLater([this] { validateCellSelecter(); })->descript = QStringLiteral("validateCellSelecter()");
}

void List::validateCellSelecter()
{
    if (!invalidateCellSelecterFlag)
        return;
    invalidateCellSelecterFlag = false;
    updateCellSelecter();
}

void List::updateCellSelecter()
{
    // Brings the index list in line with the single index before the selecter applies it. With
    // index 2 and list [0], multiple selection gives [0, 2] and single selection gives [2]. Index
    // -1 leaves the list alone in multiple mode and empties it in single mode.
    if (_allowMultipleSelection) {
        if (_selectedIndex >= 0 && !_selectedIndices->contains(_selectedIndex))
            _selectedIndices->append(_selectedIndex);
    } else {
        _selectedIndices->clear();
        if (_selectedIndex >= 0)
            _selectedIndices->append(_selectedIndex);
    }
    if (_selecter)
        _selecter->updateSelect();
}

// ---------------------------------------------------------------- reports

void List::itemRendererAdded(IItemRenderer* renderer)
{
    // The event lives on the stack and carries a plain pointer to the cell, so a listener must not
    // keep the event beyond the dispatch.
    ItemRendererEvent e(ItemRendererEvent::ADDED);
    e.itemRenderer = renderer;
    dispatchEvent(e);
}

void List::itemRendererRemoved(IItemRenderer* renderer)
{
    ItemRendererEvent e(ItemRendererEvent::REMOVED);
    e.itemRenderer = renderer;
    dispatchEvent(e);
}

void List::itemRendererSelected(IItemRenderer*)
{
    // The event does not name the cell; listeners read the selection from the list. The setters do
    // not come through here, which keeps changes made in code silent.
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

} // namespace pexo::component
