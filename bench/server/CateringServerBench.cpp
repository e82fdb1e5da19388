// Benchmarks of the catering server: the code-table payload of a large menu, the send
// sequence of one cart, and many terminals logging in, syncing and sending at once on loopback.
#include "BillBook.h"
#include "CallScope.h"
#include "CateringServer.h"
#include "CodeCacheOperations.h"
#include "CodeTables.h"
#include "HotelTime.h"
#include "Organisation.h"
#include "ServerDatabase.h"

#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"

#include "platform/amf/AmfPacket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <limits>
#include <benchmark/benchmark.h>
#include <thread>

using namespace catering;
using platform::remoting::ChannelSet;
using platform::remoting::RemoteObject;

namespace {

// Times a catering server in three settings: called directly in this process, over loopback by 20
// terminals, and as a process of its own under the load of 50 pads. Server holds the in-process
// one on a temporary folder; Terminal wraps the remoting calls of one client, whose callbacks run
// while runUntil() turns the event loop. For the large run the program starts itself again: main()
// sends those processes to padDriver(), which plays its share of the pads with runPads() and
// writes the latencies to stdout, where the parent collects them beside the answer times of its
// Pinger.
struct Server {
    // The default cost keeps set-up logins short; BM_TwentyTerminalsLogInAndSync asks for
    // Interactive, since the login is part of what it times.
    explicit Server(PasswordHasher::Cost cost = PasswordHasher::Cost::Minimum)
    {
        CateringServer::Config c;
        c.dataDirectory = dir.path();
        c.hashCost = cost;
        c.drawPicturesAtStart = false;
        // Every terminal of a bench comes from 127.0.0.1, each with several connections.
        c.http.maxConnectionsPerAddress = c.http.maxConnections;
        server = std::make_unique<CateringServer>(c);
        // Port 0 lets the system choose a free one; url() asks the server for it, so url() is of
        // use only after this call.
        server->listen(QHostAddress::LocalHost, 0);
    }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/").arg(server->port()) + path; }
    CallScope scope()
    {
        CallScope s;
        s.groupId = s.hotelId = QStringLiteral("1");
        s.userCode = QStringLiteral("WAITER");
        s.shift = QStringLiteral("1");
        s.bizDate = server->organisation().businessDate(QStringLiteral("1"));
        return s;
    }
    // Declared before the server so that it is destroyed after it: the server lets go of its files
    // before the folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<CateringServer> server;
};

// Amounts and numbers go as text. t is the line's number within the bill, 1 for the first line of
// cart().
Value line(const QString& plu, int t)
{
    return Value::object({{QStringLiteral("pluCode"), plu}, {QStringLiteral("descript"), plu}, {QStringLiteral("price"), QStringLiteral("10")},
                          {QStringLiteral("number"), QStringLiteral("2")}, {QStringLiteral("tnumber"), QString::number(t)},
                          {QStringLiteral("anumber"), QStringLiteral("0")}, {QStringLiteral("flag1"), QStringLiteral("0000000000")}});
}

// Twenty lines of dishes without sales limits.
std::vector<Value> cart()
{
    static const char* codes[] = {"1101", "1102", "1104", "1105", "1201", "1202", "1203", "1204", "1205", "1206",
                                  "1401", "1402", "1501", "1502", "1503", "1601", "1602", "1801", "1802", "1803"};
    std::vector<Value> out;
    // The bound must stay the length of codes; the first line is dish 1101 with number 1, the last
    // 1803 with number 20.
    for (int i = 0; i < 20; ++i)
        out.push_back(line(QString::fromLatin1(codes[i]), i + 1));
    return out;
}

void BM_CompressedCacheOf10000Dishes(benchmark::State& state)
{
    Server s;
    ServerDatabase& db = s.server->database();
    CodeTables codes(db);
    // The table may hold dishes already, so the loop tops it up to 10,000: with 60 present it
    // inserts 9,940.
    const int existing = int(codes.rows(QStringLiteral("PosPluAll"), QStringLiteral("1"), QStringLiteral("1")).size());
    db.inTransaction([&] {
        for (int i = 0; i < 10000 - existing; ++i)
            codes.insert(QStringLiteral("PosPluAll"), QStringLiteral("1"), QStringLiteral("1"),
                         {{QStringLiteral("code"), QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'))},
                          {QStringLiteral("sortCode"), QStringLiteral("12")},
                          {QStringLiteral("descript"), QStringLiteral("测试菜品%1").arg(i)},
                          {QStringLiteral("descriptEn"), QStringLiteral("Bench dish %1").arg(i)},
                          {QStringLiteral("price"), QString::number(10 + i % 90)},
                          {QStringLiteral("unit"), QStringLiteral("份")},
                          {QStringLiteral("flag"), QStringLiteral("00000000000000000")},
                          {QStringLiteral("listOrder"), QString::number(i)}});
    });
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray payload = CodeCacheOperations::compressedTable(codes, QStringLiteral("PosPluAll"), QStringLiteral("1"), QStringLiteral("1"));
        bytes = payload.size();
        benchmark::DoNotOptimize(payload.constData());
    }
    state.counters["rows"] = double(codes.rows(QStringLiteral("PosPluAll"), QStringLiteral("1"), QStringLiteral("1")).size());
    state.counters["payload_bytes"] = double(bytes);
}
BENCHMARK(BM_CompressedCacheOf10000Dishes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SendSequenceOf20Lines(benchmark::State& state)
{
    Server s;
    BillBook& bills = s.server->bills();
    ServerDatabase& db = s.server->database();
    const CallScope scope = s.scope();
    const std::vector<Value> lines = cart();
    for (auto _ : state) {
        // The calls of one send, each its own transaction as the endpoint runs them.
        QString accnt;
        db.inTransaction([&] {
            accnt = bills.open(scope, Value::object({{QStringLiteral("pccode"), QStringLiteral("10")}, {QStringLiteral("tableno"), QStringLiteral("A01")},
                                                     {QStringLiteral("gsts"), QStringLiteral("2")}}), QStringLiteral("1"));
        });
        db.inTransaction([&] { bills.cacheLines(scope, accnt, lines); });
        db.inTransaction([&] { benchmark::DoNotOptimize(bills.billWithLines(scope, accnt, QStringLiteral("I"))); });
        db.inTransaction([&] { bills.sendHeldLines(scope, accnt, QStringLiteral("不要味精")); });
        db.inTransaction([&] { bills.recompute(accnt); });
        state.PauseTiming();
        // Every iteration opens a bill on table A01, so the last one is put into state O first,
        // with the clock stopped because this is no part of a send.
        db.exec(QStringLiteral("UPDATE pos_master SET sta = 'O' WHERE accnt = ?"), {accnt});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SendSequenceOf20Lines)->Unit(benchmark::kMillisecond)->Iterations(50);

// One terminal on loopback, through the project's remoting client.
struct Terminal {
    std::shared_ptr<ChannelSet> channels;
    QString userDto;
    // Calls sent and not yet answered; runPads() waits for 0 before it lets its terminals go.
    int pending = 0;
    bool failed = false;
    QString fault;  // what the first failed call said

    // Sends one call and returns at once; then runs later, from the event loop, and only when the
    // call succeeds, so a fault ends a chain of nested calls. The handlers keep the this pointer,
    // so a Terminal must stay where it is while calls are pending.
    void call(const QString& destination, const QString& operation, std::vector<Value> args, std::function<void(const Value&)> then)
    {
        auto remote = RemoteObject::create(destination);
        remote->setChannelSet(channels);
        if (!userDto.isEmpty()) {
            remote->setHeader(QStringLiteral("userDto"), userDto);
            remote->setUserInfo(userDto);
        }
        ++pending;
        remote->onResult = [this, then](const platform::remoting::ResultEvent& e) {
            // Counted down before then runs: a follow-up call inside it raises the count again
            // within the same event, so a chain in progress is not seen as finished.
            --pending;
            then(e.result);
        };
        remote->onFault = [this, operation](const platform::remoting::FaultEvent& e) {
            --pending;
            failed = true;
            fault = operation + QStringLiteral(": ") + e.faultString + QLatin1Char(' ') + e.faultDetail;
        };
        remote->call(operation, std::move(args));
    }
};

// Builds the JSON text by hand from the login's answer. For user 500 of hotel 1 it starts
// {"user":{"id":"500"},"hotel":{"id":"1"}. The values are put in as they are, so they must hold no
// quotes or backslashes.
QString userJson(const Value& dto)
{
    auto obj = [](const Value& v, const char* name) { return textOr(fieldOf(v, QString::fromLatin1(name)), QStringLiteral("id")); };
    return QStringLiteral("{\"user\":{\"id\":\"%1\"},\"hotel\":{\"id\":\"%2\"},\"loginTimeAppServer\":\"%3\"}")
        .arg(obj(dto, "user"), obj(dto, "hotel"), HotelTime::stampText(fieldOf(dto, QStringLiteral("loginTimeAppServer")).toDate()));
}

// Users 500 PAD00, 501 PAD01 and so on are copies of WAITER with its password hash, so one
// password serves all terminals. OR IGNORE leaves users that exist as they are, and without a
// WAITER row nothing is added.
void addUsers(Server& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.server->database().exec(QStringLiteral("INSERT OR IGNORE INTO user_account (id, hotel_group_id, hotel_id, code, password_hash, state) "
                                                 "SELECT ?, hotel_group_id, hotel_id, ?, password_hash, 'normal' FROM user_account WHERE code = 'WAITER'"),
                                  {QStringLiteral("5%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("PAD%1").arg(i, 2, 10, QLatin1Char('0'))});
}

// Runs this thread's events in slices of about 50 ms at most and asks done between them; the
// callbacks of calls and replies happen in here. There is no time limit, so done has to turn true
// by itself.
void runUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Central login, application login, then the whole code-table sync, for every terminal at once.
void loginAndSync(Server& s, QNetworkAccessManager& net, std::vector<Terminal>& terms)
{
    int done = 0;
    for (size_t i = 0; i < terms.size(); ++i) {
        Terminal& t = terms[i];
        // New channels and cookies make each login start afresh, even when the terminals come from
        // an earlier iteration.
        t.channels = ChannelSet::create({platform::remoting::AmfChannel::plain(QStringLiteral("my-amf"), s.url(QStringLiteral("pos/messagebroker/amf")))},
                                        std::make_shared<platform::remoting::CookieStore>());
        // The login call must not carry the user of the iteration before.
        t.userDto.clear();
        QNetworkRequest req(QUrl(s.url(QStringLiteral("pos/loginCenter"))));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = net.post(req, QStringLiteral("userName=PAD%1&password=waiter123&typeCode=TLV01&type=LOGIN_TYPE_HOTEL&pwdMod=0")
                                                  .arg(int(i), 2, 10, QLatin1Char('0')).toUtf8());
        QObject::connect(reply, &QNetworkReply::finished, reply, [&t, &done, reply] {
            const QString token = QString::fromUtf8(reply->readAll());
            reply->deleteLater();
            const Value app = Value::object({{QStringLiteral("token"), token}, {QStringLiteral("mac"), QString()}}, QStringLiteral("com.orvalen.dto.LoginAppDto"));
            t.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("loginAppById"), {app, QStringLiteral("1")}, [&t, &done](const Value& dto) {
                t.userDto = userJson(dto);
                t.call(QStringLiteral("codeCacheFacadeService"), QStringLiteral("findAllCodeCaches"), {}, [&t, &done](const Value& caches) {
                    const auto rows = itemsOf(caches);
                    // The calls below are answered after this callback has returned, so the count
                    // lives on the heap, shared by their callbacks. With 30 tables it goes from 30
                    // to 0, and the last answer marks the terminal as done.
                    auto left = std::make_shared<int>(int(rows.size()));
                    for (const Value& row : rows)
                        t.call(QStringLiteral("codeCacheFacadeService"), QStringLiteral("findCompressedCache"),
                               {Value::null(), textOr(row, QStringLiteral("entityName"))}, [left, &done](const Value&) {
                                   if (--*left == 0)
                                       ++done;
                               });
                });
            });
        });
    }
    // done reaches the number of terminals when each has its last table; the other way out is that
    // all of them have failed and have nothing pending.
    runUntil([&] {
        return done == int(terms.size()) || std::all_of(terms.begin(), terms.end(), [](const Terminal& t) { return t.failed && t.pending == 0; });
    });
}

void BM_TwentyTerminalsLogInAndSync(benchmark::State& state)
{
    Server s(PasswordHasher::Cost::Interactive);
    addUsers(s, 20);
    QNetworkAccessManager net;
    std::vector<Terminal> terms(20);
    for (auto _ : state) {
        loginAndSync(s, net, terms);
        for (const Terminal& t : terms)
            if (t.failed)
                state.SkipWithError("a call failed");
    }
}
// Real time, because the thread mostly waits for answers and its CPU time would leave that out.
BENCHMARK(BM_TwentyTerminalsLogInAndSync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TwentyTerminalsSendAtOnce(benchmark::State& state)
{
    Server s;
    addUsers(s, 20);
    QNetworkAccessManager net;
    std::vector<Terminal> terms(20);
    loginAndSync(s, net, terms);
    // One table for each terminal, so no two of them order on the same one. A03 and B02 are left
    // out here, and the update at the end of the loop leaves their bills alone.
    static const char* tables[] = {"A01", "A02", "A04", "A06", "A07", "A08", "A09", "A10", "A11", "A12",
                                   "V01", "V03", "V04", "B01", "B03", "B04", "B05", "B06", "B07", "B08"};
    const std::vector<Value> lines = cart();
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < 20; ++i) {
            Terminal& t = terms[size_t(i)];
            const QString table = QString::fromLatin1(tables[i]);
            const QString outlet = table.startsWith(QLatin1Char('B')) ? QStringLiteral("20") : QStringLiteral("10");
            const Value bill = Value::object({{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                              {QStringLiteral("pccode"), outlet}, {QStringLiteral("tableno"), table}, {QStringLiteral("gsts"), QStringLiteral("2")}},
                                             QStringLiteral("com.orvalen.entity.PosMaster"));
            // The five calls of a send are nested because each waits for the answer before it, and
            // some need a value from it. The terminals run side by side: the for loop sends twenty
            // first calls, and the rest happens in runUntil().
            t.call(QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"), {bill, QStringLiteral("1")}, [&t, &done, &lines, table](const Value& r) {
                // The answer is a comma-separated text whose first part is the accnt that the
                // later calls take: "A,B" gives "A".
                const QString accnt = r.toString().section(QLatin1Char(','), 0, 0);
                t.call(QStringLiteral("posPluFacade"), QStringLiteral("saveCachePosOrder"), {accnt, table, collection(lines)}, [&t, &done, accnt, table](const Value&) {
                    t.call(QStringLiteral("posMasterFacade"), QStringLiteral("getPosMasterDtoByAccnt"), {accnt, table, QStringLiteral("I")},
                           [&t, &done, accnt, table](const Value& dto) {
                               t.call(QStringLiteral("posPluFacade"), QStringLiteral("updateOrderToDetail"),
                                      {fieldOf(dto, QStringLiteral("posMaster")), table, QString()}, [&t, &done, accnt](const Value&) {
                                          t.call(QStringLiteral("posMasterFacade"), QStringLiteral("updateGetPosMasterDtoForCo"),
                                                 {accnt, QString(), HotelTime::midnight(HotelTime::today())}, [&done](const Value&) { ++done; });
                                      });
                           });
                });
            });
        }
        // One failure ends the wait at once, since done could then no longer reach 20.
        runUntil([&] { return done == 20 || std::any_of(terms.begin(), terms.end(), [](const Terminal& t) { return t.failed; }); });
        if (done != 20)
            state.SkipWithError("a send failed");
        state.PauseTiming();
        // Puts this iteration's bills into state O off the clock, as the next one opens bills on
        // the same twenty tables.
        s.server->database().exec(QStringLiteral("UPDATE pos_master SET sta = 'O' WHERE sta = 'I' AND tableno NOT IN ('A03', 'B02')"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwentyTerminalsSendAtOnce)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// ---- fifty terminals through a login rush ----------------------------------------------

// Latencies of a set of calls, each with when it started (on the system's monotonic clock, the
// same in every process), and their percentiles.
struct Latencies {
    // The start is kept beside the duration so that one set of samples can be read both whole and
    // cut off at a point in time.
    struct Sample {
        qint64 startNs;
        double ms;
    };
    std::vector<Sample> samples;
    void add(qint64 startNs, double ms) { samples.push_back({startNs, ms}); }
    // The `q` quantile of the calls that started before `beforeNs`.
    double at(double q, qint64 beforeNs = std::numeric_limits<qint64>::max()) const
    {
        std::vector<double> v;
        for (const Sample& x : samples)
            if (x.startNs < beforeNs)
                v.push_back(x.ms);
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        // The index is q * n cut to a whole number: with 50 samples 0.5 gives 25, the 26th value,
        // and 0.99 gives 49, the largest. The min() keeps q = 1 inside the vector.
        return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
    }
    // Cuts at the same limit as at(), so the count tells how many samples stand behind a
    // percentile with the same beforeNs.
    size_t count(qint64 beforeNs = std::numeric_limits<qint64>::max()) const
    {
        return size_t(std::count_if(samples.begin(), samples.end(), [&](const Sample& x) { return x.startNs < beforeNs; }));
    }
};

// Start times from the driver processes are compared with the parent's, which needs a clock they
// share; a time since process start would not do.
qint64 monotonicNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// One terminal of the rush: its own network manager (a pad of its own) and cookie store.
struct Pad {
    std::unique_ptr<QNetworkAccessManager> net = std::make_unique<QNetworkAccessManager>();
    Terminal t;
    // Number over all drivers, 0 to 49; it picks the user and the tables.
    int index = 0;
    int round = 0;
};

// Must divide evenly by kDrivers, as each driver plays kPads / kDrivers of them.
constexpr int kPads = 50;
// Three rounds of seven calls by 50 pads make 1,050 ordering samples when nothing fails. The
// benchmark's set-up creates kPads * kRounds tables, so each round finds one.
constexpr int kRounds = 3;
constexpr int kDrivers = 5;  // processes that play the pads, ten each

// Pads `first` .. `first + count - 1` against the server at `base`: each logs in (central login,
// then the application login), then opens a bill, holds five dishes, sends them, returns one
// and recomputes the bill, `kRounds` times over. `record` gets each login's and each ordering
// call's start and time. Returns what the first failed call said, empty when none failed.
QString runPads(const QString& base, int first, int count, const std::function<void(const char*, qint64, double)>& record)
{
    const std::vector<Value> all = cart();
    // Sized once and not changed after: callbacks hold references to its elements.
    std::vector<Pad> pads(static_cast<size_t>(count));
    int padsLeft = count;
    // Line ids must not clash between drivers: the one starting at pad 10 counts from 10,001 and
    // uses 150 ids (10 pads, 3 rounds, 5 dishes), well short of the next driver's 20,001.
    qint64 lineId = qint64(first) * 1000;
    // Starts one round of a pad and returns; the round's last answer calls order again, so the
    // rounds follow one another through the event loop. It is a std::function because it has to
    // name itself.
    std::function<void(Pad&)> order = [&](Pad& pad) {
        Terminal& t = pad.t;
        if (pad.round == kRounds) {
            --padsLeft;
            return;
        }
        // Each pad and round has its own table: pad 7 in round 2 gets 7 * 3 + 2, so T023.
        const QString table = QStringLiteral("T%1").arg(pad.index * kRounds + pad.round, 3, 10, QLatin1Char('0'));
        ++pad.round;
        const Value bill = Value::object({{QStringLiteral("hotelGroupId"), QStringLiteral("1")}, {QStringLiteral("hotelId"), QStringLiteral("1")},
                                          {QStringLiteral("pccode"), QStringLiteral("10")}, {QStringLiteral("tableno"), table},
                                          {QStringLiteral("gsts"), QStringLiteral("2")}},
                                         QStringLiteral("com.orvalen.entity.PosMaster"));
        // Times a call from sending to its answer, including the wait in this process's event
        // loop. Failed calls leave no sample. The terminal is held by pointer and the nested
        // callbacks copy call, as order has returned by the time the answers come.
        auto call = [&record, tp = &t](const char* destination, const char* operation, std::vector<Value> args, std::function<void(const Value&)> then) {
            const qint64 start = monotonicNs();
            tp->call(QString::fromLatin1(destination), QString::fromLatin1(operation), std::move(args), [&record, start, then](const Value& v) {
                record("ORDER", start, double(monotonicNs() - start) / 1e6);
                then(v);
            });
        };
        std::vector<Value> five;
        for (int i = 0; i < 5; ++i) {
            // Wraps around the 20 dishes of cart(): pad 18 takes entries 18, 19, 0, 1 and 2, so
            // neighbouring pads order different mixes.
            Properties p = propertiesOf(all[size_t((pad.index + i) % int(all.size()))]);
            setProperty(p, QStringLiteral("id"), QString::number(++lineId));
            setProperty(p, QStringLiteral("tnumber"), QString::number(i + 1));
            setProperty(p, QStringLiteral("hotelGroupId"), QStringLiteral("1"));
            setProperty(p, QStringLiteral("hotelId"), QStringLiteral("1"));
            five.push_back(Value::object(std::move(p), QStringLiteral("com.orvalen.entity.PosOrder")));
        }
        call("posMasterFacade", "savePosMaster", {bill, QStringLiteral("1")}, [&, call, table, five](const Value& r) {
            const QString accnt = r.toString().section(QLatin1Char(','), 0, 0);
            call("posPluFacade", "saveCachePosOrder", {accnt, table, collection(five)}, [&, call, accnt, table](const Value&) {
                call("posMasterFacade", "getPosMasterDtoByAccnt", {accnt, table, QStringLiteral("I")}, [&, call, accnt, table](const Value& dto) {
                    call("posPluFacade", "updateOrderToDetail", {fieldOf(dto, QStringLiteral("posMaster")), table, QString()},
                         [&, call, accnt, table](const Value&) {
                        // The bill is fetched a second time because the id of the line to return
                        // is taken from list1 as it stands after the send.
                        call("posMasterFacade", "getPosMasterDtoByAccnt", {accnt, table, QStringLiteral("I")}, [&, call, accnt, table](const Value& sent) {
                            const auto lines = itemsOf(fieldOf(sent, QStringLiteral("list1")));
                            const QString line = lines.empty() ? QString() : textOr(lines.front(), QStringLiteral("id"));
                            call("posPluFacade", "updateCanclePlu",
                                 {fieldOf(sent, QStringLiteral("posMaster")), table, QStringLiteral("0"), line, QStringLiteral("[T01]"), QStringLiteral("1")},
                                 [&, call, accnt](const Value&) {
                                // The last call of the round; its answer starts the next round, or
                                // ends the pad after the third.
                                call("posMasterFacade", "updateGetPosMasterDtoForCo", {accnt, QString(), HotelTime::midnight(HotelTime::today())},
                                     [&](const Value&) { order(pad); });
                            });
                        });
                    });
                });
            });
        });
    };

    for (int i = 0; i < count; ++i) {
        Pad& pad = pads[size_t(i)];
        pad.index = first + i;
        pad.t.channels = ChannelSet::create({platform::remoting::AmfChannel::plain(QStringLiteral("my-amf"), base + QStringLiteral("pos/messagebroker/amf"))},
                                            std::make_shared<platform::remoting::CookieStore>());
        QNetworkRequest req(QUrl(base + QStringLiteral("pos/loginCenter")));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // Taken before the central login and compared after the application login, so one LOGIN
        // sample covers both.
        const qint64 start = monotonicNs();
        QNetworkReply* reply = pad.net->post(req, QStringLiteral("userName=PAD%1&password=waiter123&typeCode=TLV01&type=LOGIN_TYPE_HOTEL&pwdMod=0")
                                                      .arg(pad.index, 2, 10, QLatin1Char('0')).toUtf8());
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply, start, &pad = pad] {
            const QString token = QString::fromUtf8(reply->readAll());
            reply->deleteLater();
            const Value app = Value::object({{QStringLiteral("token"), token}, {QStringLiteral("mac"), QString()}},
                                            QStringLiteral("com.orvalen.dto.LoginAppDto"));
            pad.t.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("loginAppById"), {app, QStringLiteral("1")},
                       [&, start, &pad = pad](const Value& dto) {
                record("LOGIN", start, double(monotonicNs() - start) / 1e6);
                pad.t.userDto = userJson(dto);
                // Pads that are in start ordering while others still log in; this overlap is what
                // the rush counters look at.
                order(pad);
            });
        });
    }
    QString failure;
    runUntil([&] {
        for (const Pad& p : pads)
            if (p.t.failed && failure.isEmpty())
                failure = p.t.fault;
        return padsLeft == 0 || !failure.isEmpty();
    });
    // After a failure other pads may still be ordering. Their callbacks use pads, order and
    // padsLeft of this frame, so the function waits until no call is pending before it returns.
    runUntil([&] { return std::all_of(pads.begin(), pads.end(), [](const Pad& p) { return p.t.pending == 0; }); });
    return failure;
}

// The catering-server executable on a prepared data folder, on a free port.
struct ServerProcess {
    explicit ServerProcess(const QString& dataDir)
    {
        process.setProgram(QStringLiteral(CATERING_SERVER_EXE));
        // Port 0 asks for any free port; the constructor reads the one chosen from the server's
        // output. All pads come from one address, so the limit for an address is as high as the
        // total.
        process.setArguments({QStringLiteral("--data"), dataDir, QStringLiteral("--port"), QStringLiteral("0"),
                              QStringLiteral("--max-connections"), QStringLiteral("2000"), QStringLiteral("--max-connections-per-address"),
                              QStringLiteral("2000")});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        QByteArray out;
        runUntil([&] {
            out += process.readAllStandardOutput();
            return out.contains("listening on") || process.state() == QProcess::NotRunning;
        });
        // The colon after http is followed by a slash and not by digits, so the first match is the
        // port: ":41234/" gives 41234. No match leaves 0, which the benchmark takes as a failed
        // start.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(":(\\d+)/")).match(QString::fromUtf8(out));
        port = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
    }
    ~ServerProcess()
    {
        // Asks the process to end and gives it up to five seconds; one still running is then
        // killed by the QProcess destructor.
        process.terminate();
        process.waitForFinished(5000);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }
    QProcess process;
    quint16 port = 0;
};

// Channel pings one after another on a thread of their own, so that what they measure is the
// server's answer and not the bench's own queue of work.
class Pinger {
public:
    // The thread starts in the body, when all members it uses are built.
    explicit Pinger(const QString& url) : _url(url)
    {
        _thread = std::thread([this] { run(); });
    }
    ~Pinger() { stop(); }
    // Can be called twice, as the benchmark and then the destructor do: a joined thread is no
    // longer joinable. It waits for the ping under way.
    void stop()
    {
        _stop = true;
        if (_thread.joinable())
            _thread.join();
    }
    // pings and failed are written by the thread without a lock, so read them only after stop()
    // has returned.
    Latencies pings;
    bool failed = false;

private:
    void run()
    {
        // Made here and not as a member, because a network manager has to be used in the thread it
        // belongs to.
        QNetworkAccessManager net;
        platform::amf::AmfPacket packet;
        packet.bodies.push_back({QStringLiteral("null"), QStringLiteral("/1"),
                                 Value::array({Value::object({{QStringLiteral("operation"), 5},
                                                              {QStringLiteral("messageId"), QStringLiteral("PING")},
                                                              {QStringLiteral("headers"), Value::object({{QStringLiteral("DSId"), QStringLiteral("nil")}})},
                                                              {QStringLiteral("body"), Value::object()}},
                                                             QStringLiteral("flex.messaging.messages.CommandMessage"))})});
        // Encoded once; each ping posts the same bytes, so encoding is not part of the time.
        const QByteArray bytes = *packet.encode();
        while (!_stop) {
            QNetworkRequest req{QUrl(_url)};
            req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
            const qint64 start = monotonicNs();
            QNetworkReply* reply = net.post(req, bytes);
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            // Stays true once set. It covers transport and HTTP errors, not what the answer says.
            failed = failed || reply->error() != QNetworkReply::NoError;
            delete reply;
            pings.add(start, double(monotonicNs() - start) / 1e6);
        }
    }
    QString _url;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// Fifty pads, played by five processes of this program, log in at once and order through the
// rush (see runPads) while a logged-in pad pings without pause; the server runs as its own
// process. Reported: the ping's and the ordering calls' percentiles during the rush (calls that
// started before the last login was through) and overall, and the logins' own time.
void BM_FiftyTerminalsOrderThroughALoginRush(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        // The data folder as a first start leaves it, with a pad user for each terminal, a
        // table of its own for each pad and round, and the right to return for every pad.
        CateringServer::Config c;
        c.dataDirectory = dir.path();
        c.drawPicturesAtStart = false;
        // Constructed to create the database in the folder, but not told to listen. The block ends
        // it before the server process opens the same folder.
        CateringServer prepared(c);
        ServerDatabase& db = prepared.database();
        CodeTables codes(db);
        db.inTransaction([&] {
            for (int i = 0; i < kPads; ++i)
                db.exec(QStringLiteral("INSERT OR IGNORE INTO user_account (id, hotel_group_id, hotel_id, code, password_hash, state) "
                                       "SELECT ?, hotel_group_id, hotel_id, ?, password_hash, 'normal' FROM user_account WHERE code = 'WAITER'"),
                        {QStringLiteral("5%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("PAD%1").arg(i, 2, 10, QLatin1Char('0'))});
            // T000 to T149, the names runPads() works out from pad and round.
            for (int i = 0; i < kPads * kRounds; ++i)
                db.exec(QStringLiteral("INSERT INTO pos_table (hotel_id, pccode, code, descript, descript_en, type, list_order) "
                                       "VALUES ('1', '10', ?, ?, ?, '1', ?)"),
                        {QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("测试%1").arg(i), QStringLiteral("Bench %1").arg(i), 100 + i});
            for (int i = 0; i < kPads; ++i)
                codes.insert(QStringLiteral("UserPosAuthUserAuth"), QStringLiteral("1"), QStringLiteral("1"),
                             {{QStringLiteral("userCode"), QStringLiteral("PAD%1").arg(i, 2, 10, QLatin1Char('0'))},
                              {QStringLiteral("roleCode"), QString()},
                              {QStringLiteral("authCode"), QStringLiteral("pos!posOrder!delete")}});
        });
    }
    ServerProcess server(dir.path());
    if (!server.port) {
        state.SkipWithError("the server did not start");
        return;
    }
    Latencies logins, orders;
    QString failure;
    // Pings from before the drivers start until after they have ended, so its samples cover the
    // rush and the time after it.
    Pinger pinger(server.base() + QStringLiteral("pos/messagebroker/amf"));
    for (auto _ : state) {
        std::vector<std::unique_ptr<QProcess>> drivers;
        for (int d = 0; d < kDrivers; ++d) {
            auto p = std::make_unique<QProcess>();
            p->setProgram(QCoreApplication::applicationFilePath());
            // Driver 3 gets first pad 3 * 50 / 5 = 30 and a count of 10, so it plays pads 30 to
            // 39.
            p->setArguments({QStringLiteral("--pad-driver"), server.base(), QString::number(d * kPads / kDrivers), QString::number(kPads / kDrivers)});
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            drivers.push_back(std::move(p));
        }
        for (auto& p : drivers)
            p->start();
        runUntil([&] { return std::all_of(drivers.begin(), drivers.end(), [](const auto& p) { return p->state() == QProcess::NotRunning; }); });
        for (auto& p : drivers) {
            for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
                // A sample line has three parts, such as "ORDER 5000 12.345": kind, start in ns,
                // duration in ms. The empty line after the last break matches nothing.
                const QList<QByteArray> f = line.split(' ');
                if (f.size() == 3 && f[0] == "LOGIN")
                    logins.add(f[1].toLongLong(), f[2].toDouble());
                else if (f.size() == 3 && f[0] == "ORDER")
                    orders.add(f[1].toLongLong(), f[2].toDouble());
                else if (f[0] == "FAIL" && failure.isEmpty())
                    failure = QString::fromUtf8(line);
            }
        }
    }
    pinger.stop();
    if (pinger.failed && failure.isEmpty())
        failure = QStringLiteral("a ping failed");
    // Catches a driver that ended early without a FAIL line, whose logins would otherwise just be
    // absent from the figures.
    if (logins.count() != size_t(kPads) && failure.isEmpty())
        failure = QStringLiteral("only %1 pads logged in").arg(logins.count());
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    // The end of the last login, on the shared clock: one started at 2,000,000,000 ns that took
    // 350.5 ms ends at 2,350,500,000.
    qint64 rushEnd = 0;
    for (const auto& x : logins.samples)
        rushEnd = std::max(rushEnd, x.startNs + qint64(x.ms * 1e6));
    state.counters["ping_rush_n"] = double(pinger.pings.count(rushEnd));
    state.counters["ping_rush_p50_ms"] = pinger.pings.at(0.5, rushEnd);
    state.counters["ping_rush_p99_ms"] = pinger.pings.at(0.99, rushEnd);
    state.counters["ping_p99_ms"] = pinger.pings.at(0.99);
    state.counters["order_n"] = double(orders.count());
    state.counters["order_p50_ms"] = orders.at(0.5);
    state.counters["order_p99_ms"] = orders.at(0.99);
    state.counters["order_rush_n"] = double(orders.count(rushEnd));
    state.counters["order_rush_p99_ms"] = orders.at(0.99, rushEnd);
    state.counters["login_p50_ms"] = logins.at(0.5);
    state.counters["login_p99_ms"] = logins.at(0.99);
}
// One rush: each pad's bills stay open on tables of their own.
BENCHMARK(BM_FiftyTerminalsOrderThroughALoginRush)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The pads of one driver process: one line per login and ordering call on stdout.
int padDriver(const QStringList& args)
{
    // args[0] is the --pad-driver flag itself; the server's base, the first pad and the count
    // follow.
    if (args.size() < 4)
        return 2;
    QTextStream out(stdout);
    const QString failure = runPads(args[1], args[2].toInt(), args[3].toInt(), [&out](const char* kind, qint64 start, double ms) {
        // The parent splits at spaces and expects three parts, so a change here has to be made
        // there too.
        out << kind << ' ' << start << ' ' << QString::number(ms, 'f', 3) << '\n';
    });
    if (!failure.isEmpty())
        out << "FAIL " << failure << '\n';
    out.flush();
    // Also 0 after a failure; the parent learns of that from the FAIL line.
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Tested before the benchmark library sees the arguments, as the flag is not one of its own.
    // The application object exists by now, which the driver needs for its event loop.
    if (args.size() > 1 && args[1] == QLatin1String("--pad-driver"))
        return padDriver(args.mid(1));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
