/*
 * Refreshes the local code tables one at a time through a chain of timers and callbacks. run
 * fetches the server's version rows into the queue allDB; each sync step takes one row, compares
 * it with the stored version and either skips it or hands it to synchronization. That downloads
 * the table, lets loadRows replace the hotel's rows and writeCopy store the version. endOfRow
 * schedules the next step until the queue is empty or fail ends the run. The steps share allDB,
 * the counters and _finished. asyncCodeTransaction stands apart from this chain.
 */
#include "SyncDBUtil.h"

#include "EncryptedLocalStoreUtil.h"
#include "EntityManager.h"
#include "LocalDbLog.h"
#include "SessionScope.h"

#include "entity/CodeTransaction.h"
#include "entity/PosPccodeNote.h"
#include "entity/RecordCatalog.h"

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Zlib.h"
#include "platform/core/Scheduler.h"
#include "platform/events/Event.h"
#include "platform/sql/Params.h"

namespace orvalen::localdb {

using entity::CodeCache;
using entity::Record;
using entity::RecordDescriptor;
using platform::core::Value;
using platform::sql::textValue;

namespace {

std::shared_ptr<CodeCacheSource>& installedSource()
{
    static std::shared_ptr<CodeCacheSource> s;
    return s;
}

// The result points into the value's own array, so it may be used only while that value is alive.
// A value that is no list gives null, which callers must tell apart from an empty list.
const std::vector<Value>* itemsOf(const Value& v)
{
    const auto a = v.asArray();
    return a ? &a->dense : nullptr;
}

// A decoded element as a record of `desc`: a typed record of that class, or a plain object
// (an alias nobody registered) filled by property name. Anything else gives null.
std::shared_ptr<Record> asRecord(const Value& v, const RecordDescriptor& desc)
{
    // A typed record of an unrelated class ends here with null and is not tried as a plain object;
    // one of a derived class is accepted.
    if (auto t = std::dynamic_pointer_cast<Record>(v.asTyped()))
        return t->recordDescriptor().isA(desc) ? t : nullptr;
    if (auto o = v.asObject())
        return entity::fieldconv::recordFromObject(desc, *o);
    return nullptr;
}

// Both dates must be present, since they are dereferenced unchecked; callers test them with
// hasTime first.
bool earlier(const entity::MaybeDate& a, const entity::MaybeDate& b)
{
    return a->toMSecsSinceEpoch() < b->toMSecsSinceEpoch();
}

bool hasTime(const entity::MaybeDate& d) { return d && d->isValid(); }

// "com.orvalen.entity.PosIp" gives "PosIp". Without a dot lastIndexOf returns -1, so the cut
// starts at 0 and the whole name is kept.
QString tableOf(const QString& entityName) { return entityName.mid(entityName.lastIndexOf(QLatin1Char('.')) + 1); }

} // namespace

const QStringList& SyncDBUtil::acceptedEntities()
{
    static const QStringList names = [] {
        QStringList out;
        for (const char* n : {"SysOption", "CodeBase", "PosIp", "PosSortAll", "PosPluAll", "PosCondst", "PosConddtl",
                              "PosPccodeNote", "UserPosAuth", "UserPosAuthUserAuth", "CodeTransaction", "MrtReport",
                              "PosUserCfgUserRole", "PosUserRole", "PosRoleAuth"})
            out << QStringLiteral("com.orvalen.entity.") + QString::fromLatin1(n);
        return out;
    }();
    return names;
}

void SyncDBUtil::setDefaultSource(std::shared_ptr<CodeCacheSource> source) { installedSource() = std::move(source); }
std::shared_ptr<CodeCacheSource> SyncDBUtil::defaultSource() { return installedSource(); }

std::shared_ptr<SyncDBUtil> SyncDBUtil::create(std::shared_ptr<CodeCacheSource> source)
{
    // The default source may itself be unset; the object is still made, and run then reports the
    // lack as a failure.
    return std::make_shared<SyncDBUtil>(source ? std::move(source) : defaultSource());
}

// The run's steps call shared_from_this, so the object has to be owned by a shared_ptr, as create
// arranges.
SyncDBUtil::SyncDBUtil(std::shared_ptr<CodeCacheSource> source) : _source(std::move(source)) {}

void SyncDBUtil::send(const QString& type)
{
    platform::events::Event e(type);
    dispatchEvent(e);
}

void SyncDBUtil::later(qint64 ms, std::function<void()> fn)
{
    platform::core::Scheduler::instance().callLater(ms, lifeToken(), std::move(fn));
}

// Only the first failure counts: later ones return early and do not overwrite the reason.
// _lastError is set before the event goes out, so a listener can read it at once.
void SyncDBUtil::fail(const QString& why)
{
    if (_finished)
        return;
    _finished = true;
    _lastError = why;
    qCDebug(lcLocalDb) << "sync stopped:" << why;
    send(SYNC_ERROR);
}

// Results arrive later as events: each callback holds the run only weakly, so a run whose
// owner let go is never called back on freed memory.
void SyncDBUtil::run()
{
    if (!_source) {
        fail(QStringLiteral("no code-cache source"));
        return;
    }
    entity::RecordCatalog::registerWireClasses();
    std::weak_ptr<SyncDBUtil> self = std::static_pointer_cast<SyncDBUtil>(shared_from_this());
    _source->findAllCodeCaches(
        [self](const Value& result) {
            auto me = self.lock();
            if (!me)
                return;
            me->allDB.clear();
            if (const auto* rows = itemsOf(result)) {
                // A row that is no version record is counted, then skipped.
                for (const Value& v : *rows)
                    me->allDB.push_back(std::static_pointer_cast<CodeCache>(asRecord(v, CodeCache::descriptor())));
            }
            // A server without version rows ends the run with "syncSuccess" alone; "syncStart" is
            // never sent.
            if (me->allDB.empty()) {
                me->_finished = true;
                me->send(SYNC_SUCCESS);
                return;
            }
            // The total is taken now because sync shrinks the queue. The counter starts at 1 and
            // endOfRow raises it after its event, so with 3 rows the "syncProcess" listeners read
            // 1, 2 and 3, and "syncSuccess" finds 4.
            me->totalSyncCount = int(me->allDB.size());
            me->currentSyncCount = 1;
            me->send(SYNC_START);
            me->later(FIRST_STEP_DELAY_MS, [self] {
                if (auto m = self.lock())
                    m->sync();
            });
        },
        [self](const QString& message) {
            if (auto me = self.lock())
                me->fail(QStringLiteral("findAllCodeCaches: ") + message);
        });
}

// Without version rows sync finds no copy for an accepted table and downloads it again. The data
// tables themselves are not touched here.
void SyncDBUtil::dropVersionTable()
{
    baseDao.dropTable(QStringLiteral("DROP TABLE IF EXISTS CodeCache"), CodeCache::descriptor());
}

// A table dropped for a reload loses the rows of every hotel of the group, so the version
// rows of that table go too: each hotel then reloads it at its next login instead of finding
// its copy current and its menu empty.
void SyncDBUtil::dropForReload(const RecordDescriptor& desc, const QString& entityName)
{
    baseDao.dropTable(QStringLiteral("DROP TABLE IF EXISTS ") + desc.className(), desc);
    // The version table may have been dropped earlier in the same step, so its class is loaded
    // before the delete runs on it.
    EntityManager::getInstance().loadClass(CodeCache::descriptor());
    baseDao.bulkUpdate(QStringLiteral("DELETE FROM CodeCache WHERE entityName = ?"), {Value(entityName)});
}

// One step of the chain: it handles at most one version row and must end in endOfRow,
// synchronization, success or fail, because nothing else would start the next step.
void SyncDBUtil::sync()
{
    if (_finished)
        return;
    try {
        const auto flag = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG);
        const bool rebuild = flag == platform::core::MaybeText(QStringLiteral("true"));
        if (rebuild)
            dropVersionTable();
        const auto lastTrain = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::LAST_IS_TRAIN);
        const bool train = SessionScope::isTrain();
        const QString trainText = train ? QStringLiteral("true") : QStringLiteral("false");
        // Only a real change of mode drops the versions: stored "true" with training now off, or
        // "false" with it on. On a first start nothing is stored, neither side matches and the
        // versions stay.
        if ((lastTrain == platform::core::MaybeText(QStringLiteral("true")) && !train) ||
            (lastTrain == platform::core::MaybeText(QStringLiteral("false")) && train)) {
            dropVersionTable();
            // Recorded with the drop: every copy written from here on is of this mode, so the
            // later steps and the next login keep them instead of reloading every table again.
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::LAST_IS_TRAIN, trainText);
        }

        if (allDB.empty()) {
            if (rebuild)
                EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, QStringLiteral("false"));
            // The cache now holds the data of this training mode; a later switch reloads it.
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::LAST_IS_TRAIN, trainText);
            _finished = true;
            send(SYNC_SUCCESS);
            return;
        }

        const std::shared_ptr<CodeCache> s = allDB.front();
        allDB.pop_front();
        const QString entityName = s ? s->entityName().value_or(QString()) : QString();
        // Null rows and names outside the accepted list still pass through endOfRow, so the
        // counter keeps pace with the total.
        if (!s || !acceptedEntities().contains(entityName)) {
            endOfRow();
            return;
        }

        // The local copy is looked up under the id of the server's version row, so both sides have
        // to use the same ids.
        const auto copy = std::static_pointer_cast<CodeCache>(baseDao.get(CodeCache::descriptor(), s->id().value_or(QString())));
        const RecordDescriptor* desc = entity::RecordCatalog::byWireName(entityName);
        if (!copy) {
            // PosPluAll is dropped even when this hotel has no version yet, while PosPccodeNote is
            // dropped only when an existing version is out of date.
            if (desc && entityName == PLU_ENTITY)
                dropForReload(*desc, entityName);
            synchronization(s, false);
            return;
        }
        if (s->needsFetch(copy.get(), false)) {
            bool copyExists = true;
            if (desc && (entityName == PLU_ENTITY || entityName == NOTE_ENTITY)) {
                dropForReload(*desc, entityName);
                // dropForReload has just deleted the version row, so writeCopy must insert it; an
                // update would find no row to change.
                copyExists = false;
            }
            synchronization(s, copyExists);
            return;
        }
        endOfRow();
    } catch (const std::exception& e) {
        // The step runs from a timer, with no caller to handle an exception, so it is turned into
        // "syncError" here.
        fail(QString::fromUtf8(e.what()));
    }
}

