#pragma once
// What a virtual layout and a selecter see of a list: its scroll model, its layout and
// selecter, the cell settings, the items and the selection, and the three reports of cells
// coming, going and being tapped. The list's cells are its ordinary children (through the
// component).
#include "ui/component/IScrollView.h"
#include "ui/component/ItemRendererClass.h"
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QList>
#include <QString>
#include <memory>

namespace pexo::component { class IItemRenderer; }
namespace pexo::helper { class ISelectHelper; }

namespace pexo::layout {

class IVirtualLayout;

// The items of a list: the caller's own list, referred to and never copied.
using DataProvider = std::shared_ptr<QList<platform::core::Value>>;
// Selected indices in the order they were selected, shared with whoever set or read them.
using SelectedIndices = std::shared_ptr<QList<qint32>>;

class IVirtualLayoutView : public virtual component::IScrollView {
public:
    virtual std::shared_ptr<IVirtualLayout> virtualLayout() const = 0;
    virtual void setVirtualLayout(std::shared_ptr<IVirtualLayout> layout) = 0;
    virtual std::shared_ptr<helper::ISelectHelper> selecter() const = 0;
    virtual void setSelecter(std::shared_ptr<helper::ISelectHelper> selecter) = 0;
    virtual double itemRendererWidth() const = 0;
    virtual void setItemRendererWidth(double value) = 0;
    virtual double itemRendererHeight() const = 0;
    virtual void setItemRendererHeight(double value) = 0;
    virtual qint32 itemRendererColumnCount() const = 0;
    virtual void setItemRendererColumnCount(qint32 value) = 0;
    virtual qint32 itemRendererRowCount() const = 0;
    virtual void setItemRendererRowCount(qint32 value) = 0;
    virtual const component::ItemRendererClass& itemRendererClass() const = 0;
    virtual void setItemRendererClass(const component::ItemRendererClass& value) = 0;
    virtual const DataProvider& dataProvider() const = 0;
    virtual void setDataProvider(const DataProvider& value) = 0;
    virtual const platform::core::MaybeText& labelField() const = 0;
    virtual void setLabelField(const platform::core::MaybeText& value) = 0;
    virtual qint32 selectedIndex() const = 0;
    virtual void setSelectedIndex(qint32 value) = 0;
    virtual const SelectedIndices& selectedIndices() const = 0;
    virtual void setSelectedIndices(const SelectedIndices& value) = 0;
    virtual bool allowMultipleSelection() const = 0;
    virtual void setAllowMultipleSelection(bool value) = 0;
    virtual platform::core::Value selectedItem() const = 0;
    virtual QList<platform::core::Value> selectedItems() const = 0;
    virtual const QString& horizontalAlign() const = 0;
    virtual void setHorizontalAlign(const QString& value) = 0;
    virtual const QString& verticalAlign() const = 0;
    virtual void setVerticalAlign(const QString& value) = 0;
    virtual double paddingLeft() const = 0;
    virtual void setPaddingLeft(double value) = 0;
    virtual double paddingRight() const = 0;
    virtual void setPaddingRight(double value) = 0;
    virtual double paddingTop() const = 0;
    virtual void setPaddingTop(double value) = 0;
    virtual double paddingBottom() const = 0;
    virtual void setPaddingBottom(double value) = 0;
    virtual double gap() const = 0;
    virtual void setGap(double value) = 0;
    virtual double padding() const = 0;
    virtual void setPadding(double value) = 0;

    virtual void itemRendererAdded(component::IItemRenderer* renderer) = 0;
    virtual void itemRendererRemoved(component::IItemRenderer* renderer) = 0;
    virtual void itemRendererSelected(component::IItemRenderer* renderer) = 0;

    // Toolkit-internal: the selecter's own writes of the selected index, which schedule no
    // selection update (the cells concerned are already marked).
    virtual void storeSelectedIndex(qint32 value) = 0;
};

} // namespace pexo::layout
