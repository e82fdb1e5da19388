/*
 * Checks a list that tells its listeners of every change, and its conversion to and from a Value
 * array. Most tests attach listeners first, change the list and then compare what was recorded,
 * since a change made earlier is not reported. A change takes effect at once, while its report
 * waits until the one in progress has reached every listener. Listeners may be tied to an owner's
 * lifetime, and what they throw goes to the process-wide uncaught error handler, which a test must
 * put back.
 */
#include "platform/collections/ObservableList.h"

#include "platform/core/Uncaught.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::collections;
using platform::core::Value;

namespace {

// "kind@location:items|old" for each report, in the order received.
QString describe(const ValueList::Event& e)
{
    QStringList items;
    for (const Value& v : e.items())
        items << v.toString();
    QString text = collectionEventKindName(e.kind()) + "@" + QString::number(e.location()) + ":" + items.join(",");
    // The old item is printed just for reports that carry one; here that is setItemAt, as in
    // "replace@2:B|b".
    if (!e.oldItems().empty())
        text += "|" + e.oldItems().front().toString();
    return text;
}

// The least a typed element needs to travel inside a Value. getProperty returns the code whatever
// name is asked, and setProperty refuses every write, so the tests can rely on the pointer alone.
class Order : public platform::core::TypedObject {
public:
    explicit Order(QString code) : code(std::move(code)) {}
    QString className() const override { return "com.orvalen.entity.PosOrder"; }
    QStringList propertyNames() const override { return {"pluCode"}; }
    Value getProperty(const QString&) const override { return code; }
    bool setProperty(const QString&, const Value&) override { return false; }
    QString code;
};

} // namespace

TEST(ObservableList, ReportsEachChangeOnceInOrder)
{
    auto list = ValueList::create({"a"});
    QStringList seen;
    list->onChange([&](const ValueList::Event& e) { seen << describe(e); });

    list->addItem("b");
    list->addItemAt("z", 0);
    list->addAll({"c", "d"});
    // Adding nothing makes no report, and neither does the failed removal of "nope": eleven calls
    // give nine reports.
    list->addAll({});
    EXPECT_EQ(list->setItemAt("B", 2).toString(), "b");
    EXPECT_EQ(list->removeItemAt(0).toString(), "z");
    EXPECT_TRUE(list->removeItem("c"));
    EXPECT_FALSE(list->removeItem("nope"));
    list->itemUpdated("d");
    list->reset({"x", "y"});
    list->removeAll();

    // Each location is the index at the time of that change. After "z" and "c" are gone the list
    // is a, B, d, so the update of "d" says 2. A reset gives -1 and no items, so a listener has to
    // read the list again.
    EXPECT_EQ(seen, QStringList({"add@1:b", "add@0:z", "add@3:c,d", "replace@2:B|b", "remove@0:z", "remove@2:c",
                                 "update@2:d", "reset@-1:", "reset@-1:"}));
    EXPECT_TRUE(list->isEmpty());
}

TEST(ObservableList, ChangesMadeByAListenerAreReportedAfterTheCurrentOne)
{
    auto list = ValueList::create();
    QStringList first, second;
    list->onChange([&](const ValueList::Event& e) {
        first << describe(e);
        // A listener that fills in a follow-up line whenever a dish line arrives.
        if (e.kind() == CollectionEventKind::Add && e.items().front().toString() == "dish")
            list->addItem("addon");
    });
    // The length is recorded with the report: "dish" already comes with #2, because the first
    // listener's "addon" is in the list before the second listener hears of "dish". A listener
    // cannot take the list to be as the event left it.
    list->onChange([&](const ValueList::Event& e) { second << describe(e) + "#" + QString::number(list->length()); });
    list->addItem("dish");
    EXPECT_EQ(first, QStringList({"add@0:dish", "add@1:addon"}));
    // The second listener is told of the dish before the add-on, each once.
    EXPECT_EQ(second, QStringList({"add@0:dish#2", "add@1:addon#2"}));
}

