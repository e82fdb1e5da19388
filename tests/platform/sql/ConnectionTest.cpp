/*
 * Runs SQL through Connection, Statement and Transaction against real SQLite databases and checks
 * what comes back: values by kind, row counts, error texts and codes, schema listings and
 * transaction state. Most tests build a fresh in-memory table with scratch(), change it through
 * execute() or a prepared Statement, and read it back as Result and Row. Failures arrive as
 * SqlError, whose message engineMessage() turns into a string to compare. The tests on files use a
 * temporary folder, and the last test compares what is read with what Qt's general conversions
 * give for the same bytes.
 */
#include "platform/sql/Connection.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/Statement.h"
#include "platform/sql/Transaction.h"

#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::core::Value;
using namespace platform::sql;

namespace {

// Each call opens its own in-memory database, so tests share no rows. The declared column types
// matter: INTEGER and NUMERIC turn numeric text into numbers, and DATETIME makes stored dates read
// back as dates.
Connection scratch()
{
    Connection c = Connection::openInMemory();
    c.execute("CREATE TABLE PosOrder (id TEXT PRIMARY KEY, pluCode TEXT, number TEXT, listOrder INTEGER, "
              "price NUMERIC, photo BLOB, modifyDatetime DATETIME)");
    return c;
}

// Runs f and returns the text of its SqlError. The marker returned when nothing was thrown makes a
// missing error show up as a readable mismatch; exceptions of other types pass through.
QString engineMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const SqlError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(SqlConnection, RowsKeepColumnOrderAliasesAndNullApartFromEmpty)
{
    Connection c = scratch();
    // The two rows mirror each other: here pluCode is empty and number is NULL, in the next row
    // pluCode is NULL and number has text. Mixing up empty and NULL would fail in one of them.
    c.execute("INSERT INTO PosOrder (id, pluCode, number) VALUES (?, ?, ?)", {"1", "", Value::null()});
    c.execute("INSERT INTO PosOrder (id, pluCode, number) VALUES (?, ?, ?)", {"2", textValue(std::nullopt), textValue(QString("3"))});

    Result r = c.execute("SELECT number, pluCode AS code, id FROM PosOrder ORDER BY id");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.columnNames, QStringList({"number", "code", "id"}));
    const Row& first = r.rows[0];
    EXPECT_EQ(first.name(0), "number");
    EXPECT_TRUE(first.value("number").isNull());
    ASSERT_TRUE(first.value("code").isString());
    EXPECT_EQ(first.value("code").toString(), "");
    EXPECT_TRUE(r.rows[1].value("code").isNull());
    EXPECT_EQ(r.rows[1].value("number").toString(), "3");
    // Lookup is exact; a missing column is undefined, not null.
    EXPECT_EQ(first.find("CODE"), nullptr);
    // The query renamed this column to code, so its table name is no longer a key of the row.
    EXPECT_TRUE(first.value("pluCode").isUndefined());

    Value obj = first.toObject();
    ASSERT_TRUE(obj.isObject());
    EXPECT_EQ(obj.asObject()->properties.size(), 3u);
    // Properties keep the order of the SELECT list, so the second one is the alias.
    EXPECT_EQ(obj.asObject()->properties[1].first, "code");
}

