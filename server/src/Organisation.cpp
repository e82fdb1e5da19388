/*
 * Reads the organisation tables through the shared ServerDatabase and turns rows into plain
 * records; nothing is cached here, so each call queries the store again. Lookups that return an
 * optional give nullopt when no row matches, and lists come back empty. Properties are kept as
 * JSON in a body column, which one helper decodes. businessDate is the read that can also write,
 * so it belongs in a transaction the caller holds.
 */
#include "Organisation.h"

#include "HotelTime.h"
#include "ServerDatabase.h"

#include <QJsonDocument>

namespace catering {

namespace {
// Body text that is empty or not a JSON object gives empty Properties, not an error.
Properties parseBody(const Value& text) { return fromJson(QJsonDocument::fromJson(text.toString().toUtf8()).object()); }

// NULL becomes absent, while an empty string stays a present, empty text.
MaybeText maybe(const Value& v)
{
    if (v.isNullish())
        return std::nullopt;
    return v.toString();
}

// Columns are fetched by name, which suits SELECT *, but the values fill UserAccount by position.
// Its fields are all QString, so a swapped pair would still compile.
UserAccount toUser(const platform::sql::Row& r)
{
    return UserAccount{r.value(QStringLiteral("id")).toString(), r.value(QStringLiteral("hotel_group_id")).toString(),
                       r.value(QStringLiteral("hotel_id")).toString(), r.value(QStringLiteral("code")).toString(),
                       r.value(QStringLiteral("name")).toString(), r.value(QStringLiteral("name_en")).toString(),
                       r.value(QStringLiteral("password_hash")).toString(), r.value(QStringLiteral("state")).toString()};
}

WorkStationInfo toWorkStation(const platform::sql::Row& r)
{
    return WorkStationInfo{r.value(QStringLiteral("id")).toString(), r.value(QStringLiteral("hotel_id")).toString(),
                           r.value(QStringLiteral("code")).toString(), maybe(r.value(QStringLiteral("descript"))),
                           maybe(r.value(QStringLiteral("descript_en"))), maybe(r.value(QStringLiteral("mac"))),
                           maybe(r.value(QStringLiteral("computer_info")))};
}
} // namespace

std::optional<GroupInfo> Organisation::groupByCode(const QString& code)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, code, body FROM hotel_group WHERE code = ?"), {code});
    if (r.empty())
        return std::nullopt;
    // The indexes follow the SELECT list: 0 is id, 1 is code, 2 is body. Change both together.
    return GroupInfo{r.rows[0].at(0).toString(), r.rows[0].at(1).toString(), parseBody(r.rows[0].at(2))};
}

std::optional<GroupInfo> Organisation::groupById(const QString& id)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, code, body FROM hotel_group WHERE id = ?"), {id});
    if (r.empty())
        return std::nullopt;
    return GroupInfo{r.rows[0].at(0).toString(), r.rows[0].at(1).toString(), parseBody(r.rows[0].at(2))};
}

std::optional<HotelInfo> Organisation::hotelByCode(const QString& code)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, hotel_group_id, code, body FROM hotel WHERE code = ?"), {code});
    if (r.empty())
        return std::nullopt;
    return HotelInfo{r.rows[0].at(0).toString(), r.rows[0].at(1).toString(), r.rows[0].at(2).toString(), parseBody(r.rows[0].at(3))};
}

std::optional<HotelInfo> Organisation::hotelById(const QString& id)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, hotel_group_id, code, body FROM hotel WHERE id = ?"), {id});
    if (r.empty())
        return std::nullopt;
    return HotelInfo{r.rows[0].at(0).toString(), r.rows[0].at(1).toString(), r.rows[0].at(2).toString(), parseBody(r.rows[0].at(3))};
}

std::vector<HotelInfo> Organisation::hotelsOfGroup(const QString& groupId)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, hotel_group_id, code, body FROM hotel WHERE hotel_group_id = ? ORDER BY id"), {groupId});
    std::vector<HotelInfo> out;
    for (const auto& row : r.rows)
        out.push_back(HotelInfo{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), parseBody(row.at(3))});
    return out;
}

Properties Organisation::app()
{
    const auto r = _db.exec(QStringLiteral("SELECT body FROM app ORDER BY id LIMIT 1"));
    return r.empty() ? Properties{} : parseBody(r.rows[0].at(0));
}

// An unknown hotel gives a null date. A stored date that is missing, unreadable or in the past is
// replaced by today in one step: with 5 March stored and 8 March today, it returns 8 March and
// opens sales limits for that day alone, not for the 6th and 7th. A stored date ahead of today is
// kept.
QDate Organisation::businessDate(const QString& hotelId)
{
    const auto r = _db.exec(QStringLiteral("SELECT biz_date FROM hotel WHERE id = ?"), {hotelId});
    if (r.empty())
        return {};
    QDate stored = HotelTime::parseDay(r.rows[0].at(0).toString());
    const QDate today = HotelTime::today();
    if (!stored.isValid() || stored < today) {
        setBusinessDate(hotelId, today);
        stored = today;
    }
    return stored;
}

// Makes two writes without a transaction of its own, so the caller's transaction is what keeps the
// date and its sales day together. A day earlier than today lasts only until the next businessDate
// call moves it on.
void Organisation::setBusinessDate(const QString& hotelId, const QDate& day)
{
    _db.exec(QStringLiteral("UPDATE hotel SET biz_date = ? WHERE id = ?"), {HotelTime::dayText(day), hotelId});
    openSalesDay(hotelId, day);
}

