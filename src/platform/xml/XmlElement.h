#pragma once
// One element of a parsed XML document: its name with namespace, attributes, namespace
// declarations and children (elements and text; comments and processing instructions are not
// kept). Children are owned; the parent link is weak.
//
// Path queries: steps separated by '/', each an element name ("path"), a prefixed name
// ("a:versionNumber", the prefix looked up in the query's namespaces), "*" for any element,
// and as the last step "@name" for an attribute. Unprefixed names match elements in the
// query's default namespace (namespaces[""], none unless given), as names do in the
// configuration and locale files.
#include "XmlNamespaces.h"

#include "platform/core/MaybeText.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::xml {

class XmlElement;
using XmlElementPtr = std::shared_ptr<XmlElement>;

struct XmlAttribute {
    QString prefix;
    QString localName;
    QString namespaceUri;
    QString value;
    QString qualifiedName() const { return prefix.isEmpty() ? localName : prefix + QLatin1Char(':') + localName; }
};

struct XmlNode {
    XmlElementPtr element;  // null for text
    QString text;
    bool cdata = false;
    bool isElement() const { return bool(element); }
};

class XmlElement : public std::enable_shared_from_this<XmlElement> {
public:
    static XmlElementPtr create(const QString& localName, const QString& namespaceUri = QString(),
                                const QString& prefix = QString());

    QString localName() const { return _localName; }
    QString namespaceUri() const { return _namespaceUri; }
    QString prefix() const { return _prefix; }
    QString qualifiedName() const;
    XmlElementPtr parent() const { return _parent.lock(); }

    const std::vector<XmlAttribute>& attributes() const { return _attributes; }
    // An attribute in no namespace (the usual kind), or in `namespaceUri`.
    platform::core::MaybeText attribute(const QString& localName, const QString& namespaceUri = QString()) const;
    void setAttribute(const QString& localName, const QString& value);

    // Declarations made on this element: prefix ("" for the default) to URI.
    const XmlNamespaces& namespaceDeclarations() const { return _declarations; }
    void declareNamespace(const QString& prefix, const QString& uri);

    const std::vector<XmlNode>& nodes() const { return _nodes; }
    std::vector<XmlElementPtr> elements() const;
    // Direct children with that local name in `namespaceUri` ("" = no namespace).
    std::vector<XmlElementPtr> elements(const QString& localName, const QString& namespaceUri = QString()) const;
    XmlElementPtr firstElement(const QString& localName, const QString& namespaceUri = QString()) const;

    // The text of the element and its descendants, in document order.
    QString text() const;
    // The text of the first child element of that name in `namespaceUri`; absent when there
    // is no such child.
    platform::core::MaybeText childText(const QString& localName, const QString& namespaceUri = QString()) const;

    // ---- path queries ------------------------------------------------------------------
    std::vector<XmlElementPtr> select(const QString& path, const XmlNamespaces& namespaces = {}) const;
    XmlElementPtr selectFirst(const QString& path, const XmlNamespaces& namespaces = {}) const;
    // The text of the first element the path reaches, or the attribute's value when the path
    // ends in "@name"; absent when nothing matches.
    platform::core::MaybeText value(const QString& path, const XmlNamespaces& namespaces = {}) const;

    // ---- building and changing ---------------------------------------------------------
    void appendElement(const XmlElementPtr& child);
    void appendText(const QString& text, bool cdata = false);
    // Replaces the content of the first child element of that name in this element's own
    // namespace by one text, adding the child when there is none.
    void setChildText(const QString& localName, const QString& text);
    void removeChildren();

    // The element as markup, with the prefixes and declarations it was read with.
    QString toXmlString(bool indent = false) const;

private:
    XmlElement() = default;
    QString _localName;
    QString _namespaceUri;
    QString _prefix;
    std::weak_ptr<XmlElement> _parent;
    std::vector<XmlAttribute> _attributes;
    XmlNamespaces _declarations;
    std::vector<XmlNode> _nodes;
    friend class XmlDocument;
};

} // namespace platform::xml