TEST(SqlConnection, ValuesRoundTripByKind)
{
    Connection c = scratch();
    // The instant ends in 123 ms, which shows whether milliseconds survive storage.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1767170987123LL, Qt::UTC);
    // The length is given because the first byte is zero and would end a C string at once.
    const QByteArray bytes("\x00\x01\xff", 3);
    // Names match with or without their colon, and a value whose name the statement does not use
    // is ignored. The reverse, a parameter with no value, is an error.
    c.execute("INSERT INTO PosOrder (id, listOrder, price, photo, modifyDatetime) VALUES (:id, :listOrder, :price, :photo, :m)",
              NamedParams{{"id", "a"}, {":listOrder", "10"}, {"price", 12.5}, {"photo", bytes}, {"m", when}, {"unused", 1}});
    Row row = c.execute("SELECT * FROM PosOrder").rows.at(0);
    EXPECT_EQ(row.value("listOrder"), Value(qint64(10)));  // INTEGER affinity turns the text into a number
    EXPECT_EQ(row.value("price").toDouble(), 12.5);
    ASSERT_TRUE(row.value("photo").isBytes());
    EXPECT_EQ(*row.value("photo").bytes(), bytes);
    ASSERT_TRUE(row.value("modifyDatetime").isDate());
    EXPECT_EQ(row.value("modifyDatetime").toDate(), when);
    EXPECT_EQ(row.value("modifyDatetime").toDate().toMSecsSinceEpoch(), when.toMSecsSinceEpoch());

    // A date in any zone reads back as the same instant; a DATETIME column holding some other
    // text gives that text.
    const QDateTime beijing(QDate(2026, 2, 28), QTime(23, 59, 59, 999), QTimeZone(8 * 3600));
    c.execute("INSERT INTO PosOrder (id, modifyDatetime) VALUES ('b', ?)", {beijing});
    c.execute("INSERT INTO PosOrder (id, modifyDatetime) VALUES ('c', 'yesterday')");
    c.execute("INSERT INTO PosOrder (id, modifyDatetime) VALUES ('d', '2026-13-01T00:00:00.000Z')");
    Result dates = c.execute("SELECT modifyDatetime FROM PosOrder WHERE id IN ('b','c','d') ORDER BY id");
    EXPECT_EQ(dates.rows[0].at(0).toDate(), beijing);
    EXPECT_EQ(dates.rows[0].at(0).toDate().toMSecsSinceEpoch(), beijing.toMSecsSinceEpoch());
    EXPECT_EQ(dates.rows[1].at(0), Value("yesterday"));
    // Month 13 has the shape of a date but names no day, so the text itself comes back.
    EXPECT_TRUE(dates.rows[2].at(0).isString());
}

TEST(SqlConnection, NumericOrderOfIntegerColumnHeldAsText)
{
    Connection c = scratch();
    c.execute("INSERT INTO PosOrder (id, listOrder) VALUES ('a', '10')");
    c.execute("INSERT INTO PosOrder (id, listOrder) VALUES ('b', '9')");
    Result r = c.execute("SELECT id FROM PosOrder ORDER BY listOrder");
    // As numbers 9 comes before 10; as text "10" would come first, since '1' sorts before '9', and
    // the answer would be "a".
    EXPECT_EQ(r.rows[0].value("id").toString(), "b");
}

TEST(SqlConnection, RowsAffectedAndLastInsertRowId)
{
    Connection c = scratch();
    EXPECT_EQ(c.execute("INSERT INTO PosOrder (id) VALUES ('a')").rowsAffected, 1);
    c.execute("INSERT INTO PosOrder (id) VALUES ('b')");
    // An UPDATE counts the rows its WHERE clause matches, here both.
    EXPECT_EQ(c.execute("UPDATE PosOrder SET number='1'").rowsAffected, 2);
    EXPECT_EQ(c.execute("UPDATE PosOrder SET number='1' WHERE id='zz'").rowsAffected, 0);
    // A schema statement after a change reports no rows of its own.
    EXPECT_EQ(c.execute("DROP TABLE IF EXISTS Missing").rowsAffected, 0);
    EXPECT_EQ(c.execute("SELECT * FROM PosOrder").rowsAffected, 0);

    // In SQLite an INTEGER PRIMARY KEY column is the row id itself, so lastInsertRowId is also the
    // new id.
    c.execute("CREATE TABLE LocalStore (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)");
    Result r = c.execute("INSERT INTO LocalStore (name) VALUES ('x')");
    EXPECT_EQ(r.lastInsertRowId, 1);
    EXPECT_EQ(c.execute("INSERT INTO LocalStore (name) VALUES ('y')").lastInsertRowId, 2);
}

