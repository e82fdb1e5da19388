#pragma once
// The POS rights of the logged-in user, answered from the rights tables that the code-table
// synchronisation copies into the local cache; the server is not asked and nothing is cached.
// Every query is scoped to the session holder's hotel group and hotel, the user's rows to its
// user code. Codes compare exactly, letter case included.
//
// A right is held when, in this order:
//   1. a row of UserPosAuthUserAuth grants "*" to the user          -> that row
//   2. a row grants the requested code to the user                  -> that row
//   3. a role of the user in force (PosUserRole.isHalt "F") has the
//      code in PosRoleAuth                                          -> an empty record
//
// The local database is reached through a store the local-data layer installs (it sits above
// this layer): a query answered as records of a class whose table is created when missing.
// A table of the role test that is missing (PosRoleAuth, PosUserRole) fails the check with
// the database's error.
#include "entity/Record.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"

#include "platform/core/Value.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvalen::util {

class UserPosAuthUtil {
public:
    UserPosAuthUtil() = delete;

    static inline const QString HELD = QStringLiteral("1");
    static inline const QString UNDEFINED = QStringLiteral("权限未定义,请联系工程师检查!");

    struct Store {
        // The rows of `sql` with its positional `values`, each as a new record of `desc`; the
        // table of `desc` is created first when missing. Engine errors are thrown.
        std::function<std::vector<std::shared_ptr<entity::Record>>(
            const QString& sql, const std::vector<platform::core::Value>& values, const entity::RecordDescriptor& desc)>
            findWithClass;
    };
    static inline Store store;

    // The answer of checkUserPosAuthByCode2.
    struct Check {
        QString msg;                                  // "1" when held, else the refusal text
        std::shared_ptr<entity::UserPosAuth> posAuth;  // the definition, only when defined and not held
    };

    static std::shared_ptr<entity::UserPosAuthUserAuth> findUserPosAuthByCode(const QString& userAuthCode);
    static std::shared_ptr<entity::UserPosAuthUserAuth> checkUserPosAuthByRole(const QString& userAuthCode);
    static QString checkUserPosAuthByCode(const QString& userAuthCode);
    static Check checkUserPosAuthByCode2(const QString& userAuthCode);
};

} // namespace orvalen::util
