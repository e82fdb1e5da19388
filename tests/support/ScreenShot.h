#pragma once
// Screenshots of widget and screen tests: saved as PNG into the build's test-artifacts folder
// (<build>/test-artifacts/<test name>.png, the folder made on first use) so anyone can look at
// every state after a test run, and small pixel checks on regions of them. A test still asserts
// on pixels or on the display tree; the file is for people.
//
//   QImage shot = render();
//   EXPECT_TRUE(screentest::saveScreenshot(shot));                  // name of the running test
//   EXPECT_GT(screentest::countColour(shot, {0, 0, 40, 40}, 0xFF0000, 24), 100);
//
// Colours are 0xRRGGBB; `tolerance` is the largest difference allowed in each channel.
#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>

namespace screentest {

// The artifacts folder of this build.
QString artifactsDir();
// "Suite_Test" of the running test, with "/" of parameterised names turned into "_".
QString currentTestName();
// Writes `image` to <artifacts>/<name>.png (the running test's name when empty); false when
// the file could not be written.
bool saveScreenshot(const QImage& image, const QString& name = QString());
QString screenshotPath(const QString& name = QString());

// Pixels of `rect` (clipped to the image) within `tolerance` of `rgb`.
int countColour(const QImage& image, const QRect& rect, quint32 rgb, int tolerance = 0);
// The mean colour of `rect` as 0xRRGGBB (0 for an empty rect).
quint32 averageColour(const QImage& image, const QRect& rect);
// Pixels of `rect` that differ by more than `tolerance` between two images of one size.
int differingPixels(const QImage& a, const QImage& b, const QRect& rect, int tolerance = 0);
// Number of distinct colours in `rect`: 1 means the region is plain.
int distinctColours(const QImage& image, const QRect& rect);
// True when every pixel of `rect` is within `tolerance` of `rgb`.
inline bool isPlain(const QImage& image, const QRect& rect, quint32 rgb, int tolerance = 0)
{
    const QRect r = rect.intersected(image.rect());
    return countColour(image, r, rgb, tolerance) == r.width() * r.height();
}

} // namespace screentest
