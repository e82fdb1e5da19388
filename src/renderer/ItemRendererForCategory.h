#pragma once
// A row of the menu's category column: the entry's name in the current language, small below
// it the name in the other one, and a green box while selected. The flat list's first two rows
// (recommended, all) carry their icons; the two-level list's row indents a category under its
// section (ItemRendererForCategory2).
#include "component/ItemRendererWithTheme.h"

namespace platform::display { class Bitmap; }

namespace orvalen::renderer {

class ItemRendererForCategory : public component::ItemRendererWithTheme {
public:
    static constexpr quint32 SELECTED_BOX = 0x66CC99;
    static constexpr quint32 OTHER_SELECTED = 0xEEEEEE;
    static constexpr quint32 OTHER_NORMAL = 0xAAAAAA;

    ItemRendererForCategory();
    ~ItemRendererForCategory() override;

    void setData(const platform::core::Value& value) override;
    void setSelected(bool value) override;

    // Read by nothing; kept as the row's second-language text.
    QString englishLabel;

    const std::shared_ptr<pexo::component::Label>& otherDisplay() const { return _other; }
    const std::shared_ptr<pexo::component::Label>& nameDisplay() const { return labelDisplay; }
    bool showsIcon() const;
    const std::shared_ptr<platform::display::Bitmap>& iconDisplay() const { return _icon; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;
    virtual double nameLeftMargin() const { return LABEL_LEFT_MARGIN; }
    virtual bool marksByPosition() const { return true; }

private:
    static double estimatedWidth(const pexo::component::Label& label);

    std::shared_ptr<pexo::component::Label> _other;
    std::shared_ptr<platform::display::Bitmap> _icon;
};

class ItemRendererForCategory2 : public ItemRendererForCategory {
protected:
    double nameLeftMargin() const override;
    bool marksByPosition() const override { return false; }
};

} // namespace orvalen::renderer
