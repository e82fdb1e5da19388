/*
 * Keeps named byte values in one sealed file per storage folder and serves them from a list in
 * memory. Every public call except directory and closeAll goes through open, which on the first
 * use of a folder starts libsodium, loads or makes the key, decrypts the data file and caches the
 * result. Reads then answer from the cache; changes edit the cached list and call save, which
 * encodes, seals and writes the whole list again. The cache is shared by all callers and no lock
 * is taken here, so calls must not overlap between threads.
 */
#include "EncryptedLocalStore.h"

#include "SetAside.h"
#include "StoreError.h"
#include "StoredValueCodec.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/log/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <sodium.h>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform::store {

using platform::core::Value;
using platform::fs::Files;

namespace {

const QByteArray kMagic("TLVE\x01", 5);
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Key bytes that are wiped when dropped.
struct SecretKey {
    unsigned char bytes[crypto_secretbox_KEYBYTES];
    bool present = false;
    // sodium_memzero is not dropped by the optimiser, as a plain memset on memory about to be
    // freed may be.
    ~SecretKey() { sodium_memzero(bytes, sizeof bytes); }
};

void wipe(QByteArray& b)
{
    if (!b.isEmpty())
        sodium_memzero(b.data(), size_t(b.size()));
    b.clear();
}

struct OpenStore {
    SecretKey key;
    std::vector<std::pair<QString, QByteArray>> items;
    ~OpenStore()
    {
        for (auto& item : items)
            wipe(item.second);
    }
};

void ensureSodium()
{
    // sodium_init gives 0 on the first start, 1 when already started and -1 on failure. The static
    // runs it once, so a failure is remembered and each later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw StoreError(QStringLiteral("the encryption library could not start"));
}

QString keyPath(const QString& dir) { return QDir(dir).filePath(QStringLiteral("store.key")); }
QString dataPath(const QString& dir) { return QDir(dir).filePath(QStringLiteral("store.bin")); }

void makePrivateFolder(const QString& dir)
{
    if (!QDir().mkpath(dir))
        throw StoreError(QStringLiteral("cannot create the encrypted store folder %1").arg(dir));
    // Applied to a folder that was already there as well, since mkpath succeeds on one.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Reads the key, or makes a new one. The file is created readable by its owner only, from
// the first byte on (no window in which others could read it).
void loadOrCreateKey(const QString& dir, SecretKey& key, bool* created)
{
    *created = false;
    const QString path = keyPath(dir);
    if (Files::exists(path)) {
        QFile f(path);
        const auto owner = QFile::ReadOwner | QFile::WriteOwner;
        // Qt also reports the current user's own access in the User flags, so these are left out
        // of the test. A 0644 file still shows read access for group and others and goes back to
        // 0600.
        if ((f.permissions() & ~(owner | QFile::ReadUser | QFile::WriteUser)) != 0)
            f.setPermissions(owner);  // tighten a key file someone loosened
        QByteArray bytes;
        // Asks for one byte more than the 32 of a key, so a 33-byte file is refused instead of
        // being cut to fit. A failed open leaves bytes empty and ends the same way.
        if (f.open(QIODevice::ReadOnly))
            bytes = f.read(crypto_secretbox_KEYBYTES + 1);
        if (bytes.size() == crypto_secretbox_KEYBYTES) {
            memcpy(key.bytes, bytes.constData(), sizeof key.bytes);
            key.present = true;
            wipe(bytes);
            return;
        }
        wipe(bytes);
        qCWarning(platform::log::storeTrace()) << "encrypted store key unreadable; a new key is made";
        // This must free the name: both creation branches below refuse an existing file, so a key
        // that could not be moved ends in a StoreError.
        setAside(path);
    }
    randombytes_buf(key.bytes, sizeof key.bytes);
    const QByteArray native = QFile::encodeName(path);
#ifdef Q_OS_UNIX
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw StoreError(QStringLiteral("cannot create the encrypted store key %1").arg(path));
    const bool written = ::write(fd, key.bytes, sizeof key.bytes) == ssize_t(sizeof key.bytes) && ::fsync(fd) == 0;
    ::close(fd);
    // A partial key is removed, or the next start would find a file of the wrong length and set it
    // aside.
    if (!written) {
        QFile::remove(path);
        throw StoreError(QStringLiteral("cannot write the encrypted store key %1").arg(path));
    }
#else
    QFile f(path);
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        throw StoreError(QStringLiteral("cannot create the encrypted store key %1").arg(path));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (f.write(reinterpret_cast<const char*>(key.bytes), sizeof key.bytes) != qint64(sizeof key.bytes)) {
        f.close();
        QFile::remove(path);
        throw StoreError(QStringLiteral("cannot write the encrypted store key %1").arg(path));
    }
#endif
    key.present = true;
    *created = true;
}

bool decryptInto(const QByteArray& file, const SecretKey& key, OpenStore& store)
{
    const qsizetype header = kMagic.size() + qsizetype(crypto_secretbox_NONCEBYTES);
    // The header is 5 + 24 = 29 bytes and the authentication tag takes 16, so a file under 45
    // bytes is refused. This also keeps the size of plain below from wrapping round.
    if (!file.startsWith(kMagic) || file.size() < header + qsizetype(crypto_secretbox_MACBYTES))
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(file.constData() + kMagic.size());
    const auto* sealed = reinterpret_cast<const unsigned char*>(file.constData() + header);
    const auto sealedSize = size_t(file.size() - header);
    QByteArray plain(qsizetype(sealedSize - crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // Fails for a wrong key and for a changed nonce or box, so the decoder sees only bytes sealed
    // with this key.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), sealed, sealedSize, nonce, key.bytes) != 0)
        return false;
    DecodedValue decoded = StoredValueCodec::decode(plain);
    wipe(plain);
    if (!decoded.ok() || !decoded.value.isObject())
        return false;
    for (auto& [name, value] : decoded.value.asObject()->properties) {
        if (auto b = value.bytes())
            store.items.emplace_back(name, *b);
        if (auto b = value.bytes())
            wipe(*b);
    }
    return true;
}

void save(const QString& dir, const OpenStore& store)
{
    auto obj = std::make_shared<platform::core::Object>();
    for (const auto& [name, value] : store.items)
        obj->set(name, Value(value));
    QByteArray plain = StoredValueCodec::encode(Value(obj));
    for (auto& p : obj->properties)
        if (auto b = p.second.bytes())
            wipe(*b);

    QByteArray file = kMagic;
    // The layout is magic, nonce, then tag and ciphertext: 100 bytes of plain give 5 + 24 + 16 +
    // 100 = 145.
    file.resize(kMagic.size() + qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size());
    auto* nonce = reinterpret_cast<unsigned char*>(file.data() + kMagic.size());
    // Using a nonce twice under one key would break the cipher, so each save draws a new one and
    // leaves it in the file for decryptInto.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), nonce, store.key.bytes);
    wipe(plain);
    try {
        Files::writeBytes(dataPath(dir), file);
    } catch (const platform::fs::FileError& e) {
        throw StoreError(QStringLiteral("cannot write the encrypted store: %1").arg(e.message()));
    }
    QFile::setPermissions(dataPath(dir), QFile::ReadOwner | QFile::WriteOwner);
}

// Open stores by folder: one per storage directory used in the run.
QHash<QString, std::shared_ptr<OpenStore>>& openStores()
{
    // The map itself is never destroyed, so it can still be used while other statics are torn
    // down.
    static auto* stores = new QHash<QString, std::shared_ptr<OpenStore>>();
    return *stores;
}

// The reference holds until closeAll drops the store, so callers use it within one call and do not
// keep it.
OpenStore& open(const QString& dir)
{
    ensureSodium();
    auto& stores = openStores();
    if (auto it = stores.find(dir); it != stores.end())
        return **it;
    auto store = std::make_shared<OpenStore>();
    makePrivateFolder(dir);
    bool newKey = false;
    loadOrCreateKey(dir, store->key, &newKey);
    const QString path = dataPath(dir);
    if (Files::exists(path)) {
        bool ok = false;
        // A key made just now cannot open a file that was there before it, so decryption is not
        // even tried.
        if (!newKey) {
            try {
                ok = decryptInto(Files::readBytes(path, kMaxFileBytes), store->key, *store);
            } catch (const platform::fs::FileError&) {
                ok = false;
            }
        }
        if (!ok) {
            store->items.clear();
            qCWarning(platform::log::storeTrace()) << "encrypted store cannot be opened with its key; kept aside, starting empty";
            setAside(path);
        }
    }
    // Reached only when nothing threw, so a failed folder or key step is tried afresh by the next
    // call.
    stores.insert(dir, store);
    return *store;
}

} // namespace

QString EncryptedLocalStore::directory()
{
    return QDir(platform::core::AppPaths::storageDirectory()).filePath(QStringLiteral("encrypted"));
}

void EncryptedLocalStore::closeAll() { openStores().clear(); }

void EncryptedLocalStore::setItem(const QString& name, const QByteArray& data)
{
    const QString dir = directory();
    OpenStore& store = open(dir);
    // The copy shares its buffers with the list, but wipe detaches through data() first, so the
    // old bytes survive here for the rollback.
    auto previous = store.items;
    bool replaced = false;
    for (auto& item : store.items) {
        if (item.first == name) {
            wipe(item.second);
            item.second = data;
            replaced = true;
        }
    }
    if (!replaced)
        store.items.emplace_back(name, data);
    try {
        save(dir, store);
    } catch (...) {
        store.items = std::move(previous);  // memory stays what the disk holds
        throw;
    }
    for (auto& item : previous)
        wipe(item.second);
}

// Even a read may create the folder and the key, and may throw StoreError, because open does.
std::optional<QByteArray> EncryptedLocalStore::getItem(const QString& name)
{
    OpenStore& store = open(directory());
    for (const auto& item : store.items)
        if (item.first == name)
            return item.second;
    return std::nullopt;
}

void EncryptedLocalStore::removeItem(const QString& name)
{
    const QString dir = directory();
    OpenStore& store = open(dir);
    auto it = std::find_if(store.items.begin(), store.items.end(), [&](const auto& item) { return item.first == name; });
    // An unknown name returns before save, so the file is not written for nothing.
    if (it == store.items.end())
        return;
    wipe(it->second);
    store.items.erase(it);
    save(dir, store);
}

void EncryptedLocalStore::reset()
{
    const QString dir = directory();
    OpenStore& store = open(dir);
    for (auto& item : store.items)
        wipe(item.second);
    store.items.clear();
    // The key stays and the data file is written again holding an empty object; neither file is
    // deleted.
    save(dir, store);
}

void EncryptedLocalStore::setText(const QString& name, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    setItem(name, bytes);
    wipe(bytes);
}

platform::core::MaybeText EncryptedLocalStore::getText(const QString& name)
{
    auto bytes = getItem(name);
    // A missing item gives no value, which callers can tell apart from an empty text.
    if (!bytes)
        return std::nullopt;
    QString text = QString::fromUtf8(*bytes);
    wipe(*bytes);
    return text;
}

} // namespace platform::store
