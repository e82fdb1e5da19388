/*
 * Carries stored settings to one runtime text field in stages. The setters here compare, store,
 * raise a mark and request the passes; commitProperties then writes format, field settings and
 * text in that order, measure derives the label's natural size from the field, and
 * updateDisplayList fits and centres it. Because the field's content can change without the stored
 * text knowing, text() moves from the stored string to the field once a commit is done. Operations
 * on the field itself are queued as deferred calls. The commit, measure and display passes use the
 * field unchecked, so createChildren must have run before them.
 */
#include "Label.h"

#include "ui/DoroZO.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

#include <cmath>

namespace pexo::component {

using platform::display::TextField;
using platform::display::TextFormat;

Label::Label()
    : _fontSize(DoroZO::fontSize),
      _color(DoroZO::fontColor),
      _textAlign(DoroZO::fontAlign),
      _bold(DoroZO::fontBold),
      _fontFamily(DoroZO::fontFamily),
      _leading(DoroZO::fontLeading),
      _letterSpacing(DoroZO::fontLetterSpacing),
      _embedFonts(DoroZO::embedFonts),
      _blockIndent(DoroZO::fontBlockIndent),
      _bullet(DoroZO::fontBullet),
      _indent(DoroZO::fontIndent),
      _italic(DoroZO::fontItalic),
      _kerning(DoroZO::fontKerning),
      _leftMargin(DoroZO::fontLeftMargin),
      _rightMargin(DoroZO::fontRightMargin),
      _underline(DoroZO::fontUnderline)
{
    setAutoDrawSkin(false);
    setMouseChildren(false);
}

Label::~Label() = default;

// ---------------------------------------------------------------- setters

void Label::changed(bool& mark)
{
    // All three passes are requested whichever mark is raised, since a format, a setting or a text
    // can each alter the measured size and with it the vertical placement. The mark only tells
    // commitProperties which group to write.
    mark = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

// Shared body of the format and field setters: an equal value returns before any pass is
// requested. The mark comes in by reference, and the caller's choice of it decides whether
// commitFormat or commitFieldSettings will carry the value to the field.
template <class T>
void Label::store(T& field, const T& value, bool& mark)
{
    if (field == value)
        return;
    field = value;
    changed(mark);
}

QString Label::text() const
{
    // A pending change must win over the field, which holds the old content until commitText runs.
    // With "a" in the field, setText("b") makes text() give "b" at once from the stored value;
    // after the commit the answer comes from the field again.
    if (_committed && !textChanged && textDisplay)
        return useHtmlText ? textDisplay->htmlText() : textDisplay->text();
    if (useHtmlText)
        return _htmlText.value_or(QString());
    return _text.value_or(QString());
}

void Label::setText(const QString& value)
{
    // The comparison is with text(), not _text, so edits made in the field count: after
    // setText("abc") and a user's change to "abcd", a second setText("abc") goes through and
    // restores the text.
    if (value == text())
        return;
    _text = value;
    useHtmlText = false;
    changed(textChanged);
}

void Label::setHtmlText(const platform::core::MaybeText& value)
{
    if (value == _htmlText)
        return;
    // An absent value replacing a present one still selects HTML mode, and text() then reads it as
    // an empty string.
    _htmlText = value;
    useHtmlText = true;
    changed(textChanged);
}

// The mark is a plain flag, so changing size, colour and weight before a commit leads to one
// commitFormat call that writes the whole format, not to three.
void Label::setFontSize(qint32 value) { store(_fontSize, value, formatChanged); }
void Label::setColor(quint32 value) { store(_color, value, formatChanged); }
void Label::setTextAlign(const QString& value) { store(_textAlign, value, formatChanged); }
void Label::setBold(bool value) { store(_bold, value, formatChanged); }
void Label::setFontFamily(const platform::core::MaybeText& value) { store(_fontFamily, value, formatChanged); }
void Label::setLeading(double value) { store(_leading, value, formatChanged); }
void Label::setLetterSpacing(double value) { store(_letterSpacing, value, formatChanged); }
void Label::setBlockIndent(double value) { store(_blockIndent, value, formatChanged); }
void Label::setBullet(bool value) { store(_bullet, value, formatChanged); }
void Label::setIndent(double value) { store(_indent, value, formatChanged); }
void Label::setItalic(bool value) { store(_italic, value, formatChanged); }
void Label::setKerning(bool value) { store(_kerning, value, formatChanged); }
void Label::setLeftMargin(double value) { store(_leftMargin, value, formatChanged); }
void Label::setRightMargin(double value) { store(_rightMargin, value, formatChanged); }
void Label::setUnderline(bool value) { store(_underline, value, formatChanged); }
void Label::setTabStops(const std::optional<std::vector<double>>& value) { store(_tabStops, value, formatChanged); }
void Label::setTarget(const QString& value) { store(_target, value, formatChanged); }
void Label::setUrl(const QString& value) { store(_url, value, formatChanged); }

// These settings belong to the field as a whole rather than to its characters, so they raise the
// other mark and leave the text format unwritten.
void Label::setDisplayAsPassword(bool value) { store(_displayAsPassword, value, textFieldChanged); }
void Label::setEmbedFonts(bool value) { store(_embedFonts, value, textFieldChanged); }
void Label::setAlwaysShowSelection(bool value) { store(_alwaysShowSelection, value, textFieldChanged); }
void Label::setAntiAliasType(const QString& value) { store(_antiAliasType, value, textFieldChanged); }
void Label::setGridFitType(const QString& value) { store(_gridFitType, value, textFieldChanged); }
void Label::setCondenseWhite(bool value) { store(_condenseWhite, value, textFieldChanged); }
// Clamped before the comparison: -5 on a label without a limit equals the stored 0 and requests
// nothing.
void Label::setMaxChars(qint32 value) { store(_maxChars, std::max<qint32>(0, value), textFieldChanged); }
void Label::setMouseWheelEnabled(bool value) { store(_mouseWheelEnabled, value, textFieldChanged); }
void Label::setSelectable(bool value) { store(_selectable, value, textFieldChanged); }
void Label::setWordWrap(bool value) { store(_wordWrap, value, textFieldChanged); }
void Label::setSharpness(double value) { store(_sharpness, value, textFieldChanged); }
void Label::setThickness(double value) { store(_thickness, value, textFieldChanged); }

// ---------------------------------------------------------------- deferred text operations

void Label::queueTextOperation(const QString& descript, std::function<void(TextField&)> operation)
{
    // Every operation gets its own deferred call, with no merging, because two appends must both
    // take effect. The operation is moved into the closure since it has to outlive this function.
    callLater([this, operation = std::move(operation)] {
        // Focus goes through the stage: a label that has left it has nothing to focus, and
        // editing a field nobody sees would surprise whoever put it back.
        platform::display::Stage* s = stage();
        if (!s || !textDisplay)
            return;
        s->setFocus(textDisplay.get());
        operation(*textDisplay);
        // No change mark, but the text's height may have changed, and the field follows it.
        invalidateDisplayList();
    })->descript = descript;
}

// Reads the password setting when the operation is queued, not when it runs. The length stays
// visible: "abc" is traced as "***".
QString Label::tracedText(const QString& newText) const
{
    // The deferred calls are traced by their descriptions: a password's texts show as stars.
    return _displayAsPassword ? QString(newText.size(), QLatin1Char('*')) : newText;
}

void Label::appendText(const QString& newText)
{
    // The closure holds a copy of newText, as the caller's string may be gone by the time the call
    // runs.
    queueTextOperation(QStringLiteral("appendText(") + tracedText(newText) + QLatin1Char(')'),
                       [newText](TextField& field) { field.appendText(newText); });
}

void Label::replaceText(int beginIndex, int endIndex, const QString& newText)
{
    // The numbers are filled in before the text is joined on, so a "%1" inside newText is not
    // taken for a placeholder: replaceText(2, 5, "%1") is traced as "replaceText(2,5,%1)".
    queueTextOperation(QStringLiteral("replaceText(%1,%2,").arg(beginIndex).arg(endIndex) + tracedText(newText) +
                           QLatin1Char(')'),
                       [=](TextField& field) { field.replaceText(beginIndex, endIndex, newText); });
}

void Label::replaceSelectedText(const QString& newText)
{
    queueTextOperation(QStringLiteral("replaceSelectedText(") + tracedText(newText) + QLatin1Char(')'),
                       [newText](TextField& field) { field.replaceSelectedText(newText); });
}

void Label::setSelection(int beginIndex, int endIndex)
{
    queueTextOperation(QStringLiteral("setSelection(%1,%2)").arg(beginIndex).arg(endIndex),
                       [=](TextField& field) { field.setSelection(beginIndex, endIndex); });
}

int Label::selectionBeginIndex() const { return textDisplay ? textDisplay->selectionBeginIndex() : -1; }
int Label::selectionEndIndex() const { return textDisplay ? textDisplay->selectionEndIndex() : -1; }

// ---------------------------------------------------------------- life-cycle passes

bool Label::hasExplicitWidth() const { return !std::isnan(_width); }

// Depends on the field's current width when the text wraps, so callers set the width first. The
// field must already exist.
double Label::fittingFieldHeight() const { return textDisplay->textHeight() + 4; }

void Label::createChildren()
{
    SkinComponent::createChildren();
    textDisplay = std::make_shared<TextField>();
    // Keeps line breaks as breaks; commitText escapes them only for a field where this has been
    // turned off.
    textDisplay->setMultiline(true);
    addChild(textDisplay);
}

void Label::commitFormat()
{
    // Starting from the field's present default keeps whatever format properties are not assigned
    // below.
    TextFormat format = textDisplay->defaultTextFormat();
    // The scale is global and read afresh here, so it reaches a label at its next format change.
    format.size = double(_fontSize) * DoroZO::fontScale;
    format.color = _color;
    format.align = _textAlign;
    if (_fontFamily)
        format.font = *_fontFamily;
    format.bold = _bold;
    format.leading = _leading;
    format.letterSpacing = _letterSpacing;
    format.blockIndent = _blockIndent;
    format.bullet = _bullet;
    format.indent = _indent;
    format.italic = _italic;
    format.kerning = _kerning;
    format.leftMargin = _leftMargin;
    format.rightMargin = _rightMargin;
    format.underline = _underline;
    format.tabStops = _tabStops;
    format.target = _target;
    format.url = _url;
    textDisplay->setDefaultTextFormat(format);
}

void Label::commitFieldSettings()
{
    TextField& field = *textDisplay;
    field.setDisplayAsPassword(_displayAsPassword);
    field.setEmbedFonts(_embedFonts);
    field.setAlwaysShowSelection(_alwaysShowSelection);
    field.setAntiAliasType(_antiAliasType);
    field.setGridFitType(_gridFitType);
    field.setCondenseWhite(_condenseWhite);
    field.setMaxChars(_maxChars);
    field.setMouseWheelEnabled(_mouseWheelEnabled);
    field.setSelectable(_selectable);
    field.setSharpness(_sharpness);
    field.setThickness(_thickness);
    // The label sizes the field itself in measure and updateDisplayList; a field that resized
    // itself to its text would work against both.
    field.setAutoSize(QStringLiteral("none"));
    // Without a width of its own the label takes its text's width, so there is nothing to wrap at.
    field.setWordWrap(hasExplicitWidth() ? _wordWrap : false);
}

void Label::commitText()
{
    TextField& field = *textDisplay;
    if (useHtmlText) {
        // With no new markup pending, text() hands back the field's own HTML, so a commit caused
        // by another change writes the current content again.
        field.setHtmlText(text());
        return;
    }
    // Without a pending text change this is the field's own content, so a commit for a colour
    // change rewrites what the user typed instead of the older stored text.
    QString shown = text();
    // A single-line field would swallow its breaks: show them as escapes instead.
    if (!field.multiline()) {
        shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    // Counted in UTF-16 units and after the escaping above: in a single-line field a break between
    // "a" and "b" makes four units, which exceeds a limit of 3. HTML text has returned earlier and
    // is not limited here.
    if (_maxChars > 0 && shown.size() > _maxChars)
        shown = TextField::leftWhole(shown, _maxChars);
    // Rewritten at every commit, so a new default format reaches all of the text.
    field.setText(shown);
}

void Label::commitProperties()
{
    SkinComponent::commitProperties();
    // Format and settings go before the text, because commitText relies on the new default format
    // when it writes the characters again.
    if (formatChanged && !useHtmlText)
        commitFormat();
    if (textFieldChanged && !useHtmlText)
        commitFieldSettings();
    // Runs on every commit, and before the marks are cleared: text() checks textChanged, and with
    // the mark already down it would return the field's old content and lose the new text.
    commitText();
    // Also the marks whose settings HTML mode skipped: the markup decides, not a later commit.
    textChanged = formatChanged = textFieldChanged = false;
    _committed = true;
}

void Label::measure()
{
    // The width is set before the height is read, since wrapped text gets taller as the field gets
    // narrower. Without an explicit width, a text 50 wide with margins of 3 and 3 gives 50 + 4 + 6
    // = 60.
    TextField& field = *textDisplay;
    if (!hasExplicitWidth())
        field.setWidth(field.textWidth() + 4 + _leftMargin + _rightMargin);
    else
        field.setWidth(width());
    setMeasuredWidth(field.width());
    setMeasuredHeight(fittingFieldHeight());
}

void Label::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    TextField& field = *textDisplay;
    // Width first again, as the fitting height below depends on it. In a label 30 high, text 16
    // high gives a field of 20 placed at y = 5; in a label only 15 high the field is cut to 15 and
    // sits at 0.
    field.setWidth(width());
    field.setHeight(std::min(height(), fittingFieldHeight()));
    // Centred vertically; textAlign places the text across the full width.
    field.setX(0);
    field.setY((height() - field.height()) / 2);
}

} // namespace pexo::component
