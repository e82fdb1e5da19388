#pragma once
// Hotel groups, hotels, outlets, shifts, workstations and users as the store keeps them, and
// the hotel's business date, which moves to the calendar day when that has passed it.
#include "Records.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace catering {

class ServerDatabase;

struct HotelInfo {
    QString id;
    QString groupId;
    QString code;
    Properties body;  // the Hotel record's properties
};

struct GroupInfo {
    QString id;
    QString code;
    Properties body;
};

struct UserAccount {
    QString id;
    QString groupId;
    QString hotelId;
    QString code;
    QString name;
    QString nameEn;
    QString passwordHash;  // never leaves the server
    QString state;         // "normal", "locked", "halt", "maintenance", "expired"
};

struct WorkStationInfo {
    QString id;
    QString hotelId;
    QString code;
    MaybeText descript;
    MaybeText descriptEn;
    MaybeText mac;
    MaybeText computerInfo;
};

class Organisation {
public:
    explicit Organisation(ServerDatabase& db) : _db(db) {}

    std::optional<GroupInfo> groupByCode(const QString& code);
    std::optional<GroupInfo> groupById(const QString& id);
    std::optional<HotelInfo> hotelByCode(const QString& code);
    std::optional<HotelInfo> hotelById(const QString& id);
    std::vector<HotelInfo> hotelsOfGroup(const QString& groupId);
    Properties app();

    // The business date of the hotel; a day that has passed moves it on (and opens that day's
    // sales limits).
    QDate businessDate(const QString& hotelId);
    void setBusinessDate(const QString& hotelId, const QDate& day);

    std::vector<Properties> outlets(const QString& hotelId, bool includeHalted = false);
    std::optional<Properties> outlet(const QString& hotelId, const QString& code);

    struct Shift { QString code; QString descript; };
    std::vector<Shift> shifts(const QString& hotelId);

    std::optional<WorkStationInfo> workStation(const QString& id);
    std::optional<WorkStationInfo> workStationByMac(const QString& hotelId, const QString& mac);
    WorkStationInfo registerWorkStation(const QString& hotelId, const QString& mac, const QString& computerInfo);
    void describeWorkStation(const QString& id, const MaybeText& descript, const MaybeText& descriptEn,
                             const MaybeText& principal, const MaybeText& phone);

    std::optional<UserAccount> user(const QString& hotelId, const QString& code);
    std::optional<UserAccount> userById(const QString& id);
    // The users of a group login: any hotel of the group.
    std::optional<UserAccount> groupUser(const QString& groupId, const QString& code);

private:
    void openSalesDay(const QString& hotelId, const QDate& day);
    ServerDatabase& _db;
};

} // namespace catering
