#pragma once
// The base of every visible element of the toolkit: a display container with a logical
// position and size of its own, a measured size, and four kinds of deferred work (commit
// properties, measure, lay out children, draw the skin) that run batched in one queue for the
// whole application, drained once per frame by the root.
//
// Sections: construction and naming; geometry; flags; life cycle (initialize, invalidate,
// validate, the protected hooks); deferred calls; application propagation; children;
// coordinates; animatable properties.
//
// Life cycle of one component: constructed (invalidations are dropped, deferred calls wait in
// its own queue) -> initialized on its first add to a toolkit parent (children created, the
// four passes pending) -> attached once it has an application (its calls run at the next
// drain) -> detached when removed (application null, calls wait again). Components are held
// by std::shared_ptr like every display object.
#include "ui/animation/IAnimatable.h"
#include "ui/core/IUIComponent.h"
#include "ui/core/WeakRef.h"
#include "platform/core/MaybeText.h"
#include "platform/display/Sprite.h"

#include <QPointF>
#include <deque>

namespace pexo::core {

namespace popup { class ApplicationPopUp; class PopUp; }

class UIComponent : public platform::display::Sprite, public IUIComponent, public animation::IAnimatable {
public:
    UIComponent();
    ~UIComponent() override;

    // --- naming
    // The unique name (class name and running number) until one is set.
    QString name() const override;
    void setName(const QString& name) override;
    platform::display::Stage* stage() const override { return DisplayObject::stage(); }

    // --- geometry: positions and sizes are stored rounded up to whole pixels
    double x() const override { return _x; }
    void setX(double value) override;
    double y() const override { return _y; }
    void setY(double value) override;
    // The explicit size, or the measured one where none is set. NaN clears the explicit size.
    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;
    double measuredWidth() const override { return _measuredWidth; }
    void setMeasuredWidth(double value) override;
    double measuredHeight() const override { return _measuredHeight; }
    void setMeasuredHeight(double value) override;
    // Store sizes without rounding, comparing or a resize event (layout code sizing children).
    void setSizeWithoutDispatchResizeEvent(double w = NaN, double h = NaN) override;
    void setmeasuredSizeWithoutDispatchResizeEvent(double w = NaN, double h = NaN) override;

    // --- flags
    bool isVisible() const override { return visible(); }
    void setVisible(bool on) override { Sprite::setVisible(on); }
    bool isPopUp() const override { return _isPopUp; }
    void setIsPopUp(bool value) override { _isPopUp = value; }
    bool includeInLayout() const override { return _includeInLayout; }
    void setIncludeInLayout(bool value) override { _includeInLayout = value; }
    bool mouseChildren() const override { return DisplayObjectContainer::mouseChildren(); }
    void setMouseChildren(bool on) override { DisplayObjectContainer::setMouseChildren(on); }
    bool mouseEnabled() const override { return InteractiveObject::mouseEnabled(); }
    void setMouseEnabled(bool on) override { InteractiveObject::setMouseEnabled(on); }

    // --- life cycle
    Application* application() const override { return _application.get(); }
    void setApplication(Application* application) override;
    bool initialized() const { return _initialized; }
    void initialize() override;

    void invalidateProperties() override;
    void invalidateSize() override;
    void invalidateDisplayList() override;
    void invalidateSkin() override;
    // Runs the pending passes now: properties, size, skin, display list.
    void validateNow() override;
    void validateProperties() override;
    void validateSize() override;
    void validateDisplayList() override;
    void validateSkin() override;

    // --- deferred calls
    CallLaterMethodPtr callLater(CallLaterMethod::Method method, QList<platform::core::Value> args = {}) override;
    CallLaterMethodPtr callLater(std::function<void()> method);

    // --- children (the toolkit's add initializes a toolkit child and gives it the application)
    int numChildren() const override { return DisplayObjectContainer::numChildren(); }
    std::shared_ptr<platform::display::DisplayObject> getChildAt(int index) const override;
    virtual std::shared_ptr<platform::display::DisplayObject> getChildByName(const QString& name) const;
    virtual int getChildIndex(const platform::display::DisplayObject* child) const;
    std::shared_ptr<platform::display::DisplayObject> addChild(std::shared_ptr<platform::display::DisplayObject> child) override;
    std::shared_ptr<platform::display::DisplayObject> addChildAt(std::shared_ptr<platform::display::DisplayObject> child, int index) override;
    std::shared_ptr<platform::display::DisplayObject> removeChild(platform::display::DisplayObject* child) override;
    std::shared_ptr<platform::display::DisplayObject> removeChildAt(int index) override;
    void removeAllChild() override;

    // The dotted path of names from the root's child down to this component; null for the
    // object directly on the stage.
    platform::core::MaybeText toString() const;

    // --- coordinates in the root's unscaled design space
    QPointF localToGlobal(const QPointF& point) const;
    QPointF globalToLocal(const QPointF& point) const;

    // --- animatable properties: x, y, width, height, alpha, scaleX, scaleY, rotation
    double getAnimatableProperty(const QString& name) const override;
    void setAnimatableProperty(const QString& name, double value) override;

protected:
    // Hooks, run only from the passes.
    virtual void createChildren() {}
    virtual void commitProperties() {}
    // Sets measuredWidth and measuredHeight to 0.
    virtual void measure();
    virtual void updateDisplayList() {}
    virtual void drawSkin() {}

    // Gives every direct toolkit child this component's application, in index order.
    virtual void setChildrenApplication();
    // Moves the own queue into the application queue, front first.
    virtual void pushCallLaterMethodsToApplicationCallLaterMethods();

    // A resize event at the next drain, when somebody listens for "ui_resize" now.
    void requestResizeEvent();

    // Raw child operations of the display container with the toolkit's additions; the root
    // and raw views route their ordinary child operations elsewhere and reach their own
    // children through these.
    std::shared_ptr<platform::display::DisplayObject> baseAddChildAt(std::shared_ptr<platform::display::DisplayObject> child, int index);
    std::shared_ptr<platform::display::DisplayObject> baseRemoveChildAt(int index);

    // Framework-internal state (subclasses test _width / _height for an explicit size).
    static inline const QString VERSION = QStringLiteral("4.0.8");
    double _x = 0;
    double _y = 0;
    double _width = NaN;
    double _measuredWidth = 0;
    double _height = NaN;
    double _measuredHeight = 0;
    std::deque<CallLaterMethodPtr> callLaterMethods;

private:
    friend class Application;
    friend class popup::ApplicationPopUp;
    friend class popup::PopUp;

    QString autoName() const;
    void storeExplicitSize(double& field, double value);
    void storeMeasuredSize(double& field, double value, double explicitSize);
    void storeSizesQuietly(double& widthField, double& heightField, double w, double h);
    void insertLifeCycleCall(bool& flag, int position, void (UIComponent::*validate)(), const char* descript);
    CallLaterMethodPtr makeCall(CallLaterMethod::Method method, QList<platform::core::Value> args) const;
    void validateResizeEvent();

    bool _isPopUp = false;
    bool _includeInLayout = true;
    WeakRef<Application> _application;
    bool _initialized = false;
    bool _invalidatePropertiesFlag = false;
    bool _invalidateSizeFlag = false;
    bool _invalidateDisplayListFlag = false;
    bool _invalidateSkinFlag = false;
    bool _resizeEventFlag = false;
    qint32 _uniqueNumber = 0;
    bool _autoNamed = true;
};

} // namespace pexo::core
