#pragma once
// The catering-server addresses of one hotel or hotel group, kept in the table `server_url`
// of the server-address database, with their measured speeds and the one selected address,
// from which the remoting endpoints are derived.
//
// Speed test of one address (stepped): GET "<address>pos/TestServlet?size=N" with N KB asked
// for, 1, 10, 100, 500 and 1000 while each reply takes under a second; each reply's speed in
// KB/s (characters / 1024 / seconds, rounded up) replaces the previous one. A request that
// fails ("Server.Error.Request") sets 0; a time-out (4 s) or refusal keeps the last completed
// step. The fastest stored address at or above the minimum speed becomes the selected one.
//
// All list objects share the connection the configuration held when the class was first
// used; without it every operation on the table throws. The tests of the network never
// throw: their faults become speeds.
#include "platform/core/MaybeText.h"
#include "platform/sql/Connection.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvalen::util {

using platform::core::MaybeText;

// A row of `server_url`, or an address handed in (id 0 when not stored yet).
struct ServerUrlItem {
    qint64 id = 0;
    MaybeText code;
    MaybeText url;
    MaybeText urlName;
    MaybeText isSys;       // "T" for a system address
    MaybeText isSelected;  // "T" for the selected address of the code
    double speed = 0;      // KB/s, whole; 0 when failed or not measured
};
using ServerUrlItemPtr = std::shared_ptr<ServerUrlItem>;

class ServerUrlUtil {
public:
    static constexpr qint64 TEST_TIMEOUT_MS = 4000;
    static inline const QString REQUEST_FAILED = QStringLiteral("Server.Error.Request");

    explicit ServerUrlUtil(const QString& code);

    ServerUrlItemPtr getSelectedUrl() const;
    ServerUrlItemPtr getFastUrl() const;
    // Highest speed first; none when the code has no address.
    std::optional<std::vector<ServerUrlItemPtr>> getAllUrlItems() const;

    // Normalise and test every item, store them, choose the fastest address, then call back.
    void saveUrl(const ServerUrlItemPtr& item, std::function<void()> callback = nullptr);
    void saveUrls(std::vector<ServerUrlItemPtr> items, std::function<void()> callback = nullptr);
    // Normalise and test every item and store only the speeds; no new choice.
    void testUrls(std::vector<ServerUrlItemPtr> items, std::function<void()> callback = nullptr);
    void deleteUrl(const ServerUrlItem& item);
    void deleteSysUrl();
    void setSelectedUrl(const ServerUrlItem& item, bool store = false);
    void clearSelectedUrl();

    // One request without stepping, on the test address of the "pos" (or "dalvex") back-end;
    // the callback gets the speed, or 0 on any fault.
    static void testConnetion(const QString& address, std::function<void(double speed)> callback = nullptr);
    static void testConnetion2(const QString& address, std::function<void(double speed)> callback = nullptr);

    // KB/s of a reply of `characters` after `elapsedMs`, rounded up. A reply timed at 0 ms
    // counts as 1 ms, so the speed stays a finite number.
    static double speedOf(qint64 characters, qint64 elapsedMs);
    static QString testAddress(const QString& address, const QString& context);

    // Forgets the shared connection, so the next list takes the configuration's (tests).
    static void resetForTests();

private:
    platform::sql::Connection& connection() const;
    void chooseFastUrlItem();

    QString _code;
};

} // namespace orvalen::util
