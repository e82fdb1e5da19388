/*
 * Holds styled, editable text and turns it into laid-out lines for drawing, hit testing and caret
 * movement. The text and a parallel list of format ids, one per character, are the source; edits
 * go through replaceRange() or replace both wholesale, then drop the cached layout, which layout()
 * rebuilds on demand. Positions exist in two forms, text indices and layout positions that count
 * input-method text, and Layout converts between them. User edits end in userReplaceSelection() or
 * userDelete(), which scroll to the caret and restart its blinking before a change event goes out.
 */
#include "platform/display/TextField.h"

#include "platform/display/FontResolver.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/Keyboard.h"
#include "platform/events/MouseEvent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platform::display {

using events::Event;
using events::Keyboard;
using events::MouseEvent;

// ---------------------------------------------------------------------------------------
// Layout: one QTextLayout per paragraph, lines placed in field coordinates (gutter
// included), before scrolling.

struct TextField::Layout {
    // A stretch of text between line breaks. The next paragraph starts at start + length + 1, the
    // 1 being the break itself, which no QTextLayout contains: "ab", break, "cd" gives (0, 2) and
    // (3, 2).
    struct Paragraph {
        int start = 0;   // index of its first character in the text
        int length = 0;  // without the line break
        std::unique_ptr<QTextLayout> layout;
        int preeditAt = -1;  // position of the input-method text within it, or -1
        QString align;
        // One format for the whole paragraph: drawn in `color` with the layout's own font.
        bool uniform = false;
        QColor color;
    };
    // Lines are stored in paragraph order from top to bottom, and the loops below rely on that.
    // `top` ignores scrolling, so the first line sits at 2, just inside the gutter.
    struct Line {
        int paragraph = 0;
        int index = 0;  // line number within the paragraph
        double top = 0;
        double height = 0;
    };
    std::vector<Paragraph> paragraphs;
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;
    double firstLineHeight = 0;

    QTextLine lineAt(size_t i) const
    {
        const Line& l = lines[i];
        return paragraphs[size_t(l.paragraph)].layout->lineAt(l.index);
    }
    // Paragraph index of a text index (the break after a paragraph belongs to it).
    int paragraphOf(int index) const
    {
        // The first paragraph whose end is not before the index wins: in "ab", break, "cd" index
        // 2, on the break, gives paragraph 0 and index 3 gives 1. An index past the end falls to
        // the last paragraph.
        for (size_t p = 0; p < paragraphs.size(); ++p)
            if (index <= paragraphs[p].start + paragraphs[p].length)
                return int(p);
        return int(paragraphs.size()) - 1;
    }
    // Text index to layout position. Input-method text sits in the QTextLayout but not in _text,
    // so positions from the insertion point on move up by its length: with two composed characters
    // at 3, index 2 stays 2 and index 3 becomes 5.
    int layoutPos(int paragraph, int index) const
    {
        const Paragraph& p = paragraphs[size_t(paragraph)];
        int pos = index - p.start;
        if (p.preeditAt >= 0 && pos >= p.preeditAt)
            pos += p.layout->preeditAreaText().size();
        return pos;
    }
    // The way back: with two composed characters at 3, position 5 returns to 3 and 6 to 4, while
    // 4, inside the composition, has no text index of its own and collapses to 3. The clamp keeps
    // the result within the paragraph.
    int textIndex(int paragraph, int pos) const
    {
        const Paragraph& p = paragraphs[size_t(paragraph)];
        if (p.preeditAt >= 0 && pos > p.preeditAt) {
            const int pre = int(p.layout->preeditAreaText().size());
            pos = pos >= p.preeditAt + pre ? pos - pre : p.preeditAt;
        }
        return p.start + std::clamp(pos, 0, p.length);
    }
    // First line of a paragraph in `lines`.
    size_t firstLineOf(int paragraph) const
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].paragraph == paragraph)
                return i;
        return 0;
    }
};

