#pragma once
// ScreenFixture for screens that touch the local data: a fresh storage directory per case
// (settings stores, object stores and databases start empty and are closed afterwards), and
// the shared ordering state of memory cleared before and after each case: the cart and the
// whole-order remark (LocalPlu), the outlet and password of the last login (LocalUser), the
// current bill (LocalMaster), the shift copies (StaticVar) and the session scope of the
// local queries. Only test executables that link the local data include this header.
#include "support/ScreenFixture.h"
#include "support/TempStorage.h"

#include "localdb/EntityManager.h"
#include "localdb/LocalMaster.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalSQLConnection.h"
#include "localdb/LocalUser.h"
#include "localdb/SessionScope.h"
#include "localdb/StaticVar.h"
#include "localdb/SysOptionUtil.h"

#include "platform/store/EncryptedLocalStore.h"

#include <memory>

namespace screentest {

class AppScreenFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        storage = std::make_unique<TempStorage>();
        ScreenFixture::SetUp();
    }

    void TearDown() override
    {
        ScreenFixture::TearDown();
        storage.reset();
    }

    void resetAppState() override
    {
        using namespace orvalen::localdb;
        LocalPlu::list()->removeAll();
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = QStringLiteral("");
        LocalUser::passWord = LocalUser::pccode = LocalUser::pccodeDesc = QStringLiteral("");
        LocalMaster::posmaster.reset();
        StaticVar::cashierCode.reset();
        StaticVar::cashierDescript.reset();
        SysOptionUtil::resetColorMap();
        SessionScope::reset();
        EntityManager::getInstance().closeConnection();
        LocalSQLConnection::closeAll();
        platform::store::EncryptedLocalStore::closeAll();
    }

    std::unique_ptr<TempStorage> storage;
};

} // namespace screentest
