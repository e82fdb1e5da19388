#include "platform/log/LogCategories.h"

#include <gtest/gtest.h>

TEST(LogCategories, TracesAreOffUntilTurnedOn)
{
    const QLoggingCategory& sql = platform::log::sqlTrace();
    EXPECT_STREQ(sql.categoryName(), "talvero.sql");
    EXPECT_FALSE(sql.isDebugEnabled());
    EXPECT_FALSE(sql.isInfoEnabled());
    EXPECT_TRUE(sql.isWarningEnabled());
    platform::log::enableTraces("talvero.sql");
    EXPECT_TRUE(sql.isDebugEnabled());
    EXPECT_FALSE(platform::log::storeTrace().isDebugEnabled());
    platform::log::enableTraces("talvero.sql", false);
    EXPECT_FALSE(sql.isDebugEnabled());
    QLoggingCategory::setFilterRules(QString());
}
