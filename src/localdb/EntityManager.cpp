#include "EntityManager.h"

#include "FilePathUtil.h"
#include "RowMapping.h"
#include "SingleInstance.h"

#include "entity/Record.h"

#include "platform/sql/SqlError.h"

#include <QSet>
#include <cmath>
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

QString printedName(const RecordDescriptor& d) { return QStringLiteral("[class %1]").arg(d.className()); }

QString plainType(const FieldDescriptor& f)
{
    switch (f.kind) {
    case FieldKind::Int: return QStringLiteral("INTEGER");
    case FieldKind::Real: return QStringLiteral("NUMERIC");
    case FieldKind::Bytes: return QStringLiteral("BLOB");
    case FieldKind::DateTime: return QStringLiteral("DATETIME");
    default: return QStringLiteral("TEXT");
    }
}

} // namespace

EntityManager::EntityManager()
{
    if (!SingleInstance<EntityManager>::constructing())
        throw std::runtime_error("EntityManager is a singleton. Use EntityManager.getInstance() to obtain an instance of this class.");
}

EntityManager::~EntityManager() = default;

EntityManager& EntityManager::getInstance() { return SingleInstance<EntityManager>::get(); }

QString EntityManager::DB_PATH() { return FilePathUtil::getDBUrl(DB_NAME); }

void EntityManager::forgetConnectionState()
{
    ++_connectionGeneration;
    _statements.clear();
    _tables.clear();
}

Connection EntityManager::sqlConnection()
{
    if (!_connection || !_connection->isOpen()) {
        forgetConnectionState();
        _connection = Connection::open(DB_PATH());
    }
    return *_connection;
}

void EntityManager::setSqlConnection(Connection connection)
{
    if (_connection && *_connection == connection)
        return;
    forgetConnectionState();
    _connection = std::move(connection);
}

void EntityManager::closeConnection()
{
    forgetConnectionState();
    if (_connection && _connection->isOpen())
        _connection->close();
    _connection.reset();
}

platform::sql::Statement EntityManager::queryStatement(const QString& sql)
{
    // Enough for every query text of the screens; a flood of distinct texts (long IN lists)
    // starts the store afresh rather than growing it.
    constexpr qsizetype kKept = 256;
    Connection conn = sqlConnection();
    if (auto it = _statements.constFind(sql); it != _statements.constEnd()) {
        // The same query from inside the rows of its kept statement gets one of its own.
        if (!it->isRunning())
            return *it;
        return conn.prepare(sql);
    }
    platform::sql::Statement st = conn.prepare(sql);
    if (st.isReadOnly()) {
        if (_statements.size() >= kKept)
            _statements.clear();
        _statements.insert(sql, st);
    }
    return st;
}

std::optional<EntityManager::ContentMark> EntityManager::contentMark()
{
    Connection conn = sqlConnection();
    if (conn.inTransaction())
        return std::nullopt;
    const auto r = queryStatement(QStringLiteral("SELECT total_changes(), (SELECT data_version FROM pragma_data_version()), "
                                                 "(SELECT schema_version FROM pragma_schema_version())"))
                       .run();
    if (r.rows.empty() || r.rows.front().size() < 3)
        return std::nullopt;
    const auto& row = r.rows.front();
    return ContentMark{_connectionGeneration, row.at(0).toInt(), row.at(1).toInt(), row.at(2).toInt()};
}

QString EntityManager::columnType(const FieldDescriptor& f)
{
    if (f.name == QLatin1String("listOrder"))
        return QStringLiteral("INTEGER");
    return plainType(f);
}

Value EntityManager::bindValue(const FieldDescriptor& f, const Record& record)
{
    Value v = f.get(record);
    switch (v.kind()) {
    case Value::Kind::Double:
        return std::isnan(v.toDouble()) ? Value::null() : v;
    case Value::Kind::Undefined:
    case Value::Kind::Null:
    case Value::Kind::Bool:
    case Value::Kind::Int:
    case Value::Kind::String:
    case Value::Kind::Date:
    case Value::Kind::Bytes:
    case Value::Kind::Xml:
        return v;
    default:
        // Lists, nested records and other composites have no column form.
        return Value::null();
    }
}

bool EntityManager::hasClass(const RecordDescriptor& desc) const { return _tables.contains(&desc); }

const Table& EntityManager::loadClass(const RecordDescriptor& desc)
{
    Connection conn = sqlConnection();  // may forget descriptions of a closed connection
    if (auto it = _tables.constFind(&desc); it != _tables.constEnd())
        return **it;
    auto table = std::make_shared<Table>();
    _tables.insert(&desc, table);
    try {
        loadMetadata(desc, *table);
    } catch (...) {
        // A class that could not be described is tried afresh at its next use.
        _tables.remove(&desc);
        throw;
    }
    return *table;
}

