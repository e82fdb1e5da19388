#pragma once
// The mapper of the small side databases (the settings store's "LocalStore.db"): each record
// class in a table of its short class name, keyed by an integer the database assigns, with
// its four statements prepared once per class and connection. It serves one connection at a
// time, the one LocalSQLConnection pointed it at last; pointing it at another forgets every
// description. Nothing is caught: engine errors reach the caller.
#include "RecordLists.h"

#include "entity/RecordDescriptor.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Statement.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace orvalen::localdb {

class LocalEntityManager {
public:
    // Only getInstance may make it: any other construction throws.
    LocalEntityManager();
    static LocalEntityManager& getInstance();

    // Reading with none set opens "Police.db" in the database folder.
    platform::sql::Connection sqlConnection();
    // Points the mapper at a connection; descriptions of another one are forgotten.
    void setSqlConnection(platform::sql::Connection connection);
    // Forgets the connection and the descriptions (the connection itself stays open).
    void forget();

    bool hasClass(const entity::RecordDescriptor& desc) const;
    void loadMetadata(const entity::RecordDescriptor& desc);
    RecordListPtr findAll(const entity::RecordDescriptor& desc);
    RecordListPtr findByNativeSQL(const QString& sql, const entity::RecordDescriptor& desc,
                                  const std::vector<platform::core::Value>& values = {});
    RowListPtr execByNativeSQL(const QString& sql, const entity::RecordDescriptor& desc,
                               const std::vector<platform::core::Value>& values = {});
    // A key holding a number above 0 updates that row (result: rows affected); otherwise the
    // record is inserted, its key set to the new row id, and the id is the result.
    qint64 save(entity::Record& record);
    int remove(entity::Record& record);
    RecordListPtr typeArray(const platform::sql::Result& rows, const entity::RecordDescriptor& desc);

    static QString columnType(const entity::FieldDescriptor& field);

    struct Description {
        QString table;
        std::vector<std::pair<QString, QString>> fields;  // (property, column), the key included
        std::pair<QString, QString> identity;
        QString createSQL, insertSQL, updateSQL, deleteSQL, selectSQL;
        platform::sql::Statement insert, update, del, selectAll;
        const entity::RecordDescriptor* descriptor = nullptr;
    };
    const Description& describe(const entity::RecordDescriptor& desc);

private:
    std::optional<platform::sql::Connection> _connection;
    QHash<const entity::RecordDescriptor*, std::shared_ptr<Description>> _map;
};

} // namespace orvalen::localdb
