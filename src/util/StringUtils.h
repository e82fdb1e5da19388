#pragma once
// Text tests and transformations, all pure functions. Lengths and positions count UTF-16 code
// units. A text argument may be absent; each operation documents what absence gives.
//
// White space here is only the ASCII space, tab, line feed, form feed and carriage return: the
// no-break and ideographic spaces are ordinary characters. A word character is an ASCII letter,
// digit or underscore.
#include "platform/core/MaybeText.h"

#include <QString>
#include <QStringList>

namespace orvalen::util {

using platform::core::MaybeText;

class StringUtils {
public:
    StringUtils() = delete;

    // True only for an absent or zero-length text ("null" and blanks are not empty).
    static bool isEmpty(const MaybeText& text);
    // False for absent, "", exactly "null" (before trimming) and white space only. So
    // isEmpty and isNotEmpty are not each other's negation.
    static bool isNotEmpty(const MaybeText& text);
    static QString trim(const MaybeText& text);
    static bool contains(const MaybeText& text, const QString& part);

    static bool isSQLIllegalWrod(const MaybeText& text);
    static MaybeText replaceTemplateAllByLinkBreak(const MaybeText& source, const QString& find = QStringLiteral("#n"),
                                                   const QString& replacement = QStringLiteral("\n"));
    static MaybeText replaceTemplateAllByTabSign(const MaybeText& source, const QString& find = QStringLiteral("#t"),
                                                 const QString& replacement = QStringLiteral("\t"));
    static QString afterFirst(const MaybeText& text, const QString& mark);
    static QString afterLast(const MaybeText& text, const QString& mark);
    static bool beginsWith(const MaybeText& text, const QString& start);
    static QString beforeFirst(const MaybeText& text, const QString& mark);
    static QString beforeLast(const MaybeText& text, const QString& mark);
    static QString between(const MaybeText& text, const QString& start, const QString& end);
    static QStringList block(const MaybeText& text, int length, const QString& delimiter = QStringLiteral("."));
    static QString capitalize(const MaybeText& text, bool everyWord = false);
    static int countOf(const MaybeText& text, const QString& part, bool caseSensitive = true);
    static int editDistance(const MaybeText& source, const MaybeText& target);
    static bool endsWith(const MaybeText& text, const QString& end);
    static bool hasText(const MaybeText& text);
    static bool isNumeric(const MaybeText& text);
    static bool isEmailAddress(const MaybeText& text);
    static bool isURL(const MaybeText& text);
    static bool isMobileNO(const MaybeText& text);
    // `currentYear` is the upper bound of the birth year; callers pass the clock's year.
    static bool isIDCardNO(const MaybeText& text, int currentYear);
    static bool isIDCardNO(const MaybeText& text);
    static QString padLeft(const MaybeText& text, const QString& pad, int length);
    static QString padRight(const MaybeText& text, const QString& pad, int length);
    static QString properCase(const MaybeText& text);
    static QString quote(const MaybeText& text);
    static QString remove(const MaybeText& text, const QString& part, bool caseSensitive = true);
    static QString removeExtraWhitespace(const MaybeText& text);
    static QString reverse(const MaybeText& text);
    static QString reverseWords(const MaybeText& text);
    static double similarity(const MaybeText& source, const MaybeText& target);
    static QString stripTags(const MaybeText& text);
    static QString swapCase(const MaybeText& text);
    static QString trimLeft(const MaybeText& text);
    static QString trimRight(const MaybeText& text);
    static int wordCount(const MaybeText& text);
    static QString truncate(const MaybeText& text, int length, const QString& suffix = QStringLiteral("..."));
    // The longest beginning whose width is at most `limit`, counting characters above U+00FF
    // as two.
    static QString getLimitString(const QString& text, int limit);

    static bool isWhite(QChar c);
    static bool isWordChar(QChar c);
};

} // namespace orvalen::util
