#pragma once
// A small named store of values that survives a restart ("appData", "talvero_pc",
// "com.orvalen.uuid"): an object of named values, kept in the storage directory and written
// to disk when asked (flush) and when the last holder lets go of a changed store.
//
// One live store per name and storage directory: asking for a name twice gives the same
// object while anyone holds it. A file that cannot be read (damaged, foreign) is moved aside
// as "<file>.unreadable" and the store starts empty, so nothing is lost and nothing crashes.
#include "platform/core/Value.h"

#include <QString>
#include <memory>

namespace platform::store {

class LocalObjectStore {
public:
    // Throws StoreError for an empty name.
    static std::shared_ptr<LocalObjectStore> getLocal(const QString& name);
    ~LocalObjectStore();
    LocalObjectStore(const LocalObjectStore&) = delete;
    LocalObjectStore& operator=(const LocalObjectStore&) = delete;

    QString name() const { return _name; }
    QString filePath() const { return _path; }
    // Why the file on disk was not read; "" when it was read or did not exist.
    QString loadError() const { return _loadError; }

    // undefined when the store has no such field.
    platform::core::Value get(const QString& key) const;
    bool contains(const QString& key) const;
    void set(const QString& key, platform::core::Value value);
    bool remove(const QString& key);
    // The fields themselves, in the order they were first set; changes through it are written
    // at the next flush.
    std::shared_ptr<platform::core::Object> data();

    // Writes the store to disk now (atomically). False, with the reason, when it cannot.
    bool flush(QString* error = nullptr);
    // Forgets every field and deletes the file.
    void clear();
    // Bytes the store takes on disk after a flush (0 when it has no file).
    qint64 size() const;

private:
    LocalObjectStore(QString name, QString path);
    void load();
    QString _name;
    QString _path;
    QString _loadError;
    std::shared_ptr<platform::core::Object> _data;
    bool _dirty = false;
};

} // namespace platform::store
