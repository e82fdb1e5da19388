#pragma once
// Addresses of the resource updates, joined the same way everywhere.
#include <QString>

namespace orvalen::util {

// A server address from the local settings by key ("pos_url", "pos_assets_url"), without a
// trailing "/", so that a path beginning with "/" can be appended.
QString resourceAddress(const QString& key);
// Everything up to and including the last "/" of an address ("" when there is none).
QString folderOfAddress(const QString& url);

} // namespace orvalen::util
