#pragma once
// The code tables the client synchronises after login, one version row per table and hotel.
// Any change of a table's rows moves its version's modify time, so the client reloads it.
#include "Records.h"

#include <QString>
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <map>
#include <tuple>
#include <optional>
#include <vector>

namespace catering {

class ServerDatabase;

class CodeTables {
public:
    struct Version {
        QString id;
        QString entity;  // short class name ("PosPluAll")
        QString groupId;
        QString hotelId;
        qint64 modifyMs = 0;
    };

    // The fifteen synchronised tables, by short class name.
    static const QStringList& syncedEntities();
    static bool isSynced(const QString& shortName);

    explicit CodeTables(ServerDatabase& db) : _db(db) {}

    // Adds a row; fills id (when missing), hotelGroupId, hotelId, isHalt ("F" when missing)
    // and the audit dates, and moves the table's version. Answers the row's id.
    QString insert(const QString& entity, const QString& groupId, const QString& hotelId, Properties row);
    // Replaces the stored row of that id with `row` (ids and scope kept) and moves the version.
    void update(const QString& entity, const QString& id, const Properties& row);
    std::vector<Properties> rows(const QString& entity, const QString& groupId, const QString& hotelId);
    std::optional<Properties> row(const QString& entity, const QString& id);
    // Makes sure a version row exists for every synced table of the hotel.
    void ensureVersions(const QString& groupId, const QString& hotelId);
    std::vector<Version> versions(const QString& groupId, const QString& hotelId);
    std::optional<Version> version(const QString& entity, const QString& groupId, const QString& hotelId);

    // A table's sync payload, built by `build` only when its version moved since the last build:
    // terminals logging in one after another then share one encoding of an unchanged menu.
    QByteArray payload(const QString& entity, const QString& groupId, const QString& hotelId, const std::function<QByteArray()>& build);

private:
    struct CachedPayload {
        qint64 modifyMs = 0;
        QByteArray bytes;
    };
    std::map<std::tuple<QString, QString, QString>, CachedPayload> _payloads;
    void touch(const QString& entity, const QString& groupId, const QString& hotelId);
    ServerDatabase& _db;
};

} // namespace catering
