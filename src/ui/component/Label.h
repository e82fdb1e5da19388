#pragma once
// The toolkit's one text control: a skinned component owning one runtime text field, onto
// which it mirrors a full set of character-format and field settings. Buttons, alerts,
// panels and list cells show their texts through it.
//
// Sections: text and HTML; character format; field settings; deferred text operations;
// selection; life-cycle passes.
//
// Setters only record a change (one of three marks) and ask for the properties, size and
// display-list passes; the field is written in commitProperties, measured in measure and
// placed in updateDisplayList. A plain label draws no box and passes no mouse input to its
// field. The look defaults are copied from DoroZO when the label is constructed, except the
// font scale, which is read at every format commit.
//
// Plain mode and HTML mode: setting `text` enters plain mode, setting `htmlText` enters HTML
// mode; the latest wins. In HTML mode the markup alone decides the look: format and field
// settings changed meanwhile are dropped at the next commit, not kept for later.
#include "ui/component/IToolTip.h"
#include "ui/core/SkinComponent.h"
#include "platform/core/MaybeText.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display { class TextField; }

namespace pexo::component {

class Label : public core::SkinComponent, public IToolTip {
public:
    Label();
    ~Label() override;

    // --- text and HTML
    // Once committed (and with no text change pending) the field's own content, so edits by
    // the user or by the deferred operations are seen; before that the stored text, "" unset.
    QString text() const;
    void setText(const QString& value);
    // The stored HTML text (absent until set), not the field's.
    const platform::core::MaybeText& htmlText() const { return _htmlText; }
    void setHtmlText(const platform::core::MaybeText& value);

    // --- character format
    qint32 fontSize() const { return _fontSize; }
    void setFontSize(qint32 value);
    quint32 color() const { return _color; }
    void setColor(quint32 value);
    const QString& textAlign() const { return _textAlign; }
    void setTextAlign(const QString& value);
    bool bold() const { return _bold; }
    void setBold(bool value);
    // Absent: the runtime's default face.
    const platform::core::MaybeText& fontFamily() const { return _fontFamily; }
    void setFontFamily(const platform::core::MaybeText& value);
    double leading() const { return _leading; }
    void setLeading(double value);
    double letterSpacing() const { return _letterSpacing; }
    void setLetterSpacing(double value);
    double blockIndent() const { return _blockIndent; }
    void setBlockIndent(double value);
    bool bullet() const { return _bullet; }
    void setBullet(bool value);
    double indent() const { return _indent; }
    void setIndent(double value);
    bool italic() const { return _italic; }
    void setItalic(bool value);
    bool kerning() const { return _kerning; }
    void setKerning(bool value);
    double leftMargin() const { return _leftMargin; }
    void setLeftMargin(double value);
    double rightMargin() const { return _rightMargin; }
    void setRightMargin(double value);
    bool underline() const { return _underline; }
    void setUnderline(bool value);
    const std::optional<std::vector<double>>& tabStops() const { return _tabStops; }
    void setTabStops(const std::optional<std::vector<double>>& value);
    const QString& target() const { return _target; }
    void setTarget(const QString& value);
    const QString& url() const { return _url; }
    void setUrl(const QString& value);

    // --- field settings
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool value);
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool value);
    bool alwaysShowSelection() const { return _alwaysShowSelection; }
    void setAlwaysShowSelection(bool value);
    const QString& antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(const QString& value);
    const QString& gridFitType() const { return _gridFitType; }
    void setGridFitType(const QString& value);
    bool condenseWhite() const { return _condenseWhite; }
    void setCondenseWhite(bool value);
    // 0: no limit; a negative value is taken as 0.
    qint32 maxChars() const { return _maxChars; }
    void setMaxChars(qint32 value);
    bool mouseWheelEnabled() const { return _mouseWheelEnabled; }
    void setMouseWheelEnabled(bool value);
    bool selectable() const { return _selectable; }
    void setSelectable(bool value);
    // Takes effect only while the label has an explicit width.
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    double sharpness() const { return _sharpness; }
    void setSharpness(double value);
    double thickness() const { return _thickness; }
    void setThickness(double value);

    platform::core::MaybeText toolTip() const override { return _toolTip; }
    void setToolTip(const platform::core::MaybeText& value) override { _toolTip = value; }

    // --- deferred text operations: each runs at the next drain, first giving the stage's
    // keyboard focus to the field. A label that is off the stage by then is left alone.
    void appendText(const QString& newText);
    // Replaces the characters from beginIndex up to, not including, endIndex.
    void replaceText(int beginIndex, int endIndex, const QString& newText);
    void replaceSelectedText(const QString& newText);
    void setSelection(int beginIndex, int endIndex);

    // --- selection: the field's bounds, -1 while the field does not exist yet
    int selectionBeginIndex() const;
    int selectionEndIndex() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    // The field's text height + 4: the height that fits its text.
    double fittingFieldHeight() const;
    bool hasExplicitWidth() const;

    // Made in createChildren; subclasses (entry fields) select and replace on it directly.
    std::shared_ptr<platform::display::TextField> textDisplay;
    bool useHtmlText = false;
    // All set at creation, so the first commit applies everything.
    bool textChanged = true;
    bool formatChanged = true;
    bool textFieldChanged = true;

private:
    template <class T>
    void store(T& field, const T& value, bool& mark);
    void changed(bool& mark);
    void queueTextOperation(const QString& descript, std::function<void(platform::display::TextField&)> operation);
    QString tracedText(const QString& newText) const;
    void commitFormat();
    void commitFieldSettings();
    void commitText();

    platform::core::MaybeText _text;
    platform::core::MaybeText _htmlText;
    platform::core::MaybeText _toolTip;
    bool _committed = false;

    qint32 _fontSize;
    quint32 _color;
    bool _displayAsPassword = false;
    QString _textAlign;
    bool _bold;
    platform::core::MaybeText _fontFamily;
    double _leading;
    double _letterSpacing;
    bool _embedFonts;
    bool _alwaysShowSelection = false;
    QString _antiAliasType = QStringLiteral("normal");
    QString _gridFitType = QStringLiteral("pixel");
    bool _condenseWhite = false;
    qint32 _maxChars = 0;
    bool _mouseWheelEnabled = true;
    bool _selectable = false;
    bool _wordWrap = false;
    double _sharpness = 0;
    double _thickness = 0;
    double _blockIndent;
    bool _bullet;
    double _indent;
    bool _italic;
    bool _kerning;
    double _leftMargin;
    double _rightMargin;
    bool _underline;
    std::optional<std::vector<double>> _tabStops;
    QString _target;
    QString _url;
};

} // namespace pexo::component
