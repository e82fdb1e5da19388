/*
 * Looks texts up in two shared documents, the override before the base; init() has to come before
 * initCustom(), since it clears the override.
 */
#include "LangResource.h"

namespace orvalen::app {

void LangResource::init(const XmlElementPtr& x)
{
    _base = x;
    _custom.reset();
}

void LangResource::initCustom(const XmlElementPtr& x) { _custom = x; }

platform::core::MaybeText LangResource::textOf(const XmlElementPtr& doc, const QString& key)
{
    if (!doc || key.isEmpty())
        return std::nullopt;
    // Children of a document with an unprefixed xmlns belong to that namespace, so a lookup by
    // bare name would miss them.
    QString defaultNamespace;
    for (const auto& [prefix, uri] : doc->namespaceDeclarations())
        if (prefix.isEmpty())
            defaultNamespace = uri;
    return doc->childText(key, defaultNamespace);
}

QString LangResource::getVal(const QString& key)
{
    if (!_base)
        return QString();
    if (const auto own = textOf(_custom, key); own && !own->isEmpty())
        return *own;
    return textOf(_base, key).value_or(QString());
}

} // namespace orvalen::app
