/*
 * Fills the static order, user, master and cashier data and writes one item to the encrypted
 * store, then calls the fixture's reset and checks that the statics are empty while the stored
 * item survives.
 */
#include "support/AppScreenFixture.h"

#include "localdb/EncryptedLocalStoreUtil.h"
#include "platform/core/AppPaths.h"

using namespace screentest;
using namespace orvalen::localdb;

namespace {
class AppScreenFixtureTest : public AppScreenFixture {};
} // namespace

TEST_F(AppScreenFixtureTest, ResetClearsTheSharedOrderingStateAndKeepsStorageTemporary)
{
    // Checked first, because the item written below must land in the temporary folder and not in
    // the real storage.
    EXPECT_EQ(platform::core::AppPaths::storageDirectory(), storage->storagePath());
    LocalPlu::list()->addItem(std::make_shared<orvalen::entity::PosOrder>());
    LocalPlu::codes = QStringLiteral("R1,");
    LocalPlu::remark = QStringLiteral("少辣");
    LocalUser::passWord = QStringLiteral("secret");
    LocalUser::pccode = QStringLiteral("P1");
    LocalMaster::posmaster = std::make_shared<orvalen::entity::PosMaster>();
    StaticVar::cashierCode = QStringLiteral("1");
    EncryptedLocalStoreUtil::setItem(QStringLiteral("hotelFoodRow"), QStringLiteral("4"));

    resetAppState();

    EXPECT_EQ(LocalPlu::list()->length(), 0);
    // With the remark gone, remarkText() still returns its bare separators, so the expected text
    // is not empty.
    EXPECT_EQ(LocalPlu::remarkText(), QStringLiteral("||"));
    EXPECT_EQ(LocalUser::passWord, QStringLiteral(""));
    EXPECT_EQ(LocalUser::pccode, QStringLiteral(""));
    EXPECT_EQ(LocalMaster::posmaster, nullptr);
    EXPECT_FALSE(StaticVar::cashierCode.has_value());
    // The store reopens from the same temporary folder: what was written is still read back.
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem(QStringLiteral("hotelFoodRow")), QStringLiteral("4"));
}
