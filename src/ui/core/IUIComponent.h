/*
 * Declares the abstract contract through which toolkit code handles a component without knowing
 * its class. It combines the deferred passes with geometry, flags, child handling and queued
 * calls. Explicit and measured sizes are separate pairs, so layout code can record what a
 * component wants without overwriting what it was told to be. Children go in as shared pointers,
 * while removal takes a raw pointer or an index and hands a shared pointer back.
 */
#pragma once
// What every toolkit component offers beside the display container it is. (Event dispatch
// comes from the display container itself, so it is not repeated here.)
#include "IInvalidateComponent.h"
#include "CallLaterMethod.h"

#include <QString>
#include <limits>
#include <memory>

namespace platform::display { class DisplayObject; class Stage; }

namespace pexo::core {

class Application;

class IUIComponent : public IInvalidateComponent {
public:
    // Stands for "no value" in sizes. It compares unequal to itself, so test for it with
    // std::isnan, not with ==.
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual platform::display::Stage* stage() const = 0;
    virtual double x() const = 0;
    virtual void setX(double value) = 0;
    virtual double y() const = 0;
    virtual void setY(double value) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double value) = 0;
    virtual double measuredWidth() const = 0;
    virtual void setMeasuredWidth(double value) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double value) = 0;
    virtual double measuredHeight() const = 0;
    virtual void setMeasuredHeight(double value) = 0;
    virtual Application* application() const = 0;
    virtual void setApplication(Application* application) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isPopUp() const = 0;
    virtual void setIsPopUp(bool value) = 0;
    virtual bool mouseChildren() const = 0;
    virtual void setMouseChildren(bool on) = 0;
    virtual bool mouseEnabled() const = 0;
    virtual void setMouseEnabled(bool on) = 0;
    virtual void initialize() = 0;
    virtual int numChildren() const = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> getChildAt(int index) const = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> addChild(std::shared_ptr<platform::display::DisplayObject> child) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> addChildAt(std::shared_ptr<platform::display::DisplayObject> child, int index) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> removeChild(platform::display::DisplayObject* child) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> removeChildAt(int index) = 0;
    virtual void removeAllChild() = 0;
    virtual CallLaterMethodPtr callLater(CallLaterMethod::Method method, QList<platform::core::Value> args = {}) = 0;
    // An omitted side is left as it is: in UIComponent, a call with just 100 stores the width 100
    // and keeps the height.
    virtual void setSizeWithoutDispatchResizeEvent(double w = NaN, double h = NaN) = 0;
    // Follows the same rule for omitted sides, but writes the measured pair, which shows through
    // width() and height() only while no explicit size is set.
    virtual void setmeasuredSizeWithoutDispatchResizeEvent(double w = NaN, double h = NaN) = 0;
    virtual bool includeInLayout() const = 0;
    virtual void setIncludeInLayout(bool value) = 0;
};

} // namespace pexo::core
