// The POS rights checks on a small rights database: "*" grants, exact codes, roles in force
// and halted, defined and undefined rights with their refusal texts, and a missing table.
#include "util/UserPosAuthUtil.h"

#include "entity/User.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "service/UserManager.h"

#include "platform/sql/Connection.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using platform::core::Value;
using util::UserPosAuthUtil;

namespace {

// gtest builds a new fixture for each case, so each works on its own in-memory database. The
// constructor makes no tables: a case calls rightsTables() and fills them with grant(), role() and
// define(), then picks the user with logIn(). UserPosAuthUtil reaches this database through the
// store hook alone.
class UserPosAuthUtilTest : public ::testing::Test {
protected:
    platform::sql::Connection db = platform::sql::Connection::openInMemory();

    UserPosAuthUtilTest()
    {
        // The login lives in UserManager's static state, outside the fixture, so it is reset here
        // and again in the destructor to keep one case's user out of the next.
        service::UserManager::resetForTests();
        // The local mapper's behaviour: the class's table is made when missing, and columns
        // fill the properties of their names.
        UserPosAuthUtil::store.findWithClass = [this](const QString& sql, const std::vector<Value>& values,
                                                      const entity::RecordDescriptor& desc) {
            // Makes just the table of the class being read. Other tables the SQL names must exist
            // already, or execute() fails, which the last case relies on.
            ensureTable(desc);
            std::vector<std::shared_ptr<entity::Record>> out;
            for (const auto& row : db.execute(sql, values).rows) {
                auto record = desc.create();
                // A null column, or one the class has no field for, leaves the property unset, so
                // the accessor answers nullopt rather than an empty text.
                for (const auto& [name, value] : row.columns())
                    if (desc.field(name) && !value.isNullish())
                        record->setProperty(name, value);
                out.push_back(record);
            }
            return out;
        };
    }
    ~UserPosAuthUtilTest() override
    {
        // The hook captured this fixture, so it has to go before the fixture does; a later call
        // would use a dead database.
        UserPosAuthUtil::store = {};
        service::UserManager::resetForTests();
    }

    void ensureTable(const entity::RecordDescriptor& desc)
    {
        // Every column is TEXT, which suits the string values the helpers insert. IF NOT EXISTS
        // matters because the hook comes through here before each query, with rows already in
        // place.
        QStringList columns;
        for (const QString& f : desc.fieldNames())
            columns << f + " TEXT";
        db.execute("CREATE TABLE IF NOT EXISTS " + desc.className() + " (" + columns.join(", ") + ")");
    }
    // Table and column names are spliced into the SQL while the values are bound to the marks.
    // Columns left out of the list stay null.
    void insert(const QString& table, const std::vector<std::pair<QString, QString>>& values)
    {
        QStringList names, marks;
        std::vector<Value> bound;
        for (const auto& [n, v] : values) {
            names << n;
            marks << "?";
            bound.push_back(Value(v));
        }
        db.execute("INSERT INTO " + table + " (" + names.join(",") + ") VALUES (" + marks.join(",") + ")", bound);
    }
    // Has to run before any insert, as insert() makes no table. The last three tables are written
    // out by hand because no descriptor is used for them here.
    void rightsTables()
    {
        ensureTable(entity::UserPosAuthUserAuth::descriptor());
        ensureTable(entity::UserPosAuth::descriptor());
        db.execute("CREATE TABLE PosUserCfgUserRole (hotelGroupId TEXT, hotelId TEXT, userCode TEXT, roleCode TEXT)");
        db.execute("CREATE TABLE PosRoleAuth (hotelGroupId TEXT, hotelId TEXT, roleCode TEXT, authCode TEXT)");
        db.execute("CREATE TABLE PosUserRole (hotelGroupId TEXT, hotelId TEXT, code TEXT, isHalt TEXT)");
    }
    // Group "2" and the default hotel "9" are the ids logIn() sets; another hotel makes a row the
    // logged-in user must not profit from.
    void grant(const QString& user, const QString& code, const QString& hotel = "9")
    {
        insert("UserPosAuthUserAuth", {{"hotelGroupId", "2"}, {"hotelId", hotel}, {"userCode", user}, {"authCode", code}});
    }
    // A right by role takes three rows: the user's link to the role, the role's right, and the
    // role itself with its halt mark, "F" in force or "T" halted.
    void role(const QString& user, const QString& roleCode, const QString& authCode, const QString& halt)
    {
        insert("PosUserCfgUserRole", {{"hotelGroupId", "2"}, {"hotelId", "9"}, {"userCode", user}, {"roleCode", roleCode}});
        insert("PosRoleAuth", {{"hotelGroupId", "2"}, {"hotelId", "9"}, {"roleCode", roleCode}, {"authCode", authCode}});
        insert("PosUserRole", {{"hotelGroupId", "2"}, {"hotelId", "9"}, {"code", roleCode}, {"isHalt", halt}});
    }
    // A refused code gets its refusal text from this row; without one the answer is UNDEFINED
    // instead.
    void define(const QString& code, const QString& descript, const QString& flag = "1")
    {
        insert("UserPosAuth", {{"hotelGroupId", "2"}, {"hotelId", "9"}, {"code", code}, {"descript", descript}, {"authFlag", flag}});
    }
    // The ids must stay equal to those written by grant(), role() and define(). A second call
    // replaces the user, which lets CaseTable go through several users on one database.
    static void logIn(const QString& userCode)
    {
        service::UserManager::setToken(QStringLiteral("t"));
        auto user = entity::User::create();
        user->setCode(userCode);
        service::UserManager::setUser(user);
        auto group = entity::HotelGroup::create();
        group->setId(QStringLiteral("2"));
        service::UserManager::setHotelGroup(group);
        auto hotel = entity::Hotel::create();
        hotel->setId(QStringLiteral("9"));
        service::UserManager::setHotel(hotel);
    }
};

const QString kCreate = QStringLiteral("pos!posOrder!create");
const QString kDelete = QStringLiteral("pos!posOrder!delete");
const QString kWine = QStringLiteral("pos!posOrder!wineDelete");

} // namespace

