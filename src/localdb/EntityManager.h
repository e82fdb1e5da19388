#pragma once
// The object-relational mapper of the main cache database ("Orvalen.db"): each record class
// in a table of its short class name, one column per property (from the class's descriptor;
// nothing here lists fields), keyed by the Id-tagged property. A class is described on its
// first use: its statement texts are built once, its table and indexes created when missing
// and the columns an older table lacks added.
//
// One instance, on one synchronous connection that the data access object shares, so the
// mapper's statements take part in the transactions opened there. Engine errors reach the
// caller unchanged as platform::sql::SqlError.
#include "RecordLists.h"
#include "Table.h"

#include "entity/RecordDescriptor.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Statement.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace orvalen::localdb {

class EntityManager {
public:
    // Only getInstance may make it: any other construction throws.
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    static EntityManager& getInstance();

    static inline const QString DB_NAME = QStringLiteral("Orvalen.db");
    // The main database file in the storage directory's "db" folder.
    static QString DB_PATH();

    // Opens DB_PATH when no connection is set and keeps it.
    platform::sql::Connection sqlConnection();
    // Sets the connection; descriptions made on another one are forgotten.
    void setSqlConnection(platform::sql::Connection connection);
    // Forgets the connection (closing it) and every description; the next use opens DB_PATH
    // again. For a storage directory that changed, as between test cases.
    void closeConnection();

    // Describes the class unless it is described already.
    const Table& loadClass(const entity::RecordDescriptor& desc);
    bool hasClass(const entity::RecordDescriptor& desc) const;
    // Forgets the class's description; its next use describes it again.
    void drop(const entity::RecordDescriptor& desc);
    // Makes sure of an index that a query of the local data relies on, beside the ones the
    // class's descriptor names ("<table>_<key>" over the columns given). Made when missing and
    // noted with the description, so a table dropped and made again gets it at the next call,
    // and later calls cost no statement. The records' schema stays as their descriptors say.
    void ensureIndex(const entity::RecordDescriptor& desc, const QString& key, const QString& columns);

    RecordPtr get(const entity::RecordDescriptor& desc, const QString& id);
    RecordListPtr findAll(const entity::RecordDescriptor& desc);
    int save(entity::Record& record);
    int update(entity::Record& record);
    int saveOrUpdate(entity::Record& record);
    // The row of the record's key updated with every column, or inserted when there is none:
    // what get, then update or save give, as one statement. A record whose key is absent takes
    // that longer way, since an absent key finds no row to update either.
    int saveOrUpdateByKey(entity::Record& record);
    int remove(entity::Record& record);

    template <class T>
    std::shared_ptr<T> get(const QString& id)
    {
        return std::static_pointer_cast<T>(get(T::descriptor(), id));
    }

    // A statement for the text on the connection. A query is kept by its text and prepared only
    // on its first use (the screens repeat the same few); the engine prepares a kept one again
    // when the schema has changed since, so it reads what a fresh one would. A statement that
    // changes the database, or a query whose kept statement is still handing out rows, is
    // prepared for its one run. Dropped before the connection is closed or replaced.
    platform::sql::Statement queryStatement(const QString& sql);

    // A mark of what the database holds as this connection sees it, for answers kept in memory:
    // it moves with every row any statement of the connection inserts, updates or deletes, every
    // table or index made or dropped, every commit of another connection to the file, and every
    // change of connection. Absent inside a transaction, whose writes a rollback takes back
    // without moving it: nothing read there may be kept.
    struct ContentMark {
        quint64 connection = 0;
        qint64 changes = 0;
        qint64 dataVersion = 0;
        qint64 schemaVersion = 0;
        bool operator==(const ContentMark&) const = default;
    };
    std::optional<ContentMark> contentMark();

    // Rows as records of the class: the key and every column by name, each value converted to
    // the property's type. No rows give null.
    RecordListPtr typeArray(const platform::sql::Result& result, const entity::RecordDescriptor& desc);
    RecordPtr typeObject(const platform::sql::Row& row, const Table& table) const;

    // The column type of a property: INTEGER, NUMERIC, BLOB, DATETIME or TEXT; a property
    // named listOrder is INTEGER whatever its kind, so orderings by it are numeric.
    static QString columnType(const entity::FieldDescriptor& field);
    // The value a property binds as (an absent value as NULL).
    static platform::core::Value bindValue(const entity::FieldDescriptor& field, const entity::Record& record);

private:
    void loadMetadata(const entity::RecordDescriptor& desc, Table& table);
    platform::sql::NamedParams allParams(const Table& table, const entity::Record& record, bool withKey) const;
    std::optional<platform::sql::Connection> _connection;
    void forgetConnectionState();
    QHash<const entity::RecordDescriptor*, std::shared_ptr<Table>> _tables;
    QHash<QString, platform::sql::Statement> _statements;
    quint64 _connectionGeneration = 0;
};

} // namespace orvalen::localdb
