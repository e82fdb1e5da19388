/*
 * Asks the update host over HTTP which build and profile are published and turns the answer into
 * at most one notice. erase gathers the local id, version and profile first and sends no request
 * if any of that fails. The request's handlers carry their own copy of the local versions and the
 * callbacks, and answered compares that copy with the reply. Running loaders are kept in
 * `_loaders` until they have finished, so several requests can be under way at once, while the
 * public fields show the latest values written.
 */
#include "MySin.h"

#include "InstallationSettings.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/fs/Files.h"
#include "platform/json/Json.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QLoggingCategory>
#include <algorithm>

namespace orvalen::app {

namespace {

// The threshold is warning, so the debug line about a missing host appears only when logging rules
// enable this category.
Q_LOGGING_CATEGORY(updateTrace, "talvero.update", QtWarningMsg)

const QString kFailed = QStringLiteral("更新失败");
const QString kCrLf = QStringLiteral("\r\n");

// Reads a member as text. Strings are taken as they are and numbers are converted, so a version
// may be written either way in the JSON. A missing member, another type or a value that is no
// object gives an empty string, which the callers treat as absent.
QString member(const platform::core::Value& object, const QString& name)
{
    const auto o = object.asObject();
    const platform::core::Value v = o ? o->get(name) : platform::core::Value();
    if (v.isString())
        return *v.asString();
    return v.isNumber() ? v.toString() : QString();
}

// Both callbacks default to null, so an empty one is skipped here rather than at each place that
// reports.
void call(const MySin::Callback& cb, const UpdateNotice& notice)
{
    if (cb)
        platform::core::guarded([&] { cb(notice); });
}

} // namespace

MySin& MySin::getInstance()
{
    static MySin instance;
    return instance;
}

MySin::MySin() : updateHost([] { return InstallationSettings::read().updateHost; }) {}

MySin::~MySin() = default;

void MySin::erase(Callback success, Callback error)
{
    const QString host = updateHost ? updateHost().trimmed() : QString();
    if (host.isEmpty()) {
        qCDebug(updateTrace) << "no update host is set up; nothing is checked";
        return;
    }
    const QString versionPath = platform::core::AppPaths::applicationDirectory() + QLatin1Char('/') + VERSION_FILE;
    // Stays in force when the file does not exist, which switches off the profile comparison in
    // answered. A file that exists but cannot be read or parsed ends the check with an error
    // instead.
    QString profile = NO_PROFILE;
    if (platform::fs::Files::exists(versionPath)) {
        QString text;
        try {
            text = platform::fs::Files::readText(versionPath);
        } catch (const std::exception& e) {
            call(error, {kFailed, QString::fromUtf8(e.what()), std::nullopt});
            return;
        }
        const auto parsed = platform::json::Json::parse(text);
        if (!parsed.ok() || !parsed.value.isObject()) {
            call(error, {kFailed, parsed.ok() ? QStringLiteral("version.json holds no object") : parsed.error, std::nullopt});
            return;
        }
        profile = member(parsed.value, QStringLiteral("profileVersion"));
    }
    const auto& descriptor = platform::runtime::ApplicationRuntime::descriptor();
    localAppId = descriptor.id;
    localVersion = descriptor.versionNumber;
    localProfileVersion = profile;
    if (localAppId.isEmpty() || localVersion.isEmpty()) {
        call(error, {kFailed, QStringLiteral("the application descriptor names no id or version"), std::nullopt});
        return;
    }

    // Trailing slashes are cut so that the path joins with exactly one: host "h//" with id "app"
    // and version "1.2" gives "h/update/app/1.2/version.json".
    QString base = host;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString requestUrl = base + QStringLiteral("/update/") + localAppId + QLatin1Char('/') + localVersion + QStringLiteral("/version.json");
    auto loader = std::make_shared<platform::net::HttpLoader>();
    // This list owns the loader while the request runs. The handlers hold it weakly, since a
    // strong pointer inside the loader's own handlers would form a cycle and keep it alive
    // forever.
    _loaders.push_back(loader);
    std::weak_ptr<platform::net::HttpLoader> weak = loader;
    auto done = [this, weak] {
        // Dropped on a later turn: the loader is still inside its own handler here.
        if (auto l = weak.lock())
            platform::core::Scheduler::instance().callLater(0, [this, l] {
                _loaders.erase(std::remove(_loaders.begin(), _loaders.end(), l), _loaders.end());
            });
    };
    // Copied by value into the completion handler, because the fields can be overwritten before
    // the answer arrives.
    const Local local{localVersion, localProfileVersion};
    loader->onComplete = [this, weak, local, requestUrl, success, error, done] {
        if (auto l = weak.lock())
            answered(local, requestUrl, l->text(), success, error);
        done();
    };
    // One handler serves both kinds of failure; it reports the request URL and releases the loader
    // as a completed request does.
    auto failed = [requestUrl, error, done](const platform::net::NetError& e) {
        call(error, {kFailed, e.message, requestUrl});
        done();
    };
    loader->onIoError = failed;
    loader->onSecurityError = failed;
    loader->load(platform::net::HttpRequest(requestUrl));
}

void MySin::answered(const Local& local, const QString& requestUrl, const QString& reply, const Callback& success, const Callback& error)
{
    const auto parsed = platform::json::Json::parse(reply);
    if (!parsed.ok()) {
        call(error, {kFailed, parsed.error, requestUrl});
        return;
    }
    const QString appVersion = member(parsed.value, QStringLiteral("appVersion"));
    const QString profileVersion = member(parsed.value, QStringLiteral("profileVersion"));
    const QString navigateURL = member(parsed.value, QStringLiteral("navigateURL"));
    // The members were read before the object check, which is harmless because member gives empty
    // text for a non-object. `descript` may be missing and then leaves the notice without its last
    // line of text.
    if (!parsed.value.isObject() || appVersion.isEmpty() || profileVersion.isEmpty() || navigateURL.isEmpty()) {
        call(error, {kFailed, reply, requestUrl});
        return;
    }
    // Stored once the reply has passed the checks, so a rejected reply leaves the values of the
    // previous answer in place.
    remoteAppVersion = appVersion;
    remoteProfileVersion = profileVersion;
    remoteDescript = member(parsed.value, QStringLiteral("descript"));
    remoteNavigateURL = navigateURL;
    // The texts are compared for difference, not for order: local "2.0" against published "1.9" is
    // reported as well. The profile is looked at only when the versions match, so one answer never
    // gives two notices.
    if (local.version != appVersion) {
        call(success, {QStringLiteral("版本更新"),
                       QStringLiteral("当前版本:") + local.version + kCrLf + QStringLiteral("更新版本:") + appVersion + kCrLf + remoteDescript,
                       navigateURL});
    } else if (local.profile != NO_PROFILE && local.profile != profileVersion) {
        call(success, {QStringLiteral("证书更新"),
                       QStringLiteral("当前版本:") + local.profile + kCrLf + QStringLiteral("更新版本:") + profileVersion + kCrLf +
                           remoteDescript,
                       navigateURL});
    }
}

} // namespace orvalen::app
