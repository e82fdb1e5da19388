#pragma once
// A fresh storage directory per test, with the mappers pointed at its databases and the
// session answers set to a logged-in hotel (group "G1", hotel "H1") unless a test changes them.
#include "support/TempStorage.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalSQLConnection.h"
#include "localdb/SessionScope.h"

#include "entity/Record.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/store/EncryptedLocalStore.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

namespace localdbtest {

inline QDateTime utc(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC(); }

struct Session {
    platform::core::MaybeText group = QStringLiteral("G1");
    platform::core::MaybeText hotel = QStringLiteral("H1");
    platform::core::MaybeText user = QStringLiteral("U1");
    std::optional<QDateTime> bizDate;
    bool train = false;
    QString update;
};

// One cached row of hotel "H1" of group "G1", in use, with `fields` set.
template <class T>
void putRecord(const QString& id, const std::vector<std::pair<QString, platform::core::Value>>& fields)
{
    auto r = T::create();
    r->setProperty(QStringLiteral("id"), platform::core::Value(id));
    r->setProperty(QStringLiteral("hotelGroupId"), platform::core::Value(QStringLiteral("G1")));
    r->setProperty(QStringLiteral("hotelId"), platform::core::Value(QStringLiteral("H1")));
    r->setProperty(QStringLiteral("isHalt"), platform::core::Value(QStringLiteral("F")));
    for (const auto& [k, v] : fields)
        EXPECT_TRUE(r->setProperty(k, v)) << k.toStdString();
    orvalen::localdb::BaseDaoImpl().save(*r);
}

class LocalDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        storage = std::make_unique<TempStorage>();
        resetDatabases();
        installSession();
        // Durability on power loss is not under test; skipping the disk syncs keeps each case quick.
        db().execute(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    void TearDown() override
    {
        platform::core::Scheduler::instance().clear();
        resetDatabases();
        orvalen::localdb::SessionScope::reset();
        storage.reset();
    }
    static void resetDatabases()
    {
        orvalen::localdb::EntityManager::getInstance().closeConnection();
        orvalen::localdb::LocalSQLConnection::closeAll();
        platform::store::EncryptedLocalStore::closeAll();
    }
    void installSession()
    {
        orvalen::localdb::SessionScope::install({[this] { return session.group; }, [this] { return session.hotel; },
                                                 [this] { return session.user; }, [this] { return session.bizDate; },
                                                 [this] { return session.train; }, [this] { return session.update; }});
    }
    platform::sql::Connection db() { return orvalen::localdb::EntityManager::getInstance().sqlConnection(); }

    // One cached row of the session's hotel, in use, with `fields` set.
    template <class T>
    void put(const QString& id, const std::vector<std::pair<QString, platform::core::Value>>& fields)
    {
        putRecord<T>(id, fields);
    }

    Session session;
    std::unique_ptr<TempStorage> storage;
};

} // namespace localdbtest
