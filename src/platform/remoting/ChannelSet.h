#pragma once
// A set of AMF channels shared by remote objects, with what the server gave this client: the
// session cookie and the client id it assigned ("DSId"). The first channel with an address
// carries the traffic.
//
// Cookies live in a CookieStore. Unless a set is given one of its own, every set of the run
// shares one store, so a set made anew (after a failed login, a recovery) still sends the
// session cookie the server set at the login; a test that plays several terminals in one
// process gives each its own store.
//
// The first call on a set pings the server (a CommandMessage, client ping) and waits for the
// acknowledgement; calls made meanwhile wait in order and go out once it comes. Each call then
// travels as its own HTTP POST ("application/x-amf"), so several can be in flight and their
// answers may come in any order. A call's request time-out runs from the moment it is taken
// for sending; when it fires the call fails and its request is given up. The channel's idle
// time-out fails a request on which no data moved for that long. See FaultCodes for what
// each failure reports.
//
// Everything runs on the application thread; handlers run guarded. A set stays alive while
// calls are in flight on it (their remote objects hold it).
#include "AmfChannel.h"

#include "platform/core/MaybeText.h"

#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <memory>
#include <vector>

namespace platform::remoting {

class RemoteObject;
struct AsyncToken;

// Cookies the server set, by host and path, kept in memory for the run (never written out).
class CookieStore final : public QNetworkCookieJar {
public:
    QList<QNetworkCookie> all() const { return allCookies(); }
    void clear() { setAllCookies({}); }
};

class ChannelSet : public std::enable_shared_from_this<ChannelSet> {
public:
    // `cookies` none: the run's shared store.
    static std::shared_ptr<ChannelSet> create(std::vector<AmfChannel> channels = {}, std::shared_ptr<CookieStore> cookies = {});
    // The store every set shares unless given its own.
    static std::shared_ptr<CookieStore> runCookies();
    ~ChannelSet();
    ChannelSet(const ChannelSet&) = delete;
    ChannelSet& operator=(const ChannelSet&) = delete;

    void addChannel(const AmfChannel& channel);
    const std::vector<AmfChannel>& channels() const;
    // The channel that carries the traffic, or nullptr when no channel has an address.
    const AmfChannel* currentChannel() const;

    bool connected() const;
    // The id the server assigned to this client on the first answer; sent back as "DSId".
    core::MaybeText clientId() const;
    QList<QNetworkCookie> cookies() const;
    // Calls waiting for the connection or in flight.
    int pendingCount() const;

    // Fails every waiting and in-flight call with a delivery-in-doubt fault and drops the
    // connection; the next call pings again. The cookie and the client id are kept.
    void disconnectAll();

private:
    friend class RemoteObject;
    ChannelSet();
    void send(std::shared_ptr<RemoteObject> agent, std::shared_ptr<AsyncToken> token, qint64 requestTimeoutMs);

    struct Impl;
    std::unique_ptr<Impl> _d;
};

} // namespace platform::remoting
