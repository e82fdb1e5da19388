#pragma once
// Salted, deliberately slow password hashes (libsodium's Argon2id string format, which carries
// its own salt and cost). Only the hash is ever stored; no reply carries either.
#include <QString>

namespace catering {

class PasswordHasher {
public:
    // Interactive is what a login should cost. Minimum exists so that tests which create many
    // users stay fast; a server never runs with it unless a test builds it so.
    enum class Cost { Interactive, Minimum };

    explicit PasswordHasher(Cost cost = Cost::Interactive);

    // Empty on failure (out of memory); callers treat that as an error, never store it.
    QString hash(const QString& password) const;
    // False for a wrong password and for a hash that is not one of ours.
    bool verify(const QString& hash, const QString& password) const;

private:
    Cost _cost;
};

} // namespace catering
