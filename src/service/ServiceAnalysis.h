#pragma once
// Traffic statistics of the remote calls, per endpoint, destination and operation, with one
// developer trace line per request, result and fault. Only in statistics mode (the
// application descriptor's description begins with "@"); otherwise every handler returns at
// once. Trace lines go through the redacting trace output, so a token or password among the
// arguments is masked.
#include "vo/OperationVO.h"

#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/InvokeEvent.h"
#include "platform/remoting/ResultEvent.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace orvalen::service {

class ServiceAnalysis {
public:
    static ServiceAnalysis& getInstance();
    // A second instance besides getInstance() throws "SINGLETON_EXCEPTION".
    ServiceAnalysis();
    ~ServiceAnalysis();
    ServiceAnalysis(const ServiceAnalysis&) = delete;
    ServiceAnalysis& operator=(const ServiceAnalysis&) = delete;

    bool isDebuger() const { return _debug; }
    // Tests (and a developer build) switch statistics mode without a descriptor.
    void setDebuger(bool on) { _debug = on; }

    // `channelAddress` is the address of the call's channel when it was sent.
    void invokeHandler(const platform::remoting::InvokeEvent& event, const QString& channelAddress);
    void resultHandler(const platform::remoting::ResultEvent& event, const QString& channelAddress);
    void faultHandler(const platform::remoting::FaultEvent& event, const QString& channelAddress);
    void printTraffic() const;

    double request() const { return _request; }
    double response() const { return _response; }
    qint64 beginDate() const { return _beginDate; }
    // The record of one operation, or null when none was counted.
    std::shared_ptr<vo::OperationVO> operation(const QString& channelAddress, const QString& destination,
                                               const QString& operation) const;
    int pendingCount() const { return int(_pending.size()); }
    // Drops every count (tests).
    void reset();

    // Bytes of a message as AMF3.
    static qint64 messageSize(const platform::core::Value& message);
    // A call's arguments as a trace may show them: the passwords and pass codes that some
    // operations take as plain texts, which no name marks as secret, are masked by position.
    static std::vector<platform::core::Value> argumentsForTrace(const QString& operation,
                                                                std::vector<platform::core::Value> arguments);

private:
    std::shared_ptr<vo::OperationVO> recordFor(const QString& channelAddress, const QString& destination,
                                               const QString& operation);
    // Counts a reply; answers the elapsed time (NaN when the send time is unknown).
    double countReply(const std::shared_ptr<platform::remoting::AsyncToken>& token, const QString& channelAddress,
                      qint64 size, std::shared_ptr<vo::OperationVO>& record);

    bool _debug = false;
    double _request = 0;
    double _response = 0;
    qint64 _beginDate = 0;
    std::map<QString, std::shared_ptr<vo::OperationVO>> _operations;
    // Send times (monotonic ms) of calls not yet answered, by call handle.
    std::map<const platform::remoting::AsyncToken*, std::pair<std::weak_ptr<platform::remoting::AsyncToken>, qint64>> _pending;
};

} // namespace orvalen::service