namespace {

QColor rgb(quint32 c) { return QColor(QRgb(c & 0xFFFFFF)); }

QString escapeHtml(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString colorText(quint32 c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

std::optional<quint32> parseColor(QString s)
{
    s = s.trimmed();
    if (s.startsWith(QLatin1Char('#')))
        s = s.mid(1);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        s = s.mid(2);
    bool ok = false;
    const uint v = s.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return v & 0xFFFFFF;
}

QString entity(const QString& name)
{
    if (name == QLatin1String("lt")) return QStringLiteral("<");
    if (name == QLatin1String("gt")) return QStringLiteral(">");
    if (name == QLatin1String("amp")) return QStringLiteral("&");
    if (name == QLatin1String("quot")) return QStringLiteral("\"");
    if (name == QLatin1String("apos")) return QStringLiteral("'");
    if (name == QLatin1String("nbsp")) return QString(QChar(0xA0));
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                    : name.mid(1).toUInt(&ok, 10);
        // Zero, values past the last Unicode code point and lone surrogates are no characters;
        // they fall through to the empty result, which readEntity() takes as "not an entity".
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t cp = code;
            return QString::fromUcs4(&cp, 1);
        }
    }
    return QString();
}

// The text of the entity that starts at `at` ("&...;") and the index after it; none when
// the "&" starts no known entity and so stands for itself.
std::optional<std::pair<QString, int>> readEntity(const QString& html, int at)
{
    // Entities are short: look for the ";" only within reach.
    const int semi = int(QStringView(html).mid(at + 1, 10).indexOf(QLatin1Char(';')));
    if (semi < 0)
        return std::nullopt;
    QString e = entity(html.mid(at + 1, semi));
    if (e.isEmpty())
        return std::nullopt;
    // For "&amp;x" at 0 the ";" lies 3 characters into the slice, so the name is 3 long and
    // reading resumes at 0 + 3 + 2 = 5, past both the "&" and the ";".
    return std::pair<QString, int>(std::move(e), at + semi + 2);
}

// One pass only: decoded text is not read again, so "&amp;lt;" yields the four characters "&lt;"
// and not "<".
QString decodeEntities(const QString& value)
{
    if (!value.contains(QLatin1Char('&')))
        return value;
    QString out;
    for (int i = 0; i < value.size();) {
        if (value[i] == QLatin1Char('&')) {
            if (auto e = readEntity(value, i)) {
                out += e->first;
                i = e->second;
                continue;
            }
        }
        out += value[i++];
    }
    return out;
}

// The parser appends to both members together; setHtmlText() uses a position in `formats` as an
// index into _formatIds, which is sized by the text, so the two must stay equally long.
struct ParsedHtml {
    QString text;
    std::vector<TextFormat> formats;  // one per character
};

// Reads the HTML subset into text and per-character formats on top of `base`.
ParsedHtml parseHtml(const QString& html, const TextFormat& base, bool condenseWhite)
{
    ParsedHtml out;
    struct Open {
        QString tag;
        TextFormat format;
    };
    // The innermost open tag's format is on top and applies to text as it is read. Entry 0 is the
    // base format and is never popped, so stack.back() is valid whatever the markup closes.
    std::vector<Open> stack{{QString(), base}};
    // A break owed by a paragraph or list item. It is written only when more text or another
    // paragraph follows, so "<p>a</p>" gives "a" without an empty line after it.
    bool pendingBreak = false;
    bool lastWasSpace = false;
    // Writes the owed break first, with the format current at that moment; at the very start of
    // the text the break is dropped instead.
    auto put = [&](const QString& s) {
        if (pendingBreak && !out.text.isEmpty()) {
            out.text += QLatin1Char('\n');
            out.formats.push_back(stack.back().format);
        }
        pendingBreak = false;
        for (QChar c : s) {
            out.text += c;
            out.formats.push_back(stack.back().format);
        }
    };
    static const QRegularExpression attrRe(QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    const int n = int(html.size());
    int i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const int close = html.indexOf(QLatin1Char('>'), i + 1);
            if (close < 0) {
                put(html.mid(i));  // a lone "<": text
                break;
            }
            QString inner = html.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
            if (inner.startsWith(QLatin1Char('!')) || inner.startsWith(QLatin1Char('?')))
                continue;  // comments, declarations
            const bool closing = inner.startsWith(QLatin1Char('/'));
            if (closing)
                inner = inner.mid(1).trimmed();
            const bool selfClosing = inner.endsWith(QLatin1Char('/'));
            if (selfClosing)
                inner.chop(1);
            const int space = inner.indexOf(QRegularExpression(QStringLiteral("\\s")));
            const QString tag = (space < 0 ? inner : inner.left(space)).toLower();
            if (tag == QLatin1String("br")) {
                if (!closing) {
                    // An explicit break takes the place of one still owed: "<p>a</p><br>b" becomes
                    // two lines, not three.
                    pendingBreak = false;
                    out.text += QLatin1Char('\n');
                    out.formats.push_back(stack.back().format);
                }
                continue;
            }
            if (closing) {
                // Closing a tag also closes whatever was left open inside it: after "<b><i>x</b>"
                // both bold and italic end. The search stops above entry 0, and a closing tag with
                // no partner changes no format.
                for (size_t k = stack.size(); k-- > 1;) {
                    if (stack[k].tag == tag) {
                        stack.resize(k);
                        break;
                    }
                }
                if (tag == QLatin1String("p") || tag == QLatin1String("li"))
                    pendingBreak = true;
                continue;
            }
            TextFormat f = stack.back().format;
            QHash<QString, QString> attrs;
            for (auto it = attrRe.globalMatch(space < 0 ? QString() : inner.mid(space)); it.hasNext();) {
                auto m = it.next();
                QString v = m.captured(2);
                if (v.isNull()) v = m.captured(3);
                if (v.isNull()) v = m.captured(4);
                attrs.insert(m.captured(1).toLower(), decodeEntities(v));
            }
            bool known = true;
            if (tag == QLatin1String("b")) f.bold = true;
            else if (tag == QLatin1String("i")) f.italic = true;
            else if (tag == QLatin1String("u")) f.underline = true;
            else if (tag == QLatin1String("font")) {
                if (attrs.contains(QStringLiteral("face"))) f.font = attrs.value(QStringLiteral("face"));
                if (attrs.contains(QStringLiteral("size"))) {
                    const QString s = attrs.value(QStringLiteral("size")).trimmed();
                    bool ok = false;
                    const double v = s.toDouble(&ok);
                    // A signed size is relative to the inherited one: on 12, "+2" gives 14 and
                    // "-1" gives 11, with 1 as the floor. "+2" parses as a positive number, hence
                    // the separate test for its sign.
                    if (ok && v > 0 && !s.startsWith(QLatin1Char('+')))
                        f.size = v;
                    else if (ok)
                        f.size = std::max(1.0, f.size.value_or(12) + v);  // relative: "+2", "-1"
                }
                if (attrs.contains(QStringLiteral("color")))
                    if (auto col = parseColor(attrs.value(QStringLiteral("color"))))
                        f.color = *col;
                if (attrs.contains(QStringLiteral("letterspacing")))
                    f.letterSpacing = attrs.value(QStringLiteral("letterspacing")).toDouble();
                if (attrs.contains(QStringLiteral("kerning")))
                    f.kerning = attrs.value(QStringLiteral("kerning")) != QLatin1String("0");
            } else if (tag == QLatin1String("p")) {
                // A paragraph after a closed one starts on a line of its own even when the
                // closed one was empty: "<p>a</p><p></p><p>b</p>" keeps its blank line, as
                // the markup this field writes for blank lines must read back as them.
                if (pendingBreak) {
                    out.text += QLatin1Char('\n');
                    out.formats.push_back(stack.back().format);
                    pendingBreak = false;
                } else if (!out.text.isEmpty() && !out.text.endsWith(QLatin1Char('\n'))) {
                    pendingBreak = true;
                }
                if (attrs.contains(QStringLiteral("align")))
                    f.align = attrs.value(QStringLiteral("align")).toLower();
            } else if (tag == QLatin1String("a")) {
                if (attrs.contains(QStringLiteral("href"))) f.url = attrs.value(QStringLiteral("href"));
                if (attrs.contains(QStringLiteral("target"))) f.target = attrs.value(QStringLiteral("target"));
            } else if (tag == QLatin1String("textformat")) {
                if (attrs.contains(QStringLiteral("leftmargin"))) f.leftMargin = attrs.value(QStringLiteral("leftmargin")).toDouble();
                if (attrs.contains(QStringLiteral("rightmargin"))) f.rightMargin = attrs.value(QStringLiteral("rightmargin")).toDouble();
                if (attrs.contains(QStringLiteral("indent"))) f.indent = attrs.value(QStringLiteral("indent")).toDouble();
                if (attrs.contains(QStringLiteral("blockindent"))) f.blockIndent = attrs.value(QStringLiteral("blockindent")).toDouble();
                if (attrs.contains(QStringLiteral("leading"))) f.leading = attrs.value(QStringLiteral("leading")).toDouble();
            } else if (tag == QLatin1String("span") || tag == QLatin1String("li")) {
                if (tag == QLatin1String("li") && !out.text.isEmpty() && !out.text.endsWith(QLatin1Char('\n')))
                    pendingBreak = true;
            } else {
                known = false;
            }
            // Unknown tags push nothing: their text keeps the surrounding format, and their
            // closing tag finds no partner. A self-closed tag has no content to format, so it is
            // not pushed either.
            if (known && !selfClosing)
                stack.push_back({tag, f});
            continue;
        }
        if (c == QLatin1Char('&')) {
            if (auto e = readEntity(html, i)) {
                put(e->first);
                lastWasSpace = false;
                i = e->second;
                continue;
            }
            put(QStringLiteral("&"));
            lastWasSpace = false;
            ++i;
            continue;
        }
        // Only the markup's own white space folds; no-break and ideographic spaces are text.
        const bool markupWhite = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
                                 c == QLatin1Char('\r') || c == QLatin1Char('\f');
        // Runs of white space fold to one space, even across tags, since tags leave lastWasSpace
        // alone: "a <b> b</b>" gives "a b". None is written at the start of the text or right
        // after a line break.
        if (condenseWhite && markupWhite) {
            if (!lastWasSpace && !out.text.isEmpty() && !out.text.endsWith(QLatin1Char('\n')))
                put(QStringLiteral(" "));
            lastWasSpace = true;
            ++i;
            continue;
        }
        lastWasSpace = false;
        if (c == QLatin1Char('\r')) {
            put(QStringLiteral("\n"));
            i += (i + 1 < n && html[i + 1] == QLatin1Char('\n')) ? 2 : 1;
            continue;
        }
        put(QString(c));
        ++i;
    }
    return out;
}

