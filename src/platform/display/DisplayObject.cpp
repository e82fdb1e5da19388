/*
 * Places, measures, clips, hit-tests and paints one node of a display tree. Setters report a
 * change through touchPlacement or touchDisplay, which bump a shared revision and, while some
 * object caches, mark pictures up the parent chain stale. The next render applies the transform,
 * scrollRect and mask, then either copies pictures through renderFromCache and paintCachedLayers
 * or draws content and children directly. While a picture is being painted, the thread-local
 * t_build collects the bitmap data noted for it, so a later frame can tell that the data changed.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayObject_p.h"
#include "platform/display/Stage.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <utility>

namespace platform::display {

namespace {

// The picture being painted now, for the bitmap data it draws and the masks it is clipped
// by; null outside a build.
struct PictureBuild {
    // The cached object whose subtree is being painted; render asks it whether a mask lies inside
    // that subtree.
    const DisplayObject* root;
    std::vector<DisplayObject::BitmapCache::PictureUse>* uses;
    // A mask outside the cached subtree clips part of it: the clip moves with the mask, which
    // tells the picture nothing, so such a subtree is painted directly.
    bool clippedFromOutside = false;
};
// Points at a local of renderFromCache, so it must be set back to the outer build before that
// scope ends. Builds nest when one cached object sits inside another.
thread_local PictureBuild* t_build = nullptr;

} // namespace

DisplayObject::DisplayObject() = default;

// Gives back the counts taken by setMask and setCacheAsBitmap. A mask left with a user too many
// would stay undrawn, and a caching count too high would make changes walk their ancestors for
// nothing.
DisplayObject::~DisplayObject()
{
    if (_mask)
        --_mask->_maskUsers;
    if (_cacheAsBitmap)
        --s_cachingObjects;
}

DisplayObjectContainer* DisplayObject::parent() const { return _parent.get(); }

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentRef() const
{
    DisplayObjectContainer* p = _parent.get();
    if (!p)
        return nullptr;
    // The lock yields null while no shared_ptr owns the parent yet, although the raw pointer
    // already works by then.
    return std::static_pointer_cast<DisplayObjectContainer>(p->weak_from_this().lock());
}

DisplayObject* DisplayObject::root() const
{
    const DisplayObject* node = this;
    while (DisplayObjectContainer* p = node->_parent.get())
        node = p;
    return const_cast<DisplayObject*>(node);
}

// Nothing is stored per node: an object is on the stage when its topmost ancestor is one, so
// moving a subtree changes the answer for all its nodes at once.
Stage* DisplayObject::stage() const { return root()->asStage(); }

events::EventDispatcher* DisplayObject::propagationParent() const { return parent(); }

void DisplayObject::setX(double x)
{
    if (_x != x) { _x = x; touchPlacement(); }
}
void DisplayObject::setY(double y)
{
    if (_y != y) { _y = y; touchPlacement(); }
}
void DisplayObject::setScaleX(double s)
{
    if (_scaleX != s) { _scaleX = s; touchPlacement(); }
}
void DisplayObject::setScaleY(double s)
{
    if (_scaleY != s) { _scaleY = s; touchPlacement(); }
}
void DisplayObject::setRotation(double degrees)
{
    // Kept within -180..180 like the usual runtime.
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, and -540 becomes -180.
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (_rotation != r) { _rotation = r; touchPlacement(); }
}
void DisplayObject::setAlpha(double a)
{
    a = std::clamp(a, 0.0, 1.0);
    if (_alpha != a) { _alpha = a; touchPlacement(); }
}
void DisplayObject::setVisible(bool v)
{
    if (_visible != v) { _visible = v; touchPlacement(); }
}

QTransform DisplayObject::localTransform() const
{
    QTransform t;
    // QTransform applies the last operation to a point first: scale, then rotation, then position.
    // With x 10 and scaleX 2, local 3 lands at 16.
    t.translate(_x, _y);
    if (_rotation != 0)
        t.rotate(_rotation);
    t.scale(_scaleX, _scaleY);
    return t;
}

void DisplayObject::setTransformMatrix(const Matrix& m)
{
    _x = m.tx;
    _y = m.ty;
    _scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    _scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    // Lengths carry no sign, so a mirror shows only in the determinant and is put on the y scale.
    // A horizontal flip (a -1, d 1) becomes rotation 180 with scaleY -1, which draws the same.
    if (m.a * m.d - m.b * m.c < 0)
        _scaleY = -_scaleY;
    _rotation = std::atan2(m.b, m.a) * 180.0 / M_PI;
    touchPlacement();
}

QTransform DisplayObject::contentTransform() const
{
    QTransform t = localTransform();
    // The offset is applied before the local transform, so the rect's top-left corner lands on the
    // object's origin: with a rect at x 30 and an unscaled object at x 100, content 30 shows at
    // 100.
    if (_scrollRect)
        return QTransform::fromTranslate(-_scrollRect->x(), -_scrollRect->y()) * t;
    return t;
}

QTransform DisplayObject::concatenatedTransform() const
{
    QTransform t = contentTransform();
    // The left factor acts first, so a point passes through the nearest parent before the farther
    // ones. The topmost ancestor's own transform is included.
    for (const DisplayObject* p = _parent.get(); p; p = p->_parent.get())
        t = t * p->contentTransform();
    return t;
}

std::optional<QPointF> DisplayObject::parentToContent(const QPointF& p) const
{
    // Unrotated objects (nearly all of them) undo their transform directly: hit tests walk
    // every object under the pointer, and building and inverting a matrix for each is most
    // of their cost.
    if (_rotation == 0) {
        if (_scaleX == 0 || _scaleY == 0)
            return std::nullopt;
        // Undoes contentTransform step by step: with x 10 and scaleX 2, parent x 16 gives 3, and a
        // scrollRect at 30 makes it 33.
        QPointF local((p.x() - _x) / _scaleX, (p.y() - _y) / _scaleY);
        if (_scrollRect)
            local += _scrollRect->topLeft();
        return local;
    }
    bool ok = false;
    const QPointF local = contentTransform().inverted(&ok).map(p);
    if (!ok)
        return std::nullopt;
    return local;
}

QPointF DisplayObject::localToGlobal(const QPointF& p) const { return concatenatedTransform().map(p); }

QPointF DisplayObject::globalToLocal(const QPointF& p) const
{
    bool ok = false;
    QTransform inv = concatenatedTransform().inverted(&ok);
    // A transform that cannot be undone gives the origin here; parentToContent is the variant that
    // reports this case.
    return ok ? inv.map(p) : QPointF(0, 0);
}

double DisplayObject::mouseX() const
{
    Stage* s = stage();
    return s ? globalToLocal(s->pointerPosition()).x() : 0;
}

double DisplayObject::mouseY() const
{
    Stage* s = stage();
    return s ? globalToLocal(s->pointerPosition()).y() : 0;
}

QRectF DisplayObject::contentBounds(bool) const { return {}; }
void DisplayObject::paintContent(QPainter&, double) const {}
QPainterPath DisplayObject::contentFillArea() const { return {}; }
void DisplayObject::renderChildren(QPainter&, double) const {}
bool DisplayObject::hitContent(const QPointF&) const { return false; }

QRectF DisplayObject::localBounds(bool withLines) const
{
    if (_scrollRect)
        return *_scrollRect;
    QRectF r = contentBounds(withLines);
    if (const DisplayObjectContainer* c = asContainer()) {
        for (const auto& child : c->children()) {
            // Masks are not drawn, so they add no size; invisible children still do.
            if (child->isMask())
                continue;
            QRectF b = child->localBounds(withLines);
            if (b.isNull())
                continue;  // nothing drawn there
            b = child->contentTransform().mapRect(b);
            r = r.isNull() ? b : r.united(b);
        }
    }
    return r;
}

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    QRectF local = localBounds(true);
    QTransform toGlobal = concatenatedTransform();
    if (!targetSpace)
        return toGlobal.mapRect(local);
    bool ok = false;
    QTransform fromGlobal = targetSpace->concatenatedTransform().inverted(&ok);
    // Both steps are joined into one matrix before mapRect boxes the result. Boxing once in root
    // space and again in the target could enlarge the rectangle when something is rotated.
    return (toGlobal * fromGlobal).mapRect(local);
}

QRectF DisplayObject::getRect(const DisplayObject* targetSpace) const
{
    QRectF local = localBounds(false);
    QTransform toGlobal = concatenatedTransform();
    if (!targetSpace)
        return toGlobal.mapRect(local);
    bool ok = false;
    QTransform fromGlobal = targetSpace->concatenatedTransform().inverted(&ok);
    return (toGlobal * fromGlobal).mapRect(local);
}

double DisplayObject::width() const { return contentTransform().mapRect(localBounds(true)).width(); }

double DisplayObject::height() const { return contentTransform().mapRect(localBounds(true)).height(); }

void DisplayObject::setWidth(double w)
{
    const double natural = localBounds(true).width();
    // Without an extent there is no ratio, so the scale stays as it is. The natural size ignores
    // the current scale: natural 50 and w 100 give scaleX 2 whatever it was before.
    if (natural > 0)
        setScaleX(w / natural);
}

void DisplayObject::setHeight(double h)
{
    const double natural = localBounds(true).height();
    if (natural > 0)
        setScaleY(h / natural);
}

void DisplayObject::setScrollRect(const std::optional<QRectF>& rect)
{
    // The rect decides which content the picture covers, so this object's own picture goes stale
    // too. There is no equality test: setting the same rect again also costs a repaint.
    _scrollRect = rect;
    touchDisplay();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask.get() == this)
        mask.reset();
    // The old mask is counted down before the assignment below, which may drop its last owner.
    // Setting the same mask again leaves its count unchanged.
    if (_mask)
        --_mask->_maskUsers;
    _mask = std::move(mask);
    if (_mask)
        ++_mask->_maskUsers;
    // The mask clips the copy of a cached picture, not the picture itself.
    touchPlacement();
}

void DisplayObject::appendFillArea(QPainterPath& out, const QTransform& toSpace) const
{
    // A mask clips even with its visible flag off, while an invisible child that is no mask itself
    // adds no area.
    if (!_visible && !isMask())
        return;
    QTransform t = toSpace;
    QPainterPath own = contentFillArea();
    if (!own.isEmpty())
        out.addPath(t.map(own));
    if (const DisplayObjectContainer* c = asContainer())
        for (const auto& child : c->children())
            child->appendFillArea(out, child->contentTransform() * t);
}

bool DisplayObject::passesClip(const QPointF& local) const
{
    if (_scrollRect && !_scrollRect->contains(local))
        return false;
    if (_mask) {
        QPointF global = concatenatedTransform().map(local);
        QPainterPath area;
        // Under the default odd-even rule, overlapping shapes of the mask could cut a hole where
        // they cross.
        area.setFillRule(Qt::WindingFill);
        _mask->appendFillArea(area, _mask->concatenatedTransform());
        if (!area.contains(global))
            return false;
    }
    return true;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    const QPointF global(stageX, stageY);
    if (!shapeFlag)
        return getBounds(nullptr).contains(global);
    // Walk the subtree: any drawn content under the point, within its clips.
    struct Walker {
        static bool hit(const DisplayObject& o, const QPointF& global)
        {
            QPointF local = o.globalToLocal(global);
            // A failed clip ends the whole branch, since the children are drawn inside the same
            // clip. Clips of ancestors above the starting object are not tested.
            if (!o.passesClip(local))
                return false;
            if (o.hitContent(local))
                return true;
            if (const DisplayObjectContainer* c = o.asContainer())
                for (const auto& child : c->children())
                    if (!child->isMask() && hit(*child, global))
                        return true;
            return false;
        }
    };
    return Walker::hit(*this, global);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

void DisplayObject::render(QPainter& painter, double parentAlpha) const
{
    if (!_visible || isMask())
        return;
    const double alpha = parentAlpha * _alpha;
    if (alpha <= 0)
        return;
    painter.save();
    painter.setTransform(localTransform(), true);
    if (_scrollRect) {
        // The clip is set before the shift, in unscrolled space, so the window stays at the
        // object's origin while the content moves beneath it.
        painter.setClipRect(QRectF(QPointF(0, 0), _scrollRect->size()), Qt::IntersectClip);
        painter.translate(-_scrollRect->x(), -_scrollRect->y());
    }
    if (_mask) {
        // The mask's area in this object's content space, wherever the mask sits.
        QPainterPath area;
        area.setFillRule(Qt::WindingFill);
        bool ok = false;
        QTransform toLocal = _mask->concatenatedTransform() * concatenatedTransform().inverted(&ok);
        _mask->appendFillArea(area, toLocal);
        painter.setClipPath(area, Qt::IntersectClip);
        // A cached object's own mask is tested against the enclosing build, because its own build
        // starts only in renderFromCache, after this clip is set.
        if (t_build && !(t_build->root->asContainer() && t_build->root->asContainer()->contains(_mask.get())))
            t_build->clippedFromOutside = true;
    }
    if (!_cacheAsBitmap || !renderFromCache(painter, alpha)) {
        paintContent(painter, alpha);
        renderChildren(painter, alpha);
    }
    painter.restore();
}

// --- the bitmap cache

namespace {

// A picture larger than this (16 MB) costs more memory than the repaint it saves.
constexpr qint64 kMaxCachePixels = qint64(2048) * 2048;

// Scales come out of matrix products, so equal ones can differ in the last digits, and an exact
// test would repaint for nothing. The tolerance grows with values above 1.
bool sameScale(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); }

} // namespace

namespace detail {

void notePictureUse(const std::shared_ptr<BitmapData>& data)
{
    if (t_build && data)
        t_build->uses->push_back({data, data->revision()});
}

} // namespace detail

bool DisplayObject::BitmapCache::picturesChanged() const
{
    for (const PictureUse& use : uses) {
        const auto data = use.data.lock();
        // Data that no longer exists counts as changed, since its revision cannot be compared any
        // more.
        if (!data || data->revision() != use.revision)
            return true;
    }
    return false;
}

void DisplayObject::setCacheAsBitmap(bool on)
{
    if (_cacheAsBitmap == on)
        return;
    _cacheAsBitmap = on;
    if (on) {
        ++s_cachingObjects;
    } else {
        --s_cachingObjects;
        _bitmapCache.reset();
    }
    // The alpha now applies to the picture as a whole (or again to each piece).
    touchPlacement();
}

void DisplayObject::setCacheExcluded(bool on)
{
    if (_cacheExcluded == on)
        return;
    _cacheExcluded = on;
    ++s_revision;
    // Passing null instead of this keeps the exclusion test from sparing the parent: its pictures
    // must be split around this child, or joined again, whichever way the mark changed.
    if (s_cachingObjects > 0)
        dropStalePictures(parent(), nullptr);
}

void DisplayObject::touchPlacement()
{
    ++s_revision;
    // Passing this lets an excluded child move or fade without staling its parent's pictures, as
    // it is painted live between them.
    if (s_cachingObjects > 0)
        dropStalePictures(parent(), this);
}

bool DisplayObject::hasBitmapCache() const { return _bitmapCache && _bitmapCache->valid && !_bitmapCache->paintDirectly; }

void DisplayObject::dropStalePictures(const DisplayObject* node, const DisplayObject* below)
{
    // Only the direct parent of an excluded child is spared. With G above P above such a child, P
    // keeps its pictures but G is marked, because P is not excluded itself. Clearing the flag
    // leaves the layers in place for the next build to reuse.
    for (; node; below = node, node = node->_parent.get()) {
        if (node->_bitmapCache && !(below && below->_cacheExcluded))
            node->_bitmapCache->valid = false;
    }
}

void DisplayObject::releaseBitmapCaches()
{
    _bitmapCache.reset();
    if (const DisplayObjectContainer* c = asContainer())
        for (const auto& child : c->children())
            child->releaseBitmapCaches();
}

namespace {

// A run of the cached content: the object's own drawing (first run only) and children
// [begin, end) of its container, in content space.
struct Run {
    bool own;
    size_t begin, end;
};

} // namespace

bool DisplayObject::renderFromCache(QPainter& painter, double alpha) const
{
    // Off the stage nothing is kept: such an object is drawn only by BitmapData::draw, and a
    // picture kept for it would outlive any need for it.
    if (!stage()) {
        _bitmapCache.reset();
        return false;
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform world = painter.worldTransform();
    const QTransform device = dpr == 1.0 ? world : world * QTransform::fromScale(dpr, dpr);
    // The lengths of the mapped axes, in device pixels: scale 2 at a device ratio of 1.5 gives 3.
    // Rotation does not alter them, so a turning object keeps its picture.
    const double kx = std::hypot(device.m11(), device.m12()), ky = std::hypot(device.m21(), device.m22());
    // The negated test refuses NaN as well. paintCachedLayers divides by these scales, so they
    // must not be near zero.
    if (!(kx > 1e-6 && ky > 1e-6) || !std::isfinite(kx) || !std::isfinite(ky))
        return false;
    if (!_bitmapCache)
        _bitmapCache = std::make_unique<BitmapCache>();
    BitmapCache& cache = *_bitmapCache;
    if (cache.valid && (!sameScale(cache.scaleX, kx) || !sameScale(cache.scaleY, ky) || cache.picturesChanged()))
        cache.valid = false;

    if (!cache.valid) {
        ++_cacheBuilds;
        // Set even when the build ends in paintDirectly: the refusal is remembered, and the
        // measuring is not repeated each frame until a change or a new scale clears the flag.
        cache.valid = true;
        cache.paintDirectly = false;
        cache.scaleX = kx;
        cache.scaleY = ky;
        // The pictures of the last build are painted over when a run keeps its size, which
        // spares allocating (and the system zeroing) one at every change of a tile.
        std::vector<BitmapCache::Layer> previous = std::move(cache.layers);
        cache.layers.clear();
        cache.uses.clear();

        // Runs between the excluded children; without any, one run painted the usual way.
        std::vector<Run> runs;
        const DisplayObjectContainer* container = asContainer();
        const size_t count = container ? container->children().size() : 0;
        size_t start = 0;
        for (size_t i = 0; i < count; ++i) {
            if (container->children()[i]->_cacheExcluded) {
                // With children 0 to 4 and child 2 excluded, the runs are [0, 2) with the object's
                // own drawing and [3, 5) without it. An excluded child 0 still leaves the empty
                // run [0, 0), which carries the own drawing.
                runs.push_back({start == 0, start, i});
                start = i + 1;
            }
        }
        const bool whole = runs.empty();
        runs.push_back({start == 0, start, count});

        // A picture per run, then the live child that follows it.
        const QTransform toPicture = QTransform::fromScale(kx, ky);
        for (size_t r = 0; r < runs.size() && !cache.paintDirectly; ++r) {
            const Run& run = runs[r];
            QRectF bounds;
            if (whole) {
                bounds = localBounds(true);
            } else {
                bounds = run.own ? contentBounds(true) : QRectF();
                for (size_t i = run.begin; i < run.end; ++i) {
                    const auto& child = container->children()[i];
                    // Follows what render skips, so a hidden child does not enlarge the picture.
                    if (child->isMask() || !child->visible())
                        continue;
                    QRectF b = child->localBounds(true);
                    if (b.isNull())
                        continue;
                    b = child->contentTransform().mapRect(b);
                    bounds = bounds.isNull() ? b : bounds.united(b);
                }
                // localBounds already answers with the scrollRect; a split run has to be cut to it
                // here.
                if (_scrollRect)
                    bounds = bounds.intersected(*_scrollRect);
            }
            BitmapCache::Layer layer;
            const QRectF onDevice = toPicture.mapRect(bounds);
            if (!bounds.isEmpty() && onDevice.isValid()) {
                // One spare pixel around for the antialiased edges.
                const int left = int(std::floor(onDevice.left())) - 1, top = int(std::floor(onDevice.top())) - 1;
                // Counted in 64 bits so that the product below does not overflow. Content from
                // 10.3 to 20.2 gives a picture from 9 to 22, 13 pixels wide.
                const qint64 w = qint64(std::ceil(onDevice.right())) + 1 - left;
                const qint64 h = qint64(std::ceil(onDevice.bottom())) + 1 - top;
                // The side limit stops long thin pictures that pass the area test, such as 20000
                // by 100.
                if (w * h > kMaxCachePixels || w > 16384 || h > 16384) {
                    cache.paintDirectly = true;
                    break;
                }
                layer.origin = QPoint(left, top);
                const size_t at = cache.layers.size();
                // Images are matched by position in the layer list, live entries included; a
                // mismatch only costs a new allocation.
                if (at < previous.size() && previous[at].picture.size() == QSize(int(w), int(h)))
                    layer.picture = std::move(previous[at].picture);
                else
                    layer.picture = QImage(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
                layer.picture.fill(Qt::transparent);
                QPainter into(&layer.picture);
                into.setRenderHints(painter.renderHints());
                into.setTransform(toPicture * QTransform::fromTranslate(-left, -top));
                PictureBuild build{this, &cache.uses};
                PictureBuild* outer = std::exchange(t_build, &build);
                if (whole) {
                    // Painted at full opacity because the object's alpha is applied to the copy;
                    // using it here too would fade the content twice.
                    paintContent(into, 1.0);
                    renderChildren(into, 1.0);
                } else {
                    if (run.own)
                        paintContent(into, 1.0);
                    for (size_t i = run.begin; i < run.end; ++i)
                        container->children()[i]->render(into, 1.0);
                }
                t_build = outer;
                // The enclosing build is not marked here. This object is then painted directly
                // into it, and render repeats the mask test against the enclosing root.
                if (build.clippedFromOutside) {
                    cache.paintDirectly = true;
                    break;
                }
            }
            // An empty run still adds its layer, with a null picture that paintCachedLayers passes
            // over. The painter on the image has ended with its block, before the image is moved.
            cache.layers.push_back(std::move(layer));
            if (r + 1 < runs.size()) {
                BitmapCache::Layer live;
                live.live = container->children()[run.end];
                cache.layers.push_back(std::move(live));
            }
        }
        if (cache.paintDirectly) {
            cache.layers.clear();
            cache.uses.clear();
        }
    }
    if (cache.paintDirectly)
        return false;
    paintCachedLayers(painter, alpha);
    // A picture copied into a cached ancestor's picture makes that one depend on its data too.
    if (t_build)
        t_build->uses->insert(t_build->uses->end(), cache.uses.begin(), cache.uses.end());
    return true;
}

void DisplayObject::paintCachedLayers(QPainter& painter, double alpha) const
{
    const BitmapCache& cache = *_bitmapCache;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform world = painter.worldTransform();
    const QTransform device = dpr == 1.0 ? world : world * QTransform::fromScale(dpr, dpr);
    const QTransform fromPicture = QTransform::fromScale(1 / cache.scaleX, 1 / cache.scaleY) * device;
    // QPainter applies the device ratio after the world transform, so it is divided out
    // beforehand.
    const QTransform toWorld = dpr == 1.0 ? QTransform() : QTransform::fromScale(1 / dpr, 1 / dpr);
    // Copied at whole device pixels when only a translation is left, which is what keeps a
    // copy sharp (and the same as direct painting) wherever a scroll puts it.
    const bool translationOnly = std::abs(fromPicture.m11() - 1) < 1e-9 && std::abs(fromPicture.m22() - 1) < 1e-9 &&
                                 std::abs(fromPicture.m12()) < 1e-9 && std::abs(fromPicture.m21()) < 1e-9;
    for (const BitmapCache::Layer& layer : cache.layers) {
        if (!layer.picture.isNull()) {
            QTransform place = QTransform::fromTranslate(layer.origin.x(), layer.origin.y()) * fromPicture;
            if (translationOnly) {
                // At a device ratio of 2, a picture due at device x 19.5 is rounded to 20 and
                // given to the painter as 10.
                place = QTransform::fromTranslate(std::round(place.dx()), std::round(place.dy()));
            } else {
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            }
            painter.setWorldTransform(place * toWorld);
            painter.setOpacity(alpha);
            painter.drawImage(QPoint(0, 0), layer.picture);
            // A live child renders relative to the painter's current transform, so the content
            // space must be back before the next layer.
            painter.setWorldTransform(world);
        } else if (const auto child = layer.live.lock()) {
            child->render(painter, alpha);
        }
    }
}

} // namespace platform::display
