/*
 * Fills the store with one hotel's data from a JSON document. load runs the steps in one
 * transaction, and their order matters: loadOrganisation sets _groupId and _hotelId, which the
 * others write into their rows, and the bills come last because they need the shifts, the business
 * date and the dishes. Code tables and bills go in through CodeTables and BillBook, so versions
 * and bill rules apply as in normal use; the other rows are inserted directly. Any entry the
 * checks refuse ends the load with an exception.
 */
#include "DemoDataLoader.h"

#include "BillBook.h"
#include "CodeTables.h"
#include "HotelTime.h"
#include "LoginCenter.h"
#include "Organisation.h"
#include "PasswordHasher.h"
#include "ServerDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace catering {

namespace {

// Ends the load with a std::runtime_error, the type CateringServer's constructor promises its
// callers. Because it does not return, code after a failed check can rely on the checked value.
[[noreturn]] void bad(const QString& what) { throw std::runtime_error(("demo data: " + what).toStdString()); }

// Only JSON strings count. A number is treated like a missing key, so a bill line with "number": 2
// gets the fallback "1", while "number": "2" gives 2.
QString str(const QJsonObject& o, const char* key, const QString& fallback = QString())
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

// Refuses a missing key, a value that is not a string, and an empty string alike. The message
// names the place, as in: hotel needs "id".
QString required(const QJsonObject& o, const char* key, const QString& where)
{
    const QString v = str(o, key);
    if (v.isEmpty())
        bad(QStringLiteral("%1 needs \"%2\"").arg(where, QLatin1String(key)));
    return v;
}

// A missing key gives an empty array, so every list section of the document is optional and its
// loop simply does not run.
QJsonArray array(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toArray(); }

QString bodyText(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The record's own properties of a JSON entry: everything but the loader's helper keys.
Properties recordOf(QJsonObject o, std::initializer_list<const char*> helperKeys)
{
    // The object is a copy, so the caller can still read the removed keys from its own, as the
    // roles do with "rights".
    for (const char* k : helperKeys)
        o.remove(QLatin1String(k));
    return fromJson(o);
}

} // namespace

QString DemoDataLoader::defaultFile()
{
#ifdef CATERING_SERVER_DATA_DIR
    // The macro must expand to a string literal, since it is joined with the file name at compile
    // time.
    return QStringLiteral(CATERING_SERVER_DATA_DIR "/demo.json");
#else
    // Without the macro the path is relative, so the file is looked up in the working directory of
    // the process.
    return QStringLiteral("demo.json");
#endif
}

void DemoDataLoader::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        bad(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // Covers both text that does not parse and valid JSON whose top level is an array.
    if (!doc.isObject())
        bad(QStringLiteral("%1 is not a JSON object (%2 at %3)").arg(path, err.errorString()).arg(err.offset));
    load(doc.object());
}

void DemoDataLoader::load(const QJsonObject& data)
{
    // A single transaction keeps a failure in a late step, such as a bill naming an unknown dish,
    // from leaving a half-filled store behind.
    _db.inTransaction([&] {
        loadOrganisation(data);
        loadUsersAndRights(data);
        loadCodeTables(data);
        loadFloor(data);
        loadBillsAndReservations(data);
        _db.setMeta(QStringLiteral("supportedVersion"), str(data, "supportedVersion", QStringLiteral("1.0.0")));
        _db.setMeta(QStringLiteral("resourceVersion"), str(data, "resourceVersion", QStringLiteral("2.4.6")));
        const QJsonObject update = data.value(QStringLiteral("update")).toObject();
        // Without an "update" section this stores "{}", so the entry exists and is still valid
        // JSON.
        _db.setMeta(QStringLiteral("update"), bodyText(update));
    });
}

// Stores the group, hotel, app, outlets, shifts and work stations. It must run first, as it sets
// the two ids used by all later steps.
void DemoDataLoader::loadOrganisation(const QJsonObject& data)
{
    QJsonObject group = data.value(QStringLiteral("hotelGroup")).toObject();
    QJsonObject hotel = data.value(QStringLiteral("hotel")).toObject();
    _groupId = required(group, "id", QStringLiteral("hotelGroup"));
    _hotelId = required(hotel, "id", QStringLiteral("hotel"));
    // The scope ids are added to the JSON bodies as well as the columns, so a record made from the
    // body alone still carries them.
    hotel.insert(QStringLiteral("hotelGroupId"), _groupId);
    hotel.insert(QStringLiteral("hotelId"), _hotelId);
    group.insert(QStringLiteral("hotelGroupId"), _groupId);
    _db.exec(QStringLiteral("INSERT INTO hotel_group (id, code, body) VALUES (?, ?, ?)"),
             {_groupId, required(group, "code", QStringLiteral("hotelGroup")), bodyText(group)});
    // A missing or unreadable businessDate falls back to today, so data without a fixed date
    // starts on the current day.
    const QDate day = HotelTime::parseDay(str(data, "businessDate")).isValid() ? HotelTime::parseDay(str(data, "businessDate"))
                                                                               : HotelTime::today();
    _db.exec(QStringLiteral("INSERT INTO hotel (id, hotel_group_id, code, biz_date, body) VALUES (?, ?, ?, ?, ?)"),
             {_hotelId, _groupId, required(hotel, "code", QStringLiteral("hotel")), HotelTime::dayText(day), bodyText(hotel)});
    const QJsonObject app = data.value(QStringLiteral("app")).toObject();
    _db.exec(QStringLiteral("INSERT INTO app (id, code, body) VALUES (?, ?, ?)"),
             {str(app, "id", QStringLiteral("1")), str(app, "code", QStringLiteral("POS")), bodyText(app)});

    // Outlets are numbered from 1 in the order of the document, and that number becomes their
    // list_order. Shifts, tables and statistics codes are counted the same way.
    int order = 0;
    for (const QJsonValue& v : array(data, "outlets")) {
        QJsonObject o = v.toObject();
        const QString code = required(o, "code", QStringLiteral("outlet"));
        // The notes are not part of the outlet's record. loadCodeTables reads them from the
        // untouched document and makes PosPccodeNote rows of them.
        o.remove(QStringLiteral("notes"));
        // An outlet has no id of its own in the table; its code serves as the id in the body and
        // replaces any id given in the document.
        o.insert(QStringLiteral("id"), code);
        o.insert(QStringLiteral("hotelGroupId"), _groupId);
        o.insert(QStringLiteral("hotelId"), _hotelId);
        // Set in the body before the insert below, which reads isHalt from there, so that column
        // and body agree.
        if (!o.contains(QStringLiteral("isHalt")))
            o.insert(QStringLiteral("isHalt"), QStringLiteral("F"));
        _db.exec(QStringLiteral("INSERT INTO outlet (hotel_id, code, list_order, serve_rate, is_halt, body) VALUES (?, ?, ?, ?, ?, ?)"),
                 {_hotelId, code, ++order, str(o, "serveRate", QStringLiteral("0")), str(o, "isHalt", QStringLiteral("F")), bodyText(o)});
    }
    order = 0;
    for (const QJsonValue& v : array(data, "shifts")) {
        const QJsonObject s = v.toObject();
        _db.exec(QStringLiteral("INSERT INTO shift (hotel_id, code, descript, list_order) VALUES (?, ?, ?, ?)"),
                 {_hotelId, required(s, "code", QStringLiteral("shift")), str(s, "descript"), ++order});
    }
    for (const QJsonValue& v : array(data, "workStations")) {
        const QJsonObject w = v.toObject();
        _db.exec(QStringLiteral("INSERT INTO work_station (hotel_id, code, descript, descript_en, mac) VALUES (?, ?, ?, ?, ?)"),
                 {_hotelId, required(w, "code", QStringLiteral("workStation")), str(w, "descript"), str(w, "descriptEn"), str(w, "mac")});
        // Moves the hotel's station counter on by one for each loaded station. After three
        // stations it has advanced three steps, so a number drawn later comes after theirs.
        _db.nextCounter(QStringLiteral("workStation.") + _hotelId);
    }
}

// Turns rights, roles and users into accounts and code-table rows. A right reaches a user either
// through a role or as a direct grant, and the two ways end in different tables.
void DemoDataLoader::loadUsersAndRights(const QJsonObject& data)
{
    CodeTables codes(_db);
    for (const QJsonValue& v : array(data, "rights")) {
        QJsonObject r = v.toObject();
        // These two values are the same for every right and overwrite whatever the entry says.
        r.insert(QStringLiteral("appCode"), QStringLiteral("POS"));
        r.insert(QStringLiteral("parentCode"), QStringLiteral("pos!posOrder"));
        codes.insert(QStringLiteral("UserPosAuth"), _groupId, _hotelId, recordOf(r, {}));
    }
    for (const QJsonValue& v : array(data, "roles")) {
        const QJsonObject role = v.toObject();
        const QString code = required(role, "code", QStringLiteral("role"));
        // The "rights" list is left out of the role's record and becomes one PosRoleAuth row per
        // right: a role with two rights gives one PosUserRole row and two PosRoleAuth rows.
        codes.insert(QStringLiteral("PosUserRole"), _groupId, _hotelId, recordOf(role, {"rights"}));
        for (const QJsonValue& right : array(role, "rights")) {
            Properties p{{QStringLiteral("roleCode"), code}, {QStringLiteral("authCode"), right.toString()},
                         {QStringLiteral("authHotelGroupId"), _groupId}, {QStringLiteral("authHotelId"), _hotelId}};
            codes.insert(QStringLiteral("PosRoleAuth"), _groupId, _hotelId, p);
        }
    }
    for (const QJsonValue& v : array(data, "users")) {
        const QJsonObject u = v.toObject();
        // Codes are stored in upper case, so "cashier1" becomes "CASHIER1". The role and grant
        // rows below use this same variable and so match the account.
        const QString code = required(u, "code", QStringLiteral("user")).toUpper();
        const QString password = required(u, "password", QStringLiteral("user %1").arg(code));
        const QString state = str(u, "state", QStringLiteral("normal"));
        // An unknown state stops the load here, before the deliberately slow hashing and before
        // the account is written.
        if (!LoginCenter::isKnownState(state))
            bad(QStringLiteral("user %1 has the unknown state \"%2\"").arg(code, state));
        // Only the hash goes into the store. The hasher signals failure with an empty string,
        // which must not be saved as if it were a hash.
        const QString hash = _hasher.hash(password);
        if (hash.isEmpty())
            bad(QStringLiteral("could not hash the password of %1").arg(code));
        _db.exec(QStringLiteral("INSERT INTO user_account (id, hotel_group_id, hotel_id, code, name, name_en, password_hash, state) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {required(u, "id", QStringLiteral("user %1").arg(code)), _groupId, _hotelId, code, str(u, "name"), str(u, "nameEn"), hash,
                  state});
        // One row per role links the user to it. The role code is taken as written and is not
        // checked against the roles loaded above.
        for (const QJsonValue& role : array(u, "roles")) {
            Properties p{{QStringLiteral("userCode"), code}, {QStringLiteral("roleCode"), role.toString()},
                         {QStringLiteral("authHotelGroupId"), _groupId}, {QStringLiteral("authHotelId"), _hotelId}};
            codes.insert(QStringLiteral("PosUserCfgUserRole"), _groupId, _hotelId, p);
        }
        for (const QJsonValue& grant : array(u, "grants")) {
            // A direct grant carries an empty roleCode, since no role stands behind it.
            Properties p{{QStringLiteral("userCode"), code}, {QStringLiteral("roleCode"), QString()},
                         {QStringLiteral("authCode"), grant.toString()}, {QStringLiteral("authHotelGroupId"), _groupId},
                         {QStringLiteral("authHotelId"), _hotelId}};
            codes.insert(QStringLiteral("UserPosAuthUserAuth"), _groupId, _hotelId, p);
        }
    }
}

// Loads the free-form code tables, then derives the outlet notes, and finally gives every synced
// table a version.
void DemoDataLoader::loadCodeTables(const QJsonObject& data)
{
    CodeTables codes(_db);
    const QJsonObject tables = data.value(QStringLiteral("codeTables")).toObject();
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        // A table name outside the synced list, for instance a misspelt one, stops the load; its
        // rows would otherwise be stored where no client asks for them.
        if (!CodeTables::isSynced(it.key()))
            bad(QStringLiteral("unknown code table %1").arg(it.key()));
        // Entries add to a table and do not replace it, so rows that loadUsersAndRights already
        // put there remain.
        for (const QJsonValue& v : it.value().toArray())
            codes.insert(it.key(), _groupId, _hotelId, recordOf(v.toObject(), {}));
    }
    // The menus of each outlet are the outlets' "notes".
    for (const QJsonValue& v : array(data, "outlets")) {
        const QJsonObject o = v.toObject();
        // Numbering starts again for each outlet: notes ["A", "B"] become listOrder 1 and 2 under
        // that outlet's pccode.
        int order = 0;
        for (const QJsonValue& note : array(o, "notes")) {
            Properties p{{QStringLiteral("pccode"), str(o, "code")}, {QStringLiteral("noteCode"), note.toString()},
                         {QStringLiteral("listOrder"), QString::number(++order)}, {QStringLiteral("isGroup"), QStringLiteral("F")},
                         {QStringLiteral("codeType"), QString()}};
            codes.insert(QStringLiteral("PosPccodeNote"), _groupId, _hotelId, p);
        }
    }
    // insert has already given a version to the tables that received rows; this adds the ones that
    // are still empty. It runs inside the load's transaction.
    codes.ensureVersions(_groupId, _hotelId);
}

