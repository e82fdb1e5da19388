// The record machinery: JSON text, dates in UTC+8, deep copy and by-name access for every field
// kind, change notification, the date helper and wire registration.
#include "dto/UserDto.h"
#include "entity/BaseEntity.h"
#include "entity/DUtil.h"
#include "entity/EntityInfo.h"
#include "entity/JsonText.h"
#include "entity/OperationInfo.h"
#include "entity/PosIp.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosResLocalOrder.h"
#include "entity/RecordCatalog.h"
#include "vo/ROResult.h"

#include "platform/core/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "support/ProcessTimeZone.h"
#include "support/QtPrint.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cmath>
#include <ctime>

using namespace orvalen::entity;
using platform::core::Value;

namespace kinds_test {

// One field of every kind, observable, with a base that is not.
#define KINDS_RECORD_FIELDS(F)                 \
    F(MaybeText, text, Text)                   \
    F(MaybeText, textDefault, TextDefault, "d") \
    F(MaybeDate, when, When)                   \
    F(double, real, Real)                      \
    F(qint32, count, Count)                    \
    F(bool, on, On)                            \
    F(MaybeBytes, blob, Blob)                  \
    F(RecordList<PosIp>, ips, Ips)             \
    F(ValueList, values, Values)               \
    F(RecordRef<PosIp>, ip, Ip)                \
    F(Value, any, Any)                         \
    F(MaybeXml, xml, Xml)

// Puts the record classes through JSON writing, by-name access, deep copying, change events and
// registration by wire name. Small records made from field-list macros supply the cases: one has a
// field of every kind and sends change events, another has an untyped member that can hold
// whatever a row needs. Many tests are tables run against a new record per row, so no row sees
// what another one set. Dates go in as instants and are expected back as UTC+8 text. DUtil keeps
// its timestamp between calls, so its test sets it back to 0 at the end.
class KindsRecord : public EntityInfo {
    ORVALEN_RECORD(KindsRecord, EntityInfo, KINDS_RECORD_FIELDS)
};
// Observability covers the fields declared here only. The inherited id, hotelGroupId and hotelId
// change without an event.
ORVALEN_DEFINE_RECORD(KindsRecord, "entity", "", KINDS_RECORD_FIELDS, .observable = true)

// A record outside the BaseEntity family: a nested one is left out of JSON.
#define PLAIN_RECORD_FIELDS(F) F(MaybeText, name, Name, "x")
class PlainRecord : public Record {
    ORVALEN_RECORD(PlainRecord, Record, PLAIN_RECORD_FIELDS)
};
// The default text "x" would show up in the JSON if a nested record of this class were written
// after all.
ORVALEN_DEFINE_RECORD(PlainRecord, "dto", "", PLAIN_RECORD_FIELDS)

#define HOLDER_RECORD_FIELDS(F) \
    F(MaybeText, a, A)          \
    F(Value, inner, Inner)      \
    F(MaybeText, z, Z)
class HolderRecord : public BaseEntity {
    // The untyped member sits between two texts, so the expected strings also show the member
    // order and where commas go when a neighbour is left out.
    ORVALEN_RECORD(HolderRecord, BaseEntity, HOLDER_RECORD_FIELDS)
};
ORVALEN_DEFINE_RECORD(HolderRecord, "dto", "", HOLDER_RECORD_FIELDS)

} // namespace kinds_test

using kinds_test::HolderRecord;
using kinds_test::KindsRecord;

