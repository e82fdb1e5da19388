#pragma once
// The toolkit's data-bound collection view: a vertical scroll view (horizontal scrolling off)
// whose content is the cells a virtual layout makes for the items of a data provider, with a
// selecter that turns taps into a single or multiple selection announced by "ui_change".
// Selection changes made in code announce nothing.
//
// Every display pass takes the window's size as the scroll minima, returns the list to its
// start (first row, first page) and rebuilds the grid; scrolling and invalidateCellLayout()
// only re-place the cells, coalesced into one deferred call per drain, and selection changes
// are applied to the cells likewise.
//
// The cells are the children of the content view, reached through the ordinary child
// operations; nothing else is placed there.
#include "ui/component/ItemRendererClass.h"
#include "ui/component/ScrollView.h"
#include "ui/layout/IVirtualLayoutView.h"

namespace pexo::component {

class List : public ScrollView, public layout::IVirtualLayoutView {
public:
    List();
    ~List() override;

    core::UIComponent* asComponent() override { return this; }

    // Replacing detaches the previous one at once; the new one is attached at the next
    // properties pass. Without a selecter there is no tap selection; without a layout no cells.
    std::shared_ptr<layout::IVirtualLayout> virtualLayout() const override { return _virtualLayout; }
    void setVirtualLayout(std::shared_ptr<layout::IVirtualLayout> layout) override;
    std::shared_ptr<helper::ISelectHelper> selecter() const override { return _selecter; }
    void setSelecter(std::shared_ptr<helper::ISelectHelper> selecter) override;

    double itemRendererWidth() const override { return _itemRendererWidth; }
    void setItemRendererWidth(double value) override;
    double itemRendererHeight() const override { return _itemRendererHeight; }
    void setItemRendererHeight(double value) override;
    qint32 itemRendererColumnCount() const override { return _itemRendererColumnCount; }
    void setItemRendererColumnCount(qint32 value) override;
    qint32 itemRendererRowCount() const override { return _itemRendererRowCount; }
    void setItemRendererRowCount(qint32 value) override;
    const ItemRendererClass& itemRendererClass() const override { return _itemRendererClass; }
    void setItemRendererClass(const ItemRendererClass& value) override;
    bool itemRendererClassChange() const { return _itemRendererClassChange; }

    // Every assignment, also of the list already held, clears the selection and rebuilds.
    const layout::DataProvider& dataProvider() const override { return _dataProvider; }
    void setDataProvider(const layout::DataProvider& value) override;
    const platform::core::MaybeText& labelField() const override { return _labelField; }
    void setLabelField(const platform::core::MaybeText& value) override;

    // Not checked against the data provider.
    qint32 selectedIndex() const override { return _selectedIndex; }
    void setSelectedIndex(qint32 value) override;
    // The list's own selection list (not a copy): appending to it selects at the next update.
    const layout::SelectedIndices& selectedIndices() const override { return _selectedIndices; }
    void setSelectedIndices(const layout::SelectedIndices& value) override;
    bool allowMultipleSelection() const override { return _allowMultipleSelection; }
    void setAllowMultipleSelection(bool value) override;
    // None without a data provider or for an index outside it.
    platform::core::Value selectedItem() const override;
    // The items of the selected indices in order; none for an index outside the data.
    QList<platform::core::Value> selectedItems() const override;

    const QString& horizontalAlign() const override { return _horizontalAlign; }
    void setHorizontalAlign(const QString& value) override;
    const QString& verticalAlign() const override { return _verticalAlign; }
    void setVerticalAlign(const QString& value) override;
    double paddingLeft() const override { return _paddingLeft; }
    void setPaddingLeft(double value) override;
    double paddingRight() const override { return _paddingRight; }
    void setPaddingRight(double value) override;
    double paddingTop() const override { return _paddingTop; }
    void setPaddingTop(double value) override;
    double paddingBottom() const override { return _paddingBottom; }
    void setPaddingBottom(double value) override;
    double gap() const override { return _gap; }
    void setGap(double value) override;
    // Sets all four sides; a later change of one side leaves this as it was.
    double padding() const override { return _padding; }
    void setPadding(double value) override;

    // Equal (rounded) values only show the scroll bar again; others re-place the cells.
    void setHorizontalScrollPosition(double value) override;
    void setVerticalScrollPosition(double value) override;

    // One deferred re-placement of the cells (also after the items' contents changed).
    void invalidateCellLayout();

    void itemRendererAdded(IItemRenderer* renderer) override;
    void itemRendererRemoved(IItemRenderer* renderer) override;
    void itemRendererSelected(IItemRenderer* renderer) override;
    void storeSelectedIndex(qint32 value) override { _selectedIndex = value; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    virtual void updateCellLayout();

    qint32 _selectedIndex = -1;

private:
    void validateCellLayout();
    void invalidateCellSelecter();
    void validateCellSelecter();
    void updateCellSelecter();

    double _itemRendererWidth = NaN;
    double _itemRendererHeight = NaN;
    qint32 _itemRendererColumnCount = 0;
    qint32 _itemRendererRowCount = 0;
    bool _itemRendererClassChange = false;
    layout::DataProvider _dataProvider;
    platform::core::MaybeText _labelField = QStringLiteral("label");
    bool _allowMultipleSelection = false;
    double _padding = 0;
    double _paddingLeft = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    QString _horizontalAlign = QStringLiteral("justify");
    QString _verticalAlign = QStringLiteral("top");
    double _gap = 0;
    bool invalidateCellLayoutFlag = false;
    bool invalidateCellSelecterFlag = false;
    std::shared_ptr<helper::ISelectHelper> _selecter;
    std::shared_ptr<layout::IVirtualLayout> _virtualLayout;
    ItemRendererClass _itemRendererClass;
    layout::SelectedIndices _selectedIndices = std::make_shared<QList<qint32>>();
};

} // namespace pexo::component
