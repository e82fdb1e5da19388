/*
 * Keeps the code tables as JSON bodies in code_row and one version per table and hotel in
 * code_cache. insert and update end in touch, which moves the version forward; payload compares
 * that version with the one its stored bytes were built from and rebuilds when they differ. Code
 * that changes code_row by another way must therefore move the version too, or clients and the
 * payload store keep the old rows.
 */
#include "CodeTables.h"

#include "HotelTime.h"
#include "ServerDatabase.h"

#include "platform/core/Clock.h"

#include <QJsonDocument>

namespace catering {

// This list decides which tables get version rows from ensureVersions and which names the loader
// and the remote calls accept.
const QStringList& CodeTables::syncedEntities()
{
    static const QStringList names = {
        QStringLiteral("SysOption"), QStringLiteral("CodeBase"), QStringLiteral("PosIp"),
        QStringLiteral("PosSortAll"), QStringLiteral("PosPluAll"), QStringLiteral("PosCondst"),
        QStringLiteral("PosConddtl"), QStringLiteral("PosPccodeNote"), QStringLiteral("UserPosAuth"),
        QStringLiteral("UserPosAuthUserAuth"), QStringLiteral("CodeTransaction"), QStringLiteral("MrtReport"),
        QStringLiteral("PosUserCfgUserRole"), QStringLiteral("PosUserRole"), QStringLiteral("PosRoleAuth"),
    };
    return names;
}

bool CodeTables::isSynced(const QString& shortName) { return syncedEntities().contains(shortName); }

static QString bodyText(const Properties& row)
{
    return QString::fromUtf8(QJsonDocument(toJson(row)).toJson(QJsonDocument::Compact));
}

// Text that does not parse as a JSON object is read as an empty object; no error is raised.
static Properties parseBody(const Value& text)
{
    return fromJson(QJsonDocument::fromJson(text.toString().toUtf8()).object());
}

// Works on its own copy of the row, fills in the missing properties, stores it and only then moves
// the version.
QString CodeTables::insert(const QString& entity, const QString& groupId, const QString& hotelId, Properties row)
{
    // An id given by the caller is kept and uses up no counter value. Otherwise each entity counts
    // on its own: PosPluAll draws from "code.PosPluAll", so ids are unique within an entity, not
    // across them.
    MaybeText id = textOf(row, QStringLiteral("id"));
    if (!id || id->isEmpty())
        id = QString::number(_db.nextCounter(QStringLiteral("code.") + entity));
    const QDateTime now = HotelTime::now();
    setProperty(row, QStringLiteral("id"), *id);
    setProperty(row, QStringLiteral("hotelGroupId"), groupId);
    setProperty(row, QStringLiteral("hotelId"), hotelId);
    if (!textOf(row, QStringLiteral("isHalt")))
        setProperty(row, QStringLiteral("isHalt"), QStringLiteral("F"));
    // A given creation date survives, for instance from loaded data, whereas modifyDatetime is
    // overwritten below in every case.
    if (propertyOf(row, QStringLiteral("createDatetime")).isNullish())
        setProperty(row, QStringLiteral("createDatetime"), now);
    setProperty(row, QStringLiteral("modifyDatetime"), now);
    // list_order repeats the body's listOrder as a number so that SQL can sort by it: "10" comes
    // after "9", which text order would reverse. Missing or non-numeric text counts as 0.
    const qint64 order = textOf(row, QStringLiteral("listOrder")).value_or(QStringLiteral("0")).toLongLong();
    _db.exec(QStringLiteral("INSERT INTO code_row (entity, id, hotel_group_id, hotel_id, list_order, body) VALUES (?, ?, ?, ?, ?, ?)"),
             {entity, *id, groupId, hotelId, order, bodyText(row)});
    touch(entity, groupId, hotelId);
    return *id;
}

// Lays the changed properties over the stored row; properties not named in changed keep their
// values. An unknown id is silently ignored and moves no version.
void CodeTables::update(const QString& entity, const QString& id, const Properties& changed)
{
    auto existing = row(entity, id);
    if (!existing)
        return;
    Properties merged = *existing;
    for (const auto& [name, value] : changed) {
        // The id and scope are skipped because the UPDATE writes only body and list_order.
        // Changing them in the body would make it disagree with the columns that rows and touch
        // search by.
        if (name == QLatin1String("id") || name == QLatin1String("hotelGroupId") || name == QLatin1String("hotelId"))
            continue;
        setProperty(merged, name, value);
    }
    setProperty(merged, QStringLiteral("modifyDatetime"), HotelTime::now());
    const QString groupId = textOf(merged, QStringLiteral("hotelGroupId")).value_or(QString());
    const QString hotelId = textOf(merged, QStringLiteral("hotelId")).value_or(QString());
    // Taken from the merged row, so the sort column follows a changed listOrder and stays the same
    // when the change does not mention it.
    const qint64 order = textOf(merged, QStringLiteral("listOrder")).value_or(QStringLiteral("0")).toLongLong();
    _db.exec(QStringLiteral("UPDATE code_row SET body = ?, list_order = ? WHERE entity = ? AND id = ?"),
             {bodyText(merged), order, entity, id});
    touch(entity, groupId, hotelId);
}

// Rows with equal list_order are told apart by rowid, which keeps their order the same from one
// call to the next.
std::vector<Properties> CodeTables::rows(const QString& entity, const QString& groupId, const QString& hotelId)
{
    const auto r = _db.exec(QStringLiteral("SELECT body FROM code_row WHERE entity = ? AND hotel_group_id = ? AND hotel_id = ? "
                                           "ORDER BY list_order, rowid"),
                            {entity, groupId, hotelId});
    std::vector<Properties> out;
    out.reserve(r.rows.size());
    for (const auto& row : r.rows)
        out.push_back(parseBody(row.at(0)));
    return out;
}

std::optional<Properties> CodeTables::row(const QString& entity, const QString& id)
{
    const auto r = _db.exec(QStringLiteral("SELECT body FROM code_row WHERE entity = ? AND id = ?"), {entity, id});
    if (r.empty())
        return std::nullopt;
    return parseBody(r.rows.front().at(0));
}

void CodeTables::touch(const QString& entity, const QString& groupId, const QString& hotelId)
{
    // Strictly later than the last version, also when two changes fall in one millisecond, so
    // a client that loaded the first change still sees the second one as new.
    const auto r = _db.exec(QStringLiteral("SELECT modify_ms FROM code_cache WHERE entity = ? AND hotel_group_id = ? AND hotel_id = ?"),
                            {entity, groupId, hotelId});
    const qint64 now = platform::core::Clock::now();
    if (r.empty()) {
        const QString id = QString::number(_db.nextCounter(QStringLiteral("codeCache")));
        _db.exec(QStringLiteral("INSERT INTO code_cache (id, entity, hotel_group_id, hotel_id, modify_ms) VALUES (?, ?, ?, ?, ?)"),
                 {id, entity, groupId, hotelId, now});
        return;
    }
    // The second term also covers a clock that was set back: with a stored 5000 and a clock at
    // 4990 the new version is 5001, not 4990.
    const qint64 next = std::max(now, r.rows.front().at(0).toInt() + 1);
    _db.exec(QStringLiteral("UPDATE code_cache SET modify_ms = ? WHERE entity = ? AND hotel_group_id = ? AND hotel_id = ?"),
             {next, entity, groupId, hotelId});
}

// Touches only tables that have no version yet. Existing versions stay put, so repeated calls do
// not make clients reload.
void CodeTables::ensureVersions(const QString& groupId, const QString& hotelId)
{
    for (const QString& entity : syncedEntities())
        if (!version(entity, groupId, hotelId))
            touch(entity, groupId, hotelId);
}

// Ids are stored as text, so the query casts them for sorting; as text "10" would come before "2".
std::vector<CodeTables::Version> CodeTables::versions(const QString& groupId, const QString& hotelId)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, entity, modify_ms FROM code_cache WHERE hotel_group_id = ? AND hotel_id = ? "
                                           "ORDER BY CAST(id AS INTEGER)"),
                            {groupId, hotelId});
    std::vector<Version> out;
    for (const auto& row : r.rows)
        out.push_back(Version{row.at(0).toString(), row.at(1).toString(), groupId, hotelId, row.at(2).toInt()});
    return out;
}