namespace {

// Names an instant in UTC. The UTC+8 text reads eight hours later, so 16:00 here is midnight of
// the next day there.
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

// ---- JSON text -----------------------------------------------------------------------------

TEST(RecordJson, CaseTable)
{
    struct Row {
        const char* name;
        std::function<void(HolderRecord&)> fill;
        const char* json;
    };
    // A text member is written whenever it is present, even if empty. In the untyped member,
    // numbers, dates and records of the family are written, while NaN, booleans, bytes, lists,
    // plain objects, XML and null drop the whole member, name included, instead of writing a null.
    const std::vector<Row> rows = {
        {"nothing present", [](HolderRecord&) {}, "{}"},
        {"one member, no trailing comma", [](HolderRecord& r) { r.setA(QStringLiteral("x")); }, R"({"a":"x"})"},
        {"empty text is written", [](HolderRecord& r) { r.setA(QString()); r.setZ(QStringLiteral("")); }, R"({"a":"","z":""})"},
        {"absent text is left out", [](HolderRecord& r) { r.setZ(QStringLiteral("z")); }, R"({"z":"z"})"},
        {"quote, line feed, carriage return", [](HolderRecord& r) { r.setA(QStringLiteral("a\"b\nc\rd")); },
         R"({"a":"a\"b\nc\rd"})"},
        {"backslash and tab are escaped", [](HolderRecord& r) { r.setA(QStringLiteral("C:\\dir\\\tx")); },
         R"({"a":"C:\\dir\\\tx"})"},
        {"text ending in a backslash", [](HolderRecord& r) { r.setA(QStringLiteral("end\\")); r.setZ(QStringLiteral("n")); },
         R"({"a":"end\\","z":"n"})"},
        {"other control characters", [](HolderRecord& r) { r.setA(QString(QChar(1)) + QChar(0x1f) + QChar(8) + QChar(12)); },
         R"({"a":"\u0001\u001f\b\f"})"},
        {"Chinese text unchanged", [](HolderRecord& r) { r.setA(QStringLiteral("时价")); }, "{\"a\":\"时价\"}"},
        {"integer zero bare", [](HolderRecord& r) { r.setInner(Value(0)); }, R"({"inner":0})"},
        {"real fraction", [](HolderRecord& r) { r.setInner(Value(12.5)); }, R"({"inner":12.5})"},
        {"real million without exponent", [](HolderRecord& r) { r.setInner(Value(1000000.0)); }, R"({"inner":1000000})"},
        {"negative zero", [](HolderRecord& r) { r.setInner(Value(-0.0)); }, R"({"inner":0})"},
        {"NaN left out", [](HolderRecord& r) { r.setInner(Value(std::nan(""))); }, "{}"},
        {"boolean left out", [](HolderRecord& r) { r.setInner(Value(true)); }, "{}"},
        {"bytes left out", [](HolderRecord& r) { r.setInner(Value(QByteArray("ab"))); }, "{}"},
        {"list left out", [](HolderRecord& r) { r.setInner(Value::array({Value(1)})); }, "{}"},
        {"plain object left out", [](HolderRecord& r) { r.setInner(Value::object({{"k", Value(1)}})); }, "{}"},
        {"xml left out", [](HolderRecord& r) { r.setInner(Value(platform::core::Xml{"<a/>", false})); }, "{}"},
        {"null left out", [](HolderRecord& r) { r.setInner(Value::null()); }, "{}"},
        {"date in UTC+8", [](HolderRecord& r) { r.setInner(Value(utc(2024, 3, 5, 6, 7, 9, 750))); },
         R"({"inner":"2024-03-05 14:07:09"})"},
        {"nested record of the family", [](HolderRecord& r) {
             // Only the code is set here. The ids of "0" and the two empty user names are defaults
             // of the nested record, and they are written because they are present.
             auto ip = PosIp::create();
             ip->setCode(QStringLiteral("c"));
             r.setInner(Value(std::static_pointer_cast<platform::core::TypedObject>(ip)));
         }, R"({"inner":{"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","code":"c"}})"},
        {"nested record outside the family left out", [](HolderRecord& r) {
             r.setInner(Value(std::static_pointer_cast<platform::core::TypedObject>(kinds_test::PlainRecord::create())));
         }, "{}"},
    };
    for (const Row& row : rows) {
        auto r = HolderRecord::create();
        row.fill(*r);
        // The expected text is read as UTF-8 for the sake of the Chinese row; read as Latin-1,
        // each of its bytes would become a character of its own.
        EXPECT_EQ(r->toJson(), QString::fromUtf8(row.json)) << row.name;
    }
}

TEST(RecordJson, EveryKindOfFieldOnOneRecord)
{
    auto r = KindsRecord::create();
    // A new record writes only what has a value: the two ids and textDefault from their defaults,
    // and count as 0. The unset texts and date are absent, real starts as NaN, and the boolean is
    // left out.
    EXPECT_EQ(r->toJson(), R"({"hotelGroupId":"0","hotelId":"0","textDefault":"d","count":0})");
    r->setId(QStringLiteral("7"));
    r->setReal(2.25);
    r->setOn(true);
    r->setBlob(QByteArray("x"));
    r->setIps(std::vector<std::shared_ptr<PosIp>>{PosIp::create()});
    r->setValues(std::vector<Value>{Value(1)});
    r->setXml(platform::core::Xml{QStringLiteral("<a/>"), false});
    auto ip = PosIp::create();
    ip->setHotelId(QStringLiteral("H"));
    // The two user names default to empty text, which would be written as "". Only nullopt takes
    // them out of the nested object.
    ip->setCreateUser(std::nullopt);
    ip->setModifyUser(std::nullopt);
    r->setIp(ip);
    r->setWhen(utc(2024, 3, 5, 20, 30, 0));
    // Members follow the order of the fields, base fields first, and not the order in which the
    // setters ran. The boolean, bytes, both lists and the XML are set but leave no trace in the
    // text. The date shows 20:30 plus eight hours, which is 04:30 on the next day.
    EXPECT_EQ(r->toJson(), R"({"id":"7","hotelGroupId":"0","hotelId":"0","textDefault":"d","when":"2024-03-06 04:30:00",)"
                           R"("real":2.25,"count":0,"ip":{"hotelGroupId":"0","hotelId":"H"}})");
}