// Parsed `restrict`: ranges, each allowing or excluding.
struct RestrictRule {
    char32_t lo, hi;
    bool allow;
};

// Reads a specification such as "A-Z^Q": each "^" flips between allowing and excluding, a
// backslash takes the next character literally, and "x-y" is a range. This one gives A to Z
// allowed, then Q excluded. A leading "^" is reported apart, because it makes the list name
// exceptions to everything.
std::vector<RestrictRule> parseRestrict(const QString& spec, bool& startsExcluding)
{
    std::vector<RestrictRule> rules;
    const std::u32string s = spec.toStdU32String();
    bool allow = true;
    startsExcluding = !s.empty() && s[0] == U'^';
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'^') {
            allow = !allow;
            continue;
        }
        if (c == U'\\' && i + 1 < s.size())
            c = s[++i];
        char32_t hi = c;
        // A "-" with nothing after it makes no range and is read as a character of its own. The
        // ends of a range may come in either order: "Z-A" is stored as A to Z.
        if (i + 2 < s.size() && s[i + 1] == U'-') {
            size_t j = i + 2;
            hi = s[j];
            if (hi == U'\\' && j + 1 < s.size())
                hi = s[++j];
            i = j;
        }
        rules.push_back({std::min(c, hi), std::max(c, hi), allow});
    }
    return rules;
}

} // namespace

// ---------------------------------------------------------------------------------------

TextField::TextField()
{
    _defaultFormat = TextFormat::defaults();
    _formats.push_back(_defaultFormat);
    _defaultFormatId = 0;
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        if (e.target() == this)
            onMouseDown(m.localX, m.localY, m.shiftKey);
    });
    addEventListener(MouseEvent::MOUSE_MOVE, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        // A release elsewhere does not reach the listener below and leaves _dragging set; checking
        // buttonDown keeps later moves over the field from extending the selection.
        if (_dragging && m.buttonDown && e.target() == this)
            onMouseDrag(m.localX, m.localY);
    });
    addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { _dragging = false; });
}

TextField::~TextField()
{
    if (_blinkTask)
        core::Scheduler::instance().cancel(_blinkTask);
}

// Gives the longest start of the text with at most `count` UTF-16 units that does not end in half
// a surrogate pair: cutting a lone emoji to 1 unit gives an empty string. A negative count is
// treated as 0.
QString TextField::leftWhole(const QString& text, int count)
{
    if (count >= text.size())
        return text;
    QString left = text.left(std::max(0, count));
    if (!left.isEmpty() && left.back().isHighSurrogate())
        left.chop(1);  // never keep half a character
    return left;
}

QString TextField::normalizeBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// --- formats

int TextField::formatIdFor(const TextFormat& resolved)
{
    // Equal formats share one id, so comparing ids is enough to find runs of one format. Ids are
    // indices, so an entry must not be removed while a character still uses it; the table starts
    // over only where the whole text is replaced.
    for (size_t i = 0; i < _formats.size(); ++i)
        if (_formats[i] == resolved)
            return int(i);
    _formats.push_back(resolved);
    return int(_formats.size()) - 1;
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    TextFormat f = _defaultFormat;
    f.apply(format);
    if (f == _defaultFormat)
        return;
    _defaultFormat = f;
    _defaultFormatId = formatIdFor(f);
    invalidateLayout();  // an empty field's line height follows its default format
}

void TextField::setTextColor(quint32 c)
{
    TextFormat f;
    f.color = c & 0xFFFFFF;
    setDefaultTextFormat(f);
    setTextFormat(f);
}

// A negative begin means the whole text; a negative end means the single character at begin, so
// (3, -1) formats index 3 alone. `format` is laid over each character's own format, so characters
// in the range may end up with different ids.
void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex)
{
    if (beginIndex < 0) {
        beginIndex = 0;
        endIndex = length();
    } else if (endIndex < 0) {
        endIndex = beginIndex + 1;
    }
    beginIndex = std::clamp(beginIndex, 0, length());
    endIndex = std::clamp(endIndex, beginIndex, length());
    for (int i = beginIndex; i < endIndex; ++i) {
        TextFormat f = _formats[size_t(_formatIds[size_t(i)])];
        f.apply(format);
        _formatIds[size_t(i)] = formatIdFor(f);
    }
    invalidateLayout();
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const
{
    if (beginIndex < 0) {
        beginIndex = 0;
        endIndex = length();
    } else if (endIndex < 0) {
        endIndex = beginIndex + 1;
    }
    beginIndex = std::clamp(beginIndex, 0, length());
    endIndex = std::clamp(endIndex, beginIndex, length());
    if (beginIndex == endIndex)
        return _defaultFormat;
    TextFormat f = _formats[size_t(_formatIds[size_t(beginIndex)])];
    for (int i = beginIndex + 1; i < endIndex; ++i)
        if (_formatIds[size_t(i)] != _formatIds[size_t(i - 1)])
            f.intersect(_formats[size_t(_formatIds[size_t(i)])]);
    return f;
}

// --- content

void TextField::replaceRange(int begin, int end, const QString& rawText, int formatId)
{
    // Edits of a part of the text come through here, so _text and _formatIds change together and
    // stay equally long. Breaks are normalised first because the length of the inserted text
    // drives both the ids and the selection shift below.
    const QString text = normalizeBreaks(rawText);
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    _text.replace(begin, end - begin, text);
    _formatIds.erase(_formatIds.begin() + begin, _formatIds.begin() + end);
    _formatIds.insert(_formatIds.begin() + begin, size_t(text.size()), formatId);
    // Selection ends after the replaced range move with it; those inside collapse to its end.
    const int delta = int(text.size()) - (end - begin);
    // Replacing 1 to 3 of "hello" by three characters gives delta 1: an end at 4 moves to 5, one
    // at 2 goes to 1 + 3 = 4, and one at 1 stays. For a pure insertion begin equals end, so a
    // caret at that very point moves behind the new text.
    auto shift = [&](int& i) {
        if (i >= end)
            i += delta;
        else if (i > begin)
            i = begin + int(text.size());
    };
    shift(_anchor);
    shift(_caret);
    _anchor = std::clamp(_anchor, 0, length());
    _caret = std::clamp(_caret, 0, length());
    invalidateLayout();
}

void TextField::setText(const QString& text)
{
    // Setting what the field already shows, in its default format, changes nothing: callers
    // that rewrite their text at every refresh cost no new layout.
    if (_formats.size() == 1 && _formats[0] == _defaultFormat && text == _text && !text.contains(QLatin1Char('\r')))
        return;
    // Whole text replaced: the format table starts afresh, so it cannot grow without end.
    _formats.assign(1, _defaultFormat);
    // The table now has one entry, so the default id and the ids of all characters become 0; ids
    // from before could point past its end.
    _defaultFormatId = 0;
    _text = normalizeBreaks(text);
    _formatIds.assign(size_t(_text.size()), 0);
    _anchor = std::min(_anchor, length());
    _caret = std::min(_caret, length());
    _scrollV = 1;
    _scrollH = 0;
    invalidateLayout();
}

void TextField::setHtmlText(const QString& html)
{
    ParsedHtml parsed = parseHtml(html, _defaultFormat, _condenseWhite);
    _formats.assign(1, _defaultFormat);
    _defaultFormatId = 0;
    _text = parsed.text;
    _formatIds.resize(size_t(_text.size()));
    for (size_t i = 0; i < parsed.formats.size(); ++i)
        _formatIds[i] = formatIdFor(parsed.formats[i]);
    _anchor = std::min(_anchor, length());
    _caret = std::min(_caret, length());
    _scrollV = 1;
    _scrollH = 0;
    invalidateLayout();
}

// Writes one P element per paragraph and, within it, one FONT element per run of equal format id.
// A blank line becomes an empty P, which parseHtml() turns back into a blank line, so "a", blank
// line, "b" survives the round trip.
QString TextField::htmlText() const
{
    QString html;
    int start = 0;
    const QStringList paragraphs = _text.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        const TextFormat& pf = para.isEmpty() || start >= length() ? _defaultFormat
                                                                    : _formats[size_t(_formatIds[size_t(start)])];
        html += QStringLiteral("<P ALIGN=\"%1\">").arg(pf.align.value_or(QStringLiteral("left")).toUpper());
        int i = 0;
        while (i < para.size()) {
            const int id = _formatIds[size_t(start + i)];
            int j = i;
            while (j < para.size() && _formatIds[size_t(start + j)] == id)
                ++j;
            const TextFormat& f = _formats[size_t(id)];
            QString open = QStringLiteral("<FONT FACE=\"%1\" SIZE=\"%2\" COLOR=\"%3\" LETTERSPACING=\"%4\" KERNING=\"%5\">")
                               .arg(escapeHtml(f.font.value_or(QString())))
                               .arg(f.size.value_or(12))
                               .arg(colorText(f.color.value_or(0)))
                               .arg(f.letterSpacing.value_or(0))
                               .arg(f.kerning.value_or(false) ? 1 : 0);
            QString close = QStringLiteral("</FONT>");
            if (f.url && !f.url->isEmpty()) {
                open += QStringLiteral("<A HREF=\"%1\" TARGET=\"%2\">").arg(escapeHtml(*f.url), escapeHtml(f.target.value_or(QString())));
                close.prepend(QStringLiteral("</A>"));
            }
            if (f.bold.value_or(false)) { open += QStringLiteral("<B>"); close.prepend(QStringLiteral("</B>")); }
            if (f.italic.value_or(false)) { open += QStringLiteral("<I>"); close.prepend(QStringLiteral("</I>")); }
            if (f.underline.value_or(false)) { open += QStringLiteral("<U>"); close.prepend(QStringLiteral("</U>")); }
            html += open + escapeHtml(para.mid(i, j - i)) + close;
            i = j;
        }
        html += QStringLiteral("</P>");
        // The extra 1 steps over the break, which split() removed but _formatIds still counts.
        start += int(para.size()) + 1;
    }
    return html;
}

