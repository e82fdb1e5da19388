// Records through the AMF3 codec: registered classes come back as themselves, with every field.
#include "dto/PosMasterDto.h"
#include "entity/Hotel.h"
#include "entity/PosPccode.h"
#include "entity/PosPluAll.h"
#include "entity/RecordCatalog.h"

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen::entity;
using orvalen::dto::PosMasterDto;
using platform::core::TypedObject;
using platform::core::Value;

namespace {
// Encodes a value to AMF3 bytes and decodes those bytes again, so a test compares what survived
// the wire rather than the object it built. A failed decode is recorded as a test failure and
// yields a default Value, which the callers' own ASSERT on the type then stops at.
Value roundTrip(const Value& v)
{
    // Runs on every call so that each test works alone and in any order; registration must
    // therefore tolerate being repeated within one process.
    RecordCatalog::registerWireClasses();
    auto bytes = platform::amf::Amf3Encoder::encode(v);
    EXPECT_TRUE(bytes.ok());
    auto back = platform::amf::Amf3Decoder::decode(*bytes.value);
    EXPECT_TRUE(back.ok());
    return back.ok() ? *back.value : Value();
}

// Makes a new order on each call, so two lines in one list are separate objects even where their
// fields match.
std::shared_ptr<PosOrder> line(const char* plu)
{
    auto l = PosOrder::create();
    l->setPluCode(QString::fromUtf8(plu));
    l->setNumber(QStringLiteral("1"));
    return l;
}
} // namespace

TEST(RecordWire, BillWithLinesKeepsItsListsApart)
{
    // Each list is built afresh when read; sibling lists must not be taken for one another.
    auto dto = PosMasterDto::create();
    auto master = PosMaster::create();
    master->setAccnt(QStringLiteral("P0001"));
    dto->setPosMaster(master);
    dto->setList1(std::vector<std::shared_ptr<PosDetail>>{});
    // The sizes 0, 2 and 0 make a mix-up visible: if list3 were sent as a reference back to list2,
    // it would come back with two elements.
    dto->setList2(std::vector<std::shared_ptr<PosOrder>>{line("1201"), line("1701")});
    dto->setList3(std::vector<Value>{});
    dto->setAmount(QStringLiteral("186.00"));

    const Value back = roundTrip(Value(std::static_pointer_cast<TypedObject>(dto)));
    // The dynamic cast is itself a check: it gives null unless the decoder built a PosMasterDto.
    auto got = std::dynamic_pointer_cast<PosMasterDto>(back.asTyped());
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->list1() && got->list2() && got->list3());
    EXPECT_EQ(got->list1()->size(), 0u);
    ASSERT_EQ(got->list2()->size(), 2u);
    // Element 1 is the second line put in, so this also pins the order of the list.
    EXPECT_EQ(got->list2()->at(1)->pluCode(), MaybeText("1701"));
    EXPECT_EQ(got->list3()->size(), 0u);
    EXPECT_EQ(got->posMaster()->accnt(), MaybeText("P0001"));
    // Covers what the single checks leave out, such as the amount.
    EXPECT_TRUE(got->sameValues(*dto));
}

TEST(RecordWire, OrderLineCopiedThroughTheCodecIsAgainAnOrderLine)
{
    auto l = line("2407");
    l->setFlag1(QStringLiteral("0000100000"));
    l->setDsc(QString());  // empty, not absent
    // The 750 ms part shows whether a date keeps its fraction of a second.
    l->setLogdate(QDateTime(QDate(2024, 3, 5), QTime(6, 7, 9, 750), Qt::UTC));
    const Value back = roundTrip(Value(std::static_pointer_cast<TypedObject>(l)));
    auto copy = std::dynamic_pointer_cast<PosOrder>(back.asTyped());
    ASSERT_TRUE(copy);
    // Compares pointers: the copy must be a new object, while the next check asks for equal
    // contents.
    EXPECT_NE(copy, l);
    EXPECT_TRUE(copy->sameValues(*l));
    EXPECT_EQ(copy->dsc(), MaybeText(QString()));
    // This field was not set above, so it must come back absent, unlike dsc, which is present but
    // empty.
    EXPECT_FALSE(copy->srv().has_value());
}

