/*
 * Holds application-wide data for the client: the chosen theme, kept across starts in a local
 * object store, and the cashier data with the hotel it was loaded for. Callers share one instance
 * through getInstance. Theme getters read the store on each call and setters write and flush at
 * once, so no second copy has to be kept in step. Pictures are stored as raw pixel bytes plus a
 * width and height, and the reading and writing loops must agree on that layout.
 */
#include "AppDataManager.h"

#include "service/UserManager.h"
#include "util/AppAssetsManager.h"

#include "platform/store/LocalObjectStore.h"

#include <QLoggingCategory>

namespace orvalen::app {

using platform::core::Value;

namespace {

Q_LOGGING_CATEGORY(appDataTrace, "talvero.appdata", QtWarningMsg)

std::unique_ptr<AppDataManager>& holder()
{
    // Created on first use and kept in a pointer, so that resetForTests can destroy the instance
    // and the next getInstance builds a new one.
    static std::unique_ptr<AppDataManager> instance;
    return instance;
}

std::shared_ptr<platform::store::LocalObjectStore> store() { return platform::store::LocalObjectStore::getLocal(AppDataManager::STORE_NAME); }

// A failed write is logged and not passed on, so the setters return normally even when the theme
// did not reach the disk.
void flush(platform::store::LocalObjectStore& s)
{
    QString error;
    if (!s.flush(&error))
        qCWarning(appDataTrace).noquote() << "the theme could not be stored:" << error;
}

QString text(const platform::core::MaybeText& t) { return t.value_or(QString()); }

} // namespace

// Checks and creates without a lock, so callers have to stay on one thread.
AppDataManager& AppDataManager::getInstance()
{
    auto& h = holder();
    if (!h)
        h.reset(new AppDataManager());
    return *h;
}

// References obtained earlier from getInstance are invalid after this.
void AppDataManager::resetForTests() { holder().reset(); }

// Tells whether the loaded cashier data belongs to the hotel now logged in; after a change of
// group or hotel it no longer fits. Absent ids are compared as empty text.
bool AppDataManager::cashierDataFitsSession() const
{
    return cashierData.has_value() && cashierHotelGroupId == text(service::UserManager::getHotelGroupId()) &&
           cashierHotelId == text(service::UserManager::getHotelId());
}

// A stored null counts as no choice, so setting a null theme brings back the bundled first one.
Value AppDataManager::defaultTheme() const
{
    const Value stored = store()->get(QStringLiteral("defaultTheme"));
    if (!stored.isNullish())
        return stored;
    return Value::object({{QStringLiteral("themeicon"), Value(text(util::AppAssetsManager::getAppImageUrl(QStringLiteral("theme1icon.png"))))},
                          {QStringLiteral("theme"), Value(text(util::AppAssetsManager::getAppImageUrl(QStringLiteral("theme1.png"))))}});
}

void AppDataManager::setDefaultTheme(const Value& theme)
{
    auto s = store();
    s->set(QStringLiteral("defaultTheme"), theme);
    flush(*s);
}

std::shared_ptr<platform::display::BitmapData> AppDataManager::selectedThemeBitmapData() const
{
    auto s = store();
    const Value pixels = s->get(QStringLiteral("selectedTheme"));
    // The limits are tested before the product is used, which bounds it at 16384 * 16384 * 4,
    // about 1.07 billion bytes. A 2 by 2 picture needs 16 bytes; surplus bytes are ignored.
    const auto bytes = pixels.bytes();
    const qint64 w = s->get(QStringLiteral("selectedThemeWidth")).toInt();
    const qint64 h = s->get(QStringLiteral("selectedThemeHeight")).toInt();
    // A size that the pixels do not fill (or an absurd one) counts as no picture.
    if (!bytes || w <= 0 || h <= 0 || w > 16384 || h > 16384 || bytes->size() < w * h * 4)
        return nullptr;
    QImage image(int(w), int(h), QImage::Format_ARGB32);
    const auto* src = reinterpret_cast<const uchar*>(bytes->constData());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Pixels lie row after row without gaps, four bytes each in the order alpha, red,
            // green, blue. With a width of 3, the pixel at x 2, y 1 starts at (1 * 3 + 2) * 4 =
            // 20.
            const uchar* p = src + (qint64(y) * w + x) * 4;
            line[x] = qRgba(p[1], p[2], p[3], p[0]);
        }
    }
    return platform::display::BitmapData::fromImage(image);
}

void AppDataManager::setSelectedThemeBitmapData(const std::shared_ptr<platform::display::BitmapData>& picture)
{
    auto s = store();
    if (!picture) {
        // Clearing the pixels is enough: the old width and height stay behind, but the getter
        // gives up when there are no bytes.
        s->set(QStringLiteral("selectedTheme"), Value::null());
        flush(*s);
        return;
    }
    // Brings any picture to the unmultiplied format that the getter rebuilds, so colours of
    // translucent pixels keep their meaning.
    const QImage image = picture->image().convertToFormat(QImage::Format_ARGB32);
    // May start uninitialised because the loops fill every byte. The cast makes the size product
    // 64 bits wide on 64-bit platforms.
    QByteArray pixels(qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(pixels.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 4) {
            out[0] = uchar(qAlpha(line[x]));
            out[1] = uchar(qRed(line[x]));
            out[2] = uchar(qGreen(line[x]));
            out[3] = uchar(qBlue(line[x]));
        }
    }
    // Pixels and size belong together, so all three are set before the single flush.
    s->set(QStringLiteral("selectedTheme"), Value(pixels));
    s->set(QStringLiteral("selectedThemeWidth"), Value(qint64(image.width())));
    s->set(QStringLiteral("selectedThemeHeight"), Value(qint64(image.height())));
    flush(*s);
}

} // namespace orvalen::app