TEST(SqlConnection, PreparedStatementRunsAgainWithFreshValues)
{
    Connection c = scratch();
    Statement insert = c.prepare("INSERT INTO PosOrder (id, pluCode) VALUES (:id, :pluCode)");
    // Names are listed as the SQL writes them, colon included, though run() also takes them
    // without it.
    EXPECT_EQ(insert.parameterNames(), QStringList({":id", ":pluCode"}));
    insert.run(NamedParams{{"id", "1"}, {"pluCode", "A"}});
    insert.run(NamedParams{{"id", "2"}, {"pluCode", "B"}});
    // A failed run leaves the statement usable.
    EXPECT_THROW(insert.run(NamedParams{{"id", "1"}, {"pluCode", "C"}}), SqlError);
    // Works only if the failed run was reset and its values replaced. The refused duplicate left
    // no row, so the count is 3.
    insert.run(NamedParams{{"id", "3"}, {"pluCode", "C"}});
    EXPECT_EQ(c.execute("SELECT count(*) FROM PosOrder").rows[0].at(0).toInt(), 3);
}

TEST(SqlConnection, ForEachHandsOutEachRowAndLeavesTheStatementReadyWhateverHappens)
{
    Connection c = scratch();
    for (const char* id : {"1", "2", "3"})
        c.execute("INSERT INTO PosOrder (id, pluCode, modifyDatetime) VALUES (?, ?, ?)",
                  {Value(id), Value(QStringLiteral("P") + id), Value(QDateTime::fromMSecsSinceEpoch(1767170987123LL, Qt::UTC))});
    Statement q = c.prepare("SELECT id, pluCode, modifyDatetime FROM PosOrder WHERE id >= ? ORDER BY id");
    // Known from the prepared SQL alone: the DELETE below is not run, and the rows are still there
    // for the queries that follow.
    EXPECT_TRUE(q.isReadOnly());
    EXPECT_FALSE(c.prepare("DELETE FROM PosOrder").isReadOnly());

    QStringList seen;
    // Returns the number of rows handed out: ids "2" and "3" pass the filter, "1" does not.
    EXPECT_EQ(q.forEach({Value("2")}, [&](const Row& row) {
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row.name(1), "pluCode");
        EXPECT_EQ(row.at(2).kind(), Value::Kind::Date);
        seen << row.at(0).toString() + row.at(1).toString();
    }), 2);
    EXPECT_EQ(seen, QStringList({"2P2", "3P3"}));

    // A callback that throws ends the run; the next run starts from the first row again.
    EXPECT_THROW(q.forEach({Value("1")}, [](const Row&) { throw std::runtime_error("stop"); }), std::runtime_error);
    // A statement left in the middle of its rows would refuse the next run as still running, so
    // the reset must also happen when an exception passes through.
    EXPECT_FALSE(q.isRunning());
    EXPECT_EQ(q.run({Value("1")}).rows.size(), 3u);
    // One placeholder and no value: refused with an error, not run with NULL.
    EXPECT_THROW(q.forEach({}, [](const Row&) {}), SqlError);

    // The same statement run from inside its own rows is refused and the outer run reads on.
    seen.clear();
    QString refused;
    q.forEach({Value("1")}, [&](const Row& row) {
        EXPECT_TRUE(q.isRunning());
        seen << row.at(0).toString();
        // The error is caught inside the callback, so it does not end the outer run. All three ids
        // in seen show that the refused call neither moved nor reset the outer rows.
        refused = engineMessage([&] { q.run({Value("1")}); });
    });
    EXPECT_EQ(seen, QStringList({"1", "2", "3"}));
    EXPECT_TRUE(refused.contains("still running")) << refused.toStdString();
    EXPECT_FALSE(q.isRunning());
}