TEST(ObservableList, ListenersOfAGoneOwnerAreSkippedAndThrowingOnesDoNotStopOthers)
{
    QStringList errors;
    platform::core::setUncaughtErrorHandler([&](const QString& m) { errors << m; });
    auto list = ValueList::create();
    int ownerCalls = 0, laterCalls = 0;
    auto owner = std::make_shared<int>(1);
    // The list must not keep the owner alive: if it did, the reset below would not end the calls
    // and ownerCalls would reach 2.
    list->onChange(owner, [&](const ValueList::Event&) { ++ownerCalls; });
    list->onChange([&](const ValueList::Event&) { throw std::runtime_error("boom"); });
    list->onChange([&](const ValueList::Event&) { ++laterCalls; });
    list->addItem(1);
    owner.reset();
    list->addItem(2);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(laterCalls, 2);
    EXPECT_EQ(errors.size(), 2);
    // The handler captures the local errors by reference, so it must not outlast this test.
    platform::core::setUncaughtErrorHandler(nullptr);
}

TEST(ObservableList, OutOfRangeIndexesThrowAndChangeNothing)
{
    auto list = ValueList::create({"a"});
    int reports = 0;
    list->onChange([&](const ValueList::Event&) { ++reports; });
    EXPECT_THROW(list->at(1), std::out_of_range);
    EXPECT_THROW(list->removeItemAt(-1), std::out_of_range);
    EXPECT_THROW(list->setItemAt("b", 1), std::out_of_range);
    // Inserting at 1 would append to this one-item list, so 2 is the first index beyond the end;
    // for at and setItemAt that is already 1.
    EXPECT_THROW(list->addItemAt("b", 2), std::out_of_range);
    try {
        list->removeItemAt(5);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Index '5' specified is out of bounds.");
    }
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(list->length(), 1);
}

TEST(ObservableList, FindsItemsByIdentityNotByLooks)
{
    Value row1 = Value::object({{"code", "01"}});
    Value row2 = Value::object({{"code", "01"}});
    auto list = ValueList::create({row1, row2});
    // Both rows have the same content, so a search by content would stop at row1 and give 0.
    EXPECT_EQ(list->indexOf(row2), 1);
    EXPECT_TRUE(list->removeItem(row2));
    EXPECT_TRUE(list->at(0).sameReference(row1));
    EXPECT_EQ(list->indexOf(Value(3)), -1);
}

TEST(ObservableList, TravelsAsACollectionArray)
{
    auto a = std::make_shared<Order>("01"), b = std::make_shared<Order>("02");
    auto orders = ObservableList<std::shared_ptr<Order>>::create({a, b});
    Value wire = orders->toValue();
    ASSERT_TRUE(wire.isArray());
    EXPECT_EQ(wire.asArray()->kind, platform::core::Array::Kind::Collection);
    ASSERT_EQ(wire.asArray()->dense.size(), 2u);
    EXPECT_EQ(wire.asArray()->dense[1].asTyped(), b);

    auto back = ObservableList<std::shared_ptr<Order>>::fromValue(wire);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(0), a);
    // A plain array reads too; a non-array or a foreign element does not.
    EXPECT_TRUE(ValueList::fromValue(Value::array({1, "x"})));
    EXPECT_FALSE(ValueList::fromValue(Value("text")));
    // One element of the wrong type fails the whole conversion; it is not skipped. A null element
    // is accepted and becomes a null pointer, so code walking such a list may meet one.
    EXPECT_FALSE(ObservableList<std::shared_ptr<Order>>::fromValue(Value::array({1})));
    auto withNull = ObservableList<std::shared_ptr<Order>>::fromValue(Value::array({Value::null()}));
    ASSERT_TRUE(withNull);
    EXPECT_EQ(withNull->at(0), nullptr);
    EXPECT_EQ(ObservableList<QString>::fromValue(Value::array({"a", "b"}))->toVector(), std::vector<QString>({"a", "b"}));
}
