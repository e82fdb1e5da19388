/*
 * Measures how fast server addresses answer, keeps the results in `server_url` and turns the
 * chosen address into the static endpoints of RemoteConn. Saving and testing run as a chain of
 * callbacks: the items are normalised, tested one by one through rising reply sizes, and written
 * to the table once the last test has ended. Saving then picks the fastest row and selects it, or
 * clears the selection if none is fast enough. The objects hold just a code; the database
 * connection is process-wide state, fetched by the first object built, so the configuration must
 * have it ready by then.
 */
#include "ServerUrlUtil.h"

#include "LoadConfig.h"

#include "net/URLLoader.h"
#include "service/RemoteConn.h"

#include "platform/core/Clock.h"
#include "platform/net/UrlVariables.h"
#include "platform/sql/Result.h"

#include <cmath>
#include <stdexcept>

namespace orvalen::util {

using platform::core::Value;
using platform::sql::Connection;

namespace {

// `taken` is kept apart from `connection` because "the configuration had none" is also an answer:
// it is remembered and not asked for again.
struct Shared {
    bool taken = false;
    std::optional<Connection> connection;
};
Shared& shared()
{
    static Shared s;
    return s;
}

// The trailing space lets a WHERE clause be appended directly. itemOf reads these columns by name,
// so a column dropped here must go there too.
const QString kSelect = QStringLiteral("SELECT id, code, url, urlName, isSys, isSelected, speed FROM server_url ");
const int kSteps[] = {1, 10, 100, 500, 1000};

// Keeps a NULL column apart from an empty text: NULL becomes an absent value, "" stays a present
// one.
MaybeText textAt(const platform::sql::Row& row, const QString& column)
{
    const Value v = row.value(column);
    return v.isNullish() ? MaybeText() : MaybeText(v.toString());
}

ServerUrlItemPtr itemOf(const platform::sql::Row& row)
{
    auto item = std::make_shared<ServerUrlItem>();
    item->id = row.value(QStringLiteral("id")).toInt();
    item->code = textAt(row, QStringLiteral("code"));
    item->url = textAt(row, QStringLiteral("url"));
    item->urlName = textAt(row, QStringLiteral("urlName"));
    item->isSys = textAt(row, QStringLiteral("isSys"));
    item->isSelected = textAt(row, QStringLiteral("isSelected"));
    item->speed = row.value(QStringLiteral("speed")).toDouble();
    return item;
}


// Adding the slash is repeatable: "host" gives "host/", and "host/" stays as it is. An empty
// address becomes "/".
QString withSlash(const QString& address)
{
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

// One timed GET of a test address; `done` gets the reply's length and time, or the fault code.
struct TestRequest {
    // Without `sizeKb` the request carries no `size` parameter at all. The handlers own the loader
    // through `keep`, and the loader owns the handlers; this deliberate cycle keeps it alive after
    // send returns, and `finish` breaks it.
    static void send(const QString& address, std::optional<int> sizeKb,
                     std::function<void(qint64 characters, qint64 elapsedMs)> replied,
                     std::function<void(const QString& faultCode)> failed)
    {
        auto loader = std::make_shared<net::URLLoader>(std::nullopt, double(ServerUrlUtil::TEST_TIMEOUT_MS));
        platform::net::HttpRequest request(address);
        // A reply served from a cache would time the cache and not the server.
        request.headers.append({QStringLiteral("Cache-Control"), QStringLiteral("no-cache")});
        if (sizeKb) {
            platform::net::UrlVariables variables;
            variables.set(QStringLiteral("size"), QString::number(*sizeKb));
            request.variables = variables;
        }
        // The loader keeps itself alive through its handlers until one of them ends the load.
        std::weak_ptr<net::URLLoader> weak = loader;
        auto keep = std::make_shared<std::shared_ptr<net::URLLoader>>(loader);
        // The loader copies a handler before calling it, so it may be let go from inside one.
        auto finish = [keep] { keep->reset(); };
        // Taken just before the load starts, so the time spent connecting counts towards the speed
        // as well.
        const qint64 started = platform::core::Clock::monotonic();
        // The weak pointer gives access to the reply without a second owning reference that
        // `finish` could not release. `replied` runs before `finish`, while `keep` still holds the
        // loader.
        loader->onComplete = [weak, started, replied, finish] {
            if (auto l = weak.lock())
                replied(l->text().size(), platform::core::Clock::monotonic() - started);
            finish();
        };
        // The code passed on matters to connectUrl, which sets the speed to 0 for REQUEST_FAILED
        // and for no other code.
        loader->onIoError = [failed, finish](const platform::net::NetError& e) {
            failed(e.kind == platform::net::NetError::Kind::Timeout ? QStringLiteral("Client.Error.RequestTimeout")
                                                                     : ServerUrlUtil::REQUEST_FAILED);
            finish();
        };
        loader->onSecurityError = [failed, finish](const platform::net::NetError&) {
            failed(QStringLiteral("Channel.Security.Error"));
            finish();
        };
        loader->load(request);
    }
};

// Unlike the stepped test, every fault reported here becomes 0, a time-out included. The callback
// may be empty.
void oneShot(const QString& address, std::function<void(double)> callback)
{
    TestRequest::send(
        address, std::nullopt,
        [callback](qint64 characters, qint64 ms) {
            if (callback)
                callback(ServerUrlUtil::speedOf(characters, ms));
        },
        [callback](const QString&) {
            if (callback)
                callback(0);
        });
}

// The stepped test of one item.
void connectUrl(ServerUrlItemPtr item, size_t step, std::function<void()> done)
{
    // `step` must be a valid index of kSteps: callers start at 0, and the recursion below checks
    // the next index before using it.
    const int size = kSteps[step];
    TestRequest::send(
        ServerUrlUtil::testAddress(platform::core::textOr(item->url), QStringLiteral("pos")), size,
        [item, step, size, done](qint64 characters, qint64 ms) {
            // Each step overwrites the one before, so the largest completed reply decides. If 10
            // KB take 250 ms the speed is 40 and the test goes on; if 100 KB then take 1200 ms it
            // becomes 84 (83.3 rounded up) and the test ends.
            item->speed = ServerUrlUtil::speedOf(characters, ms);
            if (ms < 1000 && size < 1000 && step + 1 < std::size(kSteps))
                connectUrl(item, step + 1, done);
            else
                done();
        },
        [item, done](const QString& faultCode) {
            // A request that could not be made at all means no speed; a time-out keeps the
            // speed of the last step that completed.
            if (faultCode == ServerUrlUtil::REQUEST_FAILED)
                item->speed = 0;
            // Also called after a fault, so that one dead address does not stop the tests of the
            // items behind it. A time-out in the very first step leaves the 0 set by normalise.
            done();
        });
}

} // namespace

ServerUrlUtil::ServerUrlUtil(const QString& code) : _code(code)
{
    auto& s = shared();
    if (!s.taken) {
        s.taken = true;
        s.connection = LoadConfig::serverUrlConn();
    }
}

void ServerUrlUtil::resetForTests() { shared() = Shared{}; }

// Checked at every use, since the connection may have been closed after it was taken. The
// reference points into the shared state and must not be kept across resetForTests.
Connection& ServerUrlUtil::connection() const
{
    auto& s = shared();
    if (!s.connection || !s.connection->isOpen())
        throw std::runtime_error("The server address database is not open.");
    return *s.connection;
}

// For example 10240 characters in 500 ms are 10 KB in 0.5 s, so 20. Rounding up means that a reply
// with at least one character never scores 0, which stays the mark of a failure or an empty reply.
double ServerUrlUtil::speedOf(qint64 characters, qint64 elapsedMs)
{
    const double seconds = double(std::max<qint64>(elapsedMs, 1)) / 1000.0;
    return std::ceil((double(characters) / 1024.0) / seconds);
}

// Adds the slash itself because the single tests pass addresses that have not been through
// normalise: "host" with "pos" gives "host/pos/TestServlet".
QString ServerUrlUtil::testAddress(const QString& address, const QString& context)
{
    return withSlash(address) + context + QStringLiteral("/TestServlet");
}

ServerUrlItemPtr ServerUrlUtil::getSelectedUrl() const
{
    auto r = connection().execute(kSelect + QStringLiteral("WHERE isSelected = ? AND code = ? LIMIT 1"),
                                  {Value("T"), Value(_code)});
    return r.rows.empty() ? nullptr : itemOf(r.rows.front());
}

// Null when no address of the code reaches the minimum speed, which chooseFastUrlItem takes as the
// order to clear the selection.
ServerUrlItemPtr ServerUrlUtil::getFastUrl() const
{
    auto r = connection().execute(kSelect + QStringLiteral("WHERE code = ? AND speed >= ? ORDER BY speed DESC LIMIT 1"),
                                  {Value(_code), Value(LoadConfig::defaultMinSpeed)});
    return r.rows.empty() ? nullptr : itemOf(r.rows.front());
}

std::optional<std::vector<ServerUrlItemPtr>> ServerUrlUtil::getAllUrlItems() const
{
    auto r = connection().execute(kSelect + QStringLiteral("WHERE code = ? ORDER BY speed DESC"), {Value(_code)});
    if (r.rows.empty())
        return std::nullopt;
    std::vector<ServerUrlItemPtr> out;
    for (const auto& row : r.rows)
        out.push_back(itemOf(row));
    return out;
}

void ServerUrlUtil::saveUrl(const ServerUrlItemPtr& item, std::function<void()> callback)
{
    saveUrls({item}, std::move(callback));
}

namespace {
// Changes the caller's own items, since the list holds shared pointers; none of them may be null.
// The speed is reset so that a time-out in the first step cannot leave an older measurement
// standing.
void normalise(std::vector<ServerUrlItemPtr>& items)
{
    for (auto& item : items) {
        item->url = withSlash(platform::core::textOr(item->url).trimmed());
        item->speed = 0;
    }
}

// The items one after another, each one's stepped test ending before the next begins. It
// holds nothing of the list object that started it: that object may be gone long before the
// last reply is in.
void testOneAfterAnother(std::shared_ptr<std::vector<ServerUrlItemPtr>> items, size_t index, std::function<void()> done)
{
    // An empty list ends at once, so `done` can run before the function that started the chain has
    // returned.
    if (index >= items->size()) {
        done();
        return;
    }
    connectUrl((*items)[index], 0, [items, index, done] { testOneAfterAnother(items, index + 1, done); });
}
} // namespace


void ServerUrlUtil::saveUrls(std::vector<ServerUrlItemPtr> items, std::function<void()> callback)
{
    normalise(items);
    auto list = std::make_shared<std::vector<ServerUrlItemPtr>>(std::move(items));
    // Copied because the final step may run after this object is gone; it builds a new one from
    // the code, which uses the same shared connection.
    const QString code = _code;
    testOneAfterAnother(list, 0, [code, list, callback] {
        ServerUrlUtil self(code);
        auto& conn = self.connection();
        for (const auto& item : *list) {
            // An insert files the row under this list's code, whatever `item->code` says, and does
            // not write the new id back to the item. An update leaves code, isSys and isSelected
            // as stored.
            if (item->id == 0)
                conn.execute(QStringLiteral("INSERT INTO server_url (code, urlName, url, isSys, speed) VALUES (?, ?, ?, ?, ?)"),
                             {Value(code), platform::sql::textValue(item->urlName), platform::sql::textValue(item->url), platform::sql::textValue(item->isSys), Value(item->speed)});
            else
                conn.execute(QStringLiteral("UPDATE server_url SET urlName = ?, url = ?, speed = ? WHERE id = ?"),
                             {platform::sql::textValue(item->urlName), platform::sql::textValue(item->url), Value(item->speed), Value(item->id)});
        }
        // Must follow the writes, because the choice is read back from the table. It also weighs
        // stored addresses of the code that were not in this list, by their older speeds.
        self.chooseFastUrlItem();
        if (callback)
            callback();
    });
}

void ServerUrlUtil::testUrls(std::vector<ServerUrlItemPtr> items, std::function<void()> callback)
{
    normalise(items);
    auto list = std::make_shared<std::vector<ServerUrlItemPtr>>(std::move(items));
    const QString code = _code;
    testOneAfterAnother(list, 0, [code, list, callback] {
        ServerUrlUtil self(code);
        // The trimmed address with its added slash stays in the items and is not stored. The
        // selected address also stays selected if its new speed is below the minimum.
        for (const auto& item : *list)
            self.connection().execute(QStringLiteral("UPDATE server_url SET speed = ? WHERE id = ?"),
                                      {Value(item->speed), Value(item->id)});
        if (callback)
            callback();
    });
}

// The row has to be gone before the new choice, or the deleted address could be picked again.
// Whether a choice is needed is read from the item handed in, not from the table.
void ServerUrlUtil::deleteUrl(const ServerUrlItem& item)
{
    connection().execute(QStringLiteral("DELETE FROM server_url WHERE id = ?"), {Value(item.id)});
    if (item.isSelected == QLatin1String("T"))
        chooseFastUrlItem();
}

// Makes no new choice and leaves the endpoints in RemoteConn as they are.
void ServerUrlUtil::deleteSysUrl()
{
    connection().execute(QStringLiteral("DELETE FROM server_url WHERE code = ? AND isSys = ?"), {Value(_code), Value("T")});
}

void ServerUrlUtil::chooseFastUrlItem()
{
    if (auto fastest = getFastUrl())
        setSelectedUrl(*fastest, true);
    else
        clearSelectedUrl();
}

// Without `store` just the endpoints in memory change and the database is not needed. With it, a
// closed database throws before any endpoint has been touched.
void ServerUrlUtil::setSelectedUrl(const ServerUrlItem& item, bool store)
{
    if (store) {
        // The old mark is cleared first: in the opposite order this statement would also take the
        // mark off the newly selected row.
        connection().execute(QStringLiteral("UPDATE server_url SET isSelected = ? WHERE code = ? AND isSelected = ?"),
                             {Value("F"), Value(_code), Value("T")});
        connection().execute(QStringLiteral("UPDATE server_url SET isSelected = ? WHERE id = ?"), {Value("T"), Value(item.id)});
    }
    // The contexts are appended without a separator, so the address must already end in a slash,
    // as saveUrls stores it.
    const QString a = platform::core::textOr(item.url);
    QString catering = platform::core::textOr(LoadConfig::vostContext);
    QString login = platform::core::textOr(LoadConfig::vostLoginContext);
    // Training mode uses sibling contexts with a "1" appended: context "ctx" on "host/" gives
    // "host/ctx1/messagebroker/amf".
    if (LoadConfig::isTrain) {
        catering += QLatin1Char('1');
        login += QLatin1Char('1');
    }
    // Only the secure scheme written in lower case gets the secure path, as the server expects.
    const QString amf = a.startsWith(QLatin1String("https")) ? QStringLiteral("/messagebroker/amfsecure")
                                                             : QStringLiteral("/messagebroker/amf");
    service::RemoteConn::setUrl(a);
    service::RemoteConn::endpoint = a + catering + amf;
    service::RemoteConn::endpointCenter = a + login + amf;
    service::RemoteConn::messageEndpoint = a + catering + QStringLiteral("/messagebroker/amfpolling");
    service::RemoteConn::fileServiceURL = a + catering + QLatin1Char('/') + platform::core::textOr(LoadConfig::vostFileService);
}

// The table comes first, so if the database is not open this throws and the endpoints keep their
// values.
void ServerUrlUtil::clearSelectedUrl()
{
    connection().execute(QStringLiteral("UPDATE server_url SET isSelected = ? WHERE code = ? AND isSelected = ?"),
                         {Value("F"), Value(_code), Value("T")});
    service::RemoteConn::setUrl(std::nullopt);
    service::RemoteConn::endpoint = std::nullopt;
    service::RemoteConn::endpointCenter = std::nullopt;
    service::RemoteConn::fileServiceURL = std::nullopt;
    service::RemoteConn::messageEndpoint = std::nullopt;
}

// Needs neither an object nor the database, and stores nothing, so an address can be tried before
// it is saved.
void ServerUrlUtil::testConnetion(const QString& address, std::function<void(double)> callback)
{
    oneShot(testAddress(address, QStringLiteral("pos")), std::move(callback));
}

void ServerUrlUtil::testConnetion2(const QString& address, std::function<void(double)> callback)
{
    oneShot(testAddress(address, QStringLiteral("dalvex")), std::move(callback));
}

} // namespace orvalen::util
