/*
 * Names and writes PNG screenshots and measures colours in regions of an image. Saving goes from
 * the given name, or the running test's, to a path in the artifacts folder. The measuring
 * functions first clip the region to the image, so pixel() is never asked for a point outside, and
 * they leave alpha out.
 */
#include "support/ScreenShot.h"

#include <QDir>
#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

#ifndef TALVERO_TEST_ARTIFACTS
#define TALVERO_TEST_ARTIFACTS "test-artifacts"
#endif

namespace screentest {

namespace {
// Compares channel by channel: with tolerance 2, a red of 0x12 matches 0x10 but 0x13 doesn't.
bool near(QRgb p, quint32 rgb, int tolerance)
{
    return std::abs(qRed(p) - int((rgb >> 16) & 0xFF)) <= tolerance && std::abs(qGreen(p) - int((rgb >> 8) & 0xFF)) <= tolerance
        && std::abs(qBlue(p) - int(rgb & 0xFF)) <= tolerance;
}
} // namespace

QString artifactsDir() { return QString::fromUtf8(TALVERO_TEST_ARTIFACTS); }

QString currentTestName()
{
    // Null when no test is running, hence the fixed name.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return QStringLiteral("screenshot");
    QString name = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('_') + QString::fromUtf8(info->name());
    // Left in, a slash would point into a subfolder that saveScreenshot doesn't make.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

QString screenshotPath(const QString& name)
{
    return QDir(artifactsDir()).filePath((name.isEmpty() ? currentTestName() : name) + QStringLiteral(".png"));
}

bool saveScreenshot(const QImage& image, const QString& name)
{
    if (image.isNull() || !QDir().mkpath(artifactsDir()))
        return false;
    return image.save(screenshotPath(name), "PNG");
}

int countColour(const QImage& image, const QRect& rect, quint32 rgb, int tolerance)
{
    // No overlap leaves an empty rect, over which the loops don't run, so the count is 0.
    const QRect r = rect.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(image.pixel(x, y), rgb, tolerance) ? 1 : 0;
    return n;
}

quint32 averageColour(const QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return 0;
    qint64 red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    const qint64 n = qint64(r.width()) * r.height();
    // Adding n / 2 rounds to the nearest: a red sum of 5 over 2 pixels gives (5 + 1) / 2 = 3, not
    // 2.
    return quint32(((red + n / 2) / n) << 16 | ((green + n / 2) / n) << 8 | ((blue + n / 2) / n));
}

int differingPixels(const QImage& a, const QImage& b, const QRect& rect, int tolerance)
{
    // Only the area both images cover is compared; what one of them lacks isn't counted as
    // different.
    const QRect r = rect.intersected(a.rect()).intersected(b.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(a.pixel(x, y), b.pixel(x, y) & 0xFFFFFF, tolerance) ? 0 : 1;
    return n;
}

int distinctColours(const QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return int(seen.size());
}

} // namespace screentest
