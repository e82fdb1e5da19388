#pragma once
// A box of text: plain or HTML (a subset), shown or edited.
//
// Sections: content (text, HTML, code edits); formats; field settings; geometry and
// measuring; selection and caret; user input (hooks the stage driver calls); drawing.
//
// Measuring: text sits inside a 2-pixel gutter on every side, so a field that fits its text
// is textWidth + 4 by textHeight + 4. textHeight is the sum of the line heights (ascent +
// descent of the line's largest font) plus the leading between lines; an empty field has a
// text size of 0 x 0.
//
// Edits: the user's edits (typing, input-method commits, deleting, cutting, pasting) obey
// `restrict`, `maxChars` and `multiline` and send a bubbling "change" after each one; text
// changed in code (setText, setHtmlText, appendText, replaceText, replaceSelectedText) obeys
// none of them and sends nothing. Line breaks are stored as "\n" ("\r" and "\r\n" given in
// code become "\n").
//
// HTML subset read by setHtmlText: <b> <i> <u> <font face size color> <p align> <br> <a href
// target> <span>, the entities &lt; &gt; &amp; &quot; &apos; &nbsp; and &#n; / &#xh;. Other
// tags are ignored, their text kept.
#include "platform/core/MaybeText.h"
#include "platform/core/Scheduler.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"

#include <QFont>
#include <QString>
#include <memory>
#include <vector>

class QTextLayout;

namespace platform::display {

class TextField : public InteractiveObject {
public:
    TextField();
    ~TextField() override;

    // --- content
    QString text() const { return _text; }
    void setText(const QString& text);
    QString htmlText() const;
    void setHtmlText(const QString& html);
    void appendText(const QString& text);
    // Replaces [beginIndex, endIndex) with `text` (indices clamped to the text).
    void replaceText(int beginIndex, int endIndex, const QString& text);
    void replaceSelectedText(const QString& text);
    int length() const { return int(_text.size()); }
    // The first `count` code units of `text`, less a last one that is half a character.
    static QString leftWhole(const QString& text, int count);

    // --- formats
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    // Applies to text inserted from now on (set text, typed text).
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the set settings of `format` to [beginIndex, endIndex); -1/-1 is all the text.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The settings shared by the whole range (unset where the range is mixed).
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;
    quint32 textColor() const { return _defaultFormat.color.value_or(0); }
    void setTextColor(quint32 rgb);

    // --- field settings
    // "dynamic" (shown) or "input" (edited by the user).
    const QString& type() const { return _type; }
    void setType(const QString& type);
    bool multiline() const { return _multiline; }
    void setMultiline(bool on) { _multiline = on; invalidateLayout(); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on) { _wordWrap = on; invalidateLayout(); }
    // "none", "left", "center" or "right": the field follows its text's size.
    const QString& autoSize() const { return _autoSize; }
    void setAutoSize(const QString& mode) { _autoSize = mode; invalidateLayout(); }
    bool selectable() const { return _selectable; }
    void setSelectable(bool on) { _selectable = on; touchDisplay(); }
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on) { _password = on; invalidateLayout(); }
    // 0: no limit. Limits what the user can type, not text set in code.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n) { _maxChars = std::max(0, n); }
    // The characters the user may type ("0-9.", "^a-z", "A-Z^Q", "\\-"); absent: any.
    const core::MaybeText& restrict() const { return _restrict; }
    void setRestrict(const core::MaybeText& spec) { _restrict = spec; }
    // Whether `restrict` lets `ch` through.
    bool allows(QChar ch) const;
    bool border() const { return _border; }
    void setBorder(bool on) { _border = on; touchDisplay(); }
    quint32 borderColor() const { return _borderColor; }
    void setBorderColor(quint32 c) { _borderColor = c; touchDisplay(); }
    bool background() const { return _background; }
    void setBackground(bool on) { _background = on; touchDisplay(); }
    quint32 backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(quint32 c) { _backgroundColor = c; touchDisplay(); }
    bool alwaysShowSelection() const { return _alwaysShowSelection; }
    void setAlwaysShowSelection(bool on) { _alwaysShowSelection = on; touchDisplay(); }
    bool condenseWhite() const { return _condenseWhite; }
    void setCondenseWhite(bool on) { _condenseWhite = on; }
    bool mouseWheelEnabled() const { return _mouseWheelEnabled; }
    void setMouseWheelEnabled(bool on) { _mouseWheelEnabled = on; }
    // Kept for callers; text is always drawn with the installed fonts, antialiased in grey.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool on) { _embedFonts = on; }
    const QString& antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(const QString& t) { _antiAliasType = t; }
    const QString& gridFitType() const { return _gridFitType; }
    void setGridFitType(const QString& t) { _gridFitType = t; }
    double sharpness() const { return _sharpness; }
    void setSharpness(double v) { _sharpness = v; }
    double thickness() const { return _thickness; }
    void setThickness(double v) { _thickness = v; }