// Skipped, current and freshly loaded rows all come through here. The pause before the next step
// hands control back to the event loop, so the progress can be drawn.
void SyncDBUtil::endOfRow()
{
    send(SYNC_PROCESS);
    ++currentSyncCount;
    std::weak_ptr<SyncDBUtil> self = std::static_pointer_cast<SyncDBUtil>(shared_from_this());
    later(NEXT_STEP_DELAY_MS, [self] {
        if (auto m = self.lock())
            m->sync();
    });
}

// Downloads one table and stores it. copyExists tells writeCopy whether a version row is there to
// update. A missing record class or a failed load stops the whole run, not just this table.
void SyncDBUtil::synchronization(std::shared_ptr<CodeCache> s, bool copyExists)
{
    const QString entityName = s->entityName().value_or(QString());
    const RecordDescriptor* desc = entity::RecordCatalog::byWireName(entityName);
    if (!desc) {
        fail(QStringLiteral("no record class for ") + entityName);
        return;
    }
    try {
        EntityManager::getInstance().loadClass(*desc);
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return;
    }
    std::weak_ptr<SyncDBUtil> self = std::static_pointer_cast<SyncDBUtil>(shared_from_this());
    // No modification date is sent: loadRows deletes the hotel's rows before writing, so it needs
    // the full table and not only the changes.
    _source->findCompressedCache(
        std::nullopt, entityName,
        [self, s, desc, copyExists](const Value& payload) {
            auto me = self.lock();
            if (!me || me->_finished)
                return;
            try {
                // The rows go first and the version after them. If loadRows throws, the new
                // version is not stored, so the table does not pass as current at the next run.
                me->loadRows(*s, *desc, payload);
                me->writeCopy(*s, copyExists);
            } catch (const std::exception& e) {
                me->fail(QString::fromUtf8(e.what()));
                return;
            }
            me->endOfRow();
        },
        [self, entityName](const QString& message) {
            if (auto me = self.lock())
                me->fail(QStringLiteral("findCompressedCache ") + entityName + QStringLiteral(": ") + message);
        });
}