// The engine's own texts reach the caller unchanged.
TEST(SqlConnection, EngineErrorsCarryTheEngineMessage)
{
    Connection c = scratch();
    // Needed by the unique key case, which inserts the same id again.
    c.execute("INSERT INTO PosOrder (id) VALUES ('a')");
    struct Case {
        const char* name;
        std::function<void()> run;
        QString message;
        int code;
    };
    // Codes are SQLite's extended ones: the unique key case gives 1555
    // (SQLITE_CONSTRAINT_PRIMARYKEY), not the plain 19. In the case with OFFSET and no LIMIT,
    // SQLite takes the word OFFSET as an alias of the table, so the syntax error is reported at
    // 40.
    const std::vector<Case> cases = {
        {"unique key", [&] { c.execute("INSERT INTO PosOrder (id) VALUES ('a')"); },
         "UNIQUE constraint failed: PosOrder.id", SQLITE_CONSTRAINT_PRIMARYKEY},
        {"unknown table", [&] { c.execute("SELECT * FROM Missing"); }, "no such table: Missing", SQLITE_ERROR},
        {"unknown column", [&] { c.execute("SELECT nope FROM PosOrder"); }, "no such column: nope", SQLITE_ERROR},
        {"malformed", [&] { c.execute("SELEC * FROM PosOrder"); }, "near \"SELEC\": syntax error", SQLITE_ERROR},
        {"offset without limit", [&] { c.execute("SELECT * FROM PosOrder OFFSET 40"); }, "near \"40\": syntax error", SQLITE_ERROR},
        {"commit outside", [&] { c.commit(); }, "cannot commit - no transaction is active", SQLITE_ERROR},
    };
    for (const Case& k : cases) {
        try {
            k.run();
            // Records the failure and goes on, so one case without an error does not hide the
            // rest.
            ADD_FAILURE() << k.name << ": no error";
        } catch (const SqlError& e) {
            EXPECT_EQ(e.message(), k.message) << k.name;
            EXPECT_EQ(e.code(), k.code) << k.name;
            EXPECT_STREQ(e.what(), k.message.toStdString().c_str()) << k.name;
        }
    }
}

TEST(SqlConnection, ParameterCountsAndNamesMustMatch)
{
    Connection c = scratch();
    // The number of values must match exactly. Too few would otherwise run with NULL in the gap,
    // and too many would lose a value unnoticed.
    EXPECT_EQ(engineMessage([&] { c.execute("SELECT * FROM PosOrder WHERE id=? AND pluCode=?", {"a"}); }),
              "the statement takes 2 parameter values, 1 given");
    EXPECT_EQ(engineMessage([&] { c.execute("SELECT * FROM PosOrder WHERE id=?", {"a", "b"}); }),
              "the statement takes 1 parameter values, 2 given");
    EXPECT_EQ(engineMessage([&] { c.execute("SELECT * FROM PosOrder WHERE id=:id", NamedParams{{"code", "a"}}); }),
              "no value for parameter :id");
    // An array has no column form. The position in the message counts from 1, as SQLite's
    // parameters do.
    EXPECT_EQ(engineMessage([&] { c.execute("SELECT * FROM PosOrder WHERE id=?", {Value::array({1})}); }),
              "a value of kind array cannot be stored in a column (parameter 1)");
}

TEST(SqlConnection, OneStatementPerText)
{
    Connection c = scratch();
    // A value pasted into the text cannot append a second command.
    EXPECT_EQ(engineMessage([&] { c.execute("SELECT * FROM PosOrder; DROP TABLE PosOrder"); }),
              "only one statement can be run at a time");
    // The whole text was refused, so the DROP after the semicolon did not run.
    EXPECT_TRUE(c.hasTable("PosOrder"));
    // Trailing semicolons and comments are fine; an empty text runs as nothing.
    EXPECT_NO_THROW(c.execute("SELECT * FROM PosOrder; -- done\n"));
    EXPECT_TRUE(c.execute("  ").rows.empty());
    // Several statements in one text need executeScript(); execute() takes one.
    c.executeScript("CREATE TABLE A (x); CREATE TABLE B (y);");
    EXPECT_TRUE(c.hasTable("a") && c.hasTable("B"));
}

