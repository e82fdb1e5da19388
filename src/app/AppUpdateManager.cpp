/*
 * Turns a picture update into busy-mask changes, the return to the login view and alerts by
 * listening to the shared AssetsUtil. startResourceUpdate() asks for the version, then picks the
 * per-hotel download or the package. The package route and the checked route both hang their
 * listeners on AssetsUtil before starting it, and its events end the run. The listener ids sit in
 * one static list, so a new stage first takes off those of the stage before.
 */
#include "AppUpdateManager.h"

#include "AppUpdateManager2.h"
#include "ResourceUpdateNotices.h"

#include "event/AssetsEvent.h"
#include "util/AssetsUtil.h"
#include "util/IntSocketUtil.h"
#include "util/PosVersionBackGroundUtil.h"
#include "util/ResourceAddress.h"

#include <vector>

namespace orvalen::app {

using event::AssetsEvent;
using platform::events::Event;
using platform::events::EventDispatcher;
using util::AssetsUtil;

namespace {

std::vector<EventDispatcher::ListenerId>& listeners()
{
    static std::vector<EventDispatcher::ListenerId> ids;
    return ids;
}

// Keeps the query alive after startResourceUpdate() returns; a second start puts its own query
// here and lets go of the earlier one.
std::shared_ptr<util::PosVersionBackGroundUtil>& versionQuery()
{
    static std::shared_ptr<util::PosVersionBackGroundUtil> q;
    return q;
}

} // namespace

// The length test takes in versions the text order puts too low: "2.10.12" sorts before "2.4.6"
// because '1' is less than '4', but has 7 characters and passes. "2.4.5" fails both tests, and so
// does an empty version.
bool AppUpdateManager::usesPerHotelPictures(const QString& version)
{
    return version >= QLatin1String("2.4.6") || version.size() >= 7;
}

void AppUpdateManager::startResourceUpdate(const QString& hotelCode)
{
    auto query = std::make_shared<util::PosVersionBackGroundUtil>();
    versionQuery() = query;
    // The listener belongs to the query itself, so a shared pointer in it would make the query own
    // itself and stay alive for good.
    std::weak_ptr<util::PosVersionBackGroundUtil> weak = query;
    query->addEventListener(util::PosVersionBackGroundUtil::VERSION_GET_SUCCESS, query->lifeToken(), [weak, hotelCode](Event&) {
        const auto q = weak.lock();
        if (!q)
            return;
        const QString version = q->version;
        if (usesPerHotelPictures(version))
            AppUpdateManager2::updateAssetsManual(hotelCode);
        else
            updateAssetsManual();
    });
    query->getPosVersion();
}

void AppUpdateManager::stopListening()
{
    AssetsUtil& util = AssetsUtil::getInstance();
    for (auto id : listeners())
        util.removeEventListener(id);
    listeners().clear();
}

void AppUpdateManager::listenToUpdate()
{
    // Listeners left by an earlier start would otherwise report the same progress twice.
    stopListening();
    AssetsUtil& util = AssetsUtil::getInstance();
    listeners().push_back(util.addEventListener(AssetsEvent::UPDATE_RESULT, [](Event&) { finishUpdate(false); }));
    listeners().push_back(util.addEventListener(AssetsEvent::UPDATE_FAULT, [](Event&) { finishUpdate(true); }));
    listeners().push_back(util.addEventListener(AssetsEvent::UPDATE_PROGRESS, EventDispatcher::typed<AssetsEvent>([](AssetsEvent& e) {
        ResourceUpdateNotices::maskAdd(MASK_DOWNLOADING, e.progressValue);
    })));
}

void AppUpdateManager::finishUpdate(bool failed)
{
    stopListening();
    ResourceUpdateNotices::maskRemove();
    ResourceUpdateNotices::loginView();
    const int skipped = AssetsUtil::getInstance().lastSkippedCount;
    if (skipped > 0)
        ResourceUpdateNotices::log(QStringLiteral("资源包中越出目录的条目已跳过: ") + QString::number(skipped));
    if (failed) {
        ResourceUpdateNotices::log(QStringLiteral("资源包更新失败,本地图片保持不变"));
        ResourceUpdateNotices::warning(ResourceUpdateNotices::DOWNLOAD_FAILED);
    }
}

void AppUpdateManager::updateAssetsManual()
{
    ResourceUpdateNotices::maskAdd(MASK_DOWNLOADING);
    listenToUpdate();
    AssetsUtil::getInstance().updateForManual();
}

void AppUpdateManager::checkAssetsUpdate()
{
    const QString base = util::resourceAddress(util::IntSocketUtil::POS_URL);
    ResourceUpdateNotices::maskAdd(MASK_CHECKING);
    stopListening();
    AssetsUtil& util = AssetsUtil::getInstance();
    // A failed check arrives here as false and closes the mask without a warning, just like a
    // check that finds nothing newer. The lambda captures nothing, so the listeners can keep
    // copies after this method has returned.
    const auto checked = [](bool available) {
        stopListening();
        if (available) {
            ResourceUpdateNotices::maskAdd(MASK_DOWNLOADING);
            listenToUpdate();
            AssetsUtil::getInstance().update();
            return;
        }
        ResourceUpdateNotices::maskRemove();
        ResourceUpdateNotices::loginView();
    };
    listeners().push_back(util.addEventListener(AssetsEvent::CHECK_RESULT, EventDispatcher::typed<AssetsEvent>([checked](AssetsEvent& e) {
        checked(e.available);
    })));
    listeners().push_back(util.addEventListener(AssetsEvent::CHECK_FAULT, [checked](Event&) { checked(false); }));
    // check() takes no address, so the description's address has to be set first.
    util.remoteResourceXmlUlrFinal = base + DESCRIPTION_PATH;
    util.check();
}

void AppUpdateManager::resetForTests()
{
    stopListening();
    versionQuery().reset();
}

} // namespace orvalen::app
