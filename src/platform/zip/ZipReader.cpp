/*
 * Opens an archive with libzip, sorts its entries into readable and refused ones, and unpacks
 * single entries under a byte limit. Both factories end in list(), which fills the two lists once;
 * read() then accepts nothing that is not in the readable list. Copies of a reader share one open
 * handle, which closes with the last of them. A failed opening leaves the handle null, the lists
 * empty and a message in error().
 */
#include "ZipReader.h"

#include <QFile>
#include <sys/stat.h>
#include <zip.h>

namespace platform::zip {

struct ZipReader::Archive {
    QByteArray bytes;  // the buffer the archive reads from must outlive it
    zip_t* za = nullptr;
    ~Archive()
    {
        // Closes without writing anything back. This body runs before the members are destroyed,
        // so the buffer still exists while libzip lets go of it.
        if (za)
            zip_discard(za);
    }
};

namespace {

QString libzipError(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

QString archiveError(zip_t* za)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(za)));
}

} // namespace

platform::core::MaybeText ZipReader::unsafeNameReason(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("the entry has no name");
    if (name.contains(QChar(0)))
        return QStringLiteral("the name holds a NUL character");
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("the name holds a backslash");
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("the name is an absolute path");
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return QStringLiteral("the name starts with a drive letter");
    // Compares whole steps: "a/../b" splits into "a", ".." and "b" and is refused, while "a..b" is
    // a single step and passes.
    for (const QString& step : name.split(QLatin1Char('/')))
        if (step == QLatin1String(".."))
            return QStringLiteral("the name leaves its folder");
    return std::nullopt;
}

ZipReader ZipReader::fromBytes(const QByteArray& archive)
{
    ZipReader r;
    // libzip reads no bytes as an empty archive; a download that gave nothing is no archive.
    if (archive.isEmpty()) {
        r._error = QStringLiteral("not a readable zip archive: no data");
        return r;
    }
    auto a = std::make_shared<Archive>();
    a->bytes = archive;
    // A copied QByteArray shares its buffer; detaching gives the archive memory of its own for the
    // pointer handed to libzip. The 0 passed to zip_source_buffer_create keeps libzip from freeing
    // that memory.
    a->bytes.detach();
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(a->bytes.constData(), zip_uint64_t(a->bytes.size()), 0, &err);
    if (!src) {
        r._error = QString::fromUtf8(zip_error_strerror(&err));
        zip_error_fini(&err);
        return r;
    }
    a->za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!a->za) {
        r._error = QStringLiteral("not a readable zip archive: %1").arg(QString::fromUtf8(zip_error_strerror(&err)));
        // A successful open takes over the source; after a failed one it still belongs to this
        // function.
        zip_source_free(src);
        zip_error_fini(&err);
        return r;
    }
    zip_error_fini(&err);
    r._d = std::move(a);
    r.list();
    return r;
}

ZipReader ZipReader::fromFile(const QString& path)
{
    ZipReader r;
    auto a = std::make_shared<Archive>();
    int code = 0;
    a->za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!a->za) {
        r._error = QStringLiteral("not a readable zip archive: %1").arg(libzipError(code));
        return r;
    }
    r._d = std::move(a);
    r.list();
    return r;
}

void ZipReader::list()
{
    zip_t* za = _d->za;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            _rejected.push_back({int(i), QString(), QStringLiteral("the entry cannot be read: %1").arg(archiveError(za))});
            continue;
        }
        const QString name = QString::fromUtf8(st.name);
        if (auto reason = unsafeNameReason(name)) {
            _rejected.push_back({int(i), name, *reason});
            continue;
        }
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifts to
        // 0xA1FF, and its type bits 0xA000 mean a symbolic link. Other systems give these bits no
        // such meaning, hence the test of opsys first.
        if (zip_file_get_external_attributes(za, zip_uint64_t(i), 0, &opsys, &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
            _rejected.push_back({int(i), name, QStringLiteral("the entry is a link")});
            continue;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            _rejected.push_back({int(i), name, QStringLiteral("the entry is encrypted")});
            continue;
        }
        ZipEntry e;
        e.index = int(i);
        e.name = name;
        // An unstated size becomes 0, so 0 does not prove an empty entry. read() does not rely on
        // this value.
        e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        e.isDirectory = name.endsWith(QLatin1Char('/'));
        _entries.push_back(std::move(e));
    }
}

ZipReadResult ZipReader::read(const ZipEntry& entry, qint64 maxBytes) const
{
    ZipReadResult r;
    if (!_d) {
        r.error = QStringLiteral("the archive is not open");
        return r;
    }
    bool listed = false;
    // Index and name must both match, so a refused entry, one built by hand or one from a
    // different archive does not reach libzip by its index alone.
    for (const ZipEntry& e : _entries)
        listed = listed || (e.index == entry.index && e.name == entry.name);
    if (!listed) {
        r.error = QStringLiteral("the entry %1 is not one of the archive's readable entries").arg(entry.name);
        return r;
    }
    if (entry.isDirectory)
        return r;
    zip_file_t* f = zip_fopen_index(_d->za, zip_uint64_t(entry.index), 0);
    if (!f) {
        r.error = QStringLiteral("cannot open the entry %1: %2").arg(entry.name, archiveError(_d->za));
        return r;
    }
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f, buffer, sizeof buffer);
        if (n < 0) {
            r.error = QStringLiteral("cannot read the entry %1: %2").arg(entry.name, QString::fromUtf8(zip_error_strerror(zip_file_get_error(f))));
            break;
        }
        if (n == 0)
            break;
        // Checked before appending, so the result never grows past the limit. With maxBytes
        // 100000, a first piece of 65536 fits; a second of 40000 would make 105536 and fails.
        // Exactly maxBytes is still accepted, and what was read before an error is dropped below.
        if (qint64(r.data.size()) + n > maxBytes) {
            r.error = QStringLiteral("the entry %1 is larger than %2 bytes").arg(entry.name).arg(maxBytes);
            break;
        }
        r.data.append(buffer, int(n));
    }
    zip_fclose(f);
    if (!r.ok())
        r.data.clear();
    return r;
}

} // namespace platform::zip
