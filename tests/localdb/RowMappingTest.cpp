// Rows into records with the columns matched once per result: NULLs against the fields' fresh
// values, repeated column names, columns without a field, and a result without rows.
#include "LocalDbFixture.h"

#include "localdb/RowMapping.h"

#include "entity/PosPluAll.h"

using namespace orvalen::localdb;
using namespace orvalen::entity;

namespace {

class RowMappingTest : public localdbtest::LocalDbTest {
protected:
    std::shared_ptr<PosPluAll> one(const QString& sql, RowMapping::Repeats repeats)
    {
        const auto r = db().execute(sql);
        const auto list = RowMapping(PosPluAll::descriptor(), r.columnNames, repeats).records(r);
        EXPECT_TRUE(list && list->length() == 1) << sql.toStdString();
        return list ? std::static_pointer_cast<PosPluAll>(list->at(0)) : nullptr;
    }
};

TEST_F(RowMappingTest, NullsRepeatsAndUnknownColumns)
{
    using R = RowMapping::Repeats;
    // A NULL replaces a fresh record's own value ("F", "0"); an absent field stays absent.
    auto d = one("SELECT 'd1' as id, NULL as isSellOff, NULL as uidNumber, NULL as descript, 'x' as noSuchField", R::LaterWins);
    EXPECT_EQ(d->id(), MaybeText("d1"));
    EXPECT_EQ(d->isSellOff(), std::nullopt);
    EXPECT_EQ(d->uidNumber(), std::nullopt);
    EXPECT_EQ(d->descript(), std::nullopt);
    EXPECT_EQ(PosPluAll::create()->isSellOff(), MaybeText("F"));

    // "a.*, ... as uidNumber": the later column of a name fills the field, NULL or not.
    EXPECT_EQ(one("SELECT NULL as uidNumber, 3 as uidNumber", R::LaterWins)->uidNumber(), MaybeText("3"));
    EXPECT_EQ(one("SELECT '5' as descript, NULL as descript", R::LaterWins)->descript(), std::nullopt);
    // A mapping by the class's columns takes the first.
    EXPECT_EQ(one("SELECT '5' as descript, '6' as descript", R::FirstOnly)->descript(), MaybeText("5"));

    const auto none = db().execute("SELECT 1 as id WHERE 0");
    EXPECT_EQ(RowMapping(PosPluAll::descriptor(), none.columnNames, R::LaterWins).records(none), nullptr);
}

} // namespace