// Stores the dining tables, the statistics codes and the sales limit templates, all under the
// hotel set by loadOrganisation.
void DemoDataLoader::loadFloor(const QJsonObject& data)
{
    int order = 0;
    // A table entry needs both its outlet's pccode and its own code. The order counter runs on
    // across outlets, so tables keep the document's order within each outlet too.
    for (const QJsonValue& v : array(data, "tables")) {
        const QJsonObject t = v.toObject();
        _db.exec(QStringLiteral("INSERT INTO pos_table (hotel_id, pccode, code, descript, descript_en, type, list_order) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {_hotelId, required(t, "pccode", QStringLiteral("table")), required(t, "code", QStringLiteral("table")), str(t, "descript"),
                  str(t, "descriptEn"), str(t, "type"), ++order});
    }
    order = 0;
    for (const QJsonValue& v : array(data, "statisticsCodes")) {
        const QJsonObject s = v.toObject();
        _db.exec(QStringLiteral("INSERT INTO statistics_code (hotel_id, code, descript, pccodes, list_order) VALUES (?, ?, ?, ?, ?)"),
                 {_hotelId, required(s, "code", QStringLiteral("statistics code")), str(s, "descript"), str(s, "pccodes"), ++order});
    }
    for (const QJsonValue& v : array(data, "salesLimits")) {
        const QJsonObject s = v.toObject();
        _db.exec(QStringLiteral("INSERT INTO sales_limit_template (hotel_id, plu_code, number, number1) VALUES (?, ?, ?, ?)"),
                 {_hotelId, required(s, "pluCode", QStringLiteral("sales limit")), str(s, "number", QStringLiteral("0")),
                  str(s, "number1", QStringLiteral("0"))});
    }
    Organisation org(_db);
    // The date handed over is the one just read, so the business date keeps its value. The call
    // stands after the template rows, so they are already stored when it runs.
    org.setBusinessDate(_hotelId, org.businessDate(_hotelId));
}

