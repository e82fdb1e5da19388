#pragma once
// The one busy mask: a dark rounded square with a ring of spokes turning on every frame, an
// optional percentage in its middle and an optional line of text along its bottom. Opened as
// a modal pop-up over the whole application with an invisible backdrop, so while it shows no
// touch reaches the screens beneath. It counts nothing itself: its opener decides when it
// shows ("maskAdd") and when it goes ("maskRemove").
#include "ui/core/UIComponent.h"
#include "platform/core/MaybeText.h"

#include <QPointF>
#include <array>
#include <memory>

namespace pexo::component { class Label; }

namespace orvalen::component {

class LoadingView : public pexo::core::UIComponent {
public:
    static constexpr double SIZE = 200;

    // The mask, made on the first call and kept for the run.
    static std::shared_ptr<LoadingView> getInstance();
    // Closes the mask and forgets it (tests, between cases).
    static void resetForTests();

    LoadingView();
    ~LoadingView() override;

    // The line along the bottom; none by default.
    const platform::core::MaybeText& text() const { return _text; }
    void setText(const platform::core::MaybeText& value);
    // Progress in percent; below 0 (the default -1) shows no percentage. A value that is not
    // a finite number counts as none.
    double value() const { return _value; }
    void setValue(double value);

    // Shows the mask centred over the whole application (again on top when already shown).
    void open();
    // Removes it; nothing happens when it is not shown.
    void close();
    // On the screen now.
    bool isOpen() const;

    // The percentage as shown: value + "%", or "" without a value.
    static QString percentText(double value);

    // Spinner geometry: spoke `index` (0 the leading one) for the given start angle, as the
    // four corners of its quadrilateral around the centre, and its opacity.
    static std::array<QPointF, 4> spokeCorners(int index, double startAngle);
    static double spokeAlpha(int index);
    double startAngle() const { return _startAngle; }

    static constexpr double degreeGap = 30;
    static constexpr double radiusIn = 25;
    static constexpr double radiusOut = 50;
    static constexpr double edgeLen = 3;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

    std::shared_ptr<pexo::component::Label> percentLabel;
    std::shared_ptr<pexo::component::Label> textLabel;

private:
    void enterFrameHandler();
    void drawSpinner();

    platform::core::MaybeText _text;
    double _value = -1;
    double _startAngle = 0;
    quint64 _frames = 0;
};

} // namespace orvalen::component