TEST(RecordJson, NumbersAsTheOriginalRuntimeWroteThem)
{
    // The texts follow the ECMAScript rules for numbers: the shortest digits that read back as the
    // same double, plain notation from 0.000001 up to just below 1e21, and an exponent outside
    // that range. 0.1 + 0.2 therefore needs seventeen digits. 9007199254740993 is 2^53 + 1, which
    // a double cannot hold, so it already became ...992 before it was written.
    const std::vector<std::pair<double, const char*>> rows = {
        {0, "0"}, {-0.0, "0"}, {15, "15"}, {12.5, "12.5"}, {-3.75, "-3.75"}, {1000000, "1000000"},
        {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"}, {1.5e22, "1.5e+22"}, {0.000001, "0.000001"}, {1e-7, "1e-7"}, {2.5e-8, "2.5e-8"},
        {9007199254740993.0, "9007199254740992"}, {-1e-7, "-1e-7"},
    };
    for (const auto& [d, text] : rows)
        EXPECT_EQ(JsonText::number(d), QString::fromLatin1(text)) << text;
}

TEST(RecordJson, DatesIgnoreTheMachineZone)
{
    // The zones run from west of UTC to fourteen hours east of it, and each must give the same
    // three texts.
    for (const char* tz : {"UTC", "America/New_York", "Asia/Shanghai", "Pacific/Kiritimati", "Europe/London"}) {
        // The zone object lives for one pass of the loop, so it is destroyed before the next zone
        // is set.
        ProcessTimeZone zone(tz);
        EXPECT_EQ(JsonText::date(utc(2024, 3, 5, 6, 7, 9, 750)), QStringLiteral("2024-03-05 14:07:09")) << tz;
        EXPECT_EQ(JsonText::date(utc(2024, 3, 5, 20, 30, 0)), QStringLiteral("2024-03-06 04:30:00")) << tz;
        // Eight hours past 16:00 on 31 December moves the day, the month and the year at once.
        EXPECT_EQ(JsonText::date(utc(2023, 12, 31, 16, 0, 0)), QStringLiteral("2024-01-01 00:00:00")) << tz;
        // A local date-time made on this machine names the same instant.
        const QDateTime local = utc(2024, 7, 1, 0, 0, 0).toLocalTime();
        // In New York this local time reads 20:00 on 30 June, yet it is the same instant as
        // midnight UTC, so the text is 08:00 on 1 July everywhere.
        EXPECT_EQ(JsonText::date(local), QStringLiteral("2024-07-01 08:00:00")) << tz;
    }
}

TEST(RecordJson, SessionUserRecordAsTheHeaderCarriesIt)
{
    // Built and rendered on a machine far from UTC+8: the dates still read in UTC+8.
    ProcessTimeZone zone("America/Los_Angeles");
    // The record is rendered once and checked in two ways: parsed back as JSON to prove that the
    // text is valid and the values survive, and then as raw text for member order and escaping,
    // which the parsed form no longer shows.
    auto dto = orvalen::dto::UserDto::create();
    auto user = User::create();
    user->setId(QStringLiteral("U1"));
    user->setCode(QStringLiteral("ADMIN"));
    user->setName(QStringLiteral("张三\\"));           // a name ending in a backslash
    user->setCashier(QStringLiteral("1"));
    // 16:30 plus eight hours is 00:30 on 1 January 1991. The 999 milliseconds are dropped, not
    // rounded up to a further second.
    user->setBirth(utc(1990, 12, 31, 16, 30, 0, 999)); // the next day in UTC+8
    auto hotel = Hotel::create();
    hotel->setId(QStringLiteral("H1"));
    hotel->setDescriptShort(QStringLiteral("店\t\"一\"\n"));
    // One logo holds a byte outside ASCII and the group's holds only ASCII letters. Both must stay
    // out of the text, so leaving them out does not hinge on the bytes being unprintable.
    hotel->setLogo(QByteArray("\x89PNG", 4));
    auto group = HotelGroup::create();
    group->setId(QStringLiteral("G1"));
    group->setLogo(QByteArray("GIF8"));
    dto->setUser(user);
    dto->setHotel(hotel);
    dto->setHotelGroup(group);  // no workstation and no app
    // A null QString is still a present text and is written as "". Only nullopt would leave the
    // member out.
    dto->setAuthCode(QString());
    dto->setBizDate(utc(2024, 3, 5, 16, 0, 0));
    dto->setLoginType(orvalen::dto::UserDto::LOGIN_TYPE_HOTEL);

    const QString text = dto->toJson();
    // JSON allows no raw character below 0x20 inside a string. The writer puts no line breaks
    // between members either, so the whole text can be held to this rule.
    for (QChar c : text)  // every control character of the texts went out escaped
        EXPECT_GE(c.unicode(), 0x20) << text.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    const QJsonObject o = doc.object();
    // QJsonObject returns its keys sorted, so this line checks which members exist and says
    // nothing about their order in the text. The workstation and the app, which were never set,
    // must be missing.
    EXPECT_EQ(o.keys(), (QStringList{"authCode", "bizDate", "hotel", "hotelGroup", "loginType", "user"}));
    // The fallback "absent" comes back only if the member is missing or not a string, so a missing
    // member cannot pass for an empty one.
    EXPECT_EQ(o.value("authCode").toString(QStringLiteral("absent")), QString());  // empty, not left out
    EXPECT_EQ(o.value("bizDate").toString(), QStringLiteral("2024-03-06 00:00:00"));
    const QJsonObject u = o.value("user").toObject();
    EXPECT_EQ(u.value("name").toString(), QStringLiteral("张三\\"));
    EXPECT_EQ(u.value("code").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(u.value("cashier").toString(), QStringLiteral("1"));
    EXPECT_EQ(u.value("birth").toString(), QStringLiteral("1991-01-01 00:30:00"));
    EXPECT_EQ(u.value("extraFlag").toString(), QStringLiteral("00000000000000000000"));
    EXPECT_EQ(u.value("hotelGroupId").toString(), QStringLiteral("0"));
    const QJsonObject h = o.value("hotel").toObject();
    EXPECT_EQ(h.value("descriptShort").toString(), QStringLiteral("店\t\"一\"\n"));
    EXPECT_FALSE(h.contains("logo"));
    EXPECT_FALSE(h.contains("hotelId"));  // the hotel has no hotel id
    EXPECT_EQ(h.value("onlineCheck").toString(), QStringLiteral("T"));
    const QJsonObject g = o.value("hotelGroup").toObject();
    EXPECT_FALSE(g.contains("logo"));
    EXPECT_FALSE(g.contains("createUser"));  // absent on the group, "" on the hotel
    // The same fallback separates the empty text on the hotel from the missing member on the
    // group.
    EXPECT_EQ(h.value("createUser").toString(QStringLiteral("absent")), QString());
    // The text itself: nested objects in place, no blanks between members.
    EXPECT_TRUE(text.startsWith(QStringLiteral(R"({"user":{"id":"U1","hotelGroupId":"0",)"))) << text.toStdString();
    // Inside the raw string the two backslashes are the escaped form of the single one in the
    // name. Written singly, it would escape the closing quote and spoil the rest of the text.
    EXPECT_TRUE(text.contains(QStringLiteral(R"("name":"张三\\",)"))) << text.toStdString();
    // bizDate closes the text although loginType was set after it, which again shows field order
    // and not setter order.
    EXPECT_TRUE(text.endsWith(QStringLiteral(R"("bizDate":"2024-03-06 00:00:00"})"))) << text.toStdString();
}

TEST(RecordJson, DatesOfRecordsUnderForeignZones)
{
    struct Row { const char* zone; QDateTime instant; const char* text; };
    // In the Kolkata row, 16:59:59.999 on 28 February plus eight hours is 00:59:59 on 29 February,
    // since 2024 is a leap year. 07:00 UTC on 10 March is the moment New York clocks jump from
    // 02:00 to 03:00, and the text must not jump with them.
    const Row rows[] = {
        {"UTC", utc(2024, 3, 5, 6, 7, 9, 750), "2024-03-05 14:07:09"},           // milliseconds dropped
        {"America/New_York", utc(2024, 3, 5, 20, 30, 0), "2024-03-06 04:30:00"}, // day rollover
        {"America/New_York", utc(2024, 3, 10, 7, 0, 0), "2024-03-10 15:00:00"},  // the zone's DST switch
        {"Europe/London", utc(2024, 12, 31, 16, 0, 0), "2025-01-01 00:00:00"},   // year rollover
        {"Asia/Kolkata", utc(2024, 2, 28, 16, 59, 59, 999), "2024-02-29 00:59:59"}, // leap day
        {"Pacific/Kiritimati", utc(2024, 3, 1, 15, 59, 59), "2024-03-01 23:59:59"},
        {"Asia/Shanghai", utc(1970, 1, 1, 0, 0, 0), "1970-01-01 08:00:00"},
    };
    for (const Row& row : rows) {
        ProcessTimeZone zone(row.zone);
        const QDateTime local = row.instant.toLocalTime();  // a date made on this machine
        // UTC has no offset, and London has none on 31 December, so only the other zones can show
        // that the change took effect. Without this check those rows could run in UTC and pass
        // without testing a foreign zone.
        if (QByteArray(row.zone) != "UTC" && QByteArray(row.zone) != "Europe/London")
            EXPECT_NE(local.offsetFromUtc(), 0) << row.zone << ": the process zone did not take";
        auto r = HolderRecord::create();
        r->setInner(Value(local));
        EXPECT_EQ(r->toJson(), QStringLiteral(R"({"inner":"%1"})").arg(QString::fromLatin1(row.text))) << row.zone;
        auto bill = orvalen::entity::PosMaster::create();
        // The bill gets the instant in its UTC form while the holder above got the local form, so
        // both ways of naming an instant are tried. Only the bizDate member is looked for in the
        // bill's text.
        bill->setBizDate(row.instant);
        EXPECT_TRUE(bill->toJson().contains(QStringLiteral(R"("bizDate":"%1")").arg(QString::fromLatin1(row.text))))
            << row.zone;
    }
}

// The two classes are filled through by-name access from the field list of one of them, so a field
// added to the order line is covered without a change here. If the other class lacks it,
// setProperty returns false and the test stops with the field's name.
TEST(RecordJson, LocalReservationLineWritesWhatAnOrderLineWrites)
{
    auto line = orvalen::entity::PosOrder::create();
    auto local = orvalen::entity::PosResLocalOrder::create();
    int i = 0;
    for (const QString& name : line->propertyNames()) {
        ++i;
        // Date fields get i as their seconds. The others go through four cases by i mod 4: field 1
        // gets empty text, field 2 "v2", field 3 "v3", field 4 null, and field 5 empty text again.
        // A date field must come before position 60, since QTime takes no seconds beyond 59.
        const Value v = line->recordDescriptor().field(name)->kind == FieldKind::DateTime
                            ? Value(utc(2024, 3, 5, 20, 30, i))
                            : (i % 4 == 0 ? Value::null() : Value(i % 4 == 1 ? QString() : QStringLiteral("v%1").arg(i)));
        ASSERT_TRUE(line->setProperty(name, v)) << name.toStdString();
        ASSERT_TRUE(local->setProperty(name, v)) << name.toStdString();
    }
    EXPECT_EQ(local->propertyNames(), line->propertyNames());
    EXPECT_EQ(local->toJson(), line->toJson());
    // The expected text stops before the seconds, because they depend on the position of logdate
    // among the fields.
    EXPECT_TRUE(line->toJson().contains(QStringLiteral(R"("logdate":"2024-03-06 04:30:)")));
}

// ---- by-name access and deep copy ----------------------------------------------------------

TEST(RecordFields, DescriptorListsBaseFieldsFirstWithDefaults)
{
    const RecordDescriptor& d = KindsRecord::descriptor();
    EXPECT_EQ(d.fieldNames(), (QStringList{"id", "hotelGroupId", "hotelId", "text", "textDefault", "when", "real",
                                           "count", "on", "blob", "ips", "values", "ip", "any", "xml"}));
    // Fields are compared by address: the descriptor hands out its own field objects, not copies.
    EXPECT_EQ(d.idField(), d.field("id"));
    EXPECT_TRUE(d.field("id")->isId);
    EXPECT_FALSE(d.field("id")->bindable);  // inherited from a base that is not observable
    EXPECT_TRUE(d.field("text")->bindable);
    EXPECT_EQ(d.field("ips")->kind, FieldKind::List);
    // elementType is called to get the descriptor of the nested class. For a list of plain values
    // it is null, as checked below, so it has to be tested before it is called.
    EXPECT_EQ(&d.field("ips")->elementType(), &PosIp::descriptor());
    EXPECT_EQ(&d.field("ip")->elementType(), &PosIp::descriptor());
    EXPECT_EQ(d.field("values")->elementType, nullptr);
    // Without a default in the field list, each kind starts from its own value: null for text, NaN
    // for a real, 0 for a count, false for a boolean and undefined for the untyped field. NaN
    // equals nothing, itself included, so it is checked with isnan.
    EXPECT_TRUE(d.field("text")->defaultValue.isNull());
    EXPECT_EQ(d.field("textDefault")->defaultValue, Value("d"));
    EXPECT_TRUE(std::isnan(d.field("real")->defaultValue.toDouble()));
    EXPECT_EQ(d.field("count")->defaultValue, Value(0));
    EXPECT_EQ(d.field("on")->defaultValue, Value(false));
    EXPECT_TRUE(d.field("any")->defaultValue.isUndefined());
    EXPECT_EQ(d.base(), &EntityInfo::descriptor());
    EXPECT_TRUE(d.isA(BaseEntity::descriptor()));
    EXPECT_EQ(d.chain().size(), 3u);
    EXPECT_EQ(KindsRecord::create()->className(), QString());  // travels as a plain object
    EXPECT_EQ(PosIp::create()->className(), QStringLiteral("com.orvalen.entity.PosIp"));
}

TEST(RecordFields, SetAndGetByNameForEveryKind)
{
    auto ip = PosIp::create();
    struct Row {
        const char* field;
        Value in;
        Value expected;  // what getProperty answers afterwards
    };
    auto arr = Value::array({Value(1), Value("two")});
    // Setting by name converts where the meaning is clear. A text field takes numbers as text,
    // 1000000.0 without an exponent. A real takes integers and numeric text with blanks around it.
    // A count cuts 12.9 to 12 and wraps 4294967297, which is 2^32 + 1, to 1. Text given to the XML
    // field becomes XML with its flag false.
    const std::vector<Row> rows = {
        {"text", Value("abc"), Value("abc")},
        {"text", Value(""), Value("")},
        {"text", Value::null(), Value::null()},
        {"text", Value(42), Value("42")},
        {"text", Value(1000000.0), Value("1000000")},
        {"when", Value(utc(2024, 1, 2, 3, 4, 5, 6)), Value(utc(2024, 1, 2, 3, 4, 5, 6))},
        {"real", Value(2.5), Value(2.5)},
        {"real", Value(3), Value(3.0)},
        {"real", Value(" 7.25 "), Value(7.25)},
        {"count", Value(12), Value(12)},
        {"count", Value(12.9), Value(12)},
        {"count", Value(qint64(4294967297LL)), Value(1)},
        {"on", Value(true), Value(true)},
        {"blob", Value(QByteArray("\x01\x02")), Value(QByteArray("\x01\x02"))},
        {"ip", Value(std::static_pointer_cast<platform::core::TypedObject>(ip)),
         Value(std::static_pointer_cast<platform::core::TypedObject>(ip))},
        {"any", Value("whatever"), Value("whatever")},
        {"xml", Value(platform::core::Xml{"<a/>", true}), Value(platform::core::Xml{"<a/>", true})},
        {"xml", Value("<b/>"), Value(platform::core::Xml{"<b/>", false})},
    };
    for (const Row& row : rows) {
        auto r = KindsRecord::create();
        ASSERT_TRUE(r->setProperty(row.field, row.in)) << row.field << " " << debugString(row.in).toStdString();
        EXPECT_EQ(r->getProperty(row.field), row.expected) << row.field << " " << debugString(row.in).toStdString();
    }

    // Lists travel as collections, both of records and of values.
    auto r = KindsRecord::create();
    ASSERT_TRUE(r->setProperty("values", arr));
    const Value lv = r->getProperty("values");
    ASSERT_TRUE(lv.isArray());
    // Only the kind and the elements are compared, since the array read back need not be the
    // object that was set.
    EXPECT_EQ(lv.asArray()->kind, platform::core::Array::Kind::Collection);
    EXPECT_EQ(lv.asArray()->dense, arr.asArray()->dense);
    ASSERT_TRUE(r->setProperty("ips", Value::array({Value(std::static_pointer_cast<platform::core::TypedObject>(ip))})));
    ASSERT_EQ(r->ips()->size(), 1u);
    // A record of the right class is stored as it is and not copied, so the pointers match.
    EXPECT_EQ(r->ips()->front(), ip);

    // A plain object (its alias unknown to the decoder) still becomes the nested record.
    ASSERT_TRUE(r->setProperty("ip", Value::object({{"code", Value("C1")}, {"nosuch", Value(1)}})));
    ASSERT_TRUE(r->ip());
    // The known member is filled in, and the unknown "nosuch" does not make the whole object
    // refused.
    EXPECT_EQ(r->ip()->code(), MaybeText("C1"));
}

TEST(RecordFields, RefusedValuesLeaveTheFieldUnchanged)
{
    struct Row {
        const char* field;
        Value in;
    };
    // A refusal shows only in the return value. Date text is not parsed, "yes" is no boolean, text
    // does not pass for bytes, and a single element that is no record refuses the whole list. An
    // unknown field name is refused in the same way.
    const std::vector<Row> rows = {
        {"text", Value::array()},     {"when", Value("2024-01-01")}, {"real", Value("abc")},
        {"count", Value::object()},   {"on", Value("yes")},          {"blob", Value("ab")},
        {"ips", Value(1)},            {"ips", Value::array({Value("not a record")})},
        {"ip", Value("x")},           {"xml", Value(1)},             {"nosuch", Value(1)},
    };
    for (const Row& row : rows) {
        auto r = KindsRecord::create();
        const Value before = r->getProperty(row.field);
        EXPECT_FALSE(r->setProperty(row.field, row.in)) << row.field;
        // A real field left alone still holds NaN, which compares unequal to itself, so it needs
        // the second condition.
        EXPECT_TRUE(r->getProperty(row.field) == before || (before.isDouble() && std::isnan(before.toDouble()))) << row.field;
    }
    auto r = KindsRecord::create();
    EXPECT_TRUE(r->getProperty("nosuch").isUndefined());
    // A typed record of another class does not fit a record field.
    EXPECT_FALSE(r->setProperty("ip", Value(std::static_pointer_cast<platform::core::TypedObject>(KindsRecord::create()))));
}

TEST(RecordFields, DeepCopyCopiesEveryKind)
{
    auto r = KindsRecord::create();
    r->setId(QStringLiteral("1"));
    r->setText(QStringLiteral(""));
    r->setWhen(utc(2024, 5, 6, 7, 8, 9));
    r->setReal(1.5);
    r->setCount(-3);
    r->setOn(true);
    r->setBlob(QByteArray("bytes"));
    auto ip = PosIp::create();
    ip->setCode(QStringLiteral("ip1"));
    r->setIps(std::vector<std::shared_ptr<PosIp>>{ip});
    // The same array goes into the list twice, so that the copy can show whether it keeps the two
    // places shared.
    auto shared = Value::array({Value(1)});
    r->setValues(std::vector<Value>{shared, shared});
    r->setIp(ip);
    auto obj = Value::object({{"k", Value("v")}});
    r->setAny(obj);
    r->setXml(platform::core::Xml{QStringLiteral("<x/>"), false});

    std::shared_ptr<KindsRecord> c = r->copy();
    ASSERT_NE(c, r);
    // The nested records of the copy are different objects, so this equality and the one by name
    // below hold by content and not by address.
    EXPECT_TRUE(c->sameValues(*r));
    for (const QString& name : r->propertyNames())
        EXPECT_EQ(c->getProperty(name), r->getProperty(name)) << name.toStdString();
    EXPECT_EQ(c->text(), MaybeText(""));         // empty stays empty
    EXPECT_EQ(c->textDefault(), MaybeText("d"));
    // Nested records, lists and composites are new objects.
    EXPECT_NE(c->ip(), r->ip());
    EXPECT_NE(c->ips()->front(), ip);
    EXPECT_EQ(c->ips()->front()->code(), MaybeText("ip1"));
    EXPECT_FALSE((*c->values())[0].sameReference(shared));
    EXPECT_TRUE((*c->values())[0].sameReference((*c->values())[1]));  // sharing within is kept
    EXPECT_FALSE(c->any().sameReference(obj));
    // QByteArray copies share their storage until one of them is written, so an ordinary copy
    // would give the same address. Different addresses prove that the bytes themselves were
    // duplicated.
    EXPECT_NE(c->blob()->constData(), r->blob()->constData());
    // Changing the copy leaves the original alone.
    c->ips()->front()->setCode(QStringLiteral("changed"));
    // The original holds this record both alone and in its list, so a copy that shared either
    // would have let the change through.
    EXPECT_EQ(ip->code(), MaybeText("ip1"));

    // Absent values stay absent.
    auto empty = KindsRecord::create()->copy();
    // Copying must not turn absent text into empty text, a missing list into an empty one, or NaN
    // into 0.
    EXPECT_FALSE(empty->text().has_value());
    EXPECT_FALSE(empty->ips().has_value());
    EXPECT_EQ(empty->ip(), nullptr);
    EXPECT_TRUE(std::isnan(empty->real()));
}

TEST(RecordFields, DeepCopyOfACyclicAnyValueTerminates)
{
    // A decoded wire value can refer to itself; the copy keeps the cycle instead of looping.
    auto r = KindsRecord::create();
    auto obj = Value::object({{"k", Value("v")}});
    // From here the object contains itself, and a copy that followed every reference without
    // remembering where it had been would never end.
    obj.asObject()->set("self", obj);
    r->setAny(obj);
    auto c = r->copy();
    EXPECT_FALSE(c->any().sameReference(obj));
    // The copy's "self" leads back to the copy. A reference to the original object would tie the
    // two together.
    EXPECT_TRUE(c->any().asObject()->get("self").sameReference(c->any()));
    EXPECT_EQ(c->any().asObject()->get("k"), Value("v"));
    obj.asObject()->remove("self");  // break the cycles so nothing leaks
    c->any().asObject()->remove("self");
}

TEST(RecordFields, DeepCopyKeepsTheShapeOfRecordsReachedTwiceOrFromWithin)
{
    using orvalen::vo::ROResult;
    // Wraps a record as a value, which holds records through their TypedObject base.
    const auto typed = [](const std::shared_ptr<ROResult>& r) {
        return Value(std::static_pointer_cast<platform::core::TypedObject>(r));
    };
    // Gives the i-th record in a result list, or null if that element is of another class.
    const auto heldBy = [](const ROResult& r, size_t i) {
        return std::dynamic_pointer_cast<ROResult>(r.result().asArray()->dense.at(i).asTyped());
    };

    // A decoded answer whose list refers back to the record that holds it.
    auto self = ROResult::create();
    // The smallest cycle between records: a one-element list whose only entry is the record that
    // holds it.
    self->setResult(Value::array({typed(self)}));
    auto selfCopy = self->copy();
    ASSERT_NE(selfCopy, self);
    EXPECT_EQ(heldBy(*selfCopy, 0), selfCopy);

    // Two records of one answer that hold the same third one: the copy holds one copy of it,
    // so an answer of shared parts is copied once, not once per way of reaching it.
    auto shared = ROResult::create();
    shared->setResult(Value(QStringLiteral("s")));
    // Builds a diamond: top holds left and right, and both hold the shared record, which can
    // therefore be reached in two ways.
    auto left = ROResult::create(), right = ROResult::create();
    left->setResult(Value::array({typed(shared)}));
    right->setResult(Value::array({typed(shared)}));
    auto top = ROResult::create();
    top->setResult(Value::array({typed(left), typed(right)}));
    auto topCopy = top->copy();
    const auto leftCopy = heldBy(*topCopy, 0), rightCopy = heldBy(*topCopy, 1);
    // A failed cast gives null, and the checks below dereference both pointers.
    ASSERT_TRUE(leftCopy && rightCopy);
    EXPECT_NE(leftCopy, left);
    EXPECT_NE(heldBy(*leftCopy, 0), shared);
    // This compares pointers on purpose: two separate copies with equal content would mean that
    // the shared record was copied once for each way of reaching it.
    EXPECT_EQ(heldBy(*leftCopy, 0), heldBy(*rightCopy, 0));
    EXPECT_EQ(heldBy(*leftCopy, 0)->result(), Value(QStringLiteral("s")));

    self->setResult(Value());  // break the cycles so nothing leaks
    selfCopy->setResult(Value());
}

TEST(RecordFields, CopyThroughTheTypedInterfaceKeepsTheClass)
{
    std::shared_ptr<platform::core::TypedObject> t = PosIp::create();
    auto rec = std::dynamic_pointer_cast<Record>(t);
    // The static type here is only Record, so the class of the result comes from the object
    // itself.
    auto copy = rec->cloneRecord();
    EXPECT_NE(std::dynamic_pointer_cast<PosIp>(copy), nullptr);
}

// ---- change notification -------------------------------------------------------------------

namespace {
using platform::events::EventDispatcher;

// Adds a handler for property changes to the record's channel, wrapped so that it receives the
// event under its own type. The returned id is what a later removal needs; the callers here let it
// go, as their records end with the test.
template <class F>
EventDispatcher::ListenerId onChange(Record& r, F f, int priority = 0)
{
    return r.changeChannel().addEventListener(PropertyChangeEvent::PROPERTY_CHANGE,
                                              EventDispatcher::typed<PropertyChangeEvent>(std::move(f)), false, priority);
}
} // namespace

TEST(RecordNotification, OncePerRealChangeWithOldAndNewValue)
{
    auto r = KindsRecord::create();
    std::vector<PropertyChangeEvent> seen;
    // The event comes in by reference, so a copy is kept for the checks that follow the setters.
    onChange(*r, [&](PropertyChangeEvent& e) { seen.push_back(e); });

    r->setText(QStringLiteral("a"));
    r->setText(QStringLiteral("a"));          // same value: nothing
    r->setText(QStringLiteral(""));           // "a" -> "" is a change
    r->setText(std::nullopt);                 // and "" -> absent too
    r->setReal(std::nan(""));                 // NaN to NaN: nothing
    r->setReal(1);
    r->setProperty("count", Value(0));        // already 0
    r->setProperty("count", Value(5));        // through by-name access too
    r->setId(QStringLiteral("x"));            // inherited from a base that is not observable
    auto ip = PosIp::create();
    r->setIp(ip);
    r->setIp(ip);                             // same record

    // The six events are three for text (absent to "a", "a" to empty, empty to absent), then real
    // from NaN to 1, count from 0 to 5, and ip from null to the record. The repeated values and
    // the inherited id add nothing.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].property(), QStringLiteral("text"));
    EXPECT_TRUE(seen[0].oldValue().isNull());
    EXPECT_EQ(seen[0].newValue(), Value("a"));
    EXPECT_EQ(seen[1].newValue(), Value(""));
    EXPECT_TRUE(seen[2].newValue().isNull());
    EXPECT_EQ(seen[3].property(), QStringLiteral("real"));
    EXPECT_TRUE(std::isnan(seen[3].oldValue().toDouble()));
    EXPECT_EQ(seen[4].property(), QStringLiteral("count"));
    EXPECT_EQ(seen[4].oldValue(), Value(0));
    EXPECT_EQ(seen[4].newValue(), Value(5));
    EXPECT_EQ(seen[5].property(), QStringLiteral("ip"));
    // The source, type and kind are the same whether the change came through a typed setter or by
    // name.
    for (const auto& e : seen) {
        EXPECT_EQ(e.source().get(), r.get());
        EXPECT_EQ(e.type(), QStringLiteral("propertyChange"));
        EXPECT_EQ(e.kind(), QStringLiteral("update"));
    }
}

TEST(RecordNotification, NonObservableClassesAndAbsentListenersSendNothing)
{
    auto op = OperationInfo::create();  // not observable
    int count = 0;
    // Listening to a class without change events is allowed. The setter simply sends nothing, so
    // the count stays at 0.
    onChange(*op, [&](PropertyChangeEvent&) { ++count; });
    op->setCreateUser(QStringLiteral("u"));
    EXPECT_EQ(count, 0);

    auto r = KindsRecord::create();
    EXPECT_FALSE(r->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE));
    r->setText(QStringLiteral("no listener"));  // nothing to build, nothing to send
    // This listener is added through the record itself and not through its channel, and
    // hasEventListener on the record then finds it.
    const auto id = r->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent&) { ++count; });
    EXPECT_TRUE(r->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE));
    EXPECT_TRUE(r->willTrigger(PropertyChangeEvent::PROPERTY_CHANGE));
    EXPECT_FALSE(r->hasEventListener(QStringLiteral("other")));
    r->setText(QStringLiteral("one"));
    EXPECT_TRUE(r->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, id));
    r->setText(QStringLiteral("two"));
    // Only the text "one" was set while the listener was in place: "no listener" came before it
    // and "two" after its removal.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(r->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE));
}

