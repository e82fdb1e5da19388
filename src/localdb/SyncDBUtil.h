#pragma once
// Brings the hotel's code tables from the catering server into the main cache database after
// login. Each version row of the server names a table and its last change; a table whose
// version is new or later than the local copy is downloaded whole, as one compressed payload,
// and replaces the rows of the version's hotel in one transaction. Tables are handled one
// after the other, 100 ms before the first and 50 ms after each, so the login screen can show
// the progress between them. "db_build_flag" "true" reloads every table.
//
// Events (no data; read the counters): "syncStart", "syncProcess" after each row (loaded or
// skipped), "syncSuccess" at the end, "syncError" on a failure, after which nothing follows.
// One object serves one run.
#include "BaseDaoImpl.h"
#include "CodeCacheSource.h"

#include "entity/CodeCache.h"

#include "platform/events/EventDispatcher.h"

#include <QStringList>
#include <deque>
#include <memory>

namespace orvalen::localdb {

class SyncDBUtil : public platform::events::EventDispatcher {
public:
    static inline const QString SYNC_START = QStringLiteral("syncStart");
    static inline const QString SYNC_PROCESS = QStringLiteral("syncProcess");
    static inline const QString SYNC_SUCCESS = QStringLiteral("syncSuccess");
    static inline const QString SYNC_ERROR = QStringLiteral("syncError");

    static inline const QString PLU_ENTITY = QStringLiteral("com.orvalen.entity.PosPluAll");
    static inline const QString NOTE_ENTITY = QStringLiteral("com.orvalen.entity.PosPccodeNote");
    static inline const QString TRANSACTION_ENTITY = QStringLiteral("com.orvalen.entity.CodeTransaction");

    static constexpr qint64 FIRST_STEP_DELAY_MS = 100;
    static constexpr qint64 NEXT_STEP_DELAY_MS = 50;
    // Inflated payloads larger than this are refused: a damaged or hostile payload cannot make
    // the client allocate without bound. Far above a real menu (10,000 dishes inflate to a few MB).
    static inline qint64 maxPayloadBytes = qint64(256) * 1024 * 1024;

    // The 15 tables that are synchronised; rows for any other name are counted and skipped.
    static const QStringList& acceptedEntities();

    // The source the facade installs for every run (`create` without a source uses it).
    static void setDefaultSource(std::shared_ptr<CodeCacheSource> source);
    static std::shared_ptr<CodeCacheSource> defaultSource();

    static std::shared_ptr<SyncDBUtil> create(std::shared_ptr<CodeCacheSource> source = nullptr);
    explicit SyncDBUtil(std::shared_ptr<CodeCacheSource> source);

    int totalSyncCount = 0;
    int currentSyncCount = 0;
    // Why the run stopped with "syncError" (for the login screen's message and traces).
    QString lastError() const { return _lastError; }

    void run();
    // Refreshes one hotel's transaction codes when the server's version is newer.
    void asyncCodeTransaction(const QString& hotelId);

private:
    void sync();
    void synchronization(std::shared_ptr<entity::CodeCache> s, bool copyExists);
    void loadRows(const entity::CodeCache& s, const entity::RecordDescriptor& desc, const platform::core::Value& payload);
    void writeCopy(entity::CodeCache& s, bool copyExists);
    void endOfRow();
    void fail(const QString& why);
    void dropVersionTable();
    void dropForReload(const entity::RecordDescriptor& desc, const QString& entityName);
    void send(const QString& type);
    void later(qint64 ms, std::function<void()> fn);

    std::shared_ptr<CodeCacheSource> _source;
    std::deque<std::shared_ptr<entity::CodeCache>> allDB;
    BaseDaoImpl baseDao;
    QString _lastError;
    bool _finished = false;
};

} // namespace orvalen::localdb