void EntityManager::drop(const RecordDescriptor& desc) { _tables.remove(&desc); }

void EntityManager::ensureIndex(const RecordDescriptor& desc, const QString& key, const QString& columns)
{
    Table& t = const_cast<Table&>(loadClass(desc));
    const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2 ON %1(%3)").arg(t.name, key, columns);
    if (t.queryIndexSQLs.contains(sql))
        return;
    sqlConnection().execute(sql);
    t.queryIndexSQLs << sql;
}

void EntityManager::loadMetadata(const RecordDescriptor& desc, Table& t)
{
    Connection conn = sqlConnection();
    t.descriptor = &desc;

    QList<QPair<QString, QString>> indexes;
    QSet<QString> keys;
    for (const auto& [key, cols] : desc.indexes()) {
        if (keys.contains(key))
            throw std::runtime_error((printedName(desc) + QStringLiteral("索引名重复定义")).toStdString());
        keys.insert(key);
        indexes.append({key, cols});
    }

    t.name = desc.className();

    bool exists = false;
    QSet<QString> existing;  // lower case: the engine matches column names in any case
    try {
        if (conn.hasTable(t.name)) {
            exists = true;
            for (const auto& c : conn.columns(t.name))
                existing.insert(c.name.toLower());
        }
    } catch (const std::exception&) {
        exists = false;
    }

    QStringList defs, insertCols, insertParams, sets, added;
    for (const FieldDescriptor* f : desc.fields()) {
        const QString type = columnType(*f);
        const QString col = f->name;
        if (f->isId) {
            t.hasId = true;
            t.idColumn.name = col;
            t.idColumn.field = f->name;
            t.idColumn.type = type;
            t.idColumn.autoIncrement = false;  // no record of this system carries AutoIncrement
            defs << col + QLatin1Char(' ') + type + QStringLiteral(" PRIMARY KEY");
            insertCols << col;
            insertParams << namedParam(f->name);
        } else {
            t.columns.push_back(Column{col, f->name, type});
            insertCols << col;
            insertParams << namedParam(f->name);
            sets << col + QLatin1Char('=') + namedParam(f->name);
            defs << col + QLatin1Char(' ') + type;
        }
        // An added listOrder column takes the same INTEGER type as a new table's, so the
        // numeric ordering holds on an upgraded table too.
        if (exists && !existing.contains(col.toLower()))
            added << QStringLiteral("alter table %1 add column %2 %3").arg(t.name, col, type);
    }
    if (!t.hasId)
        throw std::runtime_error((printedName(desc) + QStringLiteral(" has no Id property")).toStdString());

    const QString k = t.idColumn.name;
    const QString kp = namedParam(t.idColumn.field);
    t.createSQL = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(t.name, defs.join(QLatin1Char(',')));
    t.insertSQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(t.name, insertCols.join(QLatin1Char(',')), insertParams.join(QLatin1Char(',')));
    t.updateSQL = QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4").arg(t.name, sets.join(QLatin1Char(',')), k, kp);
    t.deleteSQL = QStringLiteral("DELETE FROM %1 WHERE %2=%3").arg(t.name, k, kp);
    t.getSQL = QStringLiteral("SELECT * FROM %1 WHERE %2=%3").arg(t.name, k, kp);
    t.findAllSQL = QStringLiteral("SELECT * FROM %1").arg(t.name);
    QStringList keyedCols{k}, marks{QStringLiteral("?")}, replaced;
    t.keyedFields = {desc.field(t.idColumn.field)};
    for (const Column& c : t.columns) {
        keyedCols << c.name;
        marks << QStringLiteral("?");
        replaced << c.name + QStringLiteral("=excluded.") + c.name;
        t.keyedFields.push_back(desc.field(c.field));
    }
    t.saveOrUpdateSQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO %5")
                            .arg(t.name, keyedCols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')), k,
                                 replaced.isEmpty() ? QStringLiteral("NOTHING")
                                                    : QStringLiteral("UPDATE SET ") + replaced.join(QLatin1Char(',')));

    conn.execute(t.createSQL);
    // Missing columns first: an index over a column that an older table lacks could not be
    // made before the column is there.
    for (const QString& sql : added) {
        conn.execute(sql);
        t.alterSQLs << sql;
    }
    for (const auto& [key, cols] : indexes) {
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2 ON %1(%3)").arg(t.name, key, cols);
        conn.execute(sql);
        t.indexSQLs << sql;
    }
}

