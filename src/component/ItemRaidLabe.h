#pragma once
// The rounded grey tag of one line ("请选择规格" on dish tiles and the preview). Its look is
// fixed when it is first built: the background takes the size the tag has then, and text,
// alignment, font size and colour are read at its first validation. Callers set everything
// before adding it; later changes are kept but not shown.
#include "ui/core/UIComponent.h"

namespace pexo::component { class Label; }

namespace orvalen::component {

class ItemRaidLabe : public pexo::core::UIComponent {
public:
    static constexpr quint32 BACKGROUND_COLOR = 0xD3D3D3;
    static constexpr double CORNER_ELLIPSE = 30;
    static constexpr double TEXT_LEFT = 20;
    static constexpr double TEXT_RIGHT_MARGIN = 15;

    ItemRaidLabe();
    ~ItemRaidLabe() override;

    const QString& text() const { return _text; }
    void setText(const QString& value) { _text = value; }
    const QString& textAlign() const { return _textAlign; }
    void setTextAlign(const QString& value) { _textAlign = value; }
    qint32 fontSize() const { return _fontSize; }
    void setFontSize(qint32 value) { _fontSize = value; }
    quint32 textColor() const { return _textColor; }
    void setTextColor(quint32 value) { _textColor = value; }

    const std::shared_ptr<pexo::component::Label>& textDisplay() const { return _label; }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    QString _text;
    QString _textAlign = QStringLiteral("center");
    qint32 _fontSize = 15;
    quint32 _textColor;
    bool _taken = false;
    std::shared_ptr<pexo::component::Label> _label;
};

} // namespace orvalen::component
