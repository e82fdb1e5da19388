/*
 * Hands out shared stores of named values, each backed by one file. getLocal finds a live store by
 * its path or makes one and loads it; get, set, remove and data then work on the object in memory,
 * and _dirty records that it may differ from the file. flush encodes the whole object and writes
 * it, and the destructor does the same for a store still dirty. The map of live stores holds weak
 * pointers only, so it never keeps a store alive.
 */
#include "LocalObjectStore.h"

#include "SetAside.h"
#include "StoreError.h"
#include "StoredValueCodec.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Uncaught.h"
#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/log/LogCategories.h"

#include <QDir>
#include <QHash>

namespace platform::store {

using platform::core::Value;
using platform::fs::Files;

namespace {

// A store file is a few kilobytes; a far bigger one is not ours.
constexpr qint64 kMaxStoreBytes = 64 * 1024 * 1024;

// Any name gives one plain file name in the stores folder: characters other than letters,
// digits, '.', '-' and '_' are percent-encoded, and the suffix keeps "." and ".." harmless.
QString fileNameFor(const QString& name)
{
    // "a/b" becomes "a%2Fb.store" and ".." becomes "...store". A percent sign is itself encoded,
    // as "%25", so two different names cannot give the same text.
    return QString::fromLatin1(name.toUtf8().toPercentEncoding(QByteArray(), QByteArray(), '%')) + QStringLiteral(".store");
}

// Never destroyed: a store held by another static object may be released after this
// function's statics would be gone.
QHash<QString, std::weak_ptr<LocalObjectStore>>& liveStores()
{
    static auto* stores = new QHash<QString, std::weak_ptr<LocalObjectStore>>();
    return *stores;
}

} // namespace

std::shared_ptr<LocalObjectStore> LocalObjectStore::getLocal(const QString& name)
{
    if (name.isEmpty())
        throw StoreError(QStringLiteral("a local store needs a name"));
    const QString path = QDir(platform::core::AppPaths::storageDirectory()).filePath(QStringLiteral("stores/") + fileNameFor(name));
    auto& live = liveStores();
    // An unknown path gives an empty weak pointer, and lock then gives null just as for an expired
    // one.
    if (auto existing = live.value(path).lock())
        return existing;
    std::shared_ptr<LocalObjectStore> store(new LocalObjectStore(name, path));
    store->load();
    // Registered after load, so a load that throws leaves no entry behind.
    live.insert(path, store);
    return store;
}

LocalObjectStore::LocalObjectStore(QString name, QString path)
    : _name(std::move(name)), _path(std::move(path)), _data(std::make_shared<platform::core::Object>())
{
}

LocalObjectStore::~LocalObjectStore()
{
    if (_dirty) {
        // flush turns file and encoding errors into false; guarded is there for whatever else
        // might be thrown, which must not leave a destructor.
        platform::core::guarded([this] {
            QString error;
            if (!flush(&error))
                platform::core::reportUncaught(QStringLiteral("the local store %1 could not be written: %2").arg(_name, error));
        });
    }
    auto& live = liveStores();
    auto it = live.find(_path);
    // The weak pointer to this store has already expired here. One that is still live belongs to a
    // newer store of the same path and must stay.
    if (it != live.end() && it->expired())
        live.erase(it);
}

void LocalObjectStore::load()
{
    if (!Files::exists(_path))
        return;
    QByteArray bytes;
    try {
        bytes = Files::readBytes(_path, kMaxStoreBytes);
    } catch (const platform::fs::FileError& e) {
        _loadError = e.message();
    }
    if (_loadError.isEmpty()) {
        DecodedValue decoded = StoredValueCodec::decode(bytes);
        // The root must be an object because _data is one; a well-formed file holding, say, a
        // number is refused too.
        if (decoded.ok() && decoded.value.isObject()) {
            _data = decoded.value.asObject();
            return;
        }
        _loadError = decoded.ok() ? QStringLiteral("the store file holds no fields") : decoded.error;
    }
    qCWarning(platform::log::storeTrace()) << "local store" << _name << "unreadable, kept aside:" << _loadError;
    setAside(_path);  // when it cannot be moved it stays, and the next flush replaces it
}

Value LocalObjectStore::get(const QString& key) const { return _data->get(key); }
bool LocalObjectStore::contains(const QString& key) const { return _data->find(key) != nullptr; }

void LocalObjectStore::set(const QString& key, Value value)
{
    _data->set(key, std::move(value));
    _dirty = true;
}

bool LocalObjectStore::remove(const QString& key)
{
    const bool removed = _data->remove(key);
    // Removing an absent key changes nothing, yet must not hide an earlier change that is still
    // unwritten.
    _dirty = _dirty || removed;
    return removed;
}

std::shared_ptr<platform::core::Object> LocalObjectStore::data()
{
    _dirty = true;  // the caller may change it
    return _data;
}

bool LocalObjectStore::flush(QString* error)
{
    try {
        // Encoding finishes before the write starts, so a value that cannot be encoded leaves the
        // file alone. On failure _dirty stays as it was, and a changed store is tried again later.
        Files::writeBytes(_path, StoredValueCodec::encode(Value(_data)));
        _dirty = false;
        return true;
    } catch (const platform::fs::FileError& e) {
        if (error)
            *error = e.message();
    } catch (const StoreError& e) {
        if (error)
            *error = e.message();
    }
    return false;
}

void LocalObjectStore::clear()
{
    _data->properties.clear();
    // Without this the destructor would write the file again, now empty.
    _dirty = false;
    try {
        Files::remove(_path);
    } catch (const platform::fs::FileError& e) {
        qCWarning(platform::log::storeTrace()) << "local store" << _name << "file not deleted:" << e.message();
    }
}

// A negative size from Files counts as 0, and changes not yet flushed are not included.
qint64 LocalObjectStore::size() const { return qMax<qint64>(0, Files::size(_path)); }

} // namespace platform::store