// Builds a scope by hand, as no session exists during loading, and passes each bill through the
// BillBook calls: open, cacheLines, then sendHeldLines.
void DemoDataLoader::loadBillsAndReservations(const QJsonObject& data)
{
    Organisation org(_db);
    CodeTables codes(_db);
    // These helpers work on the same database object as the loader, so they see the rows the
    // earlier steps wrote in the still open transaction.
    BillBook bills(_db, org, codes);
    CallScope scope;
    scope.groupId = _groupId;
    scope.hotelId = _hotelId;
    scope.bizDate = org.businessDate(_hotelId);
    const auto shifts = org.shifts(_hotelId);
    // The bills belong to the first shift in the order Organisation gives, or to an empty shift
    // code when the document has no shifts.
    scope.shift = shifts.empty() ? QString() : shifts.front().code;

    for (const QJsonValue& v : array(data, "openBills")) {
        const QJsonObject b = v.toObject();
        // Must be set before open, because the scope is shared by all bills and would otherwise
        // still hold the previous bill's user. The bill's own createUser is taken from it as well.
        scope.userCode = str(b, "createUser", QStringLiteral("ADMIN"));
        Properties bill{{QStringLiteral("pccode"), str(b, "pccode")}, {QStringLiteral("tableno"), str(b, "tableno")},
                        {QStringLiteral("gsts"), str(b, "gsts", QStringLiteral("1"))}, {QStringLiteral("createUser"), scope.userCode},
                        {QStringLiteral("empid"), QString()}, {QStringLiteral("exttableno"), QString()}, {QStringLiteral("info"), QString()}};
        // The account number returned here is the key under which the lines are held and sent
        // below.
        const QString accnt = bills.open(scope, Value::object(bill), QString());
        std::vector<Value> lines;
        // Counts the lines of this bill only, so tnumber starts at 1 for every bill.
        int t = 0;
        for (const QJsonValue& lv : array(b, "lines")) {
            const QJsonObject l = lv.toObject();
            const QString plu = required(l, "pluCode", QStringLiteral("bill line"));
            Properties dish;
            // Looks through the whole dish table without stopping, so if two dishes share a code
            // the last in list order is taken. Halted dishes are found too.
            for (const Properties& d : codes.rows(QStringLiteral("PosPluAll"), _groupId, _hotelId))
                if (textOf(d, QStringLiteral("code")) == plu)
                    dish = d;
            // The search leaves dish empty when nothing matched. Stopping here avoids a line
            // without a name or price.
            if (dish.empty())
                bad(QStringLiteral("bill line names no dish: %1").arg(plu));
            const QString flag = textOf(dish, QStringLiteral("flag")).value_or(QString());
            const bool gift = flag.size() > 16 && flag.at(15) == QLatin1Char('1');
            // Name, unit, price and sort code are copied from the dish, not from the document,
            // which supplies just the code and the number. A line that gives only pluCode orders
            // one portion, as number falls back to "1".
            Properties line{{QStringLiteral("pluCode"), plu},
                            {QStringLiteral("sortCode"), propertyOf(dish, QStringLiteral("sortCode"))},
                            {QStringLiteral("descript"), propertyOf(dish, QStringLiteral("descript"))},
                            {QStringLiteral("descriptEn"), propertyOf(dish, QStringLiteral("descriptEn"))},
                            {QStringLiteral("unit"), propertyOf(dish, QStringLiteral("unit"))},
                            {QStringLiteral("price"), propertyOf(dish, QStringLiteral("price"))},
                            {QStringLiteral("number"), str(l, "number", QStringLiteral("1"))},
                            {QStringLiteral("flag"), flag},
                            {QStringLiteral("flag1"), gift ? QStringLiteral("0000100000") : QStringLiteral("0000000000")},
                            {QStringLiteral("tnumber"), QString::number(++t)},
                            {QStringLiteral("anumber"), QStringLiteral("0")},
                            {QStringLiteral("orderno"), QStringLiteral("0")},
                            {QStringLiteral("cook"), QString()}};
            lines.push_back(Value::object(line));
        }
        // The lines are first held on the bill and then sent. The order cannot be swapped:
        // sendHeldLines would find none of them.
        bills.cacheLines(scope, accnt, lines);
        bills.sendHeldLines(scope, accnt, QString());
    }
    // Reservations come after the bills and use the same scope, and so the same business date and
    // shift. Outlet and table are required, the name may be empty, and the guest count falls back
    // to "1".
    for (const QJsonValue& v : array(data, "reservations")) {
        const QJsonObject r = v.toObject();
        bills.addReservation(scope, required(r, "pccode", QStringLiteral("reservation")), required(r, "tableno", QStringLiteral("reservation")),
                             str(r, "name"), str(r, "gsts", QStringLiteral("1")));
    }
}

} // namespace catering