std::optional<CodeTables::Version> CodeTables::version(const QString& entity, const QString& groupId, const QString& hotelId)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, modify_ms FROM code_cache WHERE entity = ? AND hotel_group_id = ? AND hotel_id = ?"),
                            {entity, groupId, hotelId});
    if (r.empty())
        return std::nullopt;
    return Version{r.rows.front().at(0).toString(), entity, groupId, hotelId, r.rows.front().at(1).toInt()};
}

QByteArray CodeTables::payload(const QString& entity, const QString& groupId, const QString& hotelId, const std::function<QByteArray()>& build)
{
    // Versions only ever move forward (see touch), and a rolled-back change takes its version
    // back with its rows, so an equal version always means equal rows.
    ensureVersions(groupId, hotelId);
    // The version is read before the rows are built. If it moved during the build, the bytes would
    // be filed under the older time and the next call would build again.
    const auto v = version(entity, groupId, hotelId);
    const auto key = std::make_tuple(entity, groupId, hotelId);
    const auto found = _payloads.find(key);
    // Compares for equality, not for "at least as new", because a rollback can take the version
    // back to an earlier time.
    if (v && found != _payloads.end() && found->second.modifyMs == v->modifyMs)
        return found->second.bytes;
    QByteArray bytes = build();
    // Replaces the older bytes, so there is one entry per table and hotel. An entity outside the
    // synced list may have no version; its bytes are then built on each call and not stored.
    if (v)
        _payloads[key] = CachedPayload{v->modifyMs, bytes};
    return bytes;
}

} // namespace catering
