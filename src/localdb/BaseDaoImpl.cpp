#include "BaseDaoImpl.h"

#include "EntityManager.h"
#include "RowMapping.h"

#include "platform/sql/Connection.h"

#include <optional>
#include <stdexcept>

namespace orvalen::localdb {

using platform::core::Value;

namespace {

EntityManager& em() { return EntityManager::getInstance(); }

RowListPtr rowsOf(const platform::sql::Result& r)
{
    if (r.rows.empty())
        return nullptr;
    std::vector<Value> items;
    items.reserve(r.rows.size());
    for (const auto& row : r.rows)
        items.push_back(row.toObject());
    return RowList::create(std::move(items));
}

} // namespace

RecordPtr BaseDaoImpl::get(const entity::RecordDescriptor& desc, const QString& id) { return em().get(desc, id); }
RecordListPtr BaseDaoImpl::findAll(const entity::RecordDescriptor& desc) { return em().findAll(desc); }

RowListPtr BaseDaoImpl::find(const QString& sql, const Values& values) { return rowsOf(em().queryStatement(sql).run(values)); }

std::pair<QString, IBaseDao::Values> BaseDaoImpl::rewriteNativeSQL(const QString& sql)
{
    QString out;
    Values values;
    out.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype close = sql.indexOf(c, i + 1);
            if (close >= 0) {
                values.emplace_back(sql.mid(i + 1, close - i - 1));
                out += QLatin1Char('?');
                i = close;
                continue;
            }
        }
        if (c != QLatin1Char('_'))
            out += c;
    }
    return {out, values};
}

RowListPtr BaseDaoImpl::findByNativeSQL(const QString& sql)
{
    const auto [text, values] = rewriteNativeSQL(sql);
    return find(text, values);
}

int BaseDaoImpl::save(entity::Record& record) { return em().save(record); }
int BaseDaoImpl::update(entity::Record& record) { return em().update(record); }
int BaseDaoImpl::saveOrupdate(entity::Record& record) { return em().saveOrUpdate(record); }
int BaseDaoImpl::del(entity::Record& record) { return em().remove(record); }

int BaseDaoImpl::bulkUpdate(const QString& sql, const Values& values)
{
    return em().sqlConnection().execute(sql, values).rowsAffected;
}

int BaseDaoImpl::dropTable(const QString& sql, const entity::RecordDescriptor& desc)
{
    em().sqlConnection().execute(sql);
    em().drop(desc);
    return 0;
}

int BaseDaoImpl::count(const QString& sql, const Values& values)
{
    const auto r = em().queryStatement(sql).run(values);
    if (r.rows.empty())
        throw std::runtime_error("count: the statement gave no row");
    const auto& row = r.rows.front();
    if (row.size() == 0)
        return 0;
    return int(qint32(row.at(0).toInt()));
}

RowListPtr BaseDaoImpl::findSh(const SQLHelper& sh) { return find(sh.getSQL(), sh.values()); }
int BaseDaoImpl::bulkUpdateSh(const SQLHelper& sh) { return bulkUpdate(sh.getSQL(), sh.values()); }
int BaseDaoImpl::countSh(const SQLHelper& sh) { return count(sh.getSQL(), sh.values()); }

RecordListPtr BaseDaoImpl::findShWithClass(const SQLHelper& sh, const entity::RecordDescriptor& desc)
{
    em().loadClass(desc);
    // Each row becomes a record as it is read; no result of plain rows is collected first.
    std::optional<RowMapping> mapping;
    std::vector<RecordPtr> items;
    em().queryStatement(sh.getSQL()).forEach(sh.values(), [&](const platform::sql::Row& row) {
        if (!mapping)
            mapping.emplace(desc, row, RowMapping::Repeats::LaterWins);
        items.push_back(mapping->record(row));
    });
    if (items.empty())
        return nullptr;
    return RecordList::create(std::move(items));
}

void BaseDaoImpl::begin() { em().sqlConnection().begin(); }
void BaseDaoImpl::commit() { em().sqlConnection().commit(); }
void BaseDaoImpl::rollback() { em().sqlConnection().rollback(); }

} // namespace orvalen::localdb
