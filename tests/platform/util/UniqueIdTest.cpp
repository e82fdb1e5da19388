/*
 * Draws a thousand ids, each well formed and none repeated, then tries the format check on fixed
 * texts.
 */
#include "platform/util/UniqueId.h"

#include "support/QtPrint.h"

#include <QSet>
#include <gtest/gtest.h>

using platform::util::UniqueId;

TEST(UniqueId, ThirtyTwoUpperCaseHexDigitsInGroups)
{
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = UniqueId::generate();
        ASSERT_EQ(id.size(), 36);
        ASSERT_TRUE(UniqueId::isWellFormed(id)) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
    // Right grouping but lower-case digits; the next has upper-case digits but no hyphens.
    EXPECT_FALSE(UniqueId::isWellFormed("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));
    EXPECT_FALSE(UniqueId::isWellFormed("3F2504E04F8941D39A0C0305E82C3301"));
    EXPECT_TRUE(UniqueId::isWellFormed("3F2504E0-4F89-41D3-9A0C-0305E82C3301"));
}
