#pragma once
// Unique identifiers: 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined
// by hyphens ("3F2504E0-4F89-41D3-9A0C-0305E82C3301"), from the system's random source.
#include <QString>

namespace platform::util {

class UniqueId {
public:
    static QString generate();
    // Whether `text` has exactly that form.
    static bool isWellFormed(const QString& text);
};

} // namespace platform::util
