#pragma once
// The update notice: at start the client asks the update host of its installation whether a
// newer build, or a newer certificate profile, is published for its application id and
// version, and reports a notice for the start-up to show. It never blocks the start and
// changes nothing by itself.
//
//   GET <updateHost>/update/<id>/<versionNumber>/version.json
//     -> {"appVersion", "profileVersion", "descript", "navigateURL"}
//
//   | answer                                        | reported                               |
//   |-----------------------------------------------|----------------------------------------|
//   | appVersion differs from ours (as text)        | success "版本更新"                      |
//   | else our profile (not "9999") differs         | success "证书更新"                      |
//   | else                                          | nothing                                |
//   | appVersion, profileVersion or navigateURL     | error "更新失败", the reply as descript |
//   |   missing or empty; not JSON; I/O error        |                                        |
//
// The local profile version comes from "version.json" of the application folder ("9999", not
// compared, when the file is missing). An installation without an update host checks nothing.
#include "platform/core/MaybeText.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform::net { class HttpLoader; }

namespace orvalen::app {

struct UpdateNotice {
    QString title;
    QString descript;
    platform::core::MaybeText url;
};

class MySin {
public:
    static inline const QString VERSION_FILE = QStringLiteral("version.json");
    static inline const QString NO_PROFILE = QStringLiteral("9999");

    static MySin& getInstance();

    using Callback = std::function<void(const UpdateNotice&)>;
    // Both callbacks are optional; at most one of them is called, once.
    void erase(Callback success = nullptr, Callback error = nullptr);
    // The host asked; by default the installation's `updateHost`, read at each erase.
    std::function<QString()> updateHost;

    // What the last answer and the local files said.
    QString localAppId, localVersion, localProfileVersion;
    QString remoteAppVersion, remoteProfileVersion, remoteDescript, remoteNavigateURL;

    ~MySin();

private:
    MySin();
    struct Local {
        QString version, profile;
    };
    // Decided against the local versions of the request's own time: a later erase may have
    // read other files meanwhile.
    void answered(const Local& local, const QString& requestUrl, const QString& reply, const Callback& success, const Callback& error);
    std::vector<std::shared_ptr<platform::net::HttpLoader>> _loaders;
};

} // namespace orvalen::app