// Works in two phases: the payload is inflated, decoded and checked into a list in memory, then
// one transaction deletes the hotel's rows and writes the list.
void SyncDBUtil::loadRows(const CodeCache& s, const RecordDescriptor& desc, const Value& payload)
{
    // Decoded before anything is written, so a damaged payload leaves the table as it was.
    std::vector<std::shared_ptr<Record>> records;
    // A payload that is not bytes, or is empty, stands for a table without rows: the list stays
    // empty and the delete below still clears the hotel's rows.
    const auto bytes = payload.isBytes() ? payload.bytes() : nullptr;
    if (bytes && !bytes->isEmpty()) {
        // The limit applies to the inflated size, by default 256 * 1024 * 1024 = 268,435,456
        // bytes, and not to the size received.
        auto inflated = platform::amf::Zlib::inflate(*bytes, maxPayloadBytes);
        if (!inflated)
            throw std::runtime_error(("payload of " + tableOf(*s.entityName()) + ": " + inflated.error).toStdString());
        auto decoded = platform::amf::Amf3Decoder::decode(*inflated);
        if (!decoded)
            throw std::runtime_error(("payload of " + tableOf(*s.entityName()) + ": " + decoded.error).toStdString());
        const auto* items = itemsOf(*decoded);
        if (!items)
            throw std::runtime_error(("payload of " + tableOf(*s.entityName()) + " is not a list").toStdString());
        const bool notes = desc.className() == QLatin1String("PosPccodeNote");
        const auto biz = SessionScope::bizDate();
        records.reserve(items->size());
        for (const Value& v : *items) {
            auto r = asRecord(v, desc);
            if (!r && !notes) {
                // A list of something else is a damaged payload: loading it would empty the
                // scope and mark the table current with none of its rows.
                throw std::runtime_error(("payload of " + tableOf(*s.entityName()) + " holds an element that is not a "
                                          + desc.className())
                                             .toStdString());
            }
            // Only the outlet notes get here with a null record, which they skip; for the other
            // tables it was an error above.
            if (!r)
                continue;
            if (notes) {
                // Only the outlet menus valid on the business date are kept.
                auto note = std::dynamic_pointer_cast<entity::PosPccodeNote>(r);
                // Without a business date the validity test is left out and every note is kept.
                if (!note || (biz && !note->isValidOn(*biz)))
                    continue;
            }
            records.push_back(std::move(r));
        }
    }

    EntityManager& em = EntityManager::getInstance();
    baseDao.begin();
    try {
        // The scope is the hotel of the version row, not of the session, so rows of other hotels
        // in the same table survive.
        baseDao.bulkUpdate(QStringLiteral("DELETE FROM %1 WHERE hotelGroupId = ? and hotelId = ?").arg(desc.className()),
                           {textValue(s.hotelGroupId()), textValue(s.hotelId())});
        // A record of the table's own class keyed by its id is written in one statement;
        // anything else (a record of a derived class, a key under another name) is looked up
        // in the table first, then updated or saved in its own.
        const bool keyedById = desc.idField() && desc.idField()->name == QLatin1String("id");
        for (const auto& r : records) {
            // Descriptors are compared by address, which tells the table's own class from a
            // derived one that asRecord also lets through.
            if (keyedById && &r->recordDescriptor() == &desc) {
                em.saveOrUpdateByKey(*r);
                continue;
            }
            const Value id = r->getProperty(QStringLiteral("id"));
            if (em.get(desc, id.isNullish() ? QString() : id.toString()))
                em.update(*r);
            else
                em.save(*r);
        }
        baseDao.commit();
    } catch (...) {
        // The transaction must not stay open: the cart's later writes would join it.
        baseDao.rollback();
        // Passed on so that synchronization's handler reports the failure and writes no version.
        throw;
    }
}

