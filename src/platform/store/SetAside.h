#pragma once
// A store file that cannot be read is moved out of the way, never deleted: the first one to
// "<file>.unreadable", later ones beside it ("<file>.unreadable.2", ...), so a copy kept
// aside earlier (perhaps the one with the user's settings) is never replaced by a later one.
#include <QString>

namespace platform::store {

// The path the file has now; "" when there was none or it could not be moved (then it stays).
QString setAside(const QString& path);

} // namespace platform::store
