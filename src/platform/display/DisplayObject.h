#pragma once
// A node of the display tree: position, scale, rotation, alpha, visibility, clipping
// (scrollRect and mask) and the coordinate conversions. Display objects are always held by
// std::shared_ptr (make them with std::make_shared); a container owns its children, while the
// parent link is weak.
//
// Sections: identity and tree links; transform; size and bounds; clipping; hit testing;
// painting (used by the stage and by BitmapData::draw); the bitmap cache.
#include "platform/display/Matrix.h"
#include "platform/events/EventDispatcher.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;

namespace platform::display {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;

class DisplayObject : public events::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::shared_ptr<DisplayObject> sharedFromThis() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

    // --- identity and tree links
    const QString& name() const { return _name; }
    virtual void setName(const QString& name) { _name = name; }
    DisplayObjectContainer* parent() const;
    // Null when there is no parent, or while the parent is still being constructed.
    std::shared_ptr<DisplayObjectContainer> parentRef() const;
    // The stage this object is on, or null.
    Stage* stage() const;
    // The topmost ancestor (the object itself when it has no parent).
    DisplayObject* root() const;
    virtual Stage* asStage() { return nullptr; }
    virtual const Stage* asStage() const { return nullptr; }
    virtual InteractiveObject* asInteractive() { return nullptr; }
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

    // --- transform
    virtual double x() const { return _x; }
    virtual void setX(double x);
    virtual double y() const { return _y; }
    virtual void setY(double y);
    double scaleX() const { return _scaleX; }
    virtual void setScaleX(double s);
    double scaleY() const { return _scaleY; }
    virtual void setScaleY(double s);
    double rotation() const { return _rotation; }  // degrees
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double a);
    bool visible() const { return _visible; }
    virtual void setVisible(bool v);
    // See "the bitmap cache" below.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool on);

    // This object's transform in its parent's space (scale, rotation, then position).
    Matrix transformMatrix() const { return Matrix(localTransform()); }
    void setTransformMatrix(const Matrix& m);
    QTransform localTransform() const;
    // Local content space -> parent space, including the scrollRect offset.
    QTransform contentTransform() const;
    // Local content space -> stage (or root) space.
    QTransform concatenatedTransform() const;

    // A point of the parent's space in this object's content space; none when the transform
    // cannot be undone (a scale of 0).
    std::optional<QPointF> parentToContent(const QPointF& p) const;
    QPointF localToGlobal(const QPointF& p) const;
    QPointF globalToLocal(const QPointF& p) const;
    // The last pointer position over the stage, in this object's space.
    double mouseX() const;
    double mouseY() const;

    // --- size and bounds
    // The bounds in the parent's space; setting scales the object to that size.
    virtual double width() const;
    virtual void setWidth(double w);
    virtual double height() const;
    virtual void setHeight(double h);
    // Bounds of this object and its children in `targetSpace` (null: the stage or root).
    QRectF getBounds(const DisplayObject* targetSpace) const;
    // The same without lines.
    QRectF getRect(const DisplayObject* targetSpace) const;
    // Bounds in this object's own content space.
    QRectF localBounds(bool withLines = true) const;

    // --- clipping
    const std::optional<QRectF>& scrollRect() const { return _scrollRect; }
    void setScrollRect(const std::optional<QRectF>& rect);
    // The mask clips drawing and hits to its filled area. The masked object keeps the mask
    // alive; a mask is not drawn and does not take hits itself.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return _maskUsers > 0; }

    // --- hit testing (stage coordinates)
    // shapeFlag false: against the bounds; true: against the drawn shapes. Invisible objects
    // still answer (as the usual runtime does); pointer input uses its own rules.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // True when the point (in content space) lies in this object's own drawn content.
    virtual bool hitContent(const QPointF& local) const;
    // True when the point (content space) passes this object's scrollRect and mask.
    bool passesClip(const QPointF& local) const;

    // --- painting
    // Paints this object and its children with the painter's current transform as the
    // parent's space. Invisible objects and masks are skipped.
    void render(QPainter& painter, double parentAlpha = 1.0) const;
    // The filled area of this object and its children in `space`'s coordinates (masks).
    void appendFillArea(QPainterPath& out, const QTransform& toSpace) const;
    // Counts every change that alters what is drawn in this subtree.
    static quint64 displayRevision() { return s_revision; }

    // --- the bitmap cache
    // With cacheAsBitmap on, an object on a stage paints its content and children once into a
    // picture of its own (in its content space at the device scale it is shown at, aligned to
    // device pixels) and later frames copy that picture under the current transform. Moving
    // the object or any ancestor (scrolling, a page sliding) keeps the picture; any change of
    // look inside the subtree throws it away and the next frame paints it afresh, as does a
    // change of the scale it is shown at. Where only a translation separates the picture
    // from the screen it is copied at whole device pixels (up to half a pixel from where
    // direct painting would put it), otherwise resampled. The object's own alpha, mask and
    // scrollRect clip apply to the copy, so the alpha is applied to the picture as a whole.
    // A picture larger than 2048 x 2048 device pixels is not kept, nor one of a subtree that
    // a mask outside it clips; the object is then painted directly. The picture is dropped
    // when the object leaves the stage or the flag goes off.
    //
    // A child marked cacheExcluded (one that animates on its own, such as a rolling name) is
    // left out of its cached parent's picture and painted live at its place in the children's
    // order: the content before it and after it are kept as separate pictures, so its frames
    // rebuild nothing. The mark counts only directly under a cached parent.
    bool cacheExcluded() const { return _cacheExcluded; }
    void setCacheExcluded(bool on);
    // Whether a cached picture is held now, and how many times this object's picture has
    // been painted afresh (profiles and tests).
    bool hasBitmapCache() const;
    quint64 bitmapCacheBuilds() const { return _cacheBuilds; }
    // The kept pictures (internal: DisplayObject_p.h).
    struct BitmapCache;

