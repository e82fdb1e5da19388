#pragma once
// The base list cell: a skinned component that takes every tap itself (its children get no
// input) and refuses a tap for selection while it has no data. It does not show `selected`;
// its subclasses do.
#include "ui/component/IItemRenderer.h"
#include "ui/core/SkinComponent.h"

namespace pexo::event { class ItemRendererEvent; }

namespace pexo::component {

class ItemRenderer : public core::SkinComponent, public IItemRenderer {
public:
    ItemRenderer();

    core::UIComponent* asComponent() override { return this; }

    // data and labelField only store; index stores a different value; selected stores a
    // different value and redraws the skin.
    const platform::core::Value& data() const override { return _data; }
    void setData(const platform::core::Value& value) override;
    qint32 index() const override { return _index; }
    void setIndex(qint32 value) override;
    bool selected() const override { return _selected; }
    void setSelected(bool value) override;
    const platform::core::MaybeText& labelField() const override { return _labelField; }
    void setLabelField(const platform::core::MaybeText& value) override;

protected:
    // Cancels the tap's selection when the cell has no data.
    virtual void this_selectedHandler(event::ItemRendererEvent& event);

    platform::core::Value _data;
    platform::core::MaybeText _labelField = QStringLiteral("label");
    qint32 _index = 0;
    bool _selected = false;
};

} // namespace pexo::component