TEST(RecordWire, BytesOfSiblingRecordsStayTheirOwn)
{
    // The logo bytes are made afresh on each read, like lists.
    auto a = Hotel::create(), b = Hotel::create();
    a->setLogo(QByteArray("AAAA"));
    b->setLogo(QByteArray("BBBBBB"));
    // Both records go into one message and so share its reference tables; sent separately, they
    // could not be confused. The logos differ in length as well as content, 4 bytes against 6.
    const Value list = Value::array({Value(std::static_pointer_cast<TypedObject>(a)), Value(std::static_pointer_cast<TypedObject>(b))});
    {
        const Value back = roundTrip(list);
        ASSERT_TRUE(back.isArray());
        auto ha = std::dynamic_pointer_cast<Hotel>(back.asArray()->dense.at(0).asTyped());
        auto hb = std::dynamic_pointer_cast<Hotel>(back.asArray()->dense.at(1).asTyped());
        ASSERT_TRUE(ha && hb);
        EXPECT_EQ(*ha->logo(), QByteArray("AAAA"));
        EXPECT_EQ(*hb->logo(), QByteArray("BBBBBB"));
    }
}

namespace {
// Fills every own and inherited field with a value of its kind: texts alternate between a
// distinct text, the empty text and absent, so the wire must keep the three apart.
void fillEveryField(Record& r)
{
    // Counts all fields, not just texts, and is raised before use. A text in field 1 gets "v1 \",
    // in field 2 the empty text, in field 3 null, and field 4 starts over with "v4 \".
    int i = 0;
    for (const FieldDescriptor* f : r.recordDescriptor().fields()) {
        ++i;
        Value v;
        switch (f->kind) {
        case FieldKind::Text: v = i % 3 == 0 ? Value::null() : Value(i % 3 == 1 ? QStringLiteral("v%1 \\").arg(i) : QString()); break;
        case FieldKind::DateTime: v = Value(QDateTime::fromMSecsSinceEpoch(1709618829750LL + i, Qt::UTC)); break;
        // A quarter is exact in binary, so the later equality check needs no tolerance, and the
        // value is never a whole number.
        case FieldKind::Real: v = Value(i + 0.25); break;
        case FieldKind::Int: v = Value(-i); break;
        case FieldKind::Bool: v = Value(true); break;
        // The length follows the field's position, so it is at least 1 and differs between two
        // byte fields of a record.
        case FieldKind::Bytes: v = Value(QByteArray(i, 'b')); break;
        case FieldKind::Any: v = Value(QStringLiteral("any%1").arg(i)); break;
        case FieldKind::Xml: v = Value(platform::core::Xml{QStringLiteral("<x n=\"%1\"/>").arg(i), false}); break;
        case FieldKind::Record:
            // Without an element type there is no class to create; v then stays undefined and the
            // field is left as it was.
            if (f->elementType) {
                auto nested = f->elementType().create();
                nested->setProperty(nested->propertyNames().value(0), Value(QStringLiteral("nested%1").arg(i)));
                v = Value(std::static_pointer_cast<TypedObject>(nested));
            }
            break;
        case FieldKind::List:
            if (f->elementType)
                v = Value::array({Value(std::static_pointer_cast<TypedObject>(f->elementType().create()))});
            else
                v = Value::array({Value(i), Value(QStringLiteral("item"))});
            break;
        }
        // ASSERT returns from this helper only, so the calling test carries on with a partly
        // filled record after a failure here.
        if (!v.isUndefined())
            ASSERT_TRUE(r.setProperty(f->name, v)) << f->name.toStdString();
    }
}
} // namespace

