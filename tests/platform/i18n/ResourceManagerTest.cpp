#include "platform/i18n/ResourceManager.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using platform::i18n::ResourceManager;

TEST(ResourceManager, TextsByBundleAndKeyAlongTheLocaleChain)
{
    ResourceManager& rm = ResourceManager::instance();
    rm.setString("en_US", "testMessaging", "requestTimedOut", "Request timed out");
    rm.setString("en_US", "testMessaging", "deliveryInDoubt", "Channel disconnected");
    rm.setString("zh_CN", "testMessaging", "requestTimedOut", "请求超时");
    EXPECT_EQ(rm.text("testMessaging", "requestTimedOut"), QStringLiteral("请求超时"));
    EXPECT_EQ(rm.text("testMessaging", "deliveryInDoubt"), "Channel disconnected");  // falls back along the chain
    EXPECT_FALSE(rm.getString("testMessaging", "missing").has_value());
    EXPECT_FALSE(rm.getString("otherBundle", "requestTimedOut").has_value());
    EXPECT_EQ(rm.text("testMessaging", "missing"), "");

    EXPECT_EQ(rm.loadProperties("en_US", "testChannel", "# comment\n connect.failed = Connect {0} failed at {1}{0}\n\nbad line\n"), 1);
    EXPECT_EQ(rm.text("testChannel", "connect.failed", {"A"}), "Connect A failed at {1}A");
    rm.setLocaleChain({"en_US"});
    EXPECT_EQ(rm.text("testMessaging", "requestTimedOut"), "Request timed out");
    rm.setLocaleChain({"zh_CN", "en_US"});
    rm.removeBundle("en_US", "testMessaging");
    rm.removeBundle("zh_CN", "testMessaging");
    rm.removeBundle("en_US", "testChannel");
    EXPECT_FALSE(rm.getString("testMessaging", "requestTimedOut").has_value());
}

TEST(ResourceManager, Substitution)
{
    EXPECT_EQ(ResourceManager::substitute("{0}-{0}-{1}", {"x"}), "x-x-{1}");
    EXPECT_EQ(ResourceManager::substitute("{a}{-1}{", {"x"}), "{a}{-1}{");
    EXPECT_EQ(ResourceManager::substitute("plain", {}), "plain");
}
