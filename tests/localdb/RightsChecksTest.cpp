// The POS rights checks through the installed hooks on the real cache mapper: rows saved as
// the synchronisation saves them, answered by the checks' own queries, and the database's
// error when a table of the role test was never made.
#include "LocalDbFixture.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/LocalDataHooks.h"

#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/PosRoleAuth.h"
#include "entity/PosUserCfgUserRole.h"
#include "entity/PosUserRole.h"
#include "entity/User.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "service/UserManager.h"
#include "util/UserPosAuthUtil.h"

#include "platform/sql/SqlError.h"

using namespace orvalen;
using util::UserPosAuthUtil;

namespace {

// Each test starts with user W1 logged in at hotel H1 of group G1, and scoped() gives records the
// same two ids, so the rows saved belong to that session. One test saves a row in each of five
// tables through the mapper, asks the checks, then halts the role and asks again; the other asks
// with nothing saved. The session lives in static members of UserManager, so it is reset both
// before and after a test.
class RightsChecksTest : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        localdb::LocalDataHooks::install();
        service::UserManager::resetForTests();
        service::UserManager::setToken(QStringLiteral("t"));
        auto user = entity::User::create();
        user->setCode(QStringLiteral("W1"));
        service::UserManager::setUser(user);
        auto group = entity::HotelGroup::create();
        group->setId(QStringLiteral("G1"));
        service::UserManager::setHotelGroup(group);
        auto hotel = entity::Hotel::create();
        hotel->setId(QStringLiteral("H1"));
        service::UserManager::setHotel(hotel);
    }
    void TearDown() override
    {
        service::UserManager::resetForTests();
        LocalDbTest::TearDown();
    }
    // Only the id and the two scope ids are set here; the caller still has to fill in the user,
    // role or right codes before saving.
    template <class R>
    static std::shared_ptr<R> scoped(const QString& id)
    {
        auto r = R::create();
        r->setId(id);
        r->setHotelGroupId(QStringLiteral("G1"));
        r->setHotelId(QStringLiteral("H1"));
        return r;
    }
};

} // namespace

TEST_F(RightsChecksTest, AnswersFromTheSynchronisedTables)
{
    localdb::BaseDaoImpl dao;
    // The create right is given to W1 directly, with no role in between.
    auto granted = scoped<entity::UserPosAuthUserAuth>("1");
    granted->setUserCode(QStringLiteral("W1"));
    granted->setAuthCode(QStringLiteral("pos!posOrder!create"));
    dao.save(*granted);
    // The delete right reaches W1 only through a role: W1 has R1, R1 has the right, and the row of
    // R1 itself says it is not halted. All three rows are needed for the "1" below.
    auto assigned = scoped<entity::PosUserCfgUserRole>("2");
    assigned->setUserCode(QStringLiteral("W1"));
    assigned->setRoleCode(QStringLiteral("R1"));
    dao.save(*assigned);
    auto roleRight = scoped<entity::PosRoleAuth>("3");
    roleRight->setRoleCode(QStringLiteral("R1"));
    roleRight->setAuthCode(QStringLiteral("pos!posOrder!delete"));
    dao.save(*roleRight);
    auto role = scoped<entity::PosUserRole>("4");
    role->setCode(QStringLiteral("R1"));
    role->setIsHalt(QStringLiteral("F"));
    dao.save(*role);
    // This right is defined but granted neither to W1 nor to R1, so the check refuses it and can
    // quote the description.
    auto defined = scoped<entity::UserPosAuth>("5");
    defined->setCode(QStringLiteral("pos!posOrder!wineDelete"));
    defined->setDescript(QStringLiteral("退酒"));
    defined->setAuthFlag(QStringLiteral("1"));
    dao.save(*defined);

    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posOrder!create")), QStringLiteral("1"));
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posOrder!delete")), QStringLiteral("1"));
    const auto wine = UserPosAuthUtil::checkUserPosAuthByCode2(QStringLiteral("pos!posOrder!wineDelete"));
    EXPECT_EQ(wine.msg, QStringLiteral("您的权限不足！\n权限代码：pos!posOrder!wineDelete 权限描述：退酒"));
    ASSERT_NE(wine.posAuth, nullptr);
    EXPECT_EQ(wine.posAuth->authFlag(), QStringLiteral("1"));
    // No row names this code at all, which gives UNDEFINED instead of a refusal with a message.
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!x")), UserPosAuthUtil::UNDEFINED);

    // Halting R1 cuts the only way to the delete right. That code has no UserPosAuth row either,
    // so the answer falls to UNDEFINED.
    role->setIsHalt(QStringLiteral("T"));
    dao.update(*role);  // the next check reads afresh
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posOrder!delete")), UserPosAuthUtil::UNDEFINED);
}

TEST_F(RightsChecksTest, RoleTestOnMissingTablesFailsWithTheDatabaseError)
{
    // W1 has no direct grant here, so the check goes on to the role tables, and their absence must
    // surface as an error and not pass for a missing right.
    EXPECT_THROW(UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posOrder!create")), platform::sql::SqlError);
    // The grants and definitions were made empty on the way.
    EXPECT_TRUE(db().hasTable(QStringLiteral("UserPosAuthUserAuth")));
}