// Walks the whole catalog, so a newly registered class is tested without new code here, apart from
// the count at the end.
TEST(RecordWire, EveryRegisteredClassComesBackWhole)
{
    int classes = 0;
    for (const RecordDescriptor* d : RecordCatalog::all()) {
        // Classes without a wire name arrive as plain objects and would fail the cast to Record
        // below; the next test handles that case.
        if (d->wireName().isEmpty())
            continue;
        // Adds the class name to every failure in this pass of the loop, including those raised
        // inside the helper.
        SCOPED_TRACE(d->className().toStdString());
        ++classes;
        auto r = d->create();
        fillEveryField(*r);
        const Value back = roundTrip(Value(std::static_pointer_cast<TypedObject>(r)));
        auto copy = std::dynamic_pointer_cast<Record>(back.asTyped());
        ASSERT_TRUE(copy) << platform::core::debugString(back).toStdString();
        // Compares addresses, so it relies on each class having a single descriptor object.
        EXPECT_EQ(&copy->recordDescriptor(), d);
        // Checking field by field names the one that differs; sameValues afterwards gives only a
        // yes or no.
        for (const FieldDescriptor* f : d->fields())
            EXPECT_EQ(copy->getProperty(f->name), r->getProperty(f->name)) << f->name.toStdString();
        EXPECT_TRUE(copy->sameValues(*r));
    }
    // Guards against classes dropping out of the catalog unnoticed, since the loop would simply
    // skip them. Update it when a class with a wire name is added or removed.
    EXPECT_EQ(classes, 61);
}

TEST(RecordWire, AClassWithoutAWireNameTravelsAsAPlainObjectAndFillsByName)
{
    auto outlet = PosPccode::create();
    outlet->setCode(QStringLiteral("01"));
    outlet->setServeRate(QStringLiteral("0.1"));
    outlet->setRemark(QString());
    const Value back = roundTrip(Value(std::static_pointer_cast<TypedObject>(outlet)));
    ASSERT_TRUE(back.isObject()) << platform::core::debugString(back).toStdString();
    EXPECT_TRUE(back.asObject()->className.isEmpty());
    EXPECT_EQ(back.asObject()->get("serveRate"), Value("0.1"));
    // The server's plain object fills a record of the class by field name.
    auto filled = PosPccode::create();
    // Only names and values are carried over, so the match depends on the plain object using the
    // same field names as the class.
    for (const auto& [name, value] : back.asObject()->properties)
        filled->setProperty(name, value);
    EXPECT_TRUE(filled->sameValues(*outlet));
}

TEST(RecordWire, ATextSentOnceAndReferredToAgainFillsEveryRecordThatCarriesIt)
{
    // The wire sends a repeated text once and refers back to it; a record filled from the
    // first occurrence must not leave the later ones, or the reference table, without it.
    std::vector<Value> dishes;
    for (int i = 0; i < 3; ++i) {
        auto d = PosPluAll::create();
        d->setCode(QStringLiteral("P%1").arg(i));
        d->setUnit(QStringLiteral("份"));
        d->setIsSellOff(QStringLiteral("T"));
        // With three records, "T" occurs six times in the message: one full text and five
        // references back to it.
        d->setHelpcode(QStringLiteral("T"));  // the same text in another field of the same record
        // AMF3 never sends the empty text by reference, so this field takes a different path from
        // the repeated ones.
        d->setRemark(QString());
        dishes.emplace_back(std::static_pointer_cast<TypedObject>(d));
    }
    const Value back = roundTrip(Value::array(dishes));
    ASSERT_TRUE(back.isArray());
    ASSERT_EQ(back.asArray()->dense.size(), dishes.size());
    // Every record is checked because the first holds the full text, while later ones depend on
    // the reference table still being intact.
    for (size_t i = 0; i < dishes.size(); ++i) {
        auto got = std::dynamic_pointer_cast<PosPluAll>(back.asArray()->dense[i].asTyped());
        ASSERT_TRUE(got) << i;
        EXPECT_EQ(got->unit(), MaybeText(QStringLiteral("份"))) << i;
        EXPECT_EQ(got->isSellOff(), MaybeText(QStringLiteral("T"))) << i;
        EXPECT_EQ(got->helpcode(), MaybeText(QStringLiteral("T"))) << i;
        EXPECT_TRUE(got->sameValues(*std::static_pointer_cast<PosPluAll>(dishes[i].asTyped()))) << i;
    }
}
