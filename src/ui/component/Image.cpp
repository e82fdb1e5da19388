/*
 * Turns a source into bitmap data and draws it. setSource marks a change, commitProperties
 * resolves it once, and every kind of result ends in setBitmapdata, which asks for new measuring
 * and drawing. Addresses take a detour through the cache or one reused loader, with
 * _loadingAddress naming the pending load; the completion and error handlers do nothing when it is
 * absent.
 */
#include "Image.h"

#include "ui/DoroZO.h"
#include "ui/manager/CacheManager.h"
#include "ui/util/GraphicsDrawer.h"
#include "ui/util/GraphicsDrawer_p.h"
#include "ui/util/Trace.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Loader.h"
#include "platform/events/ErrorEvent.h"

#include <cmath>

namespace pexo::component {

using manager::CacheManager;
using platform::display::BitmapData;
using platform::display::Loader;
using platform::events::ErrorEvent;
using platform::events::Event;

Image::Image() = default;

Image::~Image()
{
    // Stops a load still under way, since its result has no image left to go to.
    if (_loader)
        _loader->close();
}

void Image::setSource(const ImageSource& value)
{
    // Setting the same address again does not retry a failed load, nor does it replace a picture
    // set directly; the source has to differ first.
    if (_source == value)
        return;
    _source = value;
    _sourceChanged = true;
    invalidateProperties();
}

void Image::setBitmapdata(const std::shared_ptr<BitmapData>& value)
{
    if (_bitmapdata == value)
        return;
    _bitmapdata = value;
    invalidateSize();
    invalidateDisplayList();
}

void Image::setScaleGrid(const std::optional<std::vector<double>>& value)
{
    if (_scaleGrid == value)
        return;
    _scaleGrid = value;
    invalidateDisplayList();
}

void Image::setFillMode(const QString& value)
{
    if (_fillMode == value)
        return;
    _fillMode = value;
    invalidateDisplayList();
}

void Image::setRadius(double value)
{
    // NaN never equals itself, so without the second test setting NaN over NaN would ask for a
    // redraw each time.
    if (_radius == value || (std::isnan(_radius) && std::isnan(value)))
        return;
    _radius = value;
    invalidateDisplayList();
}

void Image::commitProperties()
{
    UIComponent::commitProperties();
    // An image's first commit, or one for another reason, must not undo a picture given
    // directly, such as a renderer's placeholder set just before.
    if (!_sourceChanged)
        return;
    _sourceChanged = false;
    const QString* address = _source.address();
    // Whatever the new source is, a load for another address no longer concerns this image.
    if (!(address && _loadingAddress == *address))
        abandonLoad();

    // Tested before the address branch because an empty text still yields a non-null address(),
    // yet counts as no source.
    if (_source.isNone()) {
        setBitmapdata(nullptr);
    } else if (auto data = _source.bitmapdata()) {
        setBitmapdata(data);
    } else if (address) {
        lookUpOrLoad(*address);
    } else if (auto bitmap = _source.bitmap()) {
        setBitmapdata(bitmap->bitmapData());
    } else if (const BitmapClass* resource = _source.resource()) {
        auto made = resource->make();
        setBitmapdata(made ? made->bitmapData() : nullptr);
    }
    // Any other object leaves the picture as it is.
}

void Image::lookUpOrLoad(const QString& address)
{
    if (DoroZO::useImageCache) {
        if (auto cached = CacheManager::getBitmapdata(address)) {
            // A load for this same address may still be pending from an earlier commit, while the
            // cache has since been filled elsewhere; its result is no longer needed.
            abandonLoad();
            setBitmapdata(cached);
            return;
        }
    }
    // Reached when the source goes from one address to another and back before a commit: the first
    // load was never abandoned and simply continues.
    if (_loadingAddress == address)
        return; // already on its way
    if (!_loader) {
        _loader = std::make_shared<Loader>();
        // The listeners are tied to the image's life, so a loader event arriving after its end
        // does not call into it.
        const std::weak_ptr<const void> owner = lifeToken();
        _loader->addEventListener(Event::COMPLETE, owner, [this](Event& e) { loadBMDOk(e); });
        _loader->addEventListener(ErrorEvent::IO_ERROR, owner,
                                  platform::events::EventDispatcher::typed<ErrorEvent>([this](ErrorEvent& e) { loadBMDError(e); }));
    }
    // Recorded before load() is called, because the handlers ignore a result when no address is
    // pending.
    _loadingAddress = address;
    _loader->load(address);
}

void Image::abandonLoad()
{
    if (!_loadingAddress)
        return;
    // Reset before closing, so an event raised by close() would find nothing pending and be
    // ignored.
    _loadingAddress.reset();
    if (_loader)
        _loader->close();
}

// Compares with the source as set now, which may not have been committed yet.
bool Image::showsAddress(const QString& address) const
{
    const QString* current = _source.address();
    return current && *current == address;
}

void Image::loadBMDOk(Event&)
{
    if (!_loadingAddress || !_loader)
        return;
    // Copied before the reset, as the address is still needed for the cache and for the comparison
    // with the source.
    const QString address = *_loadingAddress;
    _loadingAddress.reset();
    // May be null: nothing is then cached, and the image is cleared if it still shows this
    // address.
    auto picture = _loader->bitmapData();
    // The picture belongs to the address it was loaded for, whatever the source is now.
    if (DoroZO::useImageCache && picture)
        CacheManager::setBitmapdata(address, picture);
    if (showsAddress(address))
        setBitmapdata(picture);
}

void Image::loadBMDError(ErrorEvent& event)
{
    if (!_loadingAddress)
        return;
    const QString address = *_loadingAddress;
    _loadingAddress.reset();
    util::debug(QStringLiteral("[") + name() + QStringLiteral("]") + event.text);
    if (showsAddress(address))
        setBitmapdata(nullptr);
}

void Image::measure()
{
    // Disposed bitmap data counts as no picture and measures 0 by 0, just as it draws nothing.
    if (_bitmapdata && !_bitmapdata->isDisposed()) {
        setMeasuredWidth(_bitmapdata->width());
        setMeasuredHeight(_bitmapdata->height());
    } else {
        setMeasuredWidth(0);
        setMeasuredHeight(0);
    }
}

void Image::updateDisplayList()
{
    UIComponent::updateDisplayList();
    // Cleared ahead of the early returns, so that losing the picture or the area also removes what
    // was drawn before.
    graphics().clear();
    if (!_bitmapdata || _bitmapdata->isDisposed())
        return;
    const double w = width(), h = height();
    // An image without area shows nothing, also the corners of a nine-slice grid.
    if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return;
    if (_scaleGrid && _scaleGrid->size() == 4) {
        const std::vector<double>& g = *_scaleGrid;
        // Each piece passes through drawBitmapdata on its own, so radius and fill mode apply per
        // piece, not to the assembled picture. The callback gets position before size, whereas
        // drawBitmapdata takes size first.
        util::detail::forEachScale9Piece(_bitmapdata, util::Scale9Grid(g[0], g[1], g[2], g[3]), w, h,
                                         [this](const std::shared_ptr<BitmapData>& piece, double x, double y,
                                                double pw, double ph) { drawBitmapdata(piece, pw, ph, x, y); });
    } else {
        drawBitmapdata(_bitmapdata, w, h, 0, 0);
    }
}

void Image::drawBitmapdata(const std::shared_ptr<BitmapData>& bitmapdata, double w, double h, double x, double y)
{
    util::GraphicsDrawer::drawBitmapdata(graphics(), bitmapdata, w, h, x, y, _radius, _fillMode, true);
}

} // namespace pexo::component
