#include "LocalEntityManager.h"

#include "EntityManager.h"
#include "FilePathUtil.h"
#include "RowMapping.h"
#include "SingleInstance.h"

#include "entity/Record.h"

#include <QStringList>
#include <stdexcept>

namespace orvalen::localdb {

using entity::FieldDescriptor;
using entity::FieldKind;
using entity::Record;
using entity::RecordDescriptor;
using platform::core::Value;
using platform::sql::Connection;
using platform::sql::NamedParams;

namespace {

// The key as a row number: a whole number above 0, from a number or a text of digits.
qint64 keyNumber(const Value& v)
{
    if (v.isInt() || v.isDouble())
        return v.toInt();  // a fraction is cut; NaN, infinities and numbers past 64 bits give 0
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}
} // namespace

LocalEntityManager::LocalEntityManager()
{
    if (!SingleInstance<LocalEntityManager>::constructing())
        throw std::runtime_error(
            "LocalEntityManager is a singleton. Use LocalEntityManager.getInstance() to obtain an instance of this class.");
}

LocalEntityManager& LocalEntityManager::getInstance() { return SingleInstance<LocalEntityManager>::get(); }

Connection LocalEntityManager::sqlConnection()
{
    if (!_connection || !_connection->isOpen()) {
        _map.clear();
        _connection = Connection::open(FilePathUtil::getDBUrl(QStringLiteral("Police.db")));
    }
    return *_connection;
}

void LocalEntityManager::setSqlConnection(Connection connection)
{
    if (_connection && *_connection == connection)
        return;
    _map.clear();
    _connection = std::move(connection);
}

void LocalEntityManager::forget()
{
    _map.clear();
    _connection.reset();
}

QString LocalEntityManager::columnType(const FieldDescriptor& f)
{
    switch (f.kind) {
    case FieldKind::Int: return QStringLiteral("INTEGER");
    case FieldKind::Real: return QStringLiteral("REAL");
    case FieldKind::DateTime: return QStringLiteral("DATETIME");
    default: return QStringLiteral("TEXT");
    }
}

bool LocalEntityManager::hasClass(const RecordDescriptor& desc) const { return _map.contains(&desc); }

void LocalEntityManager::loadMetadata(const RecordDescriptor& desc) { describe(desc); }

const LocalEntityManager::Description& LocalEntityManager::describe(const RecordDescriptor& desc)
{
    Connection conn = sqlConnection();
    if (auto it = _map.constFind(&desc); it != _map.constEnd())
        return **it;
    auto d = std::make_shared<Description>();
    d->descriptor = &desc;
    d->table = desc.className();
    const FieldDescriptor* id = desc.idField();
    if (!id)
        throw std::runtime_error(QStringLiteral("[class %1] has no Id property").arg(desc.className()).toStdString());
    QStringList defs, cols, params, sets;
    for (const FieldDescriptor* f : desc.fields()) {
        d->fields.emplace_back(f->name, f->name);
        if (f == id) {
            d->identity = {f->name, f->name};
            defs << f->name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
            continue;
        }
        defs << f->name + QLatin1Char(' ') + columnType(*f);
        cols << f->name;
        params << namedParam(f->name);
        sets << f->name + QLatin1Char('=') + namedParam(f->name);
    }
    const QString t = d->table;
    d->createSQL = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(t, defs.join(QLatin1Char(',')));
    d->insertSQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, cols.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
    d->updateSQL = QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4").arg(t, sets.join(QLatin1Char(',')), id->name, namedParam(id->name));
    d->deleteSQL = QStringLiteral("DELETE FROM %1 WHERE %2=%3").arg(t, id->name, namedParam(id->name));
    d->selectSQL = QStringLiteral("SELECT * FROM %1").arg(t);
    // The table first: the statements can only be prepared against it.
    conn.execute(d->createSQL);
    d->insert = conn.prepare(d->insertSQL);
    d->update = conn.prepare(d->updateSQL);
    d->del = conn.prepare(d->deleteSQL);
    d->selectAll = conn.prepare(d->selectSQL);
    _map.insert(&desc, d);
    return *d;
}

RecordListPtr LocalEntityManager::typeArray(const platform::sql::Result& rows, const RecordDescriptor& desc)
{
    if (rows.rows.empty())
        return nullptr;
    const Description& d = describe(desc);
    const auto fieldOf = [&](const QString& name) -> const entity::FieldDescriptor* {
        for (const auto& [field, column] : d.fields)
            if (column == name)
                return desc.field(field);
        return nullptr;
    };
    return RowMapping(desc, rows.columnNames, fieldOf, RowMapping::Repeats::FirstOnly).records(rows);
}

RecordListPtr LocalEntityManager::findAll(const RecordDescriptor& desc)
{
    Description& d = const_cast<Description&>(describe(desc));
    return typeArray(d.selectAll.run(), desc);
}

RecordListPtr LocalEntityManager::findByNativeSQL(const QString& sql, const RecordDescriptor& desc,
                                                  const std::vector<Value>& values)
{
    describe(desc);
    return typeArray(sqlConnection().execute(sql, values), desc);
}

RowListPtr LocalEntityManager::execByNativeSQL(const QString& sql, const RecordDescriptor& desc, const std::vector<Value>& values)
{
    describe(desc);
    const auto r = sqlConnection().execute(sql, values);
    if (r.rows.empty())
        return nullptr;
    std::vector<Value> items;
    for (const auto& row : r.rows)
        items.push_back(row.toObject());
    return RowList::create(std::move(items));
}

qint64 LocalEntityManager::save(Record& record)
{
    Description& d = const_cast<Description&>(describe(record.recordDescriptor()));
    const RecordDescriptor& desc = *d.descriptor;
    const qint64 key = keyNumber(record.getProperty(d.identity.first));
    NamedParams p;
    for (const auto& [field, column] : d.fields)
        if (field != d.identity.first)
            p.set(namedParam(field), EntityManager::bindValue(*desc.field(field), record));
    if (key > 0) {
        p.set(namedParam(d.identity.first), Value(key));
        return d.update.run(p).rowsAffected;
    }
    const auto r = d.insert.run(p);
    record.setProperty(d.identity.first, Value(r.lastInsertRowId));
    return r.lastInsertRowId;
}

int LocalEntityManager::remove(Record& record)
{
    Description& d = const_cast<Description&>(describe(record.recordDescriptor()));
    const qint64 key = keyNumber(record.getProperty(d.identity.first));
    return d.del.run(NamedParams{{namedParam(d.identity.first), Value(key)}}).rowsAffected;
}

} // namespace orvalen::localdb