TEST_F(UserPosAuthUtilTest, CaseTable)
{
    rightsTables();
    grant("BOSS", "*");
    grant("W1", kCreate);
    grant("W1", "POS!POSORDER!DELETE");  // differs in letter case only: no grant
    grant("W1", kWine, "8");               // another hotel's row
    role("W2", "R1", kDelete, "F");
    role("W3", "R2", kDelete, "T");        // halted role
    define(kDelete, "退菜");
    define(kCreate, "开台");

    // Built from the definition row: the code after the first label, descript after the second.
    // The comparison is exact, line break included.
    const QString refusedDelete = QStringLiteral("您的权限不足！\n权限代码：pos!posOrder!delete 权限描述：退菜");
    struct Row {
        const char* user;
        QString code;
        QString answer;
    };
    // W1 has a row for kWine, but at hotel 8, and kWine is not defined, so the answer is
    // UNDEFINED. W2 and W3 differ only in the halt mark of their roles. W9 has no rows at all and
    // is refused with the text of kCreate.
    const std::vector<Row> rows = {
        {"BOSS", kDelete, "1"},
        {"BOSS", "pos!undefined!x", "1"},  // "*" holds every code, defined or not
        {"W1", kCreate, "1"},
        {"W1", kDelete, refusedDelete},
        {"W1", kWine, UserPosAuthUtil::UNDEFINED},
        {"W2", kDelete, "1"},
        {"W3", kDelete, refusedDelete},
        {"W9", kCreate, QStringLiteral("您的权限不足！\n权限代码：pos!posOrder!create 权限描述：开台")},
    };
    for (const auto& r : rows) {
        logIn(QString::fromLatin1(r.user));
        EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(r.code), r.answer) << r.user << " " << r.code.toStdString();
        const auto two = UserPosAuthUtil::checkUserPosAuthByCode2(r.code);
        EXPECT_EQ(two.msg, r.answer) << r.user;
        // The definition is expected along with a refusal text only. For kDelete, W1 gets the
        // record, while BOSS ("1") and W1 asking for kWine (UNDEFINED) get null.
        const bool refusedButDefined = r.answer != QLatin1String("1") && r.answer != UserPosAuthUtil::UNDEFINED;
        EXPECT_EQ(two.posAuth != nullptr, refusedButDefined) << r.user << " " << r.code.toStdString();
    }
}

TEST_F(UserPosAuthUtilTest, GrantingRowOrEmptyRecord)
{
    rightsTables();
    grant("BOSS", "*");
    grant("W1", kCreate);
    role("W2", "R1", kDelete, "F");
    define(kDelete, "退菜", "1");
    logIn("BOSS");
    // The record found is the granting row, so it carries "*" and not the code asked for.
    EXPECT_EQ(UserPosAuthUtil::findUserPosAuthByCode(kDelete)->authCode(), QStringLiteral("*"));
    logIn("W1");
    EXPECT_EQ(UserPosAuthUtil::findUserPosAuthByCode(kCreate)->authCode(), kCreate);
    EXPECT_EQ(UserPosAuthUtil::findUserPosAuthByCode(kDelete), nullptr);
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByRole(kCreate), nullptr);  // the role test alone
    logIn("W2");
    auto byRole = UserPosAuthUtil::findUserPosAuthByCode(kDelete);
    ASSERT_NE(byRole, nullptr);
    EXPECT_EQ(byRole->authCode(), std::nullopt);  // an empty record, not the role's row
    EXPECT_EQ(byRole->userCode(), std::nullopt);
    logIn("W1");
    const auto refused = UserPosAuthUtil::checkUserPosAuthByCode2(kDelete);
    ASSERT_NE(refused.posAuth, nullptr);
    // The flag given to define() comes back on the refused record, so a caller can read it without
    // a second query.
    EXPECT_TRUE(platform::core::textOr(refused.posAuth->authFlag()).startsWith('1'));
}

TEST_F(UserPosAuthUtilTest, BeforeLoginEveryCheckIsRefused)
{
    rightsTables();
    // logIn() is not called, so the check runs on what resetForTests() left. The planted "*" row
    // must not count, and with no definition inserted the answer is UNDEFINED.
    insert("UserPosAuthUserAuth", {{"hotelGroupId", "1"}, {"hotelId", "1"}, {"userCode", ""}, {"authCode", "*"}});
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(kCreate), UserPosAuthUtil::UNDEFINED);
}

TEST_F(UserPosAuthUtilTest, MissingRoleTablesFailWithTheDatabaseError)
{
    logIn("W1");
    // Before the first synchronisation the grants and definitions are just empty tables,
    // but the role test reads tables nobody made.
    EXPECT_THROW(UserPosAuthUtil::checkUserPosAuthByCode(kCreate), std::exception);
    // The hook made this table during the failed check, which shows that the grants were looked up
    // and the failure came from elsewhere.
    EXPECT_TRUE(db.hasTable("UserPosAuthUserAuth"));
    // With no hook set the check must throw a std::runtime_error. Calling an empty std::function
    // throws std::bad_function_call, which is not one, so the missing hook has to be noticed
    // before the call.
    UserPosAuthUtil::store = {};
    EXPECT_THROW(UserPosAuthUtil::checkUserPosAuthByCode(kCreate), std::runtime_error);
}