TEST(RecordNotification, OwnerTiedListenerEndsWithItsOwner)
{
    auto r = KindsRecord::create();
    int count = 0;
    // Only the lifetime of this object matters; its number is never read.
    auto owner = std::make_shared<int>(0);
    // The listener must not keep its owner alive. If it held a strong reference, the reset below
    // would free nothing and the second change would be counted as well.
    r->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent&) { ++count; }, false, 0, owner);
    r->setCount(1);
    owner.reset();
    r->setCount(2);
    EXPECT_EQ(count, 1);
    // The ended listener no longer counts as present, though nobody removed it by id.
    EXPECT_FALSE(r->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE));
}

TEST(RecordNotification, ListenerMayDropTheRecordItWatches)
{
    auto r = KindsRecord::create();
    // Keeping the event's source holds a reference to the record, so the raw pointer below stays
    // valid after r is reset inside the listener.
    std::shared_ptr<const Record> seenSource;
    onChange(*r, [&](PropertyChangeEvent& e) {
        seenSource = e.source();
        r.reset();  // the record stays alive until its setter returns
    });
    // The setter is called through a raw pointer because r becomes null while the call is still
    // running.
    KindsRecord* raw = r.get();
    raw->setText(QStringLiteral("x"));
    EXPECT_EQ(seenSource.get(), raw);
    // The event goes out after the new value is stored, and the record can still be read through
    // its source.
    EXPECT_EQ(std::static_pointer_cast<const KindsRecord>(seenSource)->text(), MaybeText("x"));
}

