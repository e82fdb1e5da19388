// Without providers the local stores scope their rows with the session holder's answers.
#include "localdb/SessionScope.h"

#include "service/UserManager.h"
#include "util/LoadConfig.h"

#include <gtest/gtest.h>

using orvalen::localdb::SessionScope;
using orvalen::service::UserManager;

// The same questions are put to SessionScope before and after two of its six providers are
// replaced. The providers are static, so reset() first gives a known start and at the end keeps G9
// out of later tests.
TEST(SessionScope, AnswersComeFromTheSessionHolderUnlessReplaced)
{
    SessionScope::reset();
    EXPECT_EQ(SessionScope::hotelGroupId(), UserManager::getHotelGroupId());
    EXPECT_EQ(SessionScope::hotelId(), UserManager::getHotelId());
    EXPECT_EQ(SessionScope::userCode(), UserManager::getUserCode());
    EXPECT_EQ(SessionScope::isTrain(), orvalen::util::LoadConfig::isTrain);
    // An update path that is absent reads as an empty string.
    EXPECT_EQ(SessionScope::updatePath(), orvalen::util::LoadConfig::updateXMLPath.value_or(QString()));
    // A null provider leaves its answer with the default: the group id becomes G9 while the hotel
    // id still comes from UserManager.
    SessionScope::install({[] { return platform::core::MaybeText(QStringLiteral("G9")); }, nullptr, nullptr, nullptr,
                           [] { return true; }, nullptr});
    EXPECT_EQ(SessionScope::hotelGroupId(), platform::core::MaybeText(QStringLiteral("G9")));
    EXPECT_EQ(SessionScope::hotelId(), UserManager::getHotelId());
    EXPECT_TRUE(SessionScope::isTrain());
    SessionScope::reset();
}