// The day is bound first because its placeholder stands in the SELECT list, ahead of the hotel in
// the WHERE clause.
void Organisation::openSalesDay(const QString& hotelId, const QDate& day)
{
    // Each business day starts from the hotel's daily limits; a day already open keeps its counts.
    _db.exec(QStringLiteral("INSERT OR IGNORE INTO pos_access (hotel_id, biz_date, plu_code, number, number1) "
                            "SELECT hotel_id, ?, plu_code, number, number1 FROM sales_limit_template WHERE hotel_id = ?"),
             {HotelTime::dayText(day), hotelId});
}

std::vector<Properties> Organisation::outlets(const QString& hotelId, bool includeHalted)
{
    // Only rows with is_halt exactly 'F' pass the filter, so a NULL there hides an outlet too.
    // Equal list_order values fall back to code.
    const auto r = _db.exec(includeHalted
                                ? QStringLiteral("SELECT body FROM outlet WHERE hotel_id = ? ORDER BY list_order, code")
                                : QStringLiteral("SELECT body FROM outlet WHERE hotel_id = ? AND is_halt = 'F' ORDER BY list_order, code"),
                            {hotelId});
    std::vector<Properties> out;
    for (const auto& row : r.rows)
        out.push_back(parseBody(row.at(0)));
    return out;
}

// Unlike the default list, this also finds a halted outlet.
std::optional<Properties> Organisation::outlet(const QString& hotelId, const QString& code)
{
    const auto r = _db.exec(QStringLiteral("SELECT body FROM outlet WHERE hotel_id = ? AND code = ?"), {hotelId, code});
    if (r.empty())
        return std::nullopt;
    return parseBody(r.rows[0].at(0));
}

std::vector<Organisation::Shift> Organisation::shifts(const QString& hotelId)
{
    const auto r = _db.exec(QStringLiteral("SELECT code, descript FROM shift WHERE hotel_id = ? ORDER BY list_order, code"), {hotelId});
    std::vector<Shift> out;
    for (const auto& row : r.rows)
        out.push_back(Shift{row.at(0).toString(), row.at(1).toString()});
    return out;
}

std::optional<WorkStationInfo> Organisation::workStation(const QString& id)
{
    const auto r = _db.exec(QStringLiteral("SELECT * FROM work_station WHERE id = ?"), {id.toLongLong()});
    if (r.empty())
        return std::nullopt;
    return toWorkStation(r.rows[0]);
}

std::optional<WorkStationInfo> Organisation::workStationByMac(const QString& hotelId, const QString& mac)
{
    // Should several rows of the hotel share a mac, the one with the lowest id is taken.
    const auto r = _db.exec(QStringLiteral("SELECT * FROM work_station WHERE hotel_id = ? AND mac = ? ORDER BY id LIMIT 1"), {hotelId, mac});
    if (r.empty())
        return std::nullopt;
    return toWorkStation(r.rows[0]);
}

// Always inserts a new row; a caller that wants to reuse a workstation looks it up with
// workStationByMac first.
WorkStationInfo Organisation::registerWorkStation(const QString& hotelId, const QString& mac, const QString& computerInfo)
{
    const qint64 n = _db.nextCounter(QStringLiteral("workStation.") + hotelId);
    // The counter is kept per hotel, and the code pads to two digits without cutting longer
    // numbers: 4 gives WS05, 99 gives WS100.
    const QString code = QStringLiteral("WS%1").arg(n + 1, 2, 10, QLatin1Char('0'));
    const auto r = _db.exec(QStringLiteral("INSERT INTO work_station (hotel_id, code, mac, computer_info) VALUES (?, ?, ?, ?)"),
                            {hotelId, code, mac, computerInfo});
    return *workStation(QString::number(r.lastInsertRowId));
}

// Overwrites all four columns, so the caller must also pass the values it wants to keep.
// WorkStationInfo does not carry principal and phone.
void Organisation::describeWorkStation(const QString& id, const MaybeText& descript, const MaybeText& descriptEn,
                                       const MaybeText& principal, const MaybeText& phone)
{
    using platform::sql::textValue;
    _db.exec(QStringLiteral("UPDATE work_station SET descript = ?, descript_en = ?, principal = ?, phone = ? WHERE id = ?"),
             {textValue(descript), textValue(descriptEn), textValue(principal), textValue(phone), id.toLongLong()});
}

// The account's state is not examined here or in the two lookups below; a locked user is returned
// like any other, so the caller has to look at state.
std::optional<UserAccount> Organisation::user(const QString& hotelId, const QString& code)
{
    const auto r = _db.exec(QStringLiteral("SELECT * FROM user_account WHERE hotel_id = ? AND code = ?"), {hotelId, code});
    if (r.empty())
        return std::nullopt;
    return toUser(r.rows[0]);
}

std::optional<UserAccount> Organisation::userById(const QString& id)
{
    const auto r = _db.exec(QStringLiteral("SELECT * FROM user_account WHERE id = ?"), {id});
    if (r.empty())
        return std::nullopt;
    return toUser(r.rows[0]);
}

std::optional<UserAccount> Organisation::groupUser(const QString& groupId, const QString& code)
{
    // When the same code exists in several hotels of the group, the row that sorts first by
    // hotel_id is used.
    const auto r = _db.exec(QStringLiteral("SELECT * FROM user_account WHERE hotel_group_id = ? AND code = ? ORDER BY hotel_id LIMIT 1"),
                            {groupId, code});
    if (r.empty())
        return std::nullopt;
    return toUser(r.rows[0]);
}

} // namespace catering
