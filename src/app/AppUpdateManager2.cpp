/*
 * Downloads a hotel's pictures one request at a time into a staging folder and swaps that folder
 * in at the end. updateAssetsManual() loads the list, onListLoaded() fills the queue, and next()
 * starts one request and returns. The callback of that request stores the picture or carries over
 * the earlier one, then calls next() again until the queue is empty and finish() runs. The queue,
 * the counters and _current are static and shared by these steps, so one chain may run at a time.
 */
#include "AppUpdateManager2.h"

#include "AppUpdateManager.h"
#include "ResourceUpdateNotices.h"

#include "net/URLLoader.h"
#include "util/AppAssetsManager.h"
#include "util/AssetsUtil.h"
#include "util/IntSocketUtil.h"
#include "util/ResourceAddress.h"
#include "util/ResourceTrace.h"

#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <memory>

namespace orvalen::app {

using platform::fs::Files;
using util::AssetsUtil;
using util::IntSocketUtil;

namespace {

std::unique_ptr<net::URLLoader>& listLoader()
{
    static std::unique_ptr<net::URLLoader> l;
    return l;
}

// One loader for every picture of every run.
net::URLLoader& pictureLoader()
{
    static std::unique_ptr<net::URLLoader> l;
    if (!l) {
        l = std::make_unique<net::URLLoader>();
        l->setDataFormat(platform::net::HttpLoader::DataFormat::Binary);
    }
    return *l;
}

// Encodes '/' and '?' as well, so a code or name stays one path segment or one query value: "a
// b.jpg" becomes "a%20b.jpg".
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// `name` in the picture folder `root`, in its thumbnail folder for a thumbnail.
QString placeIn(const QString& root, const AppUpdateManager2::Entry& e)
{
    // The name is joined as it stands; next() has already turned away names that are not plain
    // file names.
    const QDir dir(root);
    return e.middle ? dir.filePath(AppUpdateManager2::THUMB_FOLDER + QLatin1Char('/') + e.name) : dir.filePath(e.name);
}

} // namespace

void AppUpdateManager2::resetForTests()
{
    listLoader().reset();
    pictureLoader().close();
    _hotelCode.clear();
    _queue.clear();
    _current = Entry();
    _count = _totalCount = _skipped = _failed = 0;
    _running = false;
}

void AppUpdateManager2::updateAssetsManual(const QString& hotelCode)
{
    if (hotelCode.isEmpty()) {
        ResourceUpdateNotices::error(ResourceUpdateNotices::HOTEL_CODE_MISSING);
        return;
    }
    _hotelCode = hotelCode;
    ResourceUpdateNotices::maskAdd(AppUpdateManager::MASK_DOWNLOADING);
    auto& l = listLoader();
    // The new loader replaces that of an earlier call together with its callbacks, so a list still
    // under way for another hotel is not taken for this one.
    l = std::make_unique<net::URLLoader>();
    net::URLLoader* self = l.get();
    l->onComplete = [self] { onListLoaded(self->bytes()); };
    l->onIoError = [](const net::URLLoader::NetError&) { listFailed(); };
    l->onSecurityError = l->onIoError;
    l->load(net::URLLoader::HttpRequest(util::resourceAddress(IntSocketUtil::POS_URL) + LIST_PATH + encoded(hotelCode)));
}

void AppUpdateManager2::listFailed()
{
    ResourceUpdateNotices::maskRemove();
    ResourceUpdateNotices::error(ResourceUpdateNotices::DOWNLOAD_FAILED);
}

void AppUpdateManager2::onListLoaded(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    const QJsonValue result = doc.isObject() ? doc.object().value(QStringLiteral("result")) : QJsonValue(QJsonValue::Undefined);
    // A reply without a list of names is a failed list, whatever it says: the pictures the
    // last update brought stay.
    if (error.error != QJsonParseError::NoError || !result.isArray())
        return listFailed();
    const QJsonArray names = result.toArray();
    // During a run the staging folder and the skip and failure counts carry on; the queue and the
    // progress numbers are replaced.
    if (!_running) {
        _skipped = _failed = 0;
        if (!AssetsUtil::getInstance().beginStaging())
            return listFailed();
    }
    _queue.clear();
    // Two entries per name, full picture first: 60 names give 120 entries, and entry 3 is the full
    // picture of the second name. An element that is not text becomes an empty name, which keeps
    // the total at twice the list's length.
    for (const QJsonValue& v : names) {
        const QString name = v.isString() ? v.toString() : QString();
        _queue.push_back({name, false});
        _queue.push_back({name, true});
    }
    _count = 0;
    _totalCount = int(_queue.size());
    startChain();
}

void AppUpdateManager2::startChain()
{
    // The callback of the picture under way will call next() and go on with the new queue; a
    // second chain would overwrite _current and reuse the loader while that request is open.
    if (_running)
        return;
    _running = true;
    next();
}

void AppUpdateManager2::next()
{
    while (!_queue.empty()) {
        ++_count;
        // Has to stay unchanged until the request's callback, which takes the target place from
        // it.
        _current = _queue.front();
        _queue.pop_front();
        ResourceUpdateNotices::maskAdd(AppUpdateManager::MASK_DOWNLOADING + QLatin1Char(' ') + QString::number(_count) + QLatin1Char('/') +
                                       QString::number(_totalCount));
        if (!util::AppAssetsManager::isPlainFileName(_current.name)) {
            ++_skipped;
            continue;
        }
        const QString base = util::resourceAddress(IntSocketUtil::POS_ASSETS_URL) + QLatin1Char('/') + encoded(_hotelCode) + QLatin1Char('/');
        const QString url = base + (_current.middle ? THUMB_FOLDER + QLatin1Char('/') : QString()) + encoded(_current.name);
        net::URLLoader& l = pictureLoader();
        l.onComplete = [] { onPicture(pictureLoader().bytes()); };
        l.onIoError = [](const net::URLLoader::NetError&) { onPictureFailed(); };
        l.onSecurityError = l.onIoError;
        l.load(net::URLLoader::HttpRequest(url));
        return;
    }
    finish();
}

// The staging folder replaces the live one as a whole, so a picture missing from it would be gone
// after the swap. A failed copy is logged and the run goes on.
void AppUpdateManager2::keepEarlierCopy()
{
    const auto live = AssetsUtil::getInstance().assetsFolder();
    const auto staging = AssetsUtil::getInstance().stagingFolder();
    if (!live || !staging)
        return;
    const QString earlier = placeIn(*live, _current);
    if (!Files::isFile(earlier))
        return;
    try {
        Files::writeBytes(placeIn(*staging, _current), Files::readBytes(earlier, AssetsUtil::MAX_ENTRY_BYTES));
    } catch (const platform::fs::FileError& e) {
        qCWarning(util::resourceTrace()) << "earlier picture not kept:" << e.message();
    }
}

void AppUpdateManager2::onPicture(const QByteArray& bytes)
{
    const auto staging = AssetsUtil::getInstance().stagingFolder();
    bool written = false;
    // An empty body counts as a failed picture, since writing it would put an empty file in place
    // of the earlier picture.
    if (staging && !bytes.isEmpty()) {
        try {
            Files::writeBytes(placeIn(*staging, _current), bytes);
            written = true;
        } catch (const platform::fs::FileError& e) {
            qCWarning(util::resourceTrace()) << "picture not written:" << e.message();
        }
    }
    if (!written) {
        ++_failed;
        keepEarlierCopy();
    }
    next();
}

void AppUpdateManager2::onPictureFailed()
{
    ++_failed;
    keepEarlierCopy();
    next();
}

// Single failed pictures are just logged; the warning is for a swap that did not happen, after
// which the staging folder is discarded.
void AppUpdateManager2::finish()
{
    _running = false;
    if (_skipped > 0)
        ResourceUpdateNotices::log(QStringLiteral("图片名越出目录已跳过: ") + QString::number(_skipped));
    if (_failed > 0)
        ResourceUpdateNotices::log(QStringLiteral("图片下载失败,保留原图片: ") + QString::number(_failed));
    AssetsUtil& assets = AssetsUtil::getInstance();
    const bool swapped = assets.commitStaging();
    if (!swapped)
        assets.discardStaging();
    ResourceUpdateNotices::maskRemove();
    if (!swapped)
        ResourceUpdateNotices::warning(ResourceUpdateNotices::DOWNLOAD_FAILED);
}

} // namespace orvalen::app
