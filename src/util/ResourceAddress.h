#pragma once
// Addresses of the resource updates, joined the same way everywhere.
#include <QString>
#include <functional>

namespace orvalen::util {

// The catering server address as the login uses it (the device's own, else the
// installation's); the shell fills it. Empty: the settings lookup alone.
inline std::function<QString()> resourceServerAddress;

// A server address by key ("pos_url", "pos_assets_url"), without a trailing "/", so that a
// path beginning with "/" can be appended. "pos_url" is the address the login uses, so a
// first start without an address of its own fetches from the installation's server; a
// resource address the settings lookup cannot find (its last resort "127.0.0.1") is that
// server's "/pluPhoto".
QString resourceAddress(const QString& key);
// Everything up to and including the last "/" of an address ("" when there is none).
QString folderOfAddress(const QString& url);

} // namespace orvalen::util