void TextField::appendText(const QString& text) { replaceRange(length(), length(), text, _defaultFormatId); }

void TextField::replaceText(int beginIndex, int endIndex, const QString& text)
{
    replaceRange(beginIndex, endIndex, text, _defaultFormatId);
}

void TextField::replaceSelectedText(const QString& text)
{
    // Read before the edit, because replaceRange() shifts the anchor and the caret. Both then go
    // to the end of the inserted text, measured after normalising its breaks, since CR LF counts
    // as 2 before and as 1 after.
    const int begin = selectionBeginIndex(), end = selectionEndIndex();
    replaceRange(begin, end, text, _defaultFormatId);
    _anchor = _caret = begin + int(normalizeBreaks(text).size());
    afterCaretMove();
}

// --- settings

void TextField::setType(const QString& type)
{
    _type = type == QLatin1String("input") ? QStringLiteral("input") : QStringLiteral("dynamic");
    restartBlink();
    touchDisplay();
}

bool TextField::allows(QChar ch) const
{
    // Without a `restrict` everything is allowed. Otherwise the last matching rule decides: with
    // "A-Z^Q", Q matches the allowed range and then the excluded Q, and is refused. With "^0-9"
    // the start value is "allowed", so a letter passes and a digit does not.
    if (!_restrict)
        return true;
    bool startsExcluding = false;
    const auto rules = parseRestrict(*_restrict, startsExcluding);
    bool allowed = startsExcluding;
    const char32_t c = ch.unicode();
    for (const RestrictRule& r : rules)
        if (c >= r.lo && c <= r.hi)
            allowed = r.allow;
    return allowed;
}

// --- geometry

double TextField::width() const
{
    // An auto-sized field gets _width and _height from layout(), so that must have run before they
    // are read.
    layout();
    return _width * std::abs(scaleX());
}

double TextField::height() const
{
    layout();
    return _height * std::abs(scaleY());
}

// The box keeps its size in its own space; a scaled field is asked for its size on screen.
void TextField::setBoxSide(double& side, double value, double scale)
{
    if (std::isnan(value))
        return;
    // For a field at scale 2, setting 200 stores 100, and width() multiplies it back to 200. A
    // scale of 0 counts as 1 to avoid dividing by zero, and negative sizes become 0.
    const double next = std::max(0.0, value / (scale == 0 ? 1 : std::abs(scale)));
    // Components set their fields' sizes at every layout pass; the same size keeps the laid-out
    // text (and any picture holding it).
    if (next == side)
        return;
    side = next;
    invalidateLayout();
}

void TextField::setWidth(double w) { setBoxSide(_width, w, scaleX()); }
void TextField::setHeight(double h) { setBoxSide(_height, h, scaleY()); }

// Needed after a change that can move a glyph. Without auto-size the new layout waits until it is
// asked for; with auto-size it is built at once, because the field's size and position depend on
// it.
void TextField::invalidateLayout()
{
    _layout.reset();
    touchDisplay();
    if (_autoSize != QLatin1String("none")) {
        // The field follows its text; the anchor side stays where it is.
        const double oldWidth = _width;
        layout();
        // A box shrinking from 100 to 80 moves x by 10 when centred and by 20 when right-aligned;
        // otherwise x stays.
        if (_autoSize == QLatin1String("center"))
            setX(x() + (oldWidth - _width) / 2);
        else if (_autoSize == QLatin1String("right"))
            setX(x() + (oldWidth - _width));
    }
}

