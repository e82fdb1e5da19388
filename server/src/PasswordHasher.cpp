/*
 * Wraps libsodium's password hashing; the constructor prepares the library before hash or verify
 * can run, and the chosen cost affects only new hashes.
 */
#include "PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace catering {

namespace {
void ensureSodium()
{
    // A function-local static runs sodium_init once, even with several threads; a result of 1
    // means it was already initialised and is no error.
    static const int ready = sodium_init();
    if (ready < 0)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

PasswordHasher::PasswordHasher(Cost cost) : _cost(cost)
{
    ensureSodium();
}

QString PasswordHasher::hash(const QString& password) const
{
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = _cost == Cost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t mem = _cost == Cost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()), ops, mem) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool PasswordHasher::verify(const QString& hash, const QString& password) const
{
    const QByteArray h = hash.toLatin1();
    // STRBYTES counts the closing zero, so a valid hash is always shorter.
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

} // namespace catering
