// The rules that records state about their own fields, as case tables.
#include "entity/PosMeituanSetForWSId.h"
#include "entity/PosMeituanSetWorkstation.h"
#include "entity/PosTableMap.h"
#include "entity/PosUserRole.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "vo/LocalStore.h"
#include "vo/OperationVO.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace orvalen::entity;
using platform::core::MaybeText;

namespace {
// Absent and empty are separate inputs in these tables: this one holds no text at all, while t("")
// holds a text of length 0. The table state tells them apart, since an empty sta reads as Free and
// an absent one as Occupied.
const MaybeText kAbsent = std::nullopt;
MaybeText t(const char* s) { return QString::fromUtf8(s); }
const double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// ---- staff rights -----------------------------------------------------------------------

TEST(RightsRules, DirectGrantCoversItsCodeOrEverything)
{
    // Only the whole text "*" works as the wildcard. "* " with a trailing blank is compared as an
    // ordinary code and matches nothing here, so stored codes are not trimmed.
    struct Case { MaybeText authCode; const char* right; bool granted; };
    const Case cases[] = {
        {t("*"), "pos!posOrder!create", true},
        {t("*"), "not!defined!anywhere", true},
        {t("pos!posOrder!create"), "pos!posOrder!create", true},
        {t("pos!posOrder!delete"), "pos!posOrder!create", false},
        {t("POS!posOrder!create"), "pos!posOrder!create", false},  // letter case counts
        {t("pos!posorder!create"), "pos!posOrder!create", false},
        {t("* "), "pos!posOrder!create", false},
        {t(""), "pos!posOrder!create", false},
        {kAbsent, "pos!posOrder!create", false},
        {kAbsent, "", false},  // an absent grant is no grant, not the empty code
    };
    for (const Case& c : cases) {
        auto grant = UserPosAuthUserAuth::create();
        grant->setAuthCode(c.authCode);
        // The text is read only behind the presence test, because an absent value has nothing to
        // dereference. Naming the pair matters, as all rows fail on this same source line.
        EXPECT_EQ(grant->grants(QString::fromUtf8(c.right)), c.granted)
            << (c.authCode ? c.authCode->toStdString() : "<absent>") << " for " << c.right;
    }
}

// Position counts as well as value: "1x" passes because what follows the first character is
// ignored, while " 1" fails because the first character is a blank.
TEST(RightsRules, ManagerAuthorisationNeedsAOneAtTheFirstFlag)
{
    struct Case { MaybeText authFlag; bool authorizable; };
    const Case cases[] = {
        {t("1"), true}, {t("10000000"), true}, {t("1x"), true},
        {t("0"), false}, {t("01111111"), false}, {t(" 1"), false}, {t(""), false}, {kAbsent, false},
    };
    for (const Case& c : cases) {
        auto right = UserPosAuth::create();
        right->setAuthFlag(c.authFlag);
        EXPECT_EQ(right->isAuthorizable(), c.authorizable) << (c.authFlag ? c.authFlag->toStdString() : "<absent>");
    }
}

// The comparison is exact, so a padded, lower-case, empty or absent mark leaves the role out of
// force. The rule errs towards granting nothing.
TEST(RightsRules, OnlyARoleHaltedExactlyFGrantsAnything)
{
    struct Case { MaybeText isHalt; bool inForce; };
    const Case cases[] = {{t("F"), true}, {t("T"), false}, {t("f"), false}, {t("F "), false}, {t(""), false}, {kAbsent, false}};
    for (const Case& c : cases) {
        auto role = PosUserRole::create();
        role->setIsHalt(c.isHalt);
        EXPECT_EQ(role->isInForce(), c.inForce) << (c.isHalt ? c.isHalt->toStdString() : "<absent>");
    }
}

// ---- small value objects ----------------------------------------------------------------

TEST(ValueObjectRules, ReplyTimesFoldIntoTheAverage)
{
    // The average is a running one, halved with each new reply, and not the mean of all replies.
    // For 100, 300, 100 it goes 100, then (100 + 300) / 2 = 200, then (200 + 100) / 2 = 150, where
    // the plain mean would be about 166.7.
    struct Case { std::vector<double> replies; double average; };
    const Case cases[] = {
        {{}, 0},
        {{120}, 120},
        {{30, 10}, 20},
        {{100, 300}, 200},
        {{100, 300, 100}, 150},
        {{0, 50}, 50},      // a 0 ms reply leaves the average at 0, so the next one replaces it
        {{kNaN}, 0},        // no send time measured: the average is unchanged
        {{80, kNaN}, 80},
        {{0.5, 0.25}, 0.375},
    };
    for (const Case& c : cases) {
        auto op = orvalen::vo::OperationVO::create();
        // Order matters: 100, 300, 100 ends at 150, but 100, 100, 300 would end at 200.
        for (double ms : c.replies)
            op->addReplyTime(ms);
        // NaN equals nothing, itself included, so this check also fails if an unmeasured reply
        // leaks into the average.
        EXPECT_DOUBLE_EQ(op->average(), c.average) << ::testing::PrintToString(c.replies);
        EXPECT_EQ(op->count(), 0);  // counting the calls is the caller's business
    }
}

TEST(ValueObjectRules, SettingsRowIsKeyedByItsId)
{
    const auto& d = orvalen::vo::LocalStore::descriptor();
    // This has to stop the test, since the next line reads through the pointer.
    ASSERT_NE(d.idField(), nullptr);
    EXPECT_EQ(d.idField()->name, QStringLiteral("id"));
    EXPECT_TRUE(d.indexes().empty());
}

// ---- tables --------------------------------------------------------------------------------

TEST(TableRules, TileStateComparesStaAsANumber)
{
    using S = PosTableMap::TableState;
    // Only texts that read as the number 0 or 1 get a state of their own; the rest, unreadable
    // ones included, fall to Occupied. So "0x1" is 1 and Reserved, while "1a" is no number and
    // Occupied.
    struct Case { MaybeText sta; S state; };
    const Case cases[] = {
        {t("0"), S::Free}, {t("1"), S::Reserved}, {t("2"), S::Occupied},
        {t("3"), S::Occupied}, {t("9"), S::Occupied}, {t("-1"), S::Occupied},
        {t(" 0 "), S::Free}, {t("0.0"), S::Free}, {t("00"), S::Free}, {t("-0"), S::Free},
        {t("1.0"), S::Reserved}, {t("1e0"), S::Reserved}, {t("0x1"), S::Reserved},
        {t(""), S::Free},        // the empty text reads as the number 0
        {t("  "), S::Free},
        {kAbsent, S::Occupied},  // an absent state equals no number
        {t("A"), S::Occupied}, {t("1a"), S::Occupied}, {t("0x"), S::Occupied}, {t("0.5"), S::Occupied},
    };
    for (const Case& c : cases) {
        auto entry = PosTableMap::create();
        entry->setSta(c.sta);
        EXPECT_EQ(entry->tableState(), c.state) << (c.sta ? c.sta->toStdString() : "<absent>");
    }
}

// ---- outside-platform records ----------------------------------------------------------------

TEST(OutsidePlatformRules, ClassWideTextIsPerClassAndHeardOnlyOnTheClassChannel)
{
    // Each class text starts out as its own name. The text is static and outlives a test, so this
    // holds only while whoever changes it puts it back.
    EXPECT_EQ(PosMeituanSetForWSId::WSIDPCCODE(), QStringLiteral("WSIDPCCODE"));
    EXPECT_EQ(PosMeituanSetWorkstation::WSIDPCCODE(), QStringLiteral("WSIDPCCODE"));

    auto record = PosMeituanSetForWSId::create();
    int recordHeard = 0;
    record->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent&) { ++recordHeard; });
    std::vector<PropertyChangeEvent> classHeard;
    auto& channel = PosMeituanSetForWSId::staticEventDispatcher();
    using platform::events::EventDispatcher;
    // The id is kept because removal needs it, and the handler writes to a local of this test.
    const auto id = channel.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE,
                                             EventDispatcher::typed<PropertyChangeEvent>(
                                                 [&](const PropertyChangeEvent& e) { classHeard.push_back(e); }));
    int otherHeard = 0;
    const auto otherId = PosMeituanSetWorkstation::staticEventDispatcher().addEventListener(
        PropertyChangeEvent::PROPERTY_CHANGE,
        EventDispatcher::typed<PropertyChangeEvent>([&](const PropertyChangeEvent&) { ++otherHeard; }));

    PosMeituanSetForWSId::setWSIDPCCODE(QStringLiteral("P01"));
    PosMeituanSetForWSId::setWSIDPCCODE(QStringLiteral("P01"));  // no real change
    EXPECT_EQ(PosMeituanSetForWSId::WSIDPCCODE(), QStringLiteral("P01"));
    EXPECT_EQ(PosMeituanSetWorkstation::WSIDPCCODE(), QStringLiteral("WSIDPCCODE"));
    // One event for two calls shows that setting an equal value is silent. It must be checked
    // before the text is put back, as that is a further change and adds a second event.
    ASSERT_EQ(classHeard.size(), 1u);
    EXPECT_EQ(classHeard[0].property(), QStringLiteral("WSIDPCCODE"));
    EXPECT_EQ(classHeard[0].oldValue(), platform::core::Value(QStringLiteral("WSIDPCCODE")));
    EXPECT_EQ(classHeard[0].newValue(), platform::core::Value(QStringLiteral("P01")));
    // A class-wide change has no record behind it, so the event carries no source.
    EXPECT_EQ(classHeard[0].source(), nullptr);
    EXPECT_EQ(recordHeard, 0);
    EXPECT_EQ(otherHeard, 0);

    // Put the class back as other tests find it.
    PosMeituanSetForWSId::setWSIDPCCODE(QStringLiteral("WSIDPCCODE"));
    // The channel belongs to the class and outlasts this function, while the handlers refer to its
    // locals. Left in place, they would be called on the next change with those locals gone.
    channel.removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, id);
    PosMeituanSetWorkstation::staticEventDispatcher().removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, otherId);
}