// Returns the cached layout or builds it in one go: split into paragraphs, shape each with its
// formats, stack the lines, measure, fit an auto-sized box, and last place the lines horizontally.
// It is const, yet it may set _width and _height. The returned reference is good only until the
// next invalidateLayout().
const TextField::Layout& TextField::layout() const
{
    if (_layout)
        return *_layout;
    auto L = std::make_unique<Layout>();
    const bool wrap = _wordWrap && _autoSize == QLatin1String("none") ? true : _wordWrap;
    // One star per UTF-16 unit keeps indices the same in the shown and the real text. Line breaks
    // are masked too, so a password forms a single paragraph.
    const QString shown = _password ? QString(length(), QChar('*')) : _text;
    // What the input method composes into a password is masked like the password itself.
    const QString preedit = _password ? QString(_preedit.size(), QChar('*')) : _preedit;
    // Paragraphs.
    int start = 0;
    // Runs at least once, so even an empty text has one paragraph, and a text ending in a break
    // has an empty last one.
    while (true) {
        int br = shown.indexOf(QLatin1Char('\n'), start);
        const int len = (br < 0 ? int(shown.size()) : br) - start;
        Layout::Paragraph p;
        p.start = start;
        p.length = len;
        L->paragraphs.push_back(std::move(p));
        if (br < 0)
            break;
        start = br + 1;
    }
    const int caretParagraph = _preedit.isEmpty() ? -1 : L->paragraphOf(_caret);
    double y = 2;
    double lastLeading = 0;
    for (size_t pi = 0; pi < L->paragraphs.size(); ++pi) {
        Layout::Paragraph& p = L->paragraphs[pi];
        // Paragraph settings such as alignment, margins and leading come from its first character.
        // An empty paragraph has none, and its start may lie past the end of _formatIds, so it
        // uses the default format.
        const TextFormat& pf = p.length > 0 ? _formats[size_t(_formatIds[size_t(p.start)])] : _defaultFormat;
        p.align = pf.align.value_or(QStringLiteral("left"));
        // Runs of one format, as (start, length, format id).
        struct FormatRun { int start, length, id; };
        std::vector<FormatRun> formatRuns;
        for (int i = 0; i < p.length;) {
            const int id = _formatIds[size_t(p.start + i)];
            int j = i;
            while (j < p.length && _formatIds[size_t(p.start + j)] == id)
                ++j;
            formatRuns.push_back({i, j - i, id});
            i = j;
        }
        const bool composing = int(pi) == caretParagraph;
        const TextFormat& lf = formatRuns.size() == 1 && !composing ? _formats[size_t(formatRuns[0].id)] : pf;
        p.layout = std::make_unique<QTextLayout>(shown.mid(p.start, p.length), FontResolver::fontFor(lf));
        // Keep the shaped glyphs after layout: without it the layout throws them away and
        // shapes the text a second time when its glyph runs are taken for drawing.
        p.layout->setCacheEnabled(true);
        if (formatRuns.size() <= 1 && !composing) {
            // One format for the whole paragraph (the usual label): the layout's own font says
            // it all, which spares the per-range format machinery in shaping and drawing.
            p.color = rgb(lf.color.value_or(0));
            p.uniform = true;
        } else {
            QList<QTextLayout::FormatRange> ranges;
            for (const FormatRun& run : formatRuns) {
                const TextFormat& f = _formats[size_t(run.id)];
                QTextLayout::FormatRange r;
                r.start = run.start;
                r.length = run.length;
                r.format.setFont(FontResolver::fontFor(f));
                r.format.setForeground(rgb(f.color.value_or(0)));
                ranges << r;
            }
            if (composing) {
                // QTextLayout counts composed text in its positions, so the format ranges must
                // make room. With two composed characters at 3, a run of 5 from 0 splits into a
                // head of 3 from 0 and a tail of 2 from 5; the composition takes the 2 from 3.
                p.preeditAt = _caret - p.start;
                p.layout->setPreeditArea(p.preeditAt, preedit);
                // Composed text takes the format it will be inserted with.
                QTextLayout::FormatRange r;
                r.start = p.preeditAt;
                r.length = int(preedit.size());
                r.format.setFont(FontResolver::fontFor(_defaultFormat));
                r.format.setForeground(rgb(_defaultFormat.color.value_or(0)));
                r.format.setFontUnderline(true);
                QList<QTextLayout::FormatRange> around;
                for (QTextLayout::FormatRange other : ranges) {
                    if (other.start >= p.preeditAt) {
                        other.start += r.length;
                    } else if (other.start + other.length > p.preeditAt) {
                        // A run that the composition splits: its second half moves behind it.
                        QTextLayout::FormatRange tail = other;
                        tail.start = p.preeditAt + r.length;
                        tail.length = other.start + other.length - p.preeditAt;
                        other.length = p.preeditAt - other.start;
                        around << tail;
                    }
                    around << other;
                }
                ranges = std::move(around);
                ranges << r;
            }
            p.layout->setFormats(ranges);
        }
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        p.layout->setTextOption(option);
        const double lm = pf.leftMargin.value_or(0) + pf.blockIndent.value_or(0);
        const double rm = pf.rightMargin.value_or(0);
        const double lead = pf.leading.value_or(0);
        p.layout->beginLayout();
        int lineNo = 0;
        while (true) {
            // An empty paragraph still yields one line, so blank lines take up height.
            QTextLine line = p.layout->createLine();
            if (!line.isValid())
                break;
            const double indent = lineNo == 0 ? pf.indent.value_or(0) : 0;
            // The gutter of 2 on each side and the margins come off the wrapping width: 100
            // without margins or indent leaves 96. Margins wider than the field still leave a
            // width of 1. Without wrapping the width is large enough to keep a paragraph on one
            // line.
            line.setLineWidth(wrap ? std::max(1.0, _width - 4 - lm - rm - indent) : 1e7);
            const double h = line.ascent() + line.descent();
            // x stays 0 for now: alignment needs the final width, which an auto-sized field knows
            // only after all its lines are measured.
            line.setPosition(QPointF(0, y));
            L->lines.push_back({int(pi), lineNo, y, h});
            y += h + lead;
            lastLeading = lead;
            ++lineNo;
        }
        p.layout->endLayout();
    }
    const bool empty = _text.isEmpty() && _preedit.isEmpty();
    for (size_t i = 0; i < L->lines.size(); ++i)
        L->textWidth = std::max(L->textWidth, L->lineAt(i).naturalTextWidth());
    // y began at 2 and gained leading after the last line too; both come off. Two lines of 14 with
    // leading 2 end at y = 34, giving 34 - 2 - 2 = 30.
    L->textHeight = empty ? 0 : y - lastLeading - 2;
    L->firstLineHeight = L->lines.empty() ? 0 : L->lines.front().height;
    if (empty)
        L->textWidth = 0;

    if (_autoSize != QLatin1String("none")) {
        if (!wrap) {
            double widest = 0;
            for (size_t i = 0; i < L->lines.size(); ++i) {
                const Layout::Paragraph& p = L->paragraphs[size_t(L->lines[i].paragraph)];
                const TextFormat& pf = p.length > 0 ? _formats[size_t(_formatIds[size_t(p.start)])] : _defaultFormat;
                widest = std::max(widest, L->lineAt(i).naturalTextWidth() + pf.leftMargin.value_or(0) +
                                              pf.blockIndent.value_or(0) + pf.rightMargin.value_or(0));
            }
            _width = std::ceil(widest + 4);
        }
        // textHeight is 0 for an empty text, so the first line's height keeps the field one line
        // tall.
        _height = std::ceil(std::max(L->textHeight, L->firstLineHeight) + 4);
    }
    // Horizontal placement by paragraph alignment, within the field less its gutter.
    for (size_t i = 0; i < L->lines.size(); ++i) {
        const Layout::Line& ln = L->lines[i];
        const Layout::Paragraph& p = L->paragraphs[size_t(ln.paragraph)];
        const TextFormat& pf = p.length > 0 ? _formats[size_t(_formatIds[size_t(p.start)])] : _defaultFormat;
        const double indent = ln.index == 0 ? pf.indent.value_or(0) : 0;
        const double x0 = 2 + pf.leftMargin.value_or(0) + pf.blockIndent.value_or(0) + indent;
        const double avail = _width - 4 - pf.leftMargin.value_or(0) - pf.blockIndent.value_or(0) - indent -
                             pf.rightMargin.value_or(0);
        QTextLine line = L->lineAt(i);
        const double w = line.naturalTextWidth();
        // A line wider than the space starts at x0 whatever its alignment, since max() stops the
        // offset at 0. A line of 40 in a space of 96 is offset by 28 when centred and by 56 when
        // right-aligned.
        double x = x0;
        if (p.align == QLatin1String("center"))
            x = x0 + std::max(0.0, (avail - w) / 2);
        else if (p.align == QLatin1String("right"))
            x = x0 + std::max(0.0, avail - w);
        line.setPosition(QPointF(x, ln.top));
    }
    _layout = std::move(L);
    return *_layout;
}

