/*
 * Tests and rewrites text without keeping state; the static locals are constants and compiled
 * patterns. Most operations read an absent text as an empty one through orEmpty, while searches
 * such as contains and beginsWith answer false for it. isWhite and isWordChar define what
 * trimming, capitalising, counting and truncating take for blanks and words, so a change to either
 * shifts all of these together. The one outside input is the clock, read by the short form of
 * isIDCardNO for the current year.
 */
#include "StringUtils.h"

#include "platform/core/Clock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <vector>

namespace orvalen::util {

namespace {

// Returns a reference into the argument or to the static empty text, so the result must not
// outlive the argument.
const QString& orEmpty(const MaybeText& t)
{
    static const QString empty;
    return t ? *t : empty;
}

// QString::toLower maps letters beyond ASCII too.
QString lowerAscii(QString s) { return s.toLower(); }

int indexOfCase(const QString& text, const QString& part, int from, bool caseSensitive)
{
    return text.indexOf(part, from, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

} // namespace

bool StringUtils::isWhite(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r';
}

bool StringUtils::isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

bool StringUtils::isEmpty(const MaybeText& text) { return !text || text->isEmpty(); }

bool StringUtils::isNotEmpty(const MaybeText& text)
{
    if (!text || *text == QLatin1String("null"))
        return false;
    return !trim(text).isEmpty();
}

QString StringUtils::trimLeft(const MaybeText& text)
{
    const QString& s = orEmpty(text);
    int i = 0;
    while (i < s.size() && isWhite(s[i]))
        ++i;
    return s.mid(i);
}

QString StringUtils::trimRight(const MaybeText& text)
{
    const QString& s = orEmpty(text);
    int n = s.size();
    while (n > 0 && isWhite(s[n - 1]))
        --n;
    return s.left(n);
}

QString StringUtils::trim(const MaybeText& text) { return trimRight(trimLeft(text)); }

bool StringUtils::contains(const MaybeText& text, const QString& part)
{
    return text && text->contains(part);
}

// The tokens are sought as plain substrings in the case written here, so a word that merely
// contains one is reported as well: "order" is hit by "or".
bool StringUtils::isSQLIllegalWrod(const MaybeText& text)
{
    if (isEmpty(text))
        return false;
    static const char16_t* const tokens[] = {u"'", u"&quot", u"and", u"exec", u"insert", u"select", u"delete",
                                             u"update", u"count", u"*", u"%", u"chr", u"mid", u"master",
                                             u"truncate", u"char", u"declare", u"''", u"--", u";", u"；", u"or"};
    const QString s = trim(text);
    for (const char16_t* t : tokens)
        if (s.contains(QString::fromUtf16(t)))
            return true;
    return false;
}

// Absent, blank and "null" sources come back untouched, so absence stays absence. The check for an
// empty `find` is needed because QString would otherwise insert the replacement between all
// characters.
MaybeText StringUtils::replaceTemplateAllByLinkBreak(const MaybeText& source, const QString& find, const QString& replacement)
{
    if (!isNotEmpty(source) || find.isEmpty())
        return source;
    return QString(*source).replace(find, replacement);
}

// Differs from the line-break version just in the defaults declared in the header.
MaybeText StringUtils::replaceTemplateAllByTabSign(const MaybeText& source, const QString& find, const QString& replacement)
{
    return replaceTemplateAllByLinkBreak(source, find, replacement);
}

// For "a.b.c" and "." this gives "b.c" and afterLast gives "c". An empty result can mean that the
// mark is missing or that nothing follows it.
QString StringUtils::afterFirst(const MaybeText& text, const QString& mark)
{
    if (!text) return QString();
    const int i = text->indexOf(mark);
    return i < 0 ? QString() : text->mid(i + mark.size());
}

QString StringUtils::afterLast(const MaybeText& text, const QString& mark)
{
    if (!text) return QString();
    const int i = text->lastIndexOf(mark);
    return i < 0 ? QString() : text->mid(i + mark.size());
}

// QString answers false for a null string against a non-null empty one; a present text,
// however it was made, begins and ends with the empty text.
bool StringUtils::beginsWith(const MaybeText& text, const QString& start)
{
    return text && (start.isEmpty() || text->startsWith(start));
}

bool StringUtils::endsWith(const MaybeText& text, const QString& end)
{
    return text && (end.isEmpty() || text->endsWith(end));
}

// For "a.b.c" and "." this gives "a" and beforeLast gives "a.b".
QString StringUtils::beforeFirst(const MaybeText& text, const QString& mark)
{
    if (!text) return QString();
    const int i = text->indexOf(mark);
    return i < 0 ? QString() : text->left(i);
}

QString StringUtils::beforeLast(const MaybeText& text, const QString& mark)
{
    if (!text) return QString();
    const int i = text->lastIndexOf(mark);
    return i < 0 ? QString() : text->left(i);
}

// The end mark is sought behind the start mark, so both may be the same: "|x|" with "|" twice
// gives "x". If either is missing the result is empty.
QString StringUtils::between(const MaybeText& text, const QString& start, const QString& end)
{
    if (!text) return QString();
    const int s = text->indexOf(start);
    if (s < 0) return QString();
    const int from = s + start.size();
    const int e = text->indexOf(end, from);
    if (e < 0) return QString();
    return text->mid(from, e - from);
}

// Cuts the text into pieces of at most `length` units, each ending at the last delimiter that
// fits. "ab.cd.ef" with length 4 gives "ab.", "cd.", "ef" and, after a stretch without a
// delimiter, an extra empty piece.
QStringList StringUtils::block(const MaybeText& text, int length, const QString& delimiter)
{
    QStringList pieces;
    // A length of 0 would give empty stretches, and the loop below would never advance. With these
    // checks each turn moves `pos` by at least one unit.
    if (!text || delimiter.isEmpty() || !text->contains(delimiter) || length < 1)
        return pieces;
    const QString& s = *text;
    int pos = 0;
    while (pos < s.size()) {
        QString stretch = s.mid(pos, length);
        const int last = stretch.lastIndexOf(delimiter);
        if (last < 0) {
            pieces << truncate(stretch, int(stretch.size()));
            pos += int(stretch.size());
            pieces << QString();
        } else {
            stretch = stretch.left(last + delimiter.size());
            pieces << stretch;
            pos += int(stretch.size());
        }
    }
    return pieces;
}

// Leading white space is dropped from the result, not just skipped. Without `everyWord` a text
// that starts with a quote or other non-word character keeps its case.
QString StringUtils::capitalize(const MaybeText& text, bool everyWord)
{
    QString s = trimLeft(text);
    if (s.isEmpty())
        return s;
    if (!everyWord) {
        if (isWordChar(s[0]))
            s[0] = s[0].toUpper();
        return s;
    }
    for (int i = 0; i < s.size(); ++i) {
        // Looking back into the text being changed is harmless, as upper-casing an ASCII letter
        // leaves it a word character. An apostrophe ends a word, so "it's" becomes "It'S".
        const bool startsWord = isWordChar(s[i]) && (i == 0 || !isWordChar(s[i - 1]));
        if (startsWord)
            s[i] = s[i].toUpper();
    }
    return s;
}

int StringUtils::countOf(const MaybeText& text, const QString& part, bool caseSensitive)
{
    if (!text) return 0;
    // An empty part is counted once before each unit and once at the end, so "abc" gives 4.
    // Searching on with it would never advance.
    if (part.isEmpty()) return int(text->size()) + 1;
    int count = 0;
    // Continues behind each match, so overlapping ones are not counted: "aa" occurs once in "aaa".
    for (int i = indexOfCase(*text, part, 0, caseSensitive); i >= 0; i = indexOfCase(*text, part, i + int(part.size()), caseSensitive))
        ++count;
    return count;
}

// Levenshtein distance: the fewest insertions, deletions and replacements of single units,
// case-sensitive. "kitten" to "sitting" gives 3. Two rows of the table suffice because each row
// depends on the one above it alone.
int StringUtils::editDistance(const MaybeText& source, const MaybeText& target)
{
    const QString& a = orEmpty(source);
    const QString& b = orEmpty(target);
    std::vector<int> prev(b.size() + 1), cur(b.size() + 1);
    // Row zero: building the first j units of the target from nothing takes j insertions.
    for (int j = 0; j <= int(b.size()); ++j) prev[j] = j;
    for (int i = 1; i <= int(a.size()); ++i) {
        cur[0] = i;
        for (int j = 1; j <= int(b.size()); ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // In order: delete a source unit, insert a target unit, or replace one, which is free
            // when both are equal.
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
        }
        std::swap(prev, cur);
    }
    // The swap has moved the last finished row into `prev`. For an empty source this is still row
    // zero, giving the target's length.
    return prev[b.size()];
}

// Unlike isNotEmpty, this counts the text "null" as text.
bool StringUtils::hasText(const MaybeText& text) { return !trim(text).isEmpty(); }

// Digits are required after a decimal point but not before it: ".5" and "-1e3" pass, "5." and " 5"
// do not.
bool StringUtils::isNumeric(const MaybeText& text)
{
    if (!text) return false;
    // \z, not $: $ also matches before a final line feed, which would let "12\n" pass.
    static const QRegularExpression re(QStringLiteral("^[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?\\z"));
    return re.match(*text).hasMatch();
}

// The last label must have two to four letters, so a longer top-level domain does not match.
bool StringUtils::isEmailAddress(const MaybeText& text)
{
    if (isEmpty(text)) return false;
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}\\z"));
    return re.match(*text).hasMatch();
}

// Any text of at least one character passes; its form is not looked at.
bool StringUtils::isURL(const MaybeText& text) { return !isEmpty(text); }

// Either pattern is enough. The first looks at the beginning alone: three digits in brackets, then
// a plus sign. The second looks at the last eleven digits, so a country code in front of them does
// no harm.
bool StringUtils::isMobileNO(const MaybeText& text)
{
    if (isEmpty(text)) return false;
    static const QRegularExpression prefix(QStringLiteral("^\\(\\+*[0-9]{3}\\)\\+"));
    static const QRegularExpression tail(QStringLiteral("1[3458][0-9]{9}\\z"));
    return prefix.match(*text).hasMatch() || tail.match(*text).hasMatch();
}

bool StringUtils::isIDCardNO(const MaybeText& text)
{
    // The year is taken at UTC+8, so the result does not depend on the time zone of the machine.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now(), QTimeZone(8 * 3600));
    return isIDCardNO(text, now.date().year());
}

bool StringUtils::isIDCardNO(const MaybeText& text, int currentYear)
{
    if (isEmpty(text)) return false;
    const QString s = text->toUpper();
    // A number whose last character is masked with a star is accepted without looking at the rest.
    if (s.endsWith(QLatin1Char('*')))
        return true;
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[] = "10X98765432";
    const int last = int(s.size()) - 1;
    long sum = 0;
    for (int i = 0; i <= last; ++i) {
        // X is allowed in the last place alone, and the upper-casing above lets "x" through too.
        // The last character is left out of the sum, being what the sum is compared with.
        if (i == last && s[i] == QLatin1Char('X'))
            break;
        // QChar::isDigit also accepts digits of other scripts, which would spoil the subtraction
        // of '0' below.
        if (!s[i].isDigit() || s[i].unicode() > 127)
            return false;
        if (i == last)
            break;
        // Past the seventeenth digit the weights run out: such a number can never pass.
        if (i >= 17)
            return false;
        sum += (s[i].unicode() - '0') * weights[i];
    }
    // Gives -1 where no digit stands, which fails the range checks below; a text too short to hold
    // a birth day is refused that way.
    auto leadingInt = [&](int from, int len) {
        const QString part = s.mid(from, len);
        int n = 0, digits = 0;
        for (QChar c : part) {
            if (!c.isDigit() || c.unicode() > 127) break;
            n = n * 10 + (c.unicode() - '0');
            ++digits;
        }
        return digits == 0 ? -1 : n;
    };
    const int year = leadingInt(6, 4), month = leadingInt(10, 2), day = leadingInt(12, 2);
    // Days are not matched to months: 31 is accepted for each of them.
    if (year < 1900 || year > currentYear || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // The weighted sum modulo 11 selects the expected last character: a sum of 200 leaves 2, which
    // selects X.
    return s[last] == QLatin1Char(checks[sum % 11]);
}

// The whole pad is added each time, so the result may be longer than `length`: "7" padded with
// "ab" to 4 gives "abab7". An empty pad would loop forever, hence the early return.
QString StringUtils::padLeft(const MaybeText& text, const QString& pad, int length)
{
    QString s = orEmpty(text);
    if (pad.isEmpty()) return s;
    while (s.size() < length) s.prepend(pad);
    return s;
}

QString StringUtils::padRight(const MaybeText& text, const QString& pad, int length)
{
    QString s = orEmpty(text);
    if (pad.isEmpty()) return s;
    while (s.size() < length) s.append(pad);
    return s;
}

QString StringUtils::properCase(const MaybeText& text)
{
    QString s = lowerAscii(orEmpty(text));
    // The first sentence starts at the first word character; capitalising it upper-cases
    // exactly that character.
    for (int i = 0; i < s.size(); ++i) {
        if (isWordChar(s[i])) {
            s[i] = s[i].toUpper();
            break;
        }
    }
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('i') && (i == 0 || !isWordChar(s[i - 1])) && (i + 1 >= s.size() || !isWordChar(s[i + 1]))) {
            s[i] = QLatin1Char('I');
            break;
        }
    }
    return s;
}

// Works character by character, so the backslashes it adds are not escaped again. Other control
// characters, such as a tab, pass through unchanged.
QString StringUtils::quote(const MaybeText& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : orEmpty(text)) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString StringUtils::remove(const MaybeText& text, const QString& part, bool caseSensitive)
{
    QString s = orEmpty(text);
    if (part.isEmpty()) return s;
    return s.remove(part, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// Trimming first ensures that no space is left at either end. A run inside becomes one space
// whatever it was made of, so tabs and line breaks go too.
QString StringUtils::removeExtraWhitespace(const MaybeText& text)
{
    const QString s = trim(text);
    QString out;
    bool inWhite = false;
    for (QChar c : s) {
        if (isWhite(c)) {
            if (!inWhite) out += QLatin1Char(' ');
            inWhite = true;
        } else {
            out += c;
            inWhite = false;
        }
    }
    return out;
}

QString StringUtils::reverse(const MaybeText& text)
{
    QString s = orEmpty(text);
    std::reverse(s.begin(), s.end());
    return s;
}

QString StringUtils::reverseWords(const MaybeText& text)
{
    QStringList pieces;
    QString cur;
    const QString& s = orEmpty(text);
    for (int i = 0; i < s.size(); ++i) {
        // A whole run of white space ends one piece, so no empty pieces arise between words; white
        // space at the start or end does produce one there.
        if (isWhite(s[i])) {
            pieces << cur;
            cur.clear();
            while (i + 1 < s.size() && isWhite(s[i + 1])) ++i;
        } else {
            cur += s[i];
        }
    }
    pieces << cur;
    std::reverse(pieces.begin(), pieces.end());
    return pieces.join(QString());
}

// A percentage of the longer text's length. The distance is never greater than that length, so the
// result stays within 0 to 100: "kitten" and "sitting" give (1 - 3/7) * 100, about 57.1. Two empty
// texts count as equal, which also avoids dividing by zero.
double StringUtils::similarity(const MaybeText& source, const MaybeText& target)
{
    const int longer = int(std::max(orEmpty(source).size(), orEmpty(target).size()));
    if (longer == 0) return 100;
    return (1.0 - double(editDistance(source, target)) / longer) * 100;
}

QString StringUtils::stripTags(const MaybeText& text)
{
    // Anything from "<" to the next ">" goes, across line breaks too, so "a < b > c" loses its
    // middle. "<>" stays, as at least one character is required between them.
    static const QRegularExpression re(QStringLiteral("</?[^>]+>"));
    return QString(orEmpty(text)).remove(re);
}

// Changes the first word character and stops: "Hello" gives "hello". If that character is a digit
// the text stays as it is.
QString StringUtils::swapCase(const MaybeText& text)
{
    QString s = orEmpty(text);
    for (int i = 0; i < s.size(); ++i) {
        if (isWordChar(s[i])) {
            s[i] = s[i].isUpper() ? s[i].toLower() : s[i].toUpper();
            break;
        }
    }
    return s;
}

// Counts the places where a run of word characters starts, so "it's" counts as two.
int StringUtils::wordCount(const MaybeText& text)
{
    int count = 0;
    bool inWord = false;
    for (QChar c : orEmpty(text)) {
        const bool w = isWordChar(c);
        if (w && !inWord) ++count;
        inWord = w;
    }
    return count;
}

// `length` includes the suffix, and a text is left whole only if it fits into the room without it.
// "hello world" with 10 leaves room for 7: "hello w" is cut inside a word, drops the "w" and the
// blank, and gives "hello...".
QString StringUtils::truncate(const MaybeText& text, int length, const QString& suffix)
{
    if (!text) return QString();
    // The room is unsigned, as it always was: a length shorter than the suffix leaves the
    // text as it is.
    const quint32 room = quint32(length - int(suffix.size()));
    if (quint32(text->size()) <= room)
        return *text;
    QString cut = text->left(int(room));
    // The index is valid because the text is longer than the room. White space right behind the
    // cut means that it fell at the end of a word, so nothing needs to be taken back.
    if (!isWhite(text->at(int(room)))) {
        int n = int(cut.size());
        if (n > 0 && isWordChar(cut[n - 1])) {
            while (n > 0 && isWordChar(cut[n - 1])) --n;
        } else {
            while (n > 0 && isWhite(cut[n - 1])) --n;
        }
        cut = trimRight(cut.left(n));
    }
    return cut + suffix;
}

// Stops at the first character that does not fit, even if a narrower one follows. With limit 2, a
// narrow character followed by a wide one keeps just the first, as 1 + 2 exceeds 2. A limit of 0
// or less gives an empty text.
QString StringUtils::getLimitString(const QString& text, int limit)
{
    int width = 0;
    int n = 0;
    for (; n < text.size(); ++n) {
        const int w = text[n].unicode() > 0xFF ? 2 : 1;
        if (width + w > limit) break;
        width += w;
    }
    return text.left(n);
}

} // namespace orvalen::util
