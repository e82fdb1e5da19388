#pragma once
// The bench of the cart editing tests: the local cart table in a fresh storage directory, the
// in-memory cart and remark emptied before and after each case, a fresh run of line ids, and
// dishes and cooking methods made to order. `refuse` makes the table turn a kind of write down
// (an SQL trigger), to show that a refused write leaves memory and table as they were.
#include "localdb/LocalDbFixture.h"

#include "view/diancai/CartLineIds.h"

#include "entity/PosConddtl.h"
#include "entity/PosPluAll.h"
#include "localdb/LocalPlu.h"

#include "platform/core/Decimal.h"

namespace carttest {

inline platform::core::MaybeText t(const char* s) { return QString::fromUtf8(s); }
inline platform::core::Decimal d(const char* s) { return *platform::core::Decimal::parse(QString::fromLatin1(s)); }

// A dish named `name`, by default its code followed by "菜".
inline std::shared_ptr<orvalen::entity::PosPluAll> dish(const char* code, const char* price, const char* flag = "0000000000",
                                                        const char* name = nullptr)
{
    auto p = orvalen::entity::PosPluAll::create();
    p->setCode(t(code));
    p->setDescript(name ? QString::fromUtf8(name) : QString::fromUtf8(code) + QStringLiteral("菜"));
    p->setSortCode(t("S1"));
    p->setPrice(t(price));
    p->setUnit(t("份"));
    p->setFlag(t(flag));
    return p;
}

// A cooking method named `name`, by default its code followed by "法".
inline std::shared_ptr<orvalen::entity::PosConddtl> method(const char* code, const char* price, const char* name = nullptr)
{
    auto m = orvalen::entity::PosConddtl::create();
    m->setCode(t(code));
    m->setDescript(name ? QString::fromUtf8(name) : QString::fromUtf8(code) + QStringLiteral("法"));
    m->setPrice(t(price));
    m->setUnit(t("次"));
    return m;
}

class CartTableTest : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        clearMemory();
        orvalen::view::diancai::CartLineIds::resetForTests();
    }
    void TearDown() override
    {
        clearMemory();
        LocalDbTest::TearDown();
    }
    static void clearMemory()
    {
        using orvalen::localdb::LocalPlu;
        LocalPlu::list()->removeAll();
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "";
    }
    void refuse(const char* when)
    {
        db().execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS refuse_%1 BEFORE %1 ON PosOrder BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(QString::fromLatin1(when)));
    }
    void allow(const char* when) { db().execute(QStringLiteral("DROP TRIGGER IF EXISTS refuse_%1").arg(QString::fromLatin1(when))); }
};

} // namespace carttest
