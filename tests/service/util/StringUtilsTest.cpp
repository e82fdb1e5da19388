#include "util/StringUtils.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <optional>

using orvalen::util::StringUtils;
using platform::core::MaybeText;

namespace {
const MaybeText none = std::nullopt;
MaybeText t(const char16_t* s) { return QString::fromUtf16(s); }
} // namespace

TEST(StringUtils, EmptinessTestsAreNotNegations)
{
    struct Row { MaybeText in; bool empty; bool notEmpty; };
    const Row rows[] = {
        {none, true, false},         {t(u""), true, false},     {t(u"null"), false, false},
        {t(u"  "), false, false},    {t(u" \t "), false, false}, {t(u"NULL"), false, true},
        {t(u" null "), false, true}, {t(u"0"), false, true},    {t(u"\u3000"), false, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(StringUtils::isEmpty(r.in), r.empty) << r.in.value_or("<none>").toStdString();
        EXPECT_EQ(StringUtils::isNotEmpty(r.in), r.notEmpty) << r.in.value_or("<none>").toStdString();
    }
}

TEST(StringUtils, TrimContainsAndEnds)
{
    EXPECT_EQ(StringUtils::trim(none), "");
    EXPECT_EQ(StringUtils::trim(t(u" a b ")), "a b");
    EXPECT_EQ(StringUtils::trim(t(u"\u3000x\r\n")), QString::fromUtf16(u"\u3000x"));  // ideographic space kept
    EXPECT_EQ(StringUtils::trim(t(u"\vx")), QString::fromUtf16(u"\vx"));  // vertical tab is not white space here
    EXPECT_FALSE(StringUtils::contains(none, ""));
    EXPECT_TRUE(StringUtils::contains(t(u"abc"), ""));
    EXPECT_TRUE(StringUtils::contains(t(u"a|b"), "|"));
    EXPECT_FALSE(StringUtils::endsWith(t(u"ab"), "xab"));
    EXPECT_TRUE(StringUtils::endsWith(t(u"ab"), ""));
    EXPECT_FALSE(StringUtils::beginsWith(none, ""));
    // A present empty text begins and ends with the empty text, however it was made.
    for (const MaybeText& empty : {MaybeText(QString()), t(u"")}) {
        EXPECT_TRUE(StringUtils::beginsWith(empty, ""));
        EXPECT_TRUE(StringUtils::endsWith(empty, ""));
        EXPECT_TRUE(StringUtils::contains(empty, ""));
        EXPECT_FALSE(StringUtils::beginsWith(empty, "a"));
    }
}

TEST(StringUtils, CuttingTable)
{
    EXPECT_EQ(StringUtils::truncate(t(u"abcdef"), 2), "abcdef");  // the room wraps: unchanged
    EXPECT_EQ(StringUtils::truncate(t(u"hello world"), 8), "hello...");
    EXPECT_EQ(StringUtils::truncate(t(u"hello world"), 10), "hello...");  // cut inside a word drops the word
    EXPECT_EQ(StringUtils::truncate(t(u"hello"), 8), "hello");
    EXPECT_EQ(StringUtils::truncate(none, 8), "");
    EXPECT_EQ(StringUtils::getLimitString(QString::fromUtf16(u"中文ab"), 5), QString::fromUtf16(u"中文a"));
    EXPECT_EQ(StringUtils::getLimitString(QString::fromUtf16(u"中文ab"), 3), QString::fromUtf16(u"中"));
    EXPECT_EQ(StringUtils::afterFirst(t(u"a.b.c"), "."), "b.c");
    EXPECT_EQ(StringUtils::afterLast(t(u"a.b.c"), "."), "c");
    EXPECT_EQ(StringUtils::beforeFirst(t(u"a.b.c"), "."), "a");
    EXPECT_EQ(StringUtils::beforeLast(t(u"a.b.c"), "."), "a.b");
    EXPECT_EQ(StringUtils::afterFirst(t(u"abc"), "."), "");
    EXPECT_EQ(StringUtils::between(t(u"x[ab]y]"), "[", "]"), "ab");
    EXPECT_EQ(StringUtils::between(t(u"x[ab"), "[", "]"), "");
    EXPECT_EQ(StringUtils::block(t(u"ab.cd.ef"), 4), QStringList({"ab.", "cd.", "ef", ""}));
    EXPECT_EQ(StringUtils::block(t(u"abc"), 2), QStringList());
}

TEST(StringUtils, RecognisersTable)
{
    struct Row { bool (*fn)(const MaybeText&); MaybeText in; bool expected; };
    const Row rows[] = {
        {StringUtils::isNumeric, t(u".5"), true},   {StringUtils::isNumeric, t(u"12"), true},
        {StringUtils::isNumeric, t(u"-1.5e-3"), true}, {StringUtils::isNumeric, t(u"1."), false},
        {StringUtils::isNumeric, t(u"."), false},    {StringUtils::isNumeric, t(u" 1"), false},
        {StringUtils::isNumeric, none, false},       {StringUtils::isNumeric, t(u"12\n"), false},
        {StringUtils::isEmailAddress, t(u"a.b+c@x-y.com"), true}, {StringUtils::isEmailAddress, t(u"a@b.c"), false},
        {StringUtils::isEmailAddress, t(u"a@b.museum"), false}, {StringUtils::isEmailAddress, t(u"a@b.com\n"), false},
        {StringUtils::isMobileNO, t(u"13812345678"), true}, {StringUtils::isMobileNO, t(u"12812345678"), false},
        {StringUtils::isMobileNO, t(u"tel 15912345678"), true}, {StringUtils::isMobileNO, t(u"(+086)+1"), true},
        {StringUtils::isMobileNO, t(u"13812345678\n"), false},
        {StringUtils::isURL, t(u"anything"), true}, {StringUtils::isURL, t(u""), false},
        {StringUtils::isSQLIllegalWrod, t(u"a*b"), true}, {StringUtils::isSQLIllegalWrod, t(u"x order"), true},
        {StringUtils::isSQLIllegalWrod, t(u"   "), false}, {StringUtils::isSQLIllegalWrod, t(u"Andrew"), false},
        {StringUtils::isSQLIllegalWrod, t(u"a；b"), true}, {StringUtils::hasText, t(u" \t"), false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.fn(r.in), r.expected) << r.in.value_or("<none>").toStdString();
}

TEST(StringUtils, IdentityNumbers)
{
    EXPECT_TRUE(StringUtils::isIDCardNO(t(u"11010519491231002X"), 2026));
    EXPECT_TRUE(StringUtils::isIDCardNO(t(u"11010519491231002x"), 2026));  // upper-cased first
    EXPECT_FALSE(StringUtils::isIDCardNO(t(u"110105194912310021"), 2026));  // wrong check character
    EXPECT_FALSE(StringUtils::isIDCardNO(t(u"11010518991231002X"), 2026));  // year before 1900
    EXPECT_FALSE(StringUtils::isIDCardNO(t(u"11010520271231002X"), 2026));  // year in the future
    EXPECT_FALSE(StringUtils::isIDCardNO(t(u"1101051949123100211"), 2026)); // longer never passes
    EXPECT_TRUE(StringUtils::isIDCardNO(t(u"110105****"), 2026));           // masked counts as valid
    EXPECT_FALSE(StringUtils::isIDCardNO(t(u"1101A5194912310021"), 2026));
    EXPECT_FALSE(StringUtils::isIDCardNO(none, 2026));
}

TEST(StringUtils, TransformationsTable)
{
    EXPECT_EQ(StringUtils::capitalize(t(u"  hello world")), "Hello world");
    EXPECT_EQ(StringUtils::capitalize(t(u"hello big-world"), true), "Hello Big-World");
    EXPECT_EQ(StringUtils::capitalize(t(u"-x")), "-x");
    EXPECT_EQ(StringUtils::properCase(t(u"HELLO. i am here, i")), "Hello. I am here, i");
    EXPECT_EQ(StringUtils::quote(t(u"a\"b\\c\n")), "\"a\\\"b\\\\c\\n\"");
    EXPECT_EQ(StringUtils::countOf(t(u"aAaa"), "aa"), 1);
    EXPECT_EQ(StringUtils::countOf(t(u"aAaa"), "aa", false), 2);
    EXPECT_EQ(StringUtils::remove(t(u"aXbxc"), "x", false), "abc");
    EXPECT_EQ(StringUtils::removeExtraWhitespace(t(u"  a \t\n b  ")), "a b");
    EXPECT_EQ(StringUtils::reverse(t(u"abc")), "cba");
    EXPECT_EQ(StringUtils::reverseWords(t(u"ab cd")), "cdab");
    EXPECT_EQ(StringUtils::editDistance(t(u"kitten"), t(u"sitting")), 3);
    EXPECT_EQ(StringUtils::editDistance(none, t(u"ab")), 2);
    EXPECT_DOUBLE_EQ(StringUtils::similarity(none, t(u"")), 100);
    EXPECT_DOUBLE_EQ(StringUtils::similarity(t(u"abcd"), t(u"abce")), 75);
    EXPECT_EQ(StringUtils::stripTags(t(u"<b>x</b><br/>\n<a\nhref='y'>z</a>")), "x\nz");
    EXPECT_EQ(StringUtils::swapCase(t(u"-aB")), "-AB");
    EXPECT_EQ(StringUtils::wordCount(t(u"one, two_2 три")), 2);
    EXPECT_EQ(StringUtils::padLeft(t(u"7"), "0", 3), "007");
    EXPECT_EQ(StringUtils::padRight(t(u"7"), "ab", 4), "7abab");
    EXPECT_EQ(StringUtils::padLeft(t(u"7"), "", 3), "7");  // an empty pad never loops
    EXPECT_EQ(StringUtils::replaceTemplateAllByLinkBreak(t(u"a#nb")), MaybeText(QStringLiteral("a\nb")));
    EXPECT_EQ(StringUtils::replaceTemplateAllByTabSign(t(u"a#tb")), MaybeText(QStringLiteral("a\tb")));
    EXPECT_EQ(StringUtils::replaceTemplateAllByLinkBreak(t(u"null")), MaybeText(QStringLiteral("null")));
    EXPECT_EQ(StringUtils::replaceTemplateAllByLinkBreak(none), none);
}