TEST(SqlConnection, SchemaListsTablesColumnsAndIndexesWithoutRegardToCase)
{
    Connection c = scratch();
    c.execute("CREATE INDEX IF NOT EXISTS PosOrder_index_1 ON PosOrder(pluCode,number)");
    EXPECT_EQ(c.tables(), QStringList({"PosOrder"}));
    EXPECT_TRUE(c.hasTable("POSORDER"));
    // Names match without regard to case but as a whole; a longer name is not a match.
    EXPECT_FALSE(c.hasTable("PosOrders"));
    const auto cols = c.columns("posorder");
    ASSERT_EQ(cols.size(), 7u);
    EXPECT_EQ(cols[0].name, "id");
    EXPECT_TRUE(cols[0].primaryKey);
    EXPECT_EQ(cols[3].name, "listOrder");
    EXPECT_EQ(cols[3].type, "INTEGER");
    // A column without a DEFAULT clause has no value here, which is distinct from an empty
    // default.
    EXPECT_FALSE(cols[3].defaultValue.has_value());
    // A missing table gives an empty list and no error.
    EXPECT_TRUE(c.columns("Missing").empty());
    // Asks for the one name and not the whole list, because SQLite also makes an index of its own
    // for the TEXT primary key.
    EXPECT_TRUE(c.indexes("PosOrder").contains("PosOrder_index_1"));
    // Table names are values here, never pasted into SQL.
    EXPECT_TRUE(c.columns("PosOrder); DROP TABLE PosOrder; --").empty());
    EXPECT_TRUE(c.hasTable("PosOrder"));
}

TEST(SqlConnection, TransactionsDoNotNestAndRollbackOutsideIsQuiet)
{
    Connection c = scratch();
    // Rolling back with nothing open does nothing, unlike commit(), which throws in that state.
    EXPECT_NO_THROW(c.rollback());
    c.begin();
    EXPECT_TRUE(c.inTransaction());
    EXPECT_EQ(engineMessage([&] { c.begin(); }), "cannot start a transaction within a transaction");
    c.execute("INSERT INTO PosOrder (id) VALUES ('a')");
    // The refused begin() left the first transaction open, so this still undoes the insert made
    // after it.
    c.rollback();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_TRUE(c.execute("SELECT * FROM PosOrder").rows.empty());
    c.begin();
    c.execute("INSERT INTO PosOrder (id) VALUES ('b')");
    c.commit();
    EXPECT_EQ(c.execute("SELECT * FROM PosOrder").rows.size(), 1u);
}

