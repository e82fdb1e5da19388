#pragma once
// Asks the catering server for its version: GET "pos_url" + "/pos/posSource/getPosVersion.do"
// (no cache, 4 s). A 200 reply holding a JSON object with `errorCode` 0 gives `version` its
// `result` as text; anything else, a failure or the time limit gives "". Either way exactly
// one "versionGetSuccess" follows.
#include "net/URLLoader.h"

#include "platform/events/EventDispatcher.h"

#include <QString>
#include <memory>

namespace orvalen::util {

class PosVersionBackGroundUtil : public platform::events::EventDispatcher {
public:
    static inline const QString VERSION_GET_SUCCESS = QStringLiteral("versionGetSuccess");
    static inline const QString VERSION_PATH = QStringLiteral("/pos/posSource/getPosVersion.do");
    static constexpr double TIMEOUT = 4000;

    QString version;

    void getPosVersion();

    // The answer's version, or "" for anything but a 200 reply with errorCode 0 and a result.
    static QString versionOf(int status, const QByteArray& body);

private:
    void finish(const QString& answer);
    std::unique_ptr<net::URLLoader> _loader;
    bool _finished = false;
};

} // namespace orvalen::util
