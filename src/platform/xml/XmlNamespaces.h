#pragma once
// Prefixes of a path query to namespace URIs. The empty prefix is the namespace of the query's
// unprefixed element names ("" = elements in no namespace).
#include <QString>
#include <utility>
#include <vector>

namespace platform::xml {

using XmlNamespaces = std::vector<std::pair<QString, QString>>;

} // namespace platform::xml