double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::numLines() const { return int(layout().lines.size()); }

QString TextField::getLineText(int lineIndex) const
{
    const Layout& L = layout();
    if (lineIndex < 0 || lineIndex >= int(L.lines.size()))
        return QString();
    QTextLine line = L.lineAt(size_t(lineIndex));
    const int para = L.lines[size_t(lineIndex)].paragraph;
    const int from = L.textIndex(para, line.textStart());
    const int to = L.textIndex(para, line.textStart() + line.textLength());
    return _text.mid(from, to - from);
}

// The last line whose textStart() is not after the position wins, so an index at a wrap point lies
// on the lower line, not at the end of the upper one.
int TextField::lineOfIndex(int index) const
{
    const Layout& L = layout();
    const int para = L.paragraphOf(index);
    const int pos = L.layoutPos(para, index);
    int result = int(L.firstLineOf(para));
    for (size_t i = L.firstLineOf(para); i < L.lines.size() && L.lines[i].paragraph == para; ++i) {
        QTextLine line = L.lineAt(i);
        if (pos >= line.textStart())
            result = int(i);
    }
    return result;
}

int TextField::maxScrollV() const
{
    const Layout& L = layout();
    const double room = _height - 4;
    double used = 0;
    int first = int(L.lines.size());
    for (int i = int(L.lines.size()) - 1; i >= 0; --i) {
        used += L.lines[size_t(i)].height;
        // The second condition keeps the last line even when it alone is taller than the box; the
        // 0.5 forgives rounding.
        if (used > room + 0.5 && first < int(L.lines.size()))
            break;
        first = i;
    }
    return std::max(1, first + 1);
}

int TextField::bottomScrollV() const
{
    const Layout& L = layout();
    if (L.lines.empty())
        return 1;
    // The text may have become shorter since _scrollV was set, so it is held to the last line
    // before it serves as an index.
    const double top = L.lines[size_t(std::min(_scrollV, int(L.lines.size())) - 1)].top;
    int last = _scrollV;
    for (size_t i = size_t(_scrollV - 1); i < L.lines.size(); ++i)
        if (L.lines[i].top + L.lines[i].height - top <= _height - 4 + 0.5)
            last = int(i) + 1;
    return last;
}

void TextField::setScrollV(int line)
{
    _scrollV = std::clamp(line, 1, maxScrollV());
    touchDisplay();
}

// Takes a point in the field as displayed, so the scroll offsets are added before comparing with
// the layout. Unlike onMouseDown(), which picks the nearest position, it gives -1 for a point
// beside a line, in the leading or below the text.
int TextField::getCharIndexAtPoint(double x, double y) const
{
    const Layout& L = layout();
    const double scrollY = L.lines.empty() ? 0 : L.lines[size_t(std::min(_scrollV, int(L.lines.size())) - 1)].top - 2;
    const QPointF p(x + _scrollH, y + scrollY);
    for (size_t i = 0; i < L.lines.size(); ++i) {
        const Layout::Line& ln = L.lines[i];
        if (p.y() < ln.top || p.y() >= ln.top + ln.height)
            continue;
        QTextLine line = L.lineAt(i);
        if (p.x() < line.x() || p.x() >= line.x() + line.naturalTextWidth())
            return -1;
        const int pos = line.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        const int idx = L.textIndex(ln.paragraph, pos);
        return idx < length() ? idx : -1;
    }
    return -1;
}

// The rectangle is in layout coordinates, before scrolling. Right-to-left text runs from larger to
// smaller x, hence min() and abs(). A line break or an index out of range gives an empty
// rectangle.
QRectF TextField::getCharBoundaries(int charIndex) const
{
    if (charIndex < 0 || charIndex >= length() || _text[charIndex] == QLatin1Char('\n'))
        return {};
    const Layout& L = layout();
    const int lineIdx = lineOfIndex(charIndex);
    const Layout::Line& ln = L.lines[size_t(lineIdx)];
    QTextLine line = L.lineAt(size_t(lineIdx));
    const int pos = L.layoutPos(ln.paragraph, charIndex);
    const double x1 = line.cursorToX(pos), x2 = line.cursorToX(pos + 1);
    return QRectF(std::min(x1, x2), ln.top, std::abs(x2 - x1), ln.height);
}

void TextField::scrollToCaret() const
{
    const Layout& L = layout();
    if (L.lines.empty())
        return;
    const int lineIdx = lineOfIndex(_caret);
    // Vertical: keep the caret's line in view.
    if (lineIdx + 1 < _scrollV)
        _scrollV = lineIdx + 1;
    while (lineIdx + 1 > bottomScrollV() && _scrollV < maxScrollV())
        ++_scrollV;
    // Horizontal, for text that does not wrap: keep the caret inside the gutter.
    if (_wordWrap) {
        _scrollH = 0;
        return;
    }
    const Layout::Line& ln = L.lines[size_t(lineIdx)];
    QTextLine line = L.lineAt(size_t(lineIdx));
    int pos = L.layoutPos(ln.paragraph, _caret);
    // layoutPos() puts the caret behind the whole composition; while composing, the input method's
    // own cursor within it counts instead.
    if (!_preedit.isEmpty())
        pos = L.paragraphs[size_t(ln.paragraph)].preeditAt + _preeditCursor;
    const double cx = line.cursorToX(pos);
    const double view = std::max(1.0, _width - 4);
    // In a field 104 wide the view is 100: a caret at x 150 scrolls to 48, which shows it at 102,
    // the edge of the right gutter. Back at x 20 it would show at -28, so the scroll becomes 18
    // and the caret stands at 2.
    if (cx - _scrollH > 2 + view)
        _scrollH = cx - 2 - view;
    if (cx - _scrollH < 2)
        _scrollH = std::max(0.0, cx - 2);
    // Scrolling normally ends where the text does, so that a deletion leaves no needless gap on
    // the right; a caret that needs more scroll than that still gets it.
    const double maxH = std::max(0.0, L.textWidth + 4 - _width);
    _scrollH = std::clamp(_scrollH, 0.0, std::max(maxH, cx - 2 - view > 0 ? cx - 2 - view : 0.0));
}

// --- selection and caret

void TextField::setSelection(int beginIndex, int endIndex)
{
    _anchor = std::clamp(beginIndex, 0, length());
    _caret = std::clamp(endIndex, 0, length());
    afterCaretMove();
}

bool TextField::hasFocus() const
{
    // _focused is what this field was last told. The stage is asked as well, because
    // Stage::focus() gives null for an object that has left the stage, even if no focus change was
    // reported here.
    Stage* s = stage();
    return _focused && s && s->focus() == this;
}

bool TextField::caretShown() const { return hasFocus() && _type == QLatin1String("input") && _caretOn; }

void TextField::afterCaretMove()
{
    scrollToCaret();
    restartBlink();
    touchDisplay();
}

void TextField::restartBlink()
{
    if (_blinkTask)
        core::Scheduler::instance().cancel(_blinkTask);
    _blinkTask = 0;
    _caretOn = _focused && _type == QLatin1String("input");
    if (!_caretOn)
        return;
    // The caret shows at once after any move or edit, then blinks every 500 ms.
    scheduleBlink();
}