// ---- DUtil ---------------------------------------------------------------------------------

TEST(DUtil, AddOperationsAndServerTime)
{
    const QDateTime d = utc(2024, 3, 5, 10, 0, 0);
    const QDateTime keep = d;
    // An absent date stays absent; no current time is put in its place.
    EXPECT_FALSE(DUtil::addHours(std::nullopt, 1).has_value());
    EXPECT_FALSE(DUtil::addSeconds(std::nullopt, 1).has_value());
    // Amounts may be fractions or negative: 1.5 hours is 90 minutes, which gives 11:30.
    EXPECT_EQ(*DUtil::addHours(d, 1.5), utc(2024, 3, 5, 11, 30, 0));
    EXPECT_EQ(*DUtil::addMinutes(d, -30), utc(2024, 3, 5, 9, 30, 0));
    // 0.0015 seconds is 1.5 milliseconds, and the half is cut, leaving 1.
    EXPECT_EQ(*DUtil::addSeconds(d, 0.0015), utc(2024, 3, 5, 10, 0, 0, 1));
    EXPECT_EQ(*DUtil::addHours(d, -24), utc(2024, 3, 4, 10, 0, 0));
    // The functions return a new date and leave their argument as it was.
    EXPECT_EQ(d, keep);

    platform::core::FakeClock clock(utc(2026, 1, 1, 0, 0, 0).toMSecsSinceEpoch());
    // A timestamp of 0 means that none is set, and the server time then follows the clock, as the
    // step of 5000 milliseconds shows.
    DUtil::setLastTimestamp(0);
    EXPECT_EQ(DUtil::serverTime(), utc(2026, 1, 1, 0, 0, 0));
    clock.advance(5000);
    EXPECT_EQ(DUtil::serverTime(), utc(2026, 1, 1, 0, 0, 5));
    EXPECT_EQ(DUtil::localTime(), utc(2026, 1, 1, 0, 0, 5));
    // From here the stored instant is the answer, however far the clock moves on.
    DUtil::setLastTimestamp(double(utc(2025, 6, 1, 12, 0, 0).toMSecsSinceEpoch()));
    clock.advance(60000);
    EXPECT_EQ(DUtil::serverTime(), utc(2025, 6, 1, 12, 0, 0));  // not advanced by elapsed time
    // The timestamp outlives this test, so it goes back to 0 for those that run later in the same
    // process.
    DUtil::setLastTimestamp(0);
}

