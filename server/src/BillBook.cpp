/*
 * Keeps the bills of a restaurant in the database, from opening a table to the records that
 * clients read. A dish line starts as held (kind O) in cacheLines() and becomes sent (kind D) in
 * sendHeldLines(); only sent lines count in the totals, which recompute() works out from the
 * lines. A row holds a JSON body plus columns for what is searched or updated, and reading lays
 * the columns over the body. Booking, sending and taking back lines need a bill in state I.
 * Refusals are thrown, sometimes after earlier statements have run, and no transaction is begun
 * here, so undoing a half-made change is up to the caller.
 */
#include "BillBook.h"

#include "CodeTables.h"
#include "HotelTime.h"
#include "Organisation.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

#include "entity/DishFlag.h"
#include "platform/core/Clock.h"

#include <QJsonDocument>

namespace catering {

using platform::core::Clock;
using platform::core::Decimal;

namespace {

// The body column holds a record as compact JSON, and parseBody() reads it back. Text that isn't a
// JSON object gives an empty document there, not an exception.
QString bodyText(const Properties& p) { return QString::fromUtf8(QJsonDocument(toJson(p)).toJson(QJsonDocument::Compact)); }
Properties parseBody(const Value& v) { return fromJson(QJsonDocument::fromJson(v.toString().toUtf8()).object()); }

// Quantities keep their shortest exact form; money always two places.
QString qtyText(Decimal d) { return d.toString(); }
QString money(Decimal d) { return d.rounded(2).toFixed(2); }

// Missing text and unreadable text both give none, so callers need one test for the two.
std::optional<Decimal> parseDecimal(const MaybeText& t)
{
    if (!t)
        return std::nullopt;
    return Decimal::parse(*t);
}

// The largest quantity a cart line may have, itself included: 99999 passes and 99999.5 is refused.
const Decimal kMaxQuantity = Decimal(99999);

// The business day a sent line was sold on. A return gives its quantity back to that day's
// limit: the day it is made on may be a later one, whose count the return must not lower.
QDate soldOn(const Properties& line, const QDate& fallback)
{
    // The moment is moved to UTC+8 before its date is taken. Midnight there is 16:00 UTC on the
    // day before, so the UTC date would be a day early. A line that carries no date uses the
    // fallback.
    const Value day = propertyOf(line, QStringLiteral("bizDate"));
    return day.isDate() ? day.toDate().toTimeZone(QTimeZone(8 * 3600)).date() : fallback;
}

} // namespace

// ---- 1. opening bills -------------------------------------------------------------------------

QString BillBook::newAccnt(const QDate& day, const QString& prefix)
{
    // Each prefix and day has its own counter, so bills (P) and reservations (R) are numbered
    // apart. Four digits are a minimum width: 7 becomes 0007, and 12345 stays as it is.
    const QString stamp = day.toString(QStringLiteral("yyMMdd"));
    const qint64 n = _db.nextCounter(prefix + stamp);
    return prefix + stamp + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The common path of open() and openReservation(). The checks all come before newAccnt(), so a
// refused opening uses up no number and writes nothing. body starts as the client's record, and
// the fields set further down replace the client's values for them.
QString BillBook::createBill(const CallScope& scope, Properties body, const QString& pccode, const QString& tableNo,
                             const QString& gsts, const QString& pcid, const QString& ignoreReservation)
{
    const auto outlet = _org.outlet(scope.hotelId, pccode);
    if (!outlet)
        throw ServiceFault::business(QStringLiteral("营业点[%1]不存在").arg(pccode));
    // An outlet without the field counts as trading; any value but F closes it.
    if (textOf(*outlet, QStringLiteral("isHalt")).value_or(QStringLiteral("F")) != QLatin1String("F"))
        throw ServiceFault::business(QStringLiteral("营业点[%1]已停业，不能开台").arg(pccode));
    // The table has to belong to this outlet: a code that exists under another pccode is refused
    // just like an unknown one.
    const auto table = _db.exec(QStringLiteral("SELECT pccode FROM pos_table WHERE hotel_id = ? AND code = ?"), {scope.hotelId, tableNo});
    if (table.empty() || table.rows[0].at(0).toString() != pccode)
        throw ServiceFault::business(QStringLiteral("营业点[%1]没有台位[%2]").arg(pccode, tableNo));
    // Keeps a table to one open bill. tableMap() finds the bill of a table by the same condition.
    const auto open = _db.exec(QStringLiteral("SELECT accnt FROM pos_master WHERE hotel_id = ? AND tableno = ? AND sta = 'I'"),
                               {scope.hotelId, tableNo});
    if (!open.empty())
        throw ServiceFault::business(QStringLiteral("台位[%1]已开台，不能重复开台").arg(tableNo));
    // openReservation() passes its own number, which keeps the reservation being opened from
    // blocking itself. Another pending reservation on the table still refuses the bill.
    const auto reserved = _db.exec(QStringLiteral("SELECT accnt FROM pos_res WHERE hotel_id = ? AND tableno = ? AND sta = 'R' AND accnt <> ?"),
                                   {scope.hotelId, tableNo, ignoreReservation});
    if (!reserved.empty())
        throw ServiceFault::business(QStringLiteral("台位[%1]已被预订").arg(tableNo));
    bool ok = false;
    // toInt() clears ok for text such as 4.5, and the bill is refused. Spaces round the number are
    // accepted, and so is 0.
    const int guests = gsts.trimmed().toInt(&ok);
    if (!ok || guests < 0 || guests > 9999)
        throw ServiceFault::business(QStringLiteral("人数[%1]无效").arg(gsts));
    // The code is optional, but one that is given has to exist in this hotel and not be halted.
    const QString type3 = textOf(body, QStringLiteral("type3")).value_or(QString());
    if (!type3.isEmpty()) {
        const auto code = _db.exec(QStringLiteral("SELECT 1 FROM statistics_code WHERE hotel_id = ? AND code = ? AND is_halt = 'F'"),
                                   {scope.hotelId, type3});
        if (code.empty())
            throw ServiceFault::business(QStringLiteral("统计码[%1]不存在").arg(type3));
    }

    const QString accnt = newAccnt(scope.bizDate, QStringLiteral("P"));
    const qint64 now = Clock::now();
    // Who opened the bill is who the session is, whatever the record sent says.
    const QString createUser = scope.userCode;
    setProperty(body, QStringLiteral("id"), accnt);
    setProperty(body, QStringLiteral("accnt"), accnt);
    setProperty(body, QStringLiteral("hotelGroupId"), scope.groupId);
    setProperty(body, QStringLiteral("hotelId"), scope.hotelId);
    setProperty(body, QStringLiteral("pccode"), pccode);
    setProperty(body, QStringLiteral("tableno"), tableNo);
    setProperty(body, QStringLiteral("gsts"), QString::number(guests));
    setProperty(body, QStringLiteral("sta"), QStringLiteral("I"));
    setProperty(body, QStringLiteral("bizDate"), HotelTime::midnight(scope.bizDate));
    setProperty(body, QStringLiteral("createUser"), createUser);
    setProperty(body, QStringLiteral("createDatetime"), HotelTime::now());
    setProperty(body, QStringLiteral("modifyDatetime"), HotelTime::now());
    if (!pcid.isEmpty())
        setProperty(body, QStringLiteral("pcrec"), pcid);
    // The client's shift is used if the record has one, otherwise the session's.
    const QString shift = textOf(body, QStringLiteral("shift")).value_or(scope.shift);
    setProperty(body, QStringLiteral("shift"), shift);
    // The columns repeat fields of the body so that SQL can filter on them and change them alone.
    // master() later takes the columns' values over the body's.
    _db.exec(QStringLiteral("INSERT INTO pos_master (accnt, hotel_group_id, hotel_id, pccode, tableno, sta, gsts, biz_date, shift, type3, "
                            "create_user, create_ms, modify_ms, body) VALUES (?, ?, ?, ?, ?, 'I', ?, ?, ?, ?, ?, ?, ?, ?)"),
             {accnt, scope.groupId, scope.hotelId, pccode, tableNo, QString::number(guests), HotelTime::dayText(scope.bizDate), shift,
              type3, createUser, now, now, bodyText(body)});
    return accnt;
}

QString BillBook::open(const CallScope& scope, const Value& bill, const QString& pcid)
{
    Properties body = propertiesOf(bill);
    if (body.empty())
        throw ServiceFault::business(QStringLiteral("主单信息为空"));
    // These are read into variables first because body is moved into the call below. The order in
    // which arguments are evaluated isn't fixed, so reading them there could find body already
    // emptied.
    const QString pccode = textOf(body, QStringLiteral("pccode")).value_or(QString());
    const QString tableNo = textOf(body, QStringLiteral("tableno")).value_or(QString());
    const QString gsts = textOf(body, QStringLiteral("gsts")).value_or(QStringLiteral("1"));
    return createBill(scope, std::move(body), pccode, tableNo, gsts, pcid, QString());
}

// Outlet and table come from the reservation's row, not from the client. A table number in the
// client's record is only compared with the reserved one, and a different one is refused.
QString BillBook::openReservation(const CallScope& scope, const QString& reservationAccnt, const Value& bill, const QString& pcid)
{
    const auto res = _db.exec(QStringLiteral("SELECT pccode, tableno, gsts, sta FROM pos_res WHERE hotel_id = ? AND accnt = ?"),
                              {scope.hotelId, reservationAccnt});
    if (res.empty())
        throw ServiceFault::business(QStringLiteral("预订单[%1]不存在").arg(reservationAccnt));
    // R is a reservation still waiting. The update at the end sets I, so opening the same
    // reservation a second time stops here.
    if (res.rows[0].at(3).toString() != QLatin1String("R"))
        throw ServiceFault::business(QStringLiteral("预订单[%1]已开台").arg(reservationAccnt));
    const QString pccode = res.rows[0].at(0).toString();
    const QString tableNo = res.rows[0].at(1).toString();
    Properties body = propertiesOf(bill);
    const QString asked = textOf(body, QStringLiteral("tableno")).value_or(QString());
    if (!asked.isEmpty() && asked != tableNo)
        throw ServiceFault::business(QStringLiteral("预订单[%1]不是台位[%2]的预订").arg(reservationAccnt, asked));
    // The guest count is the client's if given, then the reservation's, then 1.
    QString gsts = textOf(body, QStringLiteral("gsts")).value_or(QString());
    if (gsts.isEmpty())
        gsts = res.rows[0].at(2).toString();
    if (gsts.isEmpty())
        gsts = QStringLiteral("1");
    setProperty(body, QStringLiteral("resno"), reservationAccnt);
    const QString accnt = createBill(scope, std::move(body), pccode, tableNo, gsts, pcid, reservationAccnt);
    // Comes after createBill(), so a refused bill leaves the reservation waiting. Bill and
    // reservation now point at each other, through resno in the bill's body and master_accnt in
    // this row.
    _db.exec(QStringLiteral("UPDATE pos_res SET sta = 'I', master_accnt = ? WHERE accnt = ?"), {accnt, reservationAccnt});
    return accnt;
}

// Stores outlet, table and guest count as given; createBill() checks them when the reservation is
// opened.
QString BillBook::addReservation(const CallScope& scope, const QString& pccode, const QString& tableNo, const QString& name,
                                 const QString& gsts)
{
    const QString accnt = newAccnt(scope.bizDate, QStringLiteral("R"));
    Properties body;
    setProperty(body, QStringLiteral("id"), accnt);
    setProperty(body, QStringLiteral("accnt"), accnt);
    setProperty(body, QStringLiteral("hotelGroupId"), scope.groupId);
    setProperty(body, QStringLiteral("hotelId"), scope.hotelId);
    setProperty(body, QStringLiteral("pccode"), pccode);
    setProperty(body, QStringLiteral("tableno"), tableNo);
    setProperty(body, QStringLiteral("name"), name);
    setProperty(body, QStringLiteral("gsts"), gsts);
    setProperty(body, QStringLiteral("sta"), QStringLiteral("R"));
    setProperty(body, QStringLiteral("bizDate"), HotelTime::midnight(scope.bizDate));
    _db.exec(QStringLiteral("INSERT INTO pos_res (accnt, hotel_group_id, hotel_id, pccode, tableno, sta, name, gsts, body) "
                            "VALUES (?, ?, ?, ?, ?, 'R', ?, ?, ?)"),
             {accnt, scope.groupId, scope.hotelId, pccode, tableNo, name, gsts, bodyText(body)});
    return accnt;
}

// ---- 2. lines ---------------------------------------------------------------------------------

std::optional<BillBook::Master> BillBook::master(const CallScope& scope, const QString& accnt)
{
    // The hotel is part of the condition, so a bill of another hotel gives none, just like an
    // unknown number.
    const auto r = _db.exec(QStringLiteral("SELECT * FROM pos_master WHERE accnt = ? AND hotel_id = ?"), {accnt, scope.hotelId});
    if (r.empty())
        return std::nullopt;
    const auto& row = r.rows[0];
    Master m;
    m.accnt = accnt;
    m.pccode = row.value(QStringLiteral("pccode")).toString();
    m.tableno = row.value(QStringLiteral("tableno")).toString();
    m.sta = row.value(QStringLiteral("sta")).toString();
    m.record = parseBody(row.value(QStringLiteral("body")));
    // The columns the server keeps up to date win over what the body was created with.
    setProperty(m.record, QStringLiteral("sta"), m.sta);
    setProperty(m.record, QStringLiteral("gsts"), row.value(QStringLiteral("gsts")).toString());
    setProperty(m.record, QStringLiteral("type3"), row.value(QStringLiteral("type3")));
    setProperty(m.record, QStringLiteral("amount"), row.value(QStringLiteral("amount")).toString());
    setProperty(m.record, QStringLiteral("dsc"), row.value(QStringLiteral("dsc")).toString());
    setProperty(m.record, QStringLiteral("srv"), row.value(QStringLiteral("srv")).toString());
    setProperty(m.record, QStringLiteral("charge"), row.value(QStringLiteral("charge")).toString());
    // Discount and service go out a second time under these longer names, from the same two
    // columns.
    setProperty(m.record, QStringLiteral("dscamount"), row.value(QStringLiteral("dsc")).toString());
    setProperty(m.record, QStringLiteral("srvamount"), row.value(QStringLiteral("srv")).toString());
    setProperty(m.record, QStringLiteral("lastnum"), QString::number(row.value(QStringLiteral("last_num")).toInt()));
    // Later changes move modify_ms without touching the body, so the body's own time may be older
    // than this one.
    setProperty(m.record, QStringLiteral("modifyDatetime"),
                QDateTime::fromMSecsSinceEpoch(row.value(QStringLiteral("modify_ms")).toInt(), Qt::UTC));
    return m;
}

// The gate in front of changes to lines: cacheLines(), sendHeldLines(), cancelLine() and
// bookNegativeCopy() all begin with it. It throws for an unknown bill as well as for one not in
// state I, so the result needs no test.
BillBook::Master BillBook::openMaster(const CallScope& scope, const QString& accnt)
{
    auto m = master(scope, accnt);
    if (!m)
        throw ServiceFault::business(QStringLiteral("主单[%1]不存在").arg(accnt));
    if (m->sta != QLatin1String("I"))
        throw ServiceFault::business(QStringLiteral("主单[%1]状态为[%2]，不是登记状态").arg(accnt, m->sta));
    return *m;
}

// Doesn't look at the hotel, so the bill has to be checked through master() or openMaster()
// before. Lines come in the order they were numbered, and the id settles ties.
std::vector<BillBook::Line> BillBook::lines(const QString& accnt, const QString& kind)
{
    const auto r = _db.exec(QStringLiteral("SELECT * FROM pos_line WHERE accnt = ? AND kind = ? ORDER BY seq, id"), {accnt, kind});
    std::vector<Line> out;
    out.reserve(r.rows.size());
    for (const auto& row : r.rows) {
        Line l;
        l.id = row.value(QStringLiteral("id")).toInt();
        l.kind = kind;
        l.seq = row.value(QStringLiteral("seq")).toInt();
        l.pluCode = row.value(QStringLiteral("plu_code")).toString();
        l.number = Decimal::fromText(row.value(QStringLiteral("number")).toString());
        l.price = Decimal::fromText(row.value(QStringLiteral("price")).toString());
        l.flag = row.value(QStringLiteral("flag")).toString();
        l.flag1 = row.value(QStringLiteral("flag1")).toString();
        l.tnumber = row.value(QStringLiteral("tnumber")).toString();
        l.anumber = row.value(QStringLiteral("anumber")).toString();
        // Filled only by bookNegativeCopy(), so a line that has it is a return and names the line
        // it takes back.
        if (!row.value(QStringLiteral("origin_id")).isNullish())
            l.originId = row.value(QStringLiteral("origin_id")).toInt();
        l.record = parseBody(row.value(QStringLiteral("body")));
        // recompute() writes these three to the columns only, so they are laid over the body here.
        // It also reads dsc back through this record on its next run.
        setProperty(l.record, QStringLiteral("amount"), row.value(QStringLiteral("amount")).toString());
        setProperty(l.record, QStringLiteral("dsc"), row.value(QStringLiteral("dsc")).toString());
        setProperty(l.record, QStringLiteral("srv"), row.value(QStringLiteral("srv")).toString());
        out.push_back(std::move(l));
    }
    return out;
}

// Searches within one bill and one kind, so the id of a line on another bill, or of a held line
// when a sent one is asked for, gives none.
std::optional<BillBook::Line> BillBook::line(const QString& accnt, const QString& kind, qint64 id)
{
    for (auto& l : lines(accnt, kind))
        if (l.id == id)
            return l;
    return std::nullopt;
}

// Dishes are kept as JSON rows among the other code tables, so the code is matched inside the
// body.
std::optional<Properties> BillBook::dish(const CallScope& scope, const QString& code)
{
    const auto r = _db.exec(QStringLiteral("SELECT body FROM code_row WHERE entity = 'PosPluAll' AND hotel_id = ? "
                                           "AND json_extract(body, '$.code') = ? LIMIT 1"),
                            {scope.hotelId, code});
    if (r.empty())
        return std::nullopt;
    return parseBody(r.rows[0].at(0));
}

// A line without an id gives none, and cacheLines() then books it without looking for an earlier
// copy.
std::optional<QString> BillBook::clientKey(const CallScope& scope, const Properties& cartLine)
{
    // The terminal's own id of its cart line, with the moment the line was put in the cart when
    // the terminal sends it: the workstation never gives two lines it holds at once the same id,
    // and the time tells a later cart's line apart from an earlier one that had the same id.
    const QString id = textOf(cartLine, QStringLiteral("id")).value_or(QString()).trimmed();
    if (id.isEmpty())
        return std::nullopt;
    const Value made = propertyOf(cartLine, QStringLiteral("logdate"));
    const QString when = made.isDate() ? QString::number(made.toDate().toMSecsSinceEpoch()) : QString();
    // Station W1, id 3 and a time of 5000 ms give W1|3|5000. Without a time the key still ends in
    // the separator, W1|3|.
    return scope.workStationId + QLatin1Char('|') + id + QLatin1Char('|') + when;
}

// Books a cart as held lines. The cart has to be walked in order, because an add-on line is tied
// to a dish line seen before it. Lines already booked by an earlier attempt are passed over; the
// others are checked, priced and inserted. The totals aren't touched, since held lines don't count
// until they are sent.
void BillBook::cacheLines(const CallScope& scope, const QString& accnt, const std::vector<Value>& items)
{
    const Master m = openMaster(scope, accnt);
    // openMaster() has just found this bill, so the first row is there. Numbering goes on from
    // last_num, and deleting a held line doesn't give its number back.
    auto counter = _db.exec(QStringLiteral("SELECT last_num FROM pos_master WHERE accnt = ?"), {accnt});
    qint64 lastNum = counter.rows[0].at(0).toInt();
    // The bill's line number of each dish line of this cart, by the cart's number and by dish.
    struct DishLine {
        QString pluCode;
        QString tnumber;
    };
    // renumbered leads from the cart's number of a dish line to the bill's number, and
    // lastDishLine from a dish code to its latest line so far. Both are filled for passed-over
    // lines too, or new add-ons below them would lose their dish.
    QHash<QString, DishLine> renumbered;
    QHash<QString, QString> lastDishLine;
    const qint64 now = Clock::now();

    for (const Value& item : items) {
        Properties p = propertiesOf(item);
        if (p.empty())
            throw ServiceFault::business(QStringLiteral("菜品明细无效"));
        const QString pluCode = textOf(p, QStringLiteral("pluCode")).value_or(QString());
        const QString anumberIn = textOf(p, QStringLiteral("anumber")).value_or(QStringLiteral("0"));
        const bool addOn = isAddOnLine(anumberIn);
        const QString cartT = textOf(p, QStringLiteral("tnumber")).value_or(QString());
        // A line this terminal held on this bill before (a hold repeated because its answer was
        // lost) stays as it is, held or sent by now; the add-on lines after it still find it.
        const std::optional<QString> key = clientKey(scope, p);
        if (key) {
            // The kind is left out of the condition on purpose, so that a line sent since the
            // first attempt is still recognised.
            const auto known = _db.exec(QStringLiteral("SELECT tnumber FROM pos_line WHERE accnt = ? AND client_key = ?"), {accnt, *key});
            if (!known.empty()) {
                const QString tnumber = known.rows[0].at(0).toString();
                if (!addOn && !cartT.isEmpty())
                    renumbered.insert(cartT, DishLine{pluCode, tnumber});
                if (!addOn)
                    lastDishLine.insert(pluCode, tnumber);
                continue;
            }
        }
        // Looked up after the test for repeats, so a line booked earlier is passed over even if
        // its dish has left the menu since.
        const auto dishRow = dish(scope, pluCode);
        if (!dishRow)
            throw ServiceFault::business(QStringLiteral("菜品[%1]不存在").arg(pluCode));
        const QString name = textOf(p, QStringLiteral("descript")).value_or(pluCode);
        const auto number = parseDecimal(textOf(p, QStringLiteral("number")));
        // Zero and negative quantities are refused here; taking a dish back goes through
        // cancelLine() or bookNegativeCopy().
        if (!number || *number <= Decimal(0) || *number > kMaxQuantity)
            throw ServiceFault::business(QStringLiteral("菜品[%1]的数量[%2]无效").arg(name, textOf(p, QStringLiteral("number")).value_or(QString())));
        const QString dishFlag = textOf(*dishRow, QStringLiteral("flag")).value_or(QString());
        // The third character of the menu's flag marks a temporary dish: 001 is one, 000 isn't,
        // and a flag shorter than three characters isn't either. The flag in the cart plays no
        // part in this.
        const bool temporary = dishFlag.size() > 2 && dishFlag.at(2) == QLatin1Char('1');

        // The price is the menu's: the dish's own for a dish line, the cooking method's for an
        // add-on line. Only a temporary dish is priced by the terminal.
        std::optional<Decimal> price;
        if (addOn) {
            // The code may come with commas, so ",A1," has to be reduced to A1 before it can
            // match.
            QString method = textOf(p, QStringLiteral("condCode")).value_or(QString());
            method.remove(QLatin1Char(','));
            // The loop runs to the end, so if a code occurs twice the later row decides. A price
            // that can't be read leaves none, and the line is refused like one with an unknown
            // method.
            for (const Properties& c : _codes.rows(QStringLiteral("PosConddtl"), scope.groupId, scope.hotelId))
                if (textOf(c, QStringLiteral("code")) == method)
                    price = parseDecimal(textOf(c, QStringLiteral("price")));
            if (!price)
                throw ServiceFault::business(QStringLiteral("做法[%1]不存在").arg(method));
        } else if (temporary) {
            price = parseDecimal(textOf(p, QStringLiteral("price")));
        } else {
            price = parseDecimal(textOf(*dishRow, QStringLiteral("price")));
        }
        // A price of zero is accepted; a missing, unreadable or negative one isn't.
        if (!price || price->isNegative())
            throw ServiceFault::business(QStringLiteral("菜品[%1]的价格无效").arg(name));

        // Rounded once, on the product: 0.3 of a dish at 9.99 is 2.997, booked as 3.00.
        const Decimal amount = (*number * *price).rounded(2);
        const QString flag1 = textOf(p, QStringLiteral("flag1")).value_or(QStringLiteral("0000000000"));
        // A gift line is discounted by its whole amount, so nothing of it is left to pay.
        const Decimal dsc = isGiftLine(flag1) ? amount : Decimal(0);
        // The number serves as both seq and tnumber. With last_num at 4, the next two lines become
        // 5 and 6.
        ++lastNum;
        const QString tnumber = QString::number(lastNum);
        if (!addOn && !cartT.isEmpty())
            renumbered.insert(cartT, DishLine{pluCode, tnumber});
        if (!addOn)
            lastDishLine.insert(pluCode, tnumber);
        // The cart renumbers its lines when one above is removed but keeps an add-on's link as it
        // was, so a link that names no dish line of the same dish is stale. An add-on always sits
        // below its dish line and carries its code: the nearest such line above is its dish.
        QString anumber = QStringLiteral("0");
        if (addOn) {
            const auto named = renumbered.constFind(anumberIn);
            anumber = named != renumbered.cend() && named->pluCode == pluCode ? named->tnumber
                                                                               : lastDishLine.value(pluCode, QStringLiteral("0"));
        }

        setProperty(p, QStringLiteral("accnt"), accnt);
        setProperty(p, QStringLiteral("tableno"), m.tableno);
        setProperty(p, QStringLiteral("hotelGroupId"), scope.groupId);
        setProperty(p, QStringLiteral("hotelId"), scope.hotelId);
        setProperty(p, QStringLiteral("sta"), QStringLiteral("I"));
        setProperty(p, QStringLiteral("number"), qtyText(*number));
        setProperty(p, QStringLiteral("price"), money(*price));
        setProperty(p, QStringLiteral("tnumber"), tnumber);
        setProperty(p, QStringLiteral("anumber"), anumber);
        setProperty(p, QStringLiteral("inumber"), tnumber);
        setProperty(p, QStringLiteral("flag1"), flag1);
        // Emptied here; sendHeldLines() fills it with the remark of the order.
        setProperty(p, QStringLiteral("info"), QStringLiteral(""));
        // An empid from the cart is kept, and the session's user only fills a gap.
        if (textOf(p, QStringLiteral("empid")).value_or(QString()).isEmpty())
            setProperty(p, QStringLiteral("empid"), scope.userCode);
        setProperty(p, QStringLiteral("createDatetime"), HotelTime::now());
        // client_key is what lets a repeat of this hold find the line. The flag is the cart's if
        // it sent one, otherwise the menu's.
        _db.exec(QStringLiteral("INSERT INTO pos_line (accnt, kind, seq, plu_code, number, price, amount, dsc, flag, flag1, tnumber, "
                                "anumber, create_ms, body, client_key) VALUES (?, 'O', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {accnt, lastNum, pluCode, qtyText(*number), money(*price), money(amount), money(dsc),
                  textOf(p, QStringLiteral("flag")).value_or(dishFlag), flag1, tnumber, anumber, now, bodyText(p),
                  platform::sql::textValue(key)});
    }
    // Written once, after the loop. If every line was a repeat, lastNum is still the number read
    // at the start.
    _db.exec(QStringLiteral("UPDATE pos_master SET last_num = ?, modify_ms = ? WHERE accnt = ?"), {lastNum, now, accnt});
}

// Adds qty to what a dish has sold on one day, or takes it off when qty is negative. In
// pos_access, number is the day's limit and number1 the quantity sold.
void BillBook::countSales(const CallScope& scope, const QDate& bizDate, const QString& pluCode, const QString& name, Decimal qty)
{
    const QString day = HotelTime::dayText(bizDate);
    const auto r = _db.exec(QStringLiteral("SELECT number, number1 FROM pos_access WHERE hotel_id = ? AND biz_date = ? AND plu_code = ?"),
                            {scope.hotelId, day, pluCode});
    // A dish without a row for the day has no limit, and its sales aren't counted.
    if (r.empty())
        return;
    const Decimal limit = Decimal::fromText(r.rows[0].at(0).toString());
    const Decimal sold = Decimal::fromText(r.rows[0].at(1).toString());
    // With a limit of 10 and 8 sold, 2 are left. An order for 3 is refused with the 2 named; an
    // order for 2 brings the count to 10, and the next order for 1 is refused as sold out.
    const Decimal left = limit - sold;
    if (qty > left) {
        if (left <= Decimal(0))
            throw ServiceFault::business(QStringLiteral("菜品[%1]已沽清").arg(name));
        throw ServiceFault::business(QStringLiteral("菜品[%1]仅剩%2，不能下单").arg(name, left.toString()));
    }
    Decimal after = sold + qty;
    // A dish may have been sold before its limit was entered and so never counted. Returning 3
    // with only 1 counted then stops at 0.
    if (after.isNegative())
        after = Decimal(0);
    _db.exec(QStringLiteral("UPDATE pos_access SET number1 = ? WHERE hotel_id = ? AND biz_date = ? AND plu_code = ?"),
             {after.toString(), scope.hotelId, day, pluCode});
}

// Sends everything held on the bill as one batch. A bill with nothing held isn't an error: the
// call ends before it takes a batch number.
void BillBook::sendHeldLines(const CallScope& scope, const QString& accnt, const QString& remark)
{
    const Master m = openMaster(scope, accnt);
    const std::vector<Line> held = lines(accnt, QStringLiteral("O"));
    if (held.empty())
        return;
    // The counter's name contains the bill's number, so batches are counted bill by bill.
    const qint64 batch = _db.nextCounter(QStringLiteral("orderno.") + accnt);
    const qint64 now = Clock::now();
    for (const Line& l : held) {
        // An add-on carries the code of its dish, so counting it would count the dish twice. Lines
        // are counted one by one, and a second line of the same dish already meets the first one's
        // quantity.
        if (!isAddOnLine(l.anumber))
            countSales(scope, scope.bizDate, l.pluCode, textOf(l.record, QStringLiteral("descript")).value_or(l.pluCode), l.number);
        Properties p = l.record;
        setProperty(p, QStringLiteral("orderno"), QString::number(batch));
        // The day stored here is what soldOn() reads when the line is taken back later.
        setProperty(p, QStringLiteral("bizDate"), HotelTime::midnight(scope.bizDate));
        setProperty(p, QStringLiteral("orderDate"), HotelTime::now());
        if (!remark.isEmpty())
            setProperty(p, QStringLiteral("info"), remark);
        // The row stays and only changes its kind, so its id, its number and the links of its
        // add-ons go on holding.
        _db.exec(QStringLiteral("UPDATE pos_line SET kind = 'D', body = ? WHERE id = ?"), {bodyText(p), l.id});
    }
    // The remark also goes on the bill, after those of earlier batches: "no salt" followed by "no
    // ice" gives "no salt no ice".
    if (!remark.isEmpty()) {
        Properties body = m.record;
        const QString before = textOf(body, QStringLiteral("info")).value_or(QString());
        setProperty(body, QStringLiteral("info"), before.isEmpty() ? remark : before + QLatin1Char(' ') + remark);
        _db.exec(QStringLiteral("UPDATE pos_master SET body = ? WHERE accnt = ?"), {bodyText(body), accnt});
    }
    _db.exec(QStringLiteral("UPDATE pos_master SET modify_ms = ? WHERE accnt = ?"), {now, accnt});
    // Has to follow the loop, because it adds up only lines that are already kind D.
    recompute(accnt);
}

// Type 1 removes a held line, type 0 takes back some or all of a sent one. A sent line is never
// deleted here: its quantity goes down, and pos_return records how much was taken back, by whom
// and why.
void BillBook::cancelLine(const CallScope& scope, const QString& accnt, const QString& type, const QString& id,
                          const QString& info, const QString& number)
{
    openMaster(scope, accnt);
    bool idOk = false;
    // An id that isn't a number is treated as a line that doesn't exist, which is why idOk is part
    // of both lookups.
    const qint64 lineId = id.trimmed().toLongLong(&idOk);
    if (type == QLatin1String("1")) {
        const auto l = idOk ? line(accnt, QStringLiteral("O"), lineId) : std::nullopt;
        if (!l)
            throw ServiceFault::business(QStringLiteral("暂存菜品[%1]不存在").arg(id));
        // A held dish goes with the priced cooking methods booked as its add-on lines.
        _db.exec(QStringLiteral("DELETE FROM pos_line WHERE accnt = ? AND kind = 'O' AND (id = ? OR (anumber = ? AND anumber <> '0'))"),
                 {accnt, lineId, l->tnumber});
        // No recount is needed: held lines are in neither the totals nor the day's sales.
        return;
    }
    if (type != QLatin1String("0"))
        throw ServiceFault::business(QStringLiteral("不支持的退菜类型[%1]").arg(type));
    const auto l = idOk ? line(accnt, QStringLiteral("D"), lineId) : std::nullopt;
    if (!l)
        throw ServiceFault::business(QStringLiteral("菜品明细[%1]不存在").arg(id));
    const auto qty = Decimal::parse(number);
    if (!qty || *qty <= Decimal(0))
        throw ServiceFault::business(QStringLiteral("退菜数量[%1]无效").arg(number));
    if (*qty > l->number)
        throw ServiceFault::business(QStringLiteral("退菜数量大于已点的菜品数量!"));
    // A flag starting with 1 marks a set meal, which can only go back whole. The test for an empty
    // flag protects at(0).
    if (!l->flag.isEmpty() && l->flag.at(0) == QLatin1Char('1') && *qty != l->number)
        throw ServiceFault::business(QStringLiteral("退套菜只能全退，然后重新点！"));
    // Taking 2 back from 5 leaves 3. Taking back all 5 leaves the line on the bill with quantity
    // 0. The quantity is held in the column and in the body, so both are written.
    const Decimal left = l->number - *qty;
    Properties p = l->record;
    setProperty(p, QStringLiteral("number"), qtyText(left));
    _db.exec(QStringLiteral("UPDATE pos_line SET number = ?, body = ? WHERE id = ?"), {qtyText(left), bodyText(p), lineId});
    _db.exec(QStringLiteral("INSERT INTO pos_return (accnt, line_id, number, reason, user_code, at_ms) VALUES (?, ?, ?, ?, ?, ?)"),
             {accnt, lineId, qtyText(*qty), info, scope.userCode, Clock::now()});
    // The negative quantity undoes what sendHeldLines() counted. Add-on lines weren't counted
    // then, so they are left out here as well.
    if (!isAddOnLine(l->anumber))
        countSales(scope, soldOn(l->record, scope.bizDate), l->pluCode, l->pluCode, -*qty);
    recompute(accnt);
}

// Has three answers: none if the bill or the sent line isn't found, otherwise whether the wine
// flag is set. The bill may be in any state, but a held line isn't looked at.
std::optional<bool> BillBook::isWineLine(const CallScope& scope, const QString& accnt, const QString& lineId)
{
    if (!master(scope, accnt))
        return std::nullopt;
    bool ok = false;
    const qint64 id = lineId.trimmed().toLongLong(&ok);
    const auto l = ok ? line(accnt, QStringLiteral("D"), id) : std::nullopt;
    if (!l)
        return std::nullopt;
    return orvalen::entity::DishFlag::isSet(l->flag, orvalen::entity::DishFlag::WINE);
}

// Takes a dish back by booking a second sent line with a negative quantity, where cancelLine()
// lowers the first. The copy from the client supplies only the id, the quantity, cook and remark;
// price, flags and the rest come from the original line.
void BillBook::bookNegativeCopy(const CallScope& scope, const QString& accnt, const Value& copy)
{
    openMaster(scope, accnt);
    Properties p = propertiesOf(copy);
    bool idOk = false;
    const qint64 originId = textOf(p, QStringLiteral("id")).value_or(QString()).toLongLong(&idOk);
    // A line that has an originId is itself a return, and can't be taken back in turn.
    const auto origin = idOk ? line(accnt, QStringLiteral("D"), originId) : std::nullopt;
    if (!origin || origin->originId)
        throw ServiceFault::business(QStringLiteral("菜品明细[%1]不存在").arg(textOf(p, QStringLiteral("id")).value_or(QString())));
    const auto number = parseDecimal(textOf(p, QStringLiteral("number")));
    if (!number || !number->isNegative())
        throw ServiceFault::business(QStringLiteral("退菜数量[%1]无效").arg(textOf(p, QStringLiteral("number")).value_or(QString())));
    // Earlier returns are negative, so adding them gives what is still there. With 5 ordered and
    // copies of -2 and -1, 2 remain: -2 is accepted and -3 refused.
    Decimal remaining = origin->number;
    for (const Line& l : lines(accnt, QStringLiteral("D")))
        if (l.originId == originId)
            remaining += l.number;
    if (-*number > remaining)
        throw ServiceFault::business(QStringLiteral("退菜数量大于已点的菜品数量!"));

    auto counter = _db.exec(QStringLiteral("SELECT last_num FROM pos_master WHERE accnt = ?"), {accnt});
    const qint64 seq = counter.rows[0].at(0).toInt() + 1;
    Properties body = origin->record;
    for (const auto& [name, value] : p)
        if (name == QLatin1String("cook") || name == QLatin1String("remark"))
            setProperty(body, name, value);
    // The amount comes out negative: -2 at 12.50 is -25.00. For a gift line the discount is -25.00
    // as well, so the return changes nothing to pay, just as the gift didn't.
    const Decimal amount = (*number * origin->price).rounded(2);
    const Decimal dsc = isGiftLine(origin->flag1) ? amount : Decimal(0);
    setProperty(body, QStringLiteral("number"), number->rounded(2).toFixed(2));
    setProperty(body, QStringLiteral("tnumber"), QString::number(seq));
    setProperty(body, QStringLiteral("inumber"), QString::number(seq));
    // Keeps the original's link, so the return of an add-on belongs to the same dish line and
    // still reads as an add-on.
    setProperty(body, QStringLiteral("anumber"), origin->anumber);
    setProperty(body, QStringLiteral("orderDate"), HotelTime::now());
    _db.exec(QStringLiteral("INSERT INTO pos_line (accnt, kind, seq, plu_code, number, price, amount, dsc, flag, flag1, tnumber, "
                            "anumber, origin_id, create_ms, body) VALUES (?, 'D', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {accnt, seq, origin->pluCode, number->rounded(2).toFixed(2), money(origin->price), money(amount), money(dsc), origin->flag,
              origin->flag1, QString::number(seq), origin->anumber, originId, Clock::now(), bodyText(body)});
    _db.exec(QStringLiteral("UPDATE pos_master SET last_num = ? WHERE accnt = ?"), {seq, accnt});
    // Records the quantity as positive and against the original line, in line with cancelLine().
    // The cook text serves as the reason.
    _db.exec(QStringLiteral("INSERT INTO pos_return (accnt, line_id, number, reason, user_code, at_ms) VALUES (?, ?, ?, ?, ?, ?)"),
             {accnt, originId, qtyText(-*number), textOf(p, QStringLiteral("cook")).value_or(QString()), scope.userCode, Clock::now()});
    // The quantity is already negative, so unlike in cancelLine() its sign isn't turned.
    if (!isAddOnLine(origin->anumber))
        countSales(scope, soldOn(origin->record, scope.bizDate), origin->pluCode, origin->pluCode, *number);
    recompute(accnt);
}

// Works out the sent lines again from quantity and price and writes both their amounts and the
// bill's. Nothing is added to an earlier total, so running it twice gives the same result. A bill
// that isn't found is left alone without an error.
void BillBook::recompute(const QString& accnt)
{
    const auto m = _db.exec(QStringLiteral("SELECT hotel_id, pccode FROM pos_master WHERE accnt = ?"), {accnt});
    if (m.empty())
        return;
    // If the outlet isn't found the rate stays 0, and the bill carries no service charge.
    Decimal rate(0);
    const auto outlet = _db.exec(QStringLiteral("SELECT serve_rate FROM outlet WHERE hotel_id = ? AND code = ?"),
                                 {m.rows[0].at(0), m.rows[0].at(1)});
    if (!outlet.empty())
        rate = Decimal::fromText(outlet.rows[0].at(0).toString());

    Decimal total(0), discount(0), service(0);
    for (const Line& l : lines(accnt, QStringLiteral("D"))) {
        const Decimal amount = (l.number * l.price).rounded(2);
        // A gift line is given away whole; other lines keep the discount they were booked with.
        const Decimal dsc = isGiftLine(l.flag1) ? amount : Decimal::fromText(textOf(l.record, QStringLiteral("dsc")).value_or(QString()));
        // Service is charged on what remains after the discount and rounded line by line, so the
        // bill's service is the exact sum of its lines. Two at 50.00 with a discount of 10.00 and
        // a rate of 0.1 leave 90.00 and a service of 9.00.
        const Decimal srv = ((amount - dsc) * rate).rounded(2);
        _db.exec(QStringLiteral("UPDATE pos_line SET amount = ?, dsc = ?, srv = ? WHERE id = ?"), {money(amount), money(dsc), money(srv), l.id});
        total += amount;
        discount += dsc;
        service += srv;
    }
    // For a bill with only that line: 100.00 - 10.00 + 9.00 = 99.00.
    const Decimal charge = total - discount + service;
    _db.exec(QStringLiteral("UPDATE pos_master SET amount = ?, dsc = ?, srv = ?, charge = ?, modify_ms = ? WHERE accnt = ?"),
             {money(total), money(discount), money(service), money(charge), Clock::now(), accnt});
}

// ---- 3. reading -------------------------------------------------------------------------------

Value BillBook::lineRecord(const Line& l, const QString& alias)
{
    Properties p = l.record;
    // The body may still hold the id the terminal gave its cart line. Clients have to get the
    // row's id, since cancelLine(), isWineLine() and bookNegativeCopy() look lines up by it.
    setProperty(p, QStringLiteral("id"), QString::number(l.id));
    setProperty(p, QStringLiteral("number"), qtyText(l.number));
    setProperty(p, QStringLiteral("price"), money(l.price));
    setProperty(p, QStringLiteral("flag1"), l.flag1);
    setProperty(p, QStringLiteral("tnumber"), l.tnumber);
    setProperty(p, QStringLiteral("anumber"), l.anumber);
    return makeRecord(alias, p);
}

Value BillBook::billRecord(const CallScope& scope, const QString& accnt)
{
    const auto m = master(scope, accnt);
    return m ? makeRecord(entityAlias(QStringLiteral("PosMaster")), m->record) : Value::null();
}

// A bill in another state than the one asked for is answered with null, like a bill that doesn't
// exist; an empty sta takes any state. Sent lines go into list1 and held ones into list2, while
// list3 is always empty.
Value BillBook::billWithLines(const CallScope& scope, const QString& accnt, const QString& sta)
{
    const auto m = master(scope, accnt);
    if (!m || (!sta.isEmpty() && m->sta != sta))
        return Value::null();
    std::vector<Value> sent, held;
    for (const Line& l : lines(accnt, QStringLiteral("D")))
        sent.push_back(lineRecord(l, entityAlias(QStringLiteral("PosDetail"))));
    for (const Line& l : lines(accnt, QStringLiteral("O")))
        held.push_back(lineRecord(l, entityAlias(QStringLiteral("PosOrder"))));
    Properties dto;
    dto.emplace_back(QStringLiteral("posMaster"), makeRecord(entityAlias(QStringLiteral("PosMaster")), m->record));
    dto.emplace_back(QStringLiteral("list1"), collection(std::move(sent)));
    dto.emplace_back(QStringLiteral("list2"), collection(std::move(held)));
    dto.emplace_back(QStringLiteral("list3"), collection({}));
    dto.emplace_back(QStringLiteral("accnts"), accnt);
    dto.emplace_back(QStringLiteral("tablenos"), m->tableno);
    dto.emplace_back(QStringLiteral("amount"), textOf(m->record, QStringLiteral("amount")).value_or(QStringLiteral("0.00")));
    dto.emplace_back(QStringLiteral("srvamount"), textOf(m->record, QStringLiteral("srv")).value_or(QStringLiteral("0.00")));
    // Tax, like credit below, is a fixed 0.00; the other amounts come from the columns that
    // recompute() keeps.
    dto.emplace_back(QStringLiteral("taxamount"), QStringLiteral("0.00"));
    dto.emplace_back(QStringLiteral("dscamount"), textOf(m->record, QStringLiteral("dsc")).value_or(QStringLiteral("0.00")));
    dto.emplace_back(QStringLiteral("credit"), QStringLiteral("0.00"));
    return makeRecord(dtoAlias(QStringLiteral("PosMasterDto")), dto);
}

// Searches by example: of the four fields listed below, those that are filled in narrow the
// result, and other fields have no effect. An example with none of them lists all bills of the
// hotel.
std::vector<Value> BillBook::listBills(const CallScope& scope, const Value& example)
{
    QString sql = QStringLiteral("SELECT accnt FROM pos_master WHERE hotel_id = ?");
    platform::sql::PositionalParams params{scope.hotelId};
    const std::pair<const char*, const char*> filters[] = {
        {"accnt", "accnt"}, {"pccode", "pccode"}, {"tableno", "tableno"}, {"sta", "sta"}};
    for (const auto& [field, column] : filters) {
        const QString v = textOf(example, QString::fromLatin1(field)).value_or(QString());
        if (v.isEmpty())
            continue;
        // Column names come from the fixed list above, never from the client.
        sql += QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(column));
        // Pushed in the same step that adds the clause, so values and question marks stay in the
        // same order.
        params.push_back(v);
    }
    // Newest first; bills created in the same millisecond are ordered by number.
    sql += QStringLiteral(" ORDER BY create_ms DESC, accnt DESC");
    std::vector<Value> out;
    // Reading each bill through billRecord() gives the list the same merged record that a single
    // bill has.
    for (const auto& row : _db.exec(sql, params).rows)
        out.push_back(billRecord(scope, row.at(0).toString()));
    return out;
}

std::optional<QString> BillBook::billState(const CallScope& scope, const QString& accnt)
{
    const auto r = _db.exec(QStringLiteral("SELECT sta FROM pos_master WHERE accnt = ? AND hotel_id = ?"), {accnt, scope.hotelId});
    if (r.empty())
        return std::nullopt;
    return r.rows[0].at(0).toString();
}

// Goes through master() and not openMaster(), so it works on a bill in any state.
void BillBook::updateBill(const CallScope& scope, const Value& bill)
{
    const QString accnt = textOf(bill, QStringLiteral("accnt")).value_or(QString());
    auto m = master(scope, accnt);
    if (!m)
        throw ServiceFault::business(QStringLiteral("主单[%1]不存在").arg(accnt));
    Properties body = m->record;
    const MaybeText type3 = textOf(bill, QStringLiteral("type3"));
    if (type3 && !type3->isEmpty()) {
        const auto code = _db.exec(QStringLiteral("SELECT 1 FROM statistics_code WHERE hotel_id = ? AND code = ? AND is_halt = 'F'"),
                                   {scope.hotelId, *type3});
        if (code.empty())
            throw ServiceFault::business(QStringLiteral("统计码[%1]不存在").arg(*type3));
    }
    // Only the descriptive fields; states, tables and amounts are the server's to change.
    for (const char* field : {"type3", "info", "name", "phone", "cusno", "cusinfo", "saleid", "exttableno"}) {
        const QString name = QString::fromLatin1(field);
        // A field the client didn't send is undefined and keeps its old value, while one sent with
        // an empty value replaces it.
        const Value v = fieldOf(bill, name);
        if (!v.isUndefined())
            setProperty(body, name, v);
    }
    // type3 goes to its column as well as to the body, because master() lets the column win and
    // would otherwise bring the old code back.
    _db.exec(QStringLiteral("UPDATE pos_master SET type3 = ?, body = ?, modify_ms = ? WHERE accnt = ?"),
             {platform::sql::textValue(textOf(body, QStringLiteral("type3"))), bodyText(body), Clock::now(), accnt});
}

// ---- 4. the floor and the day's limits ----------------------------------------------------------

std::vector<Value> BillBook::tableMap(const CallScope& scope, const QString& pccode)
{
    // An empty code or "all" in any letter case asks for every outlet. Only otherwise does the
    // query get its second question mark, and params the value for it.
    const bool all = pccode.isEmpty() || pccode.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
    // Sub-selects keep the result at one row a table, whether or not it has a bill or reservation.
    // A table may have several waiting reservations, so both reservation sub-selects use the same
    // order and limit; that way number and guest count come from the same one.
    const QString sql = QStringLiteral(
        "SELECT t.pccode, t.code, t.descript, t.descript_en, t.type, o.body AS outlet, "
        "  (SELECT accnt FROM pos_master m WHERE m.hotel_id = t.hotel_id AND m.tableno = t.code AND m.sta = 'I') AS bill, "
        "  (SELECT gsts FROM pos_master m WHERE m.hotel_id = t.hotel_id AND m.tableno = t.code AND m.sta = 'I') AS bill_gsts, "
        "  (SELECT accnt FROM pos_res r WHERE r.hotel_id = t.hotel_id AND r.tableno = t.code AND r.sta = 'R' ORDER BY accnt LIMIT 1) AS res, "
        "  (SELECT gsts FROM pos_res r WHERE r.hotel_id = t.hotel_id AND r.tableno = t.code AND r.sta = 'R' ORDER BY accnt LIMIT 1) AS res_gsts "
        "FROM pos_table t JOIN outlet o ON o.hotel_id = t.hotel_id AND o.code = t.pccode "
        "WHERE t.hotel_id = ? %1 ORDER BY o.list_order, t.pccode, t.list_order, t.code").arg(all ? QString() : QStringLiteral("AND t.pccode = ?"));
    platform::sql::PositionalParams params{scope.hotelId};
    if (!all)
        params.push_back(pccode);
    std::vector<Value> out;
    for (const auto& row : _db.exec(sql, params).rows) {
        const Properties outlet = parseBody(row.value(QStringLiteral("outlet")));
        // A table is free (0) until something is found for it. An open bill (2) is tested before a
        // reservation (1), so a table with both shows as occupied with the bill's number and
        // guests.
        QString sta = QStringLiteral("0"), staDesc = QStringLiteral("空闲"), accnt;
        qint64 gsts = 0, inumber = 0;
        if (!row.value(QStringLiteral("bill")).isNullish()) {
            sta = QStringLiteral("2");
            staDesc = QStringLiteral("占用");
            accnt = row.value(QStringLiteral("bill")).toString();
            gsts = row.value(QStringLiteral("bill_gsts")).toString().toLongLong();
            inumber = 1;
        } else if (!row.value(QStringLiteral("res")).isNullish()) {
            sta = QStringLiteral("1");
            staDesc = QStringLiteral("预订");
            accnt = row.value(QStringLiteral("res")).toString();
            gsts = row.value(QStringLiteral("res_gsts")).toString().toLongLong();
        }
        Properties p;
        p.emplace_back(QStringLiteral("hotelGroupId"), scope.groupId);
        p.emplace_back(QStringLiteral("hotelId"), scope.hotelId);
        p.emplace_back(QStringLiteral("pccode"), row.value(QStringLiteral("pccode")).toString());
        p.emplace_back(QStringLiteral("pccodeDescript"), textOf(outlet, QStringLiteral("descript")).value_or(QString()));
        p.emplace_back(QStringLiteral("type"), row.value(QStringLiteral("type")).toString());
        p.emplace_back(QStringLiteral("typeDescript"), row.value(QStringLiteral("type")).toString());
        p.emplace_back(QStringLiteral("code"), row.value(QStringLiteral("code")).toString());
        p.emplace_back(QStringLiteral("tableDescript"), row.value(QStringLiteral("descript")).toString());
        p.emplace_back(QStringLiteral("tableDescriptEn"), row.value(QStringLiteral("descript_en")).toString());
        p.emplace_back(QStringLiteral("sta"), sta);
        p.emplace_back(QStringLiteral("staDesc"), staDesc);
        p.emplace_back(QStringLiteral("accnt"), accnt);
        p.emplace_back(QStringLiteral("gsts"), gsts);
        p.emplace_back(QStringLiteral("inumber"), inumber);
        out.push_back(makeRecord(entityAlias(QStringLiteral("PosTableMap")), p));
    }
    return out;
}

// Lists the dishes that have a limit on the day, with the limit and the quantity sold that
// countSales() compares. A dish not in the list can be sold without limit.
std::vector<Value> BillBook::salesLimits(const CallScope& scope, const QDate& day)
{
    const auto r = _db.exec(QStringLiteral("SELECT plu_code, number, number1 FROM pos_access WHERE hotel_id = ? AND biz_date = ? ORDER BY plu_code"),
                            {scope.hotelId, HotelTime::dayText(day)});
    std::vector<Value> out;
    int n = 0;
    for (const auto& row : r.rows) {
        Properties p;
        // The id is only the place in this list, counted from 1, so it may change from call to
        // call; pluCode is what identifies the row.
        p.emplace_back(QStringLiteral("id"), QString::number(++n));
        p.emplace_back(QStringLiteral("hotelGroupId"), scope.groupId);
        p.emplace_back(QStringLiteral("hotelId"), scope.hotelId);
        p.emplace_back(QStringLiteral("bizDate"), HotelTime::midnight(day));
        p.emplace_back(QStringLiteral("pluCode"), row.at(0).toString());
        p.emplace_back(QStringLiteral("number"), row.at(1).toString());
        p.emplace_back(QStringLiteral("number1"), row.at(2).toString());
        p.emplace_back(QStringLiteral("isHalt"), QStringLiteral("F"));
        out.push_back(makeRecord(entityAlias(QStringLiteral("PosAccess")), p));
    }
    return out;
}

} // namespace catering