TEST(SqlConnection, TransactionGuardRollsBackUnlessCommitted)
{
    Connection c = scratch();
    Connection shared = c;  // copies share the handle and its transaction
    try {
        // The second insert breaks the primary key, so commit() is skipped and the guard's
        // destructor rolls back as the exception leaves the block. That takes the first insert
        // away too, though both went through the other copy of the connection.
        Transaction t(c);
        shared.execute("INSERT INTO PosOrder (id) VALUES ('a')");
        shared.execute("INSERT INTO PosOrder (id) VALUES ('a')");  // throws
        t.commit();
    } catch (const SqlError&) {
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_TRUE(c.execute("SELECT * FROM PosOrder").rows.empty());
    {
        Transaction t(c);
        c.execute("INSERT INTO PosOrder (id) VALUES ('b')");
        t.commit();
        // After commit() the guard is inactive, so its destructor has nothing to undo and row 'b'
        // stays.
        EXPECT_FALSE(t.isActive());
    }
    EXPECT_EQ(c.execute("SELECT * FROM PosOrder").rows.size(), 1u);
}

TEST(SqlConnection, FileConnectionsCreateFolderAndSeeEachOthersCommits)
{
    TempStorage storage;
    const QString path = QDir(storage.storagePath()).filePath("db/Orvalen.db");
    Connection a = Connection::open(path);
    EXPECT_TRUE(QFile::exists(path));
    a.execute("CREATE TABLE T (x TEXT)");
    a.execute("INSERT INTO T VALUES ('1')");
    // A second handle on the same file. The insert above ran outside a transaction, so it was
    // committed at once and is visible here.
    Connection b = Connection::open(path);
    EXPECT_EQ(b.execute("SELECT x FROM T").rows.at(0).at(0).toString(), "1");
    // Equality means the same handle, not the same path.
    EXPECT_FALSE(a == b);
    a.close();
    EXPECT_FALSE(a.isOpen());
    EXPECT_THROW(a.execute("SELECT 1"), SqlError);
    // ReadWrite mode opens an existing file but does not create one, unlike the default mode used
    // above.
    EXPECT_THROW(Connection::open(QDir(storage.storagePath()).filePath("none.db"), Connection::OpenMode::ReadWrite), SqlError);
}

// A damaged file gives an engine error at open or at the first read, never a crash.
TEST(SqlConnection, CorruptFilesGiveClearErrors)
{
    TempStorage storage;
    const QDir dir(storage.storagePath());

    const QString garbage = dir.filePath("garbage.db");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text has no SQLite header, so the file is told apart by its first bytes.
        f.write(QByteArray(8192, 'x'));
    }
    // The error comes from open() itself. SQLite's own open call does not read the file yet, so
    // open() has to read something before it returns.
    EXPECT_EQ(engineMessage([&] { Connection::open(garbage); }), "file is not a database");

    // A real database whose pages past the header were overwritten.
    const QString damaged = dir.filePath("damaged.db");
    {
        Connection c = Connection::open(damaged);
        c.execute("CREATE TABLE T (x TEXT)");
        // One transaction for all 500 inserts spares a commit per row. At 200 characters each they
        // fill about 100,000 bytes, well past the 8192 checked below.
        Transaction t(c);
        Statement ins = c.prepare("INSERT INTO T VALUES (?)");
        for (int i = 0; i < 500; ++i)
            ins.run({QString(200, QChar('a' + i % 26))});
        t.commit();
    }
    {
        // The connection, guard and statement went out of scope with the block above, so the file
        // is closed before its bytes are replaced.
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 8192);
        // With SQLite's usual page size of 4096 this is where the second page starts. The first
        // page, with the header and the schema, stays whole, so the damage shows when the table is
        // read.
        f.seek(4096);
        f.write(QByteArray(int(f.size() - 4096), '\xA5'));
    }
    const QString message = engineMessage([&] {
        Connection c = Connection::open(damaged);
        // max(x) has no index to use, so it must read the rows and reaches the overwritten pages.
        c.execute("SELECT count(*), max(x) FROM T");
    });
    EXPECT_TRUE(message.contains("malformed") || message == "file is not a database") << message.toStdString();
}

