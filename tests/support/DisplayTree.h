#pragma once
// Finding things on screen for widget and screen tests: a display object by name or by class
// under a root (the root included, depth first, children in paint order), where its centre is
// on the stage, and a printout of a subtree for failure messages.
//
//   auto ok = screentest::findByName(root.get(), "okButton");          // shared_ptr or null
//   auto dots = screentest::findAll<ButtonGroupButtonForPageIndicator>(root.get());
//   QPointF p = screentest::stageCentre(*ok);
//
// Searching goes through every child, visible or not: whether a found object shows is for the
// test to assert (screentest::isShowing).
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace screentest {

using platform::display::DisplayObject;

// Calls `visit` for `root` and every object below it, depth first; `visit` returns false to stop.
inline bool walk(DisplayObject* root, const std::function<bool(DisplayObject&)>& visit)
{
    if (!root)
        return true;
    if (!visit(*root))
        return false;
    if (auto* box = root->asContainer()) {
        const auto children = box->children();  // a copy: a visit may change the tree
        for (const auto& child : children)
            if (!walk(child.get(), visit))
                return false;
    }
    return true;
}

inline std::shared_ptr<DisplayObject> findByName(DisplayObject* root, const QString& name)
{
    std::shared_ptr<DisplayObject> found;
    walk(root, [&](DisplayObject& o) {
        if (o.name() != name)
            return true;
        found = o.sharedFromThis();
        return false;
    });
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> findAll(DisplayObject* root)
{
    std::vector<std::shared_ptr<T>> found;
    walk(root, [&](DisplayObject& o) {
        if (dynamic_cast<T*>(&o))
            found.push_back(std::dynamic_pointer_cast<T>(o.sharedFromThis()));
        return true;
    });
    return found;
}

template <class T>
std::shared_ptr<T> findFirst(DisplayObject* root)
{
    std::shared_ptr<T> found;
    walk(root, [&](DisplayObject& o) {
        if (!dynamic_cast<T*>(&o))
            return true;
        found = std::dynamic_pointer_cast<T>(o.sharedFromThis());
        return false;
    });
    return found;
}

// True when the object and all its ancestors are visible and not fully transparent.
inline bool isShowing(const DisplayObject& o)
{
    for (const DisplayObject* p = &o; p; p = p->parent()) {
        if (!p->visible() || p->alpha() <= 0)
            return false;
    }
    return true;
}

// The object's bounds and centre in stage coordinates.
inline QRectF stageBounds(const DisplayObject& o) { return o.getBounds(nullptr); }
inline QPointF stageCentre(const DisplayObject& o) { return stageBounds(o).center(); }

// One line per object: indentation, class, name, stage bounds, hidden mark.
inline QString dump(DisplayObject* root)
{
    QStringList lines;
    std::function<void(DisplayObject*, int)> rec = [&](DisplayObject* o, int depth) {
        const QRectF b = stageBounds(*o);
        lines << QStringLiteral("%1%2 \"%3\" (%4,%5 %6x%7)%8")
                     .arg(QString(depth * 2, QLatin1Char(' ')), QString::fromLatin1(typeid(*o).name()), o->name())
                     .arg(b.x())
                     .arg(b.y())
                     .arg(b.width())
                     .arg(b.height())
                     .arg(o->visible() ? QString() : QStringLiteral(" hidden"));
        if (auto* box = o->asContainer())
            for (const auto& child : box->children())
                rec(child.get(), depth + 1);
    };
    if (root)
        rec(root, 0);
    return lines.join(QLatin1Char('\n'));
}

} // namespace screentest
