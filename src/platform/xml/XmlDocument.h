#pragma once
// Parses XML text into elements, and writes them back. Namespaces are resolved; comments and
// processing instructions are dropped; external entities are never fetched. A malformed
// document gives an error with its line and column, never a partial tree; so does one whose
// entities would expand it far beyond its own size.
#include "XmlElement.h"

#include <QString>

namespace platform::xml {

struct XmlParseOptions {
    // Drops text that is only white space and trims the rest of every plain text (not
    // CDATA), as the configuration and locale files are read.
    bool ignoreWhitespace = true;
    int maxDepth = 256;
};

struct XmlParseResult {
    XmlElementPtr root;
    QString error;  // empty on success
    int line = 0;
    int column = 0;
    bool ok() const { return error.isEmpty(); }
};

class XmlDocument {
public:
    static XmlParseResult parse(const QString& text, const XmlParseOptions& options = {});
    // The declaration line is the caller's: pass "" for none.
    static QString write(const XmlElementPtr& root, const QString& declaration = QString(), bool indent = false);
};

} // namespace platform::xml
