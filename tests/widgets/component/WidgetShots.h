#pragma once
// What the widget tests add to the screen fixture: a screenshot cut to the part of the stage
// a widget state occupies (saved as <test name>[_<state>].png, so one test can show several
// states), and the colour a built-in picture gives a region, so pixel checks hold whatever the
// pictures look like.
#include "support/ScreenFixture.h"

#include "ui/DoroZO.h"
#include "platform/display/BitmapData.h"

#include <QPainter>

namespace widgettest {

class WidgetFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The application's own look, set at start-up: 15 px text.
        pexo::DoroZO::fontSize = 15;
    }

    // What the root paints behind every widget.
    static quint32 rootColour() { return quint32(pexo::DoroZO::themeBackgroundColor) & 0xFFFFFF; }

    // The whole stage as shown now; `area` of it saved under the test's name and `state`.
    QImage shot(const QRect& area, const QString& state = QString(), quint32 background = 0xFFFFFFFF)
    {
        driver->redrawNow();
        const QImage image = driver->render(background);
        const QString name = state.isEmpty() ? screentest::currentTestName()
                                             : screentest::currentTestName() + QLatin1Char('_') + state;
        EXPECT_TRUE(screentest::saveScreenshot(image.copy(area), name)) << qPrintable(screentest::screenshotPath(name));
        return image;
    }

    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> widget, double x, double y)
    {
        widget->setX(x);
        widget->setY(y);
        root->addChild(widget);
        return widget;
    }
};

// The mean colour of `picture` stretched over w x h and laid on `background`, over the middle
// half of it (away from rounded corners and edges).
inline quint32 pictureMiddleColour(const std::shared_ptr<platform::display::BitmapData>& picture, int w, int h,
                                   quint32 background = 0xFFFFFF)
{
    QImage canvas(w, h, QImage::Format_ARGB32);
    canvas.fill(QColor::fromRgb(background));
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, w, h), picture->image());
    }
    return screentest::averageColour(canvas, QRect(w / 4, h / 4, w / 2, h / 2));
}

// Channels of two colours differ by at most `tolerance`.
inline bool near(quint32 a, quint32 b, int tolerance = 12)
{
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

} // namespace widgettest
