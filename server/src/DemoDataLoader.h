#pragma once
// Loads the demo data file (JSON) into an empty store: the hotel group and hotel, outlets,
// shifts, users with hashed passwords, roles and rights, the code tables, tables, statistics
// codes, sales limits, open bills and reservations. One transaction: a broken file leaves the
// store empty, never half filled.
#include <QJsonObject>
#include <QString>

namespace catering {

class ServerDatabase;
class PasswordHasher;

class DemoDataLoader {
public:
    DemoDataLoader(ServerDatabase& db, const PasswordHasher& hasher) : _db(db), _hasher(hasher) {}

    // Throws std::runtime_error with a readable message for a file that cannot be read or is
    // not the expected JSON, and platform::sql::SqlError for a store failure.
    void loadFile(const QString& path);
    void load(const QJsonObject& data);

    // The shipped demo file.
    static QString defaultFile();

private:
    void loadOrganisation(const QJsonObject& data);
    void loadUsersAndRights(const QJsonObject& data);
    void loadCodeTables(const QJsonObject& data);
    void loadFloor(const QJsonObject& data);
    void loadBillsAndReservations(const QJsonObject& data);

    ServerDatabase& _db;
    const PasswordHasher& _hasher;
    QString _groupId;
    QString _hotelId;
};

} // namespace catering