NamedParams EntityManager::allParams(const Table& t, const Record& record, bool withKey) const
{
    NamedParams p;
    p.entries.reserve(t.columns.size() + 1);
    const RecordDescriptor& d = *t.descriptor;
    if (withKey)
        p.set(namedParam(t.idColumn.field), bindValue(*d.field(t.idColumn.field), record));
    for (const Column& c : t.columns)
        p.set(namedParam(c.field), bindValue(*d.field(c.field), record));
    return p;
}

namespace {
platform::sql::Statement& prepared(Connection& conn, platform::sql::Statement& s, const QString& sql)
{
    if (!s.isValid())
        s = conn.prepare(sql);
    return s;
}
} // namespace

RecordPtr EntityManager::get(const RecordDescriptor& desc, const QString& id)
{
    Table& t = const_cast<Table&>(loadClass(desc));
    Connection conn = sqlConnection();
    const auto r = prepared(conn, t.getStmt, t.getSQL).run(NamedParams{{namedParam(t.idColumn.field), Value(id)}});
    if (r.rows.empty())
        return nullptr;
    if (r.rows.size() > 1)
        throw std::runtime_error("reduplicate id ");
    return typeObject(r.rows.front(), t);
}

RecordListPtr EntityManager::findAll(const RecordDescriptor& desc)
{
    const Table& t = loadClass(desc);
    return typeArray(sqlConnection().execute(t.findAllSQL), desc);
}

int EntityManager::save(Record& record)
{
    Table& t = const_cast<Table&>(loadClass(record.recordDescriptor()));
    Connection conn = sqlConnection();
    return prepared(conn, t.insertStmt, t.insertSQL).run(allParams(t, record, !t.idColumn.autoIncrement)).rowsAffected;
}

int EntityManager::update(Record& record)
{
    Table& t = const_cast<Table&>(loadClass(record.recordDescriptor()));
    Connection conn = sqlConnection();
    return prepared(conn, t.updateStmt, t.updateSQL).run(allParams(t, record, true)).rowsAffected;
}

int EntityManager::saveOrUpdate(Record& record)
{
    const Table& t = loadClass(record.recordDescriptor());
    if (!t.idColumn.autoIncrement)
        throw std::runtime_error("can't distinguish  save or update ");
    const Value key = record.getProperty(t.idColumn.field);
    const bool held = !key.isNullish() && !key.toString().isEmpty() && key.toString() != QLatin1String("0");
    return held ? update(record) : save(record);
}

int EntityManager::saveOrUpdateByKey(Record& record)
{
    Table& t = const_cast<Table&>(loadClass(record.recordDescriptor()));
    const Value key = bindValue(*t.keyedFields.front(), record);
    if (key.isNullish()) {
        const Value id = record.getProperty(t.idColumn.field);
        return get(*t.descriptor, id.isNullish() ? QString() : id.toString()) ? update(record) : save(record);
    }
    platform::sql::PositionalParams values;
    values.reserve(t.keyedFields.size());
    values.push_back(key);
    for (size_t i = 1; i < t.keyedFields.size(); ++i)
        values.push_back(bindValue(*t.keyedFields[i], record));
    Connection conn = sqlConnection();
    return prepared(conn, t.saveOrUpdateStmt, t.saveOrUpdateSQL).run(values).rowsAffected;
}

int EntityManager::remove(Record& record)
{
    Table& t = const_cast<Table&>(loadClass(record.recordDescriptor()));
    Connection conn = sqlConnection();
    const Value key = bindValue(*t.descriptor->field(t.idColumn.field), record);
    return prepared(conn, t.deleteStmt, t.deleteSQL).run(NamedParams{{namedParam(t.idColumn.field), key}}).rowsAffected;
}

RecordPtr EntityManager::typeObject(const platform::sql::Row& row, const Table& t) const
{
    RecordPtr rec = t.descriptor->create();
    const RecordDescriptor& d = *t.descriptor;
    if (const Value* v = row.find(t.idColumn.name))
        RowMapping::setField(*d.field(t.idColumn.field), *rec, *v);
    for (const Column& c : t.columns)
        if (const Value* v = row.find(c.name))
            RowMapping::setField(*d.field(c.field), *rec, *v);
    return rec;
}

RecordListPtr EntityManager::typeArray(const platform::sql::Result& result, const RecordDescriptor& desc)
{
    if (result.rows.empty())
        return nullptr;
    loadClass(desc);
    return RowMapping(desc, result.columnNames, RowMapping::Repeats::FirstOnly).records(result);
}

} // namespace orvalen::localdb