protected:
    // Own content (no children) in content space.
    virtual QRectF contentBounds(bool withLines) const;
    virtual void paintContent(QPainter& painter, double alpha) const;
    virtual QPainterPath contentFillArea() const;
    virtual void renderChildren(QPainter& painter, double alpha) const;
    EventDispatcher* propagationParent() const override;
    // The look of this object's own content changed: its picture and those of its cached
    // ancestors are stale.
    void touchDisplay()
    {
        ++s_revision;
        if (s_cachingObjects > 0)
            dropStalePictures(this, nullptr);
    }
    // Only this object's place in its parent changed (position, scale, alpha, visibility):
    // the ancestors' pictures are stale, its own still holds.
    void touchPlacement();

private:
    friend class DisplayObjectContainer;
    // Marks the pictures of `node` and its ancestors stale, except those that leave out the
    // child the change came through (`below`, a cacheExcluded child).
    static void dropStalePictures(const DisplayObject* node, const DisplayObject* below);
    // Drops the pictures held in this subtree (it left the stage).
    void releaseBitmapCaches();
    bool renderFromCache(QPainter& painter, double alpha) const;
    void paintCachedLayers(QPainter& painter, double alpha) const;

    QString _name;
    // Weak, and taken from the parent's life token rather than shared_from_this, so that a
    // container can add children inside its own constructor.
    struct ParentLink {
        DisplayObjectContainer* ptr = nullptr;
        std::weak_ptr<const void> alive;
        DisplayObjectContainer* get() const { return alive.expired() ? nullptr : ptr; }
        void reset() { ptr = nullptr; alive.reset(); }
    };
    ParentLink _parent;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    bool _cacheExcluded = false;
    // Owned; mutable because painting (a const walk) fills it.
    mutable std::unique_ptr<BitmapCache> _bitmapCache;
    mutable quint64 _cacheBuilds = 0;
    std::optional<QRectF> _scrollRect;
    std::shared_ptr<DisplayObject> _mask;
    int _maskUsers = 0;
    static inline quint64 s_revision = 0;
    // Objects with cacheAsBitmap on: while there are none, a change walks no ancestors.
    static inline int s_cachingObjects = 0;
};

} // namespace platform::display
