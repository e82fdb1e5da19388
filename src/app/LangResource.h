#pragma once
// Texts by key from the loaded locale file, with the hotel's own texts over them: a
// non-empty text of the override wins, then the base's text, then "".
#include "platform/xml/XmlElement.h"

#include <QString>

namespace orvalen::app {

class LangResource {
public:
    LangResource() = delete;
    using XmlElementPtr = platform::xml::XmlElementPtr;

    // `x` becomes the base and any override is dropped.
    static void init(const XmlElementPtr& x);
    // `x` (or none) becomes the override.
    static void initCustom(const XmlElementPtr& x);
    static QString getVal(const QString& key);

    static XmlElementPtr base() { return _base; }
    static XmlElementPtr custom() { return _custom; }

    // The text of the child element `key` of a locale document, looked up in the document's
    // default namespace; absent when there is no such element.
    static platform::core::MaybeText textOf(const XmlElementPtr& doc, const QString& key);

private:
    static inline XmlElementPtr _base;
    static inline XmlElementPtr _custom;
};

} // namespace orvalen::app