// Rows are read column by column into the row before: a text equal to the one held is kept,
// dates of the stored form are read straight from their bytes. Whatever the path, each value
// must be the one the general conversions give for the stored bytes, row after row.
TEST(SqlConnection, ReadTextsAndDatesEqualTheGeneralConversionsRowAfterRow)
{
    struct Case {
        const char* text;  // null for NULL
        const char* date;
    };
    // The order of the rows is part of the test, since each is read over the one before. "P1",
    // "P10", "P1" share a beginning but differ in length, and a NULL after a text must not leave
    // that text standing. The 1969 date is -1 ms from the epoch, and the years 0000 and 9999 are
    // the ends of the four-digit form.
    const std::vector<Case> cases = {
        {"F", "2026-12-31T08:49:47.123Z"},
        {"F", "2026-12-31T08:49:47.123Z"},         // the same again: kept
        {"T", "2026-12-31T08:49:47.124Z"},
        {"", "2026-12-31T08:49:47.123+08:00"},     // another form: the general parser
        {nullptr, nullptr},
        {"", "2026-02-30T00:00:00.000Z"},          // no such day
        {"P1", "2026-12-31T24:00:00.000Z"},        // no such time in the stored form
        {"P10", "2026-12-31 08:49:47.123Z"},
        {"P1", "2026-12-31T08:49:47Z"},
        {"P2", "2026-12-31T08:4a:47.123Z"},
        {"\xe5\xae\xab\xe4\xbf\x9d", "2026-1\xef\xbc\x92-31T08:49:47.123Z"},  // Chinese; a full-width digit
        {"\xe5\xae\xab\xe4\xbf\x9d", "yesterday"},
        {"ab", ""},
        {"abc", "1969-12-31T23:59:59.999Z"},
        {"ab\xc3\xa9", "9999-12-31T23:59:59.999Z"},
        {"ab\xff", "0000-01-01T00:00:00.000Z"},     // invalid UTF-8
        {"ab\xff", nullptr},
        {"P1", "2026-12-31T08:49:47.123Z"},
    };
    Connection c = scratch();
    for (size_t i = 0; i < cases.size(); ++i) {
        // As literals of their bytes, so invalid UTF-8 reaches the column as it is.
        Statement raw = c.prepare(QStringLiteral("INSERT INTO PosOrder (id, pluCode, modifyDatetime) VALUES (?, %1, %2)")
                                      .arg(cases[i].text ? "CAST(X'" + QByteArray(cases[i].text).toHex() + "' AS TEXT)" : "NULL",
                                           cases[i].date ? "CAST(X'" + QByteArray(cases[i].date).toHex() + "' AS TEXT)" : "NULL"));
        // Ids are padded to three digits because ORDER BY id compares text: "002" comes before
        // "010", while a plain "10" would come before "2" and pair rows with the wrong cases.
        raw.run({Value(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')))});
    }

    // The yardstick: NULL stays null, a text Qt's ISO parser accepts is a date, and the rest stays
    // text. 30 February fails the parser, so the string is expected.
    auto expectedDate = [](const char* b) -> Value {
        if (!b)
            return Value::null();
        const QString t = QString::fromUtf8(b);
        const QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
        return d.isValid() ? Value(d) : Value(t);
    };
    // Compares one row with its case. A failed ASSERT leaves just this call, so the later rows are
    // still checked, and the trace names the index.
    auto check = [&](size_t i, const Row& row) {
        SCOPED_TRACE(i);
        const Case& k = cases[i];
        if (!k.text) {
            EXPECT_TRUE(row.at(0).isNull());
        } else {
            ASSERT_TRUE(row.at(0).isString());
            EXPECT_EQ(*row.at(0).asString(), QString::fromUtf8(k.text));
        }
        const Value want = expectedDate(k.date);
        const Value& got = row.at(1);
        ASSERT_EQ(got.kind(), want.kind());
        if (want.isDate()) {
            EXPECT_EQ(got.toDate(), want.toDate());
            // QDateTime equality compares instants only: 08:49:47.123+08:00 equals 00:49:47.123Z.
            // The time spec and the printed form are compared as well, so a lost offset is
            // noticed.
            EXPECT_EQ(got.toDate().timeSpec(), want.toDate().timeSpec());
            EXPECT_EQ(got.toDate().toString(Qt::ISODateWithMs), want.toDate().toString(Qt::ISODateWithMs));
        } else if (want.isString()) {
            EXPECT_EQ(*got.asString(), *want.asString());
        }
    };
    Statement q = c.prepare("SELECT pluCode, modifyDatetime FROM PosOrder ORDER BY id");
    size_t i = 0;
    EXPECT_EQ(q.forEach({}, [&](const Row& row) { check(i++, row); }), int(cases.size()));
    // Runs the same statement again and checks the rows after all have been read. This fails if
    // reading a later row changes one already collected.
    const Result all = q.run();
    ASSERT_EQ(all.rows.size(), cases.size());
    for (size_t j = 0; j < cases.size(); ++j)
        check(j, all.rows[j]);
}
