#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

#include <QPainter>
#include <cmath>

namespace platform::display {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    if (_mask)
        --_mask->_maskUsers;
}

DisplayObjectContainer* DisplayObject::parent() const { return _parent.get(); }

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentRef() const
{
    DisplayObjectContainer* p = _parent.get();
    if (!p)
        return nullptr;
    return std::static_pointer_cast<DisplayObjectContainer>(p->weak_from_this().lock());
}

DisplayObject* DisplayObject::root() const
{
    const DisplayObject* node = this;
    while (DisplayObjectContainer* p = node->_parent.get())
        node = p;
    return const_cast<DisplayObject*>(node);
}

Stage* DisplayObject::stage() const { return root()->asStage(); }

events::EventDispatcher* DisplayObject::propagationParent() const { return parent(); }

void DisplayObject::setX(double x)
{
    if (_x != x) { _x = x; touchDisplay(); }
}
void DisplayObject::setY(double y)
{
    if (_y != y) { _y = y; touchDisplay(); }
}
void DisplayObject::setScaleX(double s)
{
    if (_scaleX != s) { _scaleX = s; touchDisplay(); }
}
void DisplayObject::setScaleY(double s)
{
    if (_scaleY != s) { _scaleY = s; touchDisplay(); }
}
void DisplayObject::setRotation(double degrees)
{
    // Kept within -180..180 like the usual runtime.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (_rotation != r) { _rotation = r; touchDisplay(); }
}
void DisplayObject::setAlpha(double a)
{
    a = std::clamp(a, 0.0, 1.0);
    if (_alpha != a) { _alpha = a; touchDisplay(); }
}
void DisplayObject::setVisible(bool v)
{
    if (_visible != v) { _visible = v; touchDisplay(); }
}

QTransform DisplayObject::localTransform() const
{
    QTransform t;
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
    if (m.a * m.d - m.b * m.c < 0)
        _scaleY = -_scaleY;
    _rotation = std::atan2(m.b, m.a) * 180.0 / M_PI;
    touchDisplay();
}

QTransform DisplayObject::contentTransform() const
{
    QTransform t = localTransform();
    if (_scrollRect)
        return QTransform::fromTranslate(-_scrollRect->x(), -_scrollRect->y()) * t;
    return t;
}

QTransform DisplayObject::concatenatedTransform() const
{
    QTransform t = contentTransform();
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
    _scrollRect = rect;
    touchDisplay();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask.get() == this)
        mask.reset();
    if (_mask)
        --_mask->_maskUsers;
    _mask = std::move(mask);
    if (_mask)
        ++_mask->_maskUsers;
    touchDisplay();
}

void DisplayObject::appendFillArea(QPainterPath& out, const QTransform& toSpace) const
{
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
    }
    paintContent(painter, alpha);
    renderChildren(painter, alpha);
    painter.restore();
}

} // namespace platform::display
