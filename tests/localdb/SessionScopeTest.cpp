// Without providers the local stores scope their rows with the session holder's answers.
#include "localdb/SessionScope.h"

#include "service/UserManager.h"

#include <gtest/gtest.h>

using orvalen::localdb::SessionScope;
using orvalen::service::UserManager;

TEST(SessionScope, AnswersComeFromTheSessionHolderUnlessReplaced)
{
    SessionScope::reset();
    EXPECT_EQ(SessionScope::hotelGroupId(), UserManager::getHotelGroupId());
    EXPECT_EQ(SessionScope::hotelId(), UserManager::getHotelId());
    EXPECT_EQ(SessionScope::userCode(), UserManager::getUserCode());
    EXPECT_FALSE(SessionScope::isTrain());
    SessionScope::install({[] { return platform::core::MaybeText(QStringLiteral("G9")); }, nullptr, nullptr, nullptr,
                           [] { return true; }, nullptr});
    EXPECT_EQ(SessionScope::hotelGroupId(), platform::core::MaybeText(QStringLiteral("G9")));
    EXPECT_EQ(SessionScope::hotelId(), UserManager::getHotelId());
    EXPECT_TRUE(SessionScope::isTrain());
    SessionScope::reset();
}