    // --- geometry and measuring
    double width() const override;
    void setWidth(double w) override;
    double height() const override;
    void setHeight(double h) override;
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    QString getLineText(int lineIndex) const;
    // Index of the character under a point of the field's space, or -1.
    int getCharIndexAtPoint(double x, double y) const;
    // The box of a character in the field's space (empty for a bad index).
    QRectF getCharBoundaries(int charIndex) const;
    int scrollV() const { return _scrollV; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    double scrollH() const { return _scrollH; }

    // --- selection and caret
    int selectionBeginIndex() const { return std::min(_anchor, _caret); }
    int selectionEndIndex() const { return std::max(_anchor, _caret); }
    int caretIndex() const { return _caret; }
    void setSelection(int beginIndex, int endIndex);
    // The caret is drawn now (it blinks every 500 ms while the field has the focus).
    bool caretShown() const;
    bool hasFocus() const;
    const QString& preeditText() const { return _preedit; }

    // --- user input (the stage driver calls these for the focused field)
    bool takesFocusOnPress() const override { return _type == QLatin1String("input") || _selectable; }
    bool acceptsTextInput() const override { return _type == QLatin1String("input"); }
    bool hidesTextInput() const override { return _password; }
    void handleTextInput(const QString& text) override;
    void handleKeyDown(uint keyCode, uint charCode, bool ctrl, bool shift) override;
    void handlePreedit(const QString& preedit, int cursor) override;
    void handleFocusChange(bool focused) override;
    // The caret's box (the field's space, after scrolling).
    QRectF inputCursorRect() const override;

    bool hitContent(const QPointF& local) const override;

protected:
    QRectF contentBounds(bool withLines) const override;
    void paintContent(QPainter& painter, double alpha) const override;
    QPainterPath contentFillArea() const override;

private:
    struct Layout;
    void invalidateLayout();
    void setBoxSide(double& side, double value, double scale);
    const Layout& layout() const;
    int formatIdFor(const TextFormat& resolved);
    void insertFormatted(int at, const QString& text, int formatId);
    void replaceRange(int begin, int end, const QString& text, int formatId);
    void userReplaceSelection(const QString& text);
    void userDelete(bool forward);
    void moveCaret(int to, bool extend);
    void afterCaretMove();
    void restartBlink();
    void scheduleBlink();
    void scrollToCaret() const;
    // The caret bar in layout space (before scrolling), and the vertical scroll offset.
    QRectF caretBox() const;
    double scrollOffsetY() const;
    // An input field shows its first line whole, centred on a box lower than that line (so
    // <= 0): an empty entry is sized to its text, only its gutter high, yet its caret and
    // what is composed into it must show where its first line will stand.
    double firstLineLift() const;
    int lineOfIndex(int index) const;
    void dispatchChange();
    void onMouseDown(double x, double y, bool shift);
    void onMouseDrag(double x, double y);
    static QString normalizeBreaks(const QString& text);

    QString _text;
    std::vector<int> _formatIds;  // one per character, into _formats
    std::vector<TextFormat> _formats;
    TextFormat _defaultFormat;
    int _defaultFormatId = 0;

    QString _type = QStringLiteral("dynamic");
    bool _multiline = false;
    bool _wordWrap = false;
    QString _autoSize = QStringLiteral("none");
    bool _selectable = true;
    bool _password = false;
    int _maxChars = 0;
    core::MaybeText _restrict;
    bool _border = false;
    quint32 _borderColor = 0x000000;
    bool _background = false;
    quint32 _backgroundColor = 0xFFFFFF;
    bool _alwaysShowSelection = false;
    bool _condenseWhite = false;
    bool _mouseWheelEnabled = true;
    bool _embedFonts = false;
    QString _antiAliasType = QStringLiteral("normal");
    QString _gridFitType = QStringLiteral("pixel");
    double _sharpness = 0;
    double _thickness = 0;

    mutable double _width = 100;
    mutable double _height = 100;
    mutable int _scrollV = 1;
    mutable double _scrollH = 0;

    int _anchor = 0;
    int _caret = 0;
    QString _preedit;
    int _preeditCursor = 0;
    bool _focused = false;
    bool _caretOn = false;
    bool _dragging = false;
    core::Scheduler::TaskId _blinkTask = 0;

    mutable std::unique_ptr<Layout> _layout;
};

} // namespace platform::display
