// A record that nobody watches pays nothing for being observable: its setters build no event
// and no old or new value. Heap allocations through operator new are counted while a setter
// runs; a list field is used because reading one out as a value allocates.
#include "entity/PosIp.h"
#include "entity/PropertyChangeEvent.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <new>

namespace {
thread_local bool g_counting = false;
thread_local long g_allocations = 0;

// Counts the operator-new allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() { g_allocations = 0; g_counting = true; }
    ~AllocationCount() { g_counting = false; }
    long operator()() const { return g_allocations; }
};
} // namespace

void* operator new(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace orvalen::entity;

namespace change_cost_test {

// Observable, with a list of records: reading a list out as a value allocates, so building
// the event's old and new values cannot go unnoticed.
#define WATCHED_RECORD_FIELDS(F)            \
    F(MaybeText, code, Code)                \
    F(RecordList<PosIp>, ips, Ips)

class WatchedRecord : public OperationInfo {
    ORVALEN_RECORD(WatchedRecord, OperationInfo, WATCHED_RECORD_FIELDS)
};
ORVALEN_DEFINE_RECORD(WatchedRecord, "entity", "", WATCHED_RECORD_FIELDS, .observable = true)

} // namespace change_cost_test

using change_cost_test::WatchedRecord;

namespace {
RecordList<PosIp> someIps() { return std::vector<std::shared_ptr<PosIp>>{PosIp::create(), PosIp::create()}; }

// Sets both fields to new values, building the arguments before the count starts.
long allocationsOfTwoChanges(WatchedRecord& r, int round)
{
    auto ips = someIps();
    const QString code = QStringLiteral("code %1").arg(round);
    AllocationCount count;
    r.setIps(std::move(ips));
    r.setCode(code);
    r.setCode(code);  // no change
    return count();
}
} // namespace

TEST(RecordChangeCost, NothingIsBuiltWhenNobodyListens)
{
    (void)WatchedRecord::descriptor();  // built once, before counting
    auto r = WatchedRecord::create();
    EXPECT_EQ(allocationsOfTwoChanges(*r, 1), 0);  // no channel at all

    // A channel with a listener for another type only.
    int heard = 0;
    r->addEventListener(QStringLiteral("somethingElse"), [&](const PropertyChangeEvent&) { ++heard; });
    EXPECT_EQ(allocationsOfTwoChanges(*r, 2), 0);

    // The same changes with a property-change listener build their values and are heard once each.
    r->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent&) { ++heard; });
    EXPECT_GT(allocationsOfTwoChanges(*r, 3), 0);
    EXPECT_EQ(heard, 2);
}
