// Writing and reading a code table the size the synchronisation copies after login: a
// prepared statement run again with named values, against preparing the text every time, and
// reading every row back as name/value rows.
#include "platform/sql/Connection.h"
#include "platform/sql/Statement.h"
#include "platform/sql/Transaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using platform::core::Value;
using namespace platform::sql;

namespace {

// Times filling a table of dishes inside a transaction, once through one prepared statement and
// once by handing over the SQL text with each row, and then reading such a table back. The insert
// benchmarks work on a new database file in every iteration, because row() gives the same ids each
// time and id is the primary key. The read benchmark fills its table once, ahead of its loop.
const char* kCreate = "CREATE TABLE PosPluAll (id TEXT PRIMARY KEY, hotelGroupId TEXT, hotelId TEXT, code TEXT, "
                      "descript TEXT, descriptEn TEXT, price TEXT, unit TEXT, flag TEXT, listOrder INTEGER, "
                      "modifyDatetime DATETIME)";
const char* kInsert = "INSERT INTO PosPluAll (id, hotelGroupId, hotelId, code, descript, descriptEn, price, unit, flag, "
                      "listOrder, modifyDatetime) VALUES (:id, :hotelGroupId, :hotelId, :code, :descript, :descriptEn, "
                      ":price, :unit, :flag, :listOrder, :modifyDatetime)";

// The keys must match the :names in kInsert. What is not constant follows from i: row 7 has id 7,
// code P7 and a time 7 ms after that of row 0.
NamedParams row(int i)
{
    const QString n = QString::number(i);
    return NamedParams{{"id", n},           {"hotelGroupId", "1"},       {"hotelId", "1"},
                       {"code", "P" + n},   {"descript", "宫保鸡丁" + n}, {"descriptEn", "Kung Pao Chicken " + n},
                       {"price", "38.00"},  {"unit", "份"},              {"flag", "00000100000000000"},
                       {"listOrder", n},    {"modifyDatetime", QDateTime::fromMSecsSinceEpoch(1767170987123LL + i, Qt::UTC)}};
}

void BM_InsertPrepared(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        // Locals go in reverse order: the statement and the transaction first, then the
        // connection, and the folder with the file last. Making and removing them is on the clock,
        // as it is in BM_InsertReprepared.
        QTemporaryDir dir;
        Connection c = Connection::open(dir.filePath("Orvalen.db"));
        c.execute(kCreate);
        Transaction t(c);
        Statement insert = c.prepare(kInsert);
        for (int i = 0; i < rows; ++i)
            insert.run(row(i));
        t.commit();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_InsertReprepared(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        Connection c = Connection::open(dir.filePath("Orvalen.db"));
        c.execute(kCreate);
        Transaction t(c);
        // Differs from BM_InsertPrepared in this loop alone, so the gap between the two is the
        // cost of not keeping the statement.
        for (int i = 0; i < rows; ++i)
            c.execute(kInsert, row(i));
        t.commit();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_SelectAllRows(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    Connection c = Connection::open(dir.filePath("Orvalen.db"));
    c.execute(kCreate);
    {
        // The block ends the insert statement and the transaction before the select is prepared.
        Transaction t(c);
        Statement insert = c.prepare(kInsert);
        for (int i = 0; i < rows; ++i)
            insert.run(row(i));
        t.commit();
    }
    Statement select = c.prepare("SELECT * FROM PosPluAll ORDER BY listOrder");
    for (auto _ : state) {
        Result r = select.run();
        benchmark::DoNotOptimize(r.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

BENCHMARK(BM_InsertPrepared)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertReprepared)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllRows)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