// ---- registration --------------------------------------------------------------------------

TEST(RecordCatalog, RegistersWireNamesFromTheDescriptors)
{
    // The registry is one shared instance that other code may have filled already, so registering
    // has to bear being repeated.
    platform::core::TypeRegistry& reg = platform::core::TypeRegistry::instance();
    RecordCatalog::registerWireClasses(reg);
    RecordCatalog::registerWireClasses(reg);  // again: nothing changes
    for (const RecordDescriptor* d : RecordCatalog::all()) {
        // A record without a wire name travels as a plain object. It must not slip into the
        // registry under its qualified name either.
        if (d->wireName().isEmpty()) {
            EXPECT_FALSE(reg.contains(d->qualifiedName())) << d->className().toStdString();
            continue;
        }
        // The wire name goes through the registry to a new object, and that object must lead back
        // to the very descriptor it started from, compared by address. This catches two records
        // registered under one name, since one of them would then create the other's class.
        auto made = reg.create(d->wireName());
        ASSERT_TRUE(made) << d->wireName().toStdString();
        auto rec = std::dynamic_pointer_cast<Record>(made);
        ASSERT_TRUE(rec);
        EXPECT_EQ(&rec->recordDescriptor(), d);
        EXPECT_EQ(made->className(), d->wireName());
        EXPECT_EQ(RecordCatalog::byWireName(d->wireName()), d);
    }
    // The alias is listed once although registration ran twice.
    EXPECT_EQ(reg.aliases().count(QStringLiteral("com.orvalen.entity.PosIp")), 1);
    EXPECT_EQ(RecordCatalog::byClassName(QStringLiteral("PosIp")), &PosIp::descriptor());
    // An empty name finds nothing, although the loop above allows for records whose wire name is
    // empty.
    EXPECT_EQ(RecordCatalog::byWireName(QString()), nullptr);
}