// The row written is the server's own, so its modification date becomes the one that later runs
// compare against.
void SyncDBUtil::writeCopy(CodeCache& s, bool copyExists)
{
    if (copyExists)
        baseDao.update(s);
    else
        baseDao.save(s);
}

// Runs independently of run: it sends no events, leaves the counters alone and does nothing
// without a source. The session gives the hotel group, the caller the hotel.
void SyncDBUtil::asyncCodeTransaction(const QString& hotelId)
{
    if (!_source)
        return;
    SQLHelper sh(QStringLiteral("SELECT * FROM CodeCache WHERE hotelGroupId = ? and hotelId = ? and entityName = ?"));
    sh.insertValue(textValue(SessionScope::hotelGroupId())).insertValue(hotelId).insertValue(TRANSACTION_ENTITY);
    const auto found = baseDao.findShWithClass<CodeCache>(sh);
    const std::shared_ptr<CodeCache> copy = found && !found->isEmpty() ? found->at(0) : nullptr;
    std::weak_ptr<SyncDBUtil> self = std::static_pointer_cast<SyncDBUtil>(shared_from_this());
    _source->findCodecacheByCode(
        hotelId, TRANSACTION_ENTITY,
        [self, copy, hotelId](const Value& result) {
            auto me = self.lock();
            if (!me)
                return;
            auto r = std::static_pointer_cast<CodeCache>(asRecord(result, CodeCache::descriptor()));
            if (!r)
                return;
            // With a local copy, the server's date must be strictly later: 10:00 against 10:00
            // stops here, and 10:01 goes on. If either date is missing or invalid, the local rows
            // are kept. Without a copy the dates do not matter.
            if (copy && !(hasTime(copy->modifyDatetime()) && hasTime(r->modifyDatetime()) &&
                          earlier(copy->modifyDatetime(), r->modifyDatetime())))
                return;
            copy ? me->baseDao.update(*r) : me->baseDao.save(*r);
            EntityManager::getInstance().loadClass(entity::CodeTransaction::descriptor());
            me->baseDao.bulkUpdate(QStringLiteral("DELETE FROM CodeTransaction WHERE hotelGroupId = ? and hotelId = ?"),
                                   {textValue(SessionScope::hotelGroupId()), Value(hotelId)});
            me->_source->findCodeTransaction2(
                hotelId, std::nullopt,
                [self](const Value& list) {
                    auto m = self.lock();
                    if (!m)
                        return;
                    // The new rows are saved together or not at all. Unlike in loadRows, an
                    // element of another class is skipped and does not count as an error.
                    m->baseDao.begin();
                    try {
                        if (const auto* items = itemsOf(list))
                            for (const Value& v : *items)
                                if (auto t = asRecord(v, entity::CodeTransaction::descriptor()))
                                    m->baseDao.save(*t);
                        m->baseDao.commit();
                    } catch (...) {
                        m->baseDao.rollback();
                        throw;
                    }
                },
                nullptr);
        },
        nullptr);
}

} // namespace orvalen::localdb
