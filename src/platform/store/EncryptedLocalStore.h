#pragma once
// The user's encrypted store: byte values by name (the remembered login password), encrypted
// at rest. Values are sealed with an authenticated secret-key cipher (libsodium's secretbox,
// a fresh random nonce per write) under a random key kept in a key file that only the user
// may read (0600, in a folder only the user may enter). Neither a value nor its name appears
// in the clear in any file.
//
// A store whose file cannot be opened with the key (damaged, tampered with, key lost) is moved
// aside as "<file>.unreadable" and starts empty: nothing crashes, and nothing is overwritten.
// Failures to write throw StoreError.
#include "platform/core/MaybeText.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::store {

class EncryptedLocalStore {
public:
    static void setItem(const QString& name, const QByteArray& data);
    static std::optional<QByteArray> getItem(const QString& name);
    static void removeItem(const QString& name);
    // Forgets every item of this user's store.
    static void reset();

    // The same for text values, kept as UTF-8.
    static void setText(const QString& name, const QString& text);
    static platform::core::MaybeText getText(const QString& name);

    // The folder of the store in the current storage directory.
    static QString directory();
    // Forgets the stores read so far (their keys wiped from memory), as a restart would; the
    // next call reads the files again.
    static void closeAll();
};

} // namespace platform::store
