/*
 * Answers the client's remote calls for code tables and system options. The handlers that install
 * registers read only the group and hotel of the caller's scope, so an argument can narrow an
 * answer but not reach another hotel. Version rows tell the client which tables have moved; the
 * table itself then goes out through CodeTables::payload, which calls back into compressedTable
 * only when its stored bytes are out of date. The option look-ups read the rows directly and
 * bypass that store.
 */
#include "CodeCacheOperations.h"

#include "CodeTables.h"
#include "HotelTime.h"
#include "OperationDispatcher.h"
#include "Organisation.h"
#include "ServiceFault.h"

#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Zlib.h"

namespace catering {

namespace {

// Dresses a version up as a CodeCache record. The entity goes out under its full alias, the form
// tableOf accepts back, and flexService and flexMethod name the operation registered below that
// delivers the table.
Value versionRecord(const CodeTables::Version& v)
{
    Properties p{{QStringLiteral("id"), v.id},
                 {QStringLiteral("hotelGroupId"), v.groupId},
                 {QStringLiteral("hotelId"), v.hotelId},
                 {QStringLiteral("entityName"), entityAlias(v.entity)},
                 {QStringLiteral("flexService"), QStringLiteral("codeCacheFacadeService")},
                 {QStringLiteral("flexMethod"), QStringLiteral("findCompressedCache")},
                 {QStringLiteral("createUser"), QStringLiteral("ADMIN")},
                 {QStringLiteral("modifyUser"), QStringLiteral("ADMIN")},
                 {QStringLiteral("modifyDatetime"), QDateTime::fromMSecsSinceEpoch(v.modifyMs, Qt::UTC)}};
    return makeRecord(entityAlias(QStringLiteral("CodeCache")), p);
}

// "com.orvalen.entity.PosPluAll" or a bare "PosPluAll": the synced table it names.
QString tableOf(const QString& entityName)
{
    const QString shortName = shortClassName(entityName);
    // A dotted name must equal the alias exactly. A name such as other.package.PosPluAll ends in a
    // synced table but still gives the empty string, which callers treat as "no such table".
    if (!CodeTables::isSynced(shortName) || (entityName.contains(QLatin1Char('.')) && entityName != entityAlias(shortName)))
        return {};
    return shortName;
}

// A null item means every item of the catalog. An empty but non-null item is a real filter, so the
// test has to be isNull and not isEmpty. Rows keep the list order that CodeTables::rows gives
// them.
std::vector<Value> sysOptions(CodeTables& codes, const CallScope& s, const QString& catalog, const QString& item)
{
    std::vector<Value> out;
    for (const Properties& p : codes.rows(QStringLiteral("SysOption"), s.groupId, s.hotelId))
        if (textOf(p, QStringLiteral("catalog")) == catalog && (item.isNull() || textOf(p, QStringLiteral("item")) == item))
            out.push_back(makeRecord(entityAlias(QStringLiteral("SysOption")), p));
    return out;
}

} // namespace

// Encodes the rows in list order as typed records, then compresses the whole list once.
QByteArray CodeCacheOperations::compressedTable(CodeTables& codes, const QString& entity, const QString& groupId, const QString& hotelId)
{
    std::vector<Value> records;
    for (const Properties& p : codes.rows(entity, groupId, hotelId))
        records.push_back(makeRecord(entityAlias(entity), p));
    // A table without rows is sent as zero bytes, not as a compressed empty list.
    if (records.empty())
        return {};
    // The encoder reports failure in its result instead of throwing. Turning that into a fault
    // here also keeps a failed build out of the payload store, because CodeTables::payload stores
    // bytes only after the builder has returned.
    auto amf = platform::amf::Amf3Encoder::encode(collection(std::move(records)));
    if (!amf)
        throw ServiceFault(QStringLiteral("Server.Processing"), QStringLiteral("代码表无法编码"), amf.error, false);
    return platform::amf::Zlib::deflate(*amf);
}

// The handlers keep a reference to ctx, so ctx must outlive the dispatcher they are added to.
void CodeCacheOperations::install(OperationDispatcher& d, ServerContext& ctx)
{
    const QString cache = QStringLiteral("codeCacheFacadeService");
    d.add(cache, QStringLiteral("findAllCodeCaches"), [&ctx](CallContext& c) {
        // Creates the missing version rows first, so that even a hotel whose tables are all empty
        // gets one record per synced table.
        ctx.codes.ensureVersions(c.scope.groupId, c.scope.hotelId);
        std::vector<Value> out;
        for (const auto& v : ctx.codes.versions(c.scope.groupId, c.scope.hotelId))
            out.push_back(versionRecord(v));
        return collection(std::move(out));
    });
    d.add(cache, QStringLiteral("findCompressedCache"), [&ctx](CallContext& c) {
        // The modify time is not used: the client always asks for the whole table.
        const QString entity = tableOf(c.textOr(1));
        if (entity.isEmpty())
            throw ServiceFault::business(QStringLiteral("代码表[%1]不存在").arg(c.textOr(1)));
        // The builder captures locals by reference. That holds because payload runs it before
        // returning and does not keep it.
        return Value(ctx.codes.payload(entity, c.scope.groupId, c.scope.hotelId,
                                       [&] { return compressedTable(ctx.codes, entity, c.scope.groupId, c.scope.hotelId); }));
    });
    d.add(cache, QStringLiteral("findCodecacheByCode"), [&ctx](CallContext& c) {
        const QString entity = tableOf(c.textOr(1));
        // The first argument must be the caller's own hotel. Unlike findAllCodeCaches this creates
        // no version row, so a table that has none yet also answers null.
        if (entity.isEmpty() || c.textOr(0) != c.scope.hotelId)
            return Value::null();
        const auto v = ctx.codes.version(entity, c.scope.groupId, c.scope.hotelId);
        return v ? versionRecord(*v) : Value::null();
    });
    d.add(cache, QStringLiteral("findCodeCacheById"), [&ctx](CallContext& c) {
        // Searches only the versions of the caller's hotel, so the id of another hotel's version
        // answers null.
        for (const auto& v : ctx.codes.versions(c.scope.groupId, c.scope.hotelId))
            if (v.id == c.textOr(0))
                return versionRecord(v);
        return Value::null();
    });
    d.add(cache, QStringLiteral("findCodeTransaction2"), [&ctx](CallContext& c) {
        std::vector<Value> out;
        // A foreign hotel id gives an empty list here, not null as in the single-record look-ups.
        if (c.textOr(0) == c.scope.hotelId)
            for (const Properties& p : ctx.codes.rows(QStringLiteral("CodeTransaction"), c.scope.groupId, c.scope.hotelId))
                out.push_back(makeRecord(entityAlias(QStringLiteral("CodeTransaction")), p));
        return collection(std::move(out));
    });

    const QString options = QStringLiteral("sysOptionFacadeService");
    d.add(options, QStringLiteral("findSysOptionByCatalogItem"), [&ctx](CallContext& c) {
        const auto found = sysOptions(ctx.codes, c.scope, c.textOr(0), c.textOr(1));
        // When several rows share catalog and item, the first in list order wins.
        return found.empty() ? Value::null() : found.front();
    });
    d.add(options, QStringLiteral("findSysOptionByCatalogItem1"), [&ctx](CallContext& c) {
        // This form also names the group and hotel, and both must match the caller's scope.
        if (c.textOr(2) != c.scope.groupId || c.textOr(3) != c.scope.hotelId)
            return Value::null();
        const auto found = sysOptions(ctx.codes, c.scope, c.textOr(0), c.textOr(1));
        return found.empty() ? Value::null() : found.front();
    });
    d.add(options, QStringLiteral("findSysOptionListByCatalog"), [&ctx](CallContext& c) {
        // The null QString asks sysOptions for the whole catalog.
        return collection(sysOptions(ctx.codes, c.scope, c.textOr(0), QString()));
    });
    // Both names answer the midnight of the scope's business date, while currentDate below answers
    // the clock. The two can lie on different days.
    for (const char* name : {"getBizDate", "findBizDate"})
        d.add(options, QString::fromLatin1(name), [](CallContext& c) { return Value(HotelTime::midnight(c.scope.bizDate)); });
    d.add(options, QStringLiteral("currentDate"), [](CallContext&) { return Value(HotelTime::now()); });
}

} // namespace catering
