/*
 * Serves pictures by reading them from disk, drawing and saving them on a miss, and packs them
 * into a zip held in memory. ensureDish and interfaceImage do this read-or-draw step for single
 * requests, for drawAll and for package alike. A requested name has to match a known dish or a
 * known interface image before anything is read or drawn. The finished zip stays in _package until
 * setDishes drops it.
 */
#include "ResourceLibrary.h"

#include "PicturePainter.h"
#include "PrivateFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <zip.h>

namespace catering {

namespace {

QByteArray encode(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // For JPEG, 85 sets how much detail is given up; for PNG, which is lossless, it only affects
    // how hard the data is compressed.
    img.save(&buf, format, 85);
    return bytes;
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile f(path);
    // Any failure to open gives no value, which the callers take as a picture still to be drawn.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    PrivateFiles::write(path, bytes);
}

} // namespace

bool ResourceLibrary::isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,128}$"));
    // The pattern has to allow dots for names such as 1201.JPG, so the parent steps need their own
    // tests: a..b is turned away, a.b passes.
    return plain.match(name).hasMatch() && name != QLatin1String(".") && !name.contains(QLatin1String(".."));
}

void ResourceLibrary::setDishes(const QString& hotelCode, QList<Dish> dishes)
{
    // QHash keeps no order, so the list remembers which hotel came first, and package relies on
    // that. Setting a known hotel again replaces its dishes but keeps its place.
    if (!_dishes.contains(hotelCode))
        _hotelOrder << hotelCode;
    _dishes.insert(hotelCode, std::move(dishes));
    // The zip contains dish pictures, so a new dish list makes it stale; the next call of package
    // builds it again.
    _package.clear();
}

QStringList ResourceLibrary::pictureNames(const QString& hotelCode) const
{
    QStringList out;
    for (const Dish& d : _dishes.value(hotelCode))
        if (isPlainName(d.code))
            out << d.code + QStringLiteral(".JPG");
    return out;
}

std::optional<QByteArray> ResourceLibrary::ensureDish(const QString& hotelCode, const Dish& dish, bool thumbnail)
{
    // For hotel H1 and code 1201 the full picture is H1/1201.JPG and the thumbnail
    // H1/middlePic/1201.JPG, so the two sizes never overwrite each other.
    const QString path = QDir(_folder).filePath(hotelCode + (thumbnail ? QStringLiteral("/middlePic/") : QStringLiteral("/")) + dish.code +
                                                QStringLiteral(".JPG"));
    if (auto bytes = readFile(path))
        return bytes;
    const QImage img = PicturePainter::dish(dish.code, dish.name, dish.nameEn, dish.category,
                                            thumbnail ? PicturePainter::kThumbWidth : PicturePainter::kFullWidth,
                                            thumbnail ? PicturePainter::kThumbHeight : PicturePainter::kFullHeight);
    QByteArray bytes = encode(img, "JPG");
    writeFile(path, bytes);
    return bytes;
}

std::optional<QByteArray> ResourceLibrary::picture(const QString& hotelCode, const QString& name, bool thumbnail)
{
    if (!isPlainName(name) || !isPlainName(hotelCode))
        return std::nullopt;
    // The file name is then built from the dish's own code, so 1201.JPG and 1201.jpg lead to the
    // same file. A mixed ending such as .Jpg finds nothing.
    for (const Dish& d : _dishes.value(hotelCode))
        if (d.code + QStringLiteral(".JPG") == name || d.code + QStringLiteral(".jpg") == name)
            return ensureDish(hotelCode, d, thumbnail);
    return std::nullopt;
}

std::optional<QByteArray> ResourceLibrary::interfaceImage(const QString& name)
{
    if (!PicturePainter::interfaceImageNames().contains(name))
        return std::nullopt;
    const QString path = QDir(_folder).filePath(QStringLiteral("app/") + name);
    if (auto bytes = readFile(path))
        return bytes;
    QByteArray bytes = encode(PicturePainter::interfaceImage(name), "PNG");
    writeFile(path, bytes);
    return bytes;
}

void ResourceLibrary::drawAll()
{
    for (const QString& hotel : _hotelOrder)
        for (const Dish& d : _dishes.value(hotel)) {
            // The returned bytes are dropped: the call is made for the file it leaves on disk.
            // Pictures already there are read, not drawn again.
            ensureDish(hotel, d, false);
            ensureDish(hotel, d, true);
        }
    for (const QString& name : PicturePainter::interfaceImageNames())
        interfaceImage(name);
}

QByteArray ResourceLibrary::package()
{
    if (!_package.isEmpty())
        return _package;
    struct Entry {
        QString name;
        QByteArray bytes;
    };
    QList<Entry> entries;
    // Entry names carry no hotel code, so the dishes of two hotels could clash on a name like
    // 1201.JPG; only the first hotel's go in.
    if (!_hotelOrder.isEmpty()) {
        const QString hotel = _hotelOrder.first();
        for (const Dish& d : _dishes.value(hotel)) {
            if (!isPlainName(d.code))
                continue;
            if (auto full = ensureDish(hotel, d, false))
                entries.append({d.code + QStringLiteral(".JPG"), *full});
            if (auto thumb = ensureDish(hotel, d, true))
                entries.append({QStringLiteral("middlePic/") + d.code + QStringLiteral(".JPG"), *thumb});
        }
    }
    for (const QString& name : PicturePainter::interfaceImageNames())
        if (auto bytes = interfaceImage(name))
            entries.append({QStringLiteral("app/") + name, *bytes});

    // Built in memory: the archive only ever holds what was just drawn or read.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!src)
        return {};
    zip_t* archive = zip_open_from_source(src, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(src);
        return {};
    }
    // The archive takes over the reference src was created with and gives it up on close or
    // discard. This extra one keeps the source alive so the finished bytes can be read back, and
    // each exit below releases it once.
    zip_source_keep(src);
    for (const Entry& e : entries) {
        // libzip reads the buffers at close, so they must outlive it: `entries` does.
        zip_source_t* data = zip_source_buffer(archive, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        // The archive owns data only after a successful add, so a failed one is freed here;
        // zip_source_free accepts null. Without ZIP_FL_OVERWRITE a repeated entry name makes the
        // add fail, and with it the whole package.
        if (!data || zip_file_add(archive, e.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            zip_discard(archive);
            zip_source_free(src);
            return {};
        }
        // JPEG and PNG are compressed already.
        zip_set_file_compression(archive, zip_uint64_t(zip_get_num_entries(archive, 0) - 1), ZIP_CM_STORE, 0);
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        zip_source_free(src);
        return {};
    }
    QByteArray out;
    if (zip_source_open(src) == 0) {
        // The size is learnt by seeking to the end, after which reading must start again from 0.
        zip_source_seek(src, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        if (size > 0) {
            out.resize(qsizetype(size));
            zip_source_read(src, out.data(), zip_uint64_t(size));
        }
        zip_source_close(src);
    }
    zip_source_free(src);
    // The failure returns above leave _package empty, which counts as not built, so the next call
    // tries again.
    _package = out;
    return out;
}

} // namespace catering