// Runs once and queues its successor, so the chain ends by itself once the focus or the input type
// is gone. restartBlink() cancels the pending task before calling this, which keeps two chains
// from running side by side.
void TextField::scheduleBlink()
{
    _blinkTask = core::Scheduler::instance().callLater(500, lifeToken(), [this] {
        _blinkTask = 0;
        if (!_focused || _type != QLatin1String("input")) {
            _caretOn = false;
            return;
        }
        _caretOn = !_caretOn;
        touchDisplay();
        scheduleBlink();
    });
}

// With `extend` the anchor stays and the span between it and the caret becomes the selection;
// without it both coincide and nothing is selected. Targets out of range are clamped, which the
// arrow keys rely on at both ends of the text.
void TextField::moveCaret(int to, bool extend)
{
    _caret = std::clamp(to, 0, length());
    if (!extend)
        _anchor = _caret;
    afterCaretMove();
}

void TextField::dispatchChange() { dispatchEvent(Event(Event::CHANGE, true)); }

// --- user input

void TextField::userReplaceSelection(const QString& raw)
{
    // Typing, pasting and Enter all come here. Only such user input passes the `restrict` and
    // maximum-length tests; setText() and replaceText() do not apply them.
    if (_type != QLatin1String("input"))
        return;
    QString text;
    for (QChar c : normalizeBreaks(raw)) {
        if (c == QLatin1Char('\n') && !_multiline)
            continue;
        if (c != QLatin1Char('\n') && !allows(c))
            continue;
        text += c;
    }
    if (_maxChars > 0) {
        // The selection is about to go, so its length is available again: with a maximum of 10, a
        // length of 8 and 3 selected, room is 10 - (8 - 3) = 5.
        const int room = _maxChars - (length() - (selectionEndIndex() - selectionBeginIndex()));
        if (room <= 0)
            return;
        if (text.size() > room)
            text = leftWhole(text, room);
    }
    // Nothing is left after filtering: the selection stays and no change event goes out.
    if (text.isEmpty())
        return;
    const int begin = selectionBeginIndex();
    replaceRange(begin, selectionEndIndex(), text, _defaultFormatId);
    _anchor = _caret = begin + int(text.size());
    afterCaretMove();
    // Sent last, so that listeners find the new text, caret and scroll position already in place.
    dispatchChange();
}

void TextField::userDelete(bool forward)
{
    if (_type != QLatin1String("input"))
        return;
    int begin = selectionBeginIndex(), end = selectionEndIndex();
    // Without a selection one whole character goes, before or after the caret: a surrogate pair
    // counts as two units, and removing only one would leave a broken half.
    if (begin == end) {
        if (forward) {
            if (end >= length())
                return;
            end += (end + 1 < length() && _text[end].isHighSurrogate() && _text[end + 1].isLowSurrogate()) ? 2 : 1;
        } else {
            if (begin <= 0)
                return;
            begin -= (begin >= 2 && _text[begin - 1].isLowSurrogate() && _text[begin - 2].isHighSurrogate()) ? 2 : 1;
        }
    }
    replaceRange(begin, end, QString(), _defaultFormatId);
    _anchor = _caret = begin;
    afterCaretMove();
    dispatchChange();
}

void TextField::handleTextInput(const QString& text) { userReplaceSelection(text); }

// Composed text is only displayed: it enters the layout but not _text, so no change event is sent.
// Committed text arrives through handleTextInput().
void TextField::handlePreedit(const QString& preedit, int cursor)
{
    if (_type != QLatin1String("input"))
        return;
    if (_preedit == preedit && _preeditCursor == cursor)
        return;
    _preedit = preedit;
    _preeditCursor = std::clamp(cursor, 0, int(preedit.size()));
    invalidateLayout();
    scrollToCaret();
}

void TextField::handleFocusChange(bool focused)
{
    _focused = focused;
    if (!focused) {
        _dragging = false;
        // The stage calls its onFocusLeaving hook before this, while the field still holds the
        // focus, so the composition can be ended there. What remains is dropped, or it would stay
        // visible in a field without focus.
        if (!_preedit.isEmpty()) {
            _preedit.clear();
            invalidateLayout();
        }
    }
    restartBlink();
    touchDisplay();
}

void TextField::handleKeyDown(uint keyCode, uint /*charCode*/, bool ctrl, bool shift)
{
    // A selectable field that takes no input still handles caret movement and copying; the editing
    // keys are stopped by the type test in userReplaceSelection() and userDelete().
    const bool input = _type == QLatin1String("input");
    if (!input && !_selectable)
        return;
    if (!_preedit.isEmpty())
        return;  // the input method owns the keys while it composes
    const int begin = selectionBeginIndex(), end = selectionEndIndex();
    if (ctrl) {
        switch (keyCode) {
        case Keyboard::A: setSelection(0, length()); return;
        case Keyboard::C:
        case Keyboard::X:
            if (begin == end || _password)
                return;  // a password is never copied out
            if (QClipboard* cb = QGuiApplication::clipboard())
                cb->setText(_text.mid(begin, end - begin));
            if (keyCode == Keyboard::X)
                userDelete(false);
            return;
        case Keyboard::V:
            if (QClipboard* cb = QGuiApplication::clipboard())
                userReplaceSelection(cb->text());
            return;
        case Keyboard::HOME: moveCaret(0, shift); return;
        case Keyboard::END: moveCaret(length(), shift); return;
        default: break;
        }
    }
    auto lineBounds = [&](int index) {
        const Layout& L = layout();
        const int li = lineOfIndex(index);
        QTextLine line = L.lineAt(size_t(li));
        const int para = L.lines[size_t(li)].paragraph;
        int from = L.textIndex(para, line.textStart());
        int to = L.textIndex(para, line.textStart() + line.textLength());
        // A wrapped line's trailing space belongs to it, but the caret stops before it.
        if (to > from && to < L.paragraphs[size_t(para)].start + L.paragraphs[size_t(para)].length && _text[to - 1].isSpace())
            --to;
        return std::pair<int, int>(from, to);
    };
    switch (keyCode) {
    // Left first collapses a selection to its beginning; otherwise it steps over one character, 2
    // units for a surrogate pair. At 0 the step leads to -1, which moveCaret() clamps.
    case Keyboard::LEFT:
        if (begin != end && !shift)
            moveCaret(begin, false);
        else
            moveCaret(_caret - ((_caret >= 2 && _text[_caret - 1].isLowSurrogate()) ? 2 : 1), shift);
        return;
    case Keyboard::RIGHT:
        if (begin != end && !shift)
            moveCaret(end, false);
        else
            moveCaret(_caret + ((_caret + 1 < length() && _text[_caret].isHighSurrogate()) ? 2 : 1), shift);
        return;
    case Keyboard::HOME: moveCaret(lineBounds(_caret).first, shift); return;
    case Keyboard::END: moveCaret(lineBounds(_caret).second, shift); return;
    case Keyboard::UP:
    case Keyboard::DOWN: {
        const Layout& L = layout();
        const int li = lineOfIndex(_caret);
        const int target = li + (keyCode == Keyboard::UP ? -1 : 1);
        if (target < 0) { moveCaret(0, shift); return; }
        if (target >= int(L.lines.size())) { moveCaret(length(), shift); return; }
        QTextLine from = L.lineAt(size_t(li));
        // The caret's x is carried over to the neighbouring line. Line positions include the
        // alignment offset, so the move goes straight up or down in centred text too.
        const double x = from.cursorToX(L.layoutPos(L.lines[size_t(li)].paragraph, _caret));
        QTextLine to = L.lineAt(size_t(target));
        moveCaret(L.textIndex(L.lines[size_t(target)].paragraph, to.xToCursor(x)), shift);
        return;
    }
    case Keyboard::BACKSPACE: userDelete(false); return;
    case Keyboard::DELETE: userDelete(true); return;
    case Keyboard::ENTER:
        if (_multiline)
            userReplaceSelection(QStringLiteral("\n"));
        return;
    default: return;
    }
}

void TextField::onMouseDown(double x, double y, bool shift)
{
    if (!_selectable && _type != QLatin1String("input"))
        return;
    const Layout& L = layout();
    if (L.lines.empty())
        return;
    const double scrollY = L.lines[size_t(std::min(_scrollV, int(L.lines.size())) - 1)].top - 2;
    const QPointF p(x + _scrollH, y + scrollY);
    // Above the first line the first is taken and below the last the last, so a press in the
    // gutter or in the empty space under the text still places the caret.
    size_t li = 0;
    while (li + 1 < L.lines.size() && p.y() >= L.lines[li].top + L.lines[li].height)
        ++li;
    QTextLine line = L.lineAt(li);
    const int index = L.textIndex(L.lines[li].paragraph, line.xToCursor(p.x()));
    _dragging = true;
    moveCaret(index, shift);
}

void TextField::onMouseDrag(double x, double y)
{
    // A drag acts as a press with Shift held: the caret follows the pointer while the anchor stays
    // where the press put it.
    const int anchor = _anchor;
    onMouseDown(x, y, true);
    _anchor = anchor;
}

// --- drawing

double TextField::scrollOffsetY() const
{
    // Lines begin at 2, so the gutter is taken off: unscrolled, the offset is 2 - 2 = 0. The paint
    // code subtracts this value, which brings the top line to 2 again.
    const Layout& L = layout();
    return L.lines.empty() ? 0 : L.lines[size_t(std::min(_scrollV, int(L.lines.size())) - 1)].top - 2;
}

QRectF TextField::caretBox() const
{
    const Layout& L = layout();
    if (L.lines.empty())
        return QRectF(2, 2, 1, 0);
    const int li = lineOfIndex(_caret);
    const Layout::Line& ln = L.lines[size_t(li)];
    QTextLine line = L.lineAt(size_t(li));
    int pos = L.layoutPos(ln.paragraph, _caret);
    if (!_preedit.isEmpty())
        pos = L.paragraphs[size_t(ln.paragraph)].preeditAt + _preeditCursor;
    return QRectF(std::floor(line.cursorToX(pos)), ln.top, 1, ln.height);
}

double TextField::firstLineLift() const
{
    // For an input field lower than one line with its gutter, the excess is split evenly above and
    // below. A line of 14 needs 18; in a box of 14 the result is -2, which moves the line from 2
    // to 0.
    const Layout& L = layout();
    if (_type != QLatin1String("input") || L.lines.empty())
        return 0;
    const double needed = L.lines.front().height + 4;
    return needed > _height ? (_height - needed) / 2 : 0;
}

QRectF TextField::inputCursorRect() const
{
    return caretBox().translated(-_scrollH, -scrollOffsetY() + firstLineLift());
}

bool TextField::hitContent(const QPointF& local) const { return QRectF(0, 0, _width, _height).contains(local); }

QRectF TextField::contentBounds(bool) const
{
    layout();
    return QRectF(0, 0, _width, _height);
}

QPainterPath TextField::contentFillArea() const
{
    QPainterPath p;
    p.addRect(contentBounds(false));
    return p;
}

void TextField::paintContent(QPainter& painter, double alpha) const
{
    const Layout& L = layout();
    painter.setOpacity(alpha);
    const QRectF box(0, 0, _width, _height);
    if (_background)
        painter.fillRect(box, rgb(_backgroundColor));
    painter.save();
    const double lift = firstLineLift();
    // The lift is 0 or negative, so the clip grows by it at the top and the bottom: at -2 a box of
    // 14 is clipped from -2 to 16.
    painter.setClipRect(box.adjusted(0, lift, 0, -lift), Qt::IntersectClip);
    painter.translate(-_scrollH, -scrollOffsetY() + lift);
    const bool focused = hasFocus();
    const int selBegin = selectionBeginIndex(), selEnd = selectionEndIndex();
    const bool showSelection = selBegin != selEnd && (focused || _alwaysShowSelection) &&
                               (_selectable || _type == QLatin1String("input"));
    for (size_t pi = 0; pi < L.paragraphs.size(); ++pi) {
        const Layout::Paragraph& p = L.paragraphs[pi];
        // A kept layout holds its shaped glyphs, so drawing it again costs no shaping.
        if (p.uniform)
            painter.setPen(p.color);
        // The part of the selection inside this paragraph. The break is in no layout, so a
        // paragraph of which only the break is selected draws no band.
        const int from = std::max(selBegin, p.start), to = std::min(selEnd, p.start + p.length);
        if (!showSelection || from >= to) {
            p.layout->draw(&painter, QPointF(0, 0));
            continue;
        }
        // The selection: a band behind each selected piece of line, its text drawn over it
        // (in white while focused).
        const int a = L.layoutPos(int(pi), from), b = L.layoutPos(int(pi), to);
        QPainterPath band;
        for (size_t li = L.firstLineOf(int(pi)); li < L.lines.size() && L.lines[li].paragraph == int(pi); ++li) {
            QTextLine line = L.lineAt(li);
            const int s0 = std::max(a, line.textStart()), s1 = std::min(b, line.textStart() + line.textLength());
            if (s0 >= s1)
                continue;
            // A wrapped paragraph gets one rectangle per selected line. In right-to-left text x1
            // lies left of x0, hence min() and abs().
            const double x0 = line.cursorToX(s0), x1 = line.cursorToX(s1);
            band.addRect(QRectF(std::min(x0, x1), L.lines[li].top, std::abs(x1 - x0), L.lines[li].height));
        }
        painter.fillPath(band, focused ? QColor(0, 0, 0) : QColor(0xCC, 0xCC, 0xCC));
        QList<QTextLayout::FormatRange> selected;
        if (focused) {
            QTextLayout::FormatRange r;
            r.start = a;
            r.length = b - a;
            r.format.setForeground(QColor(255, 255, 255));
            selected << r;
        }
        p.layout->draw(&painter, QPointF(0, 0), selected);
    }
    // The caret is drawn only when nothing is selected, and before restore(), since caretBox() is
    // in layout coordinates and needs the scroll translation and the clip.
    if (caretShown() && selBegin == selEnd && !L.lines.empty())
        painter.fillRect(caretBox(), rgb(_defaultFormat.color.value_or(0)));
    painter.restore();
    if (_border) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(rgb(_borderColor), 0));
        painter.setBrush(Qt::NoBrush);
        // The one-pixel line is drawn at both ends of the rectangle, so a width of 100 uses 99 to
        // put its edges on pixels 0 and 99, inside the box.
        painter.drawRect(QRectF(0, 0, std::max(0.0, _width - 1), std::max(0.0, _height - 1)));
        painter.restore();
    }
}

} // namespace platform::display
