/*
 * Keeps an element's children and text pieces in one ordered list, finds elements and values by
 * slash-separated paths, and writes the tree as XML. Parents own their children through shared
 * pointers, while a child refers back weakly. Names are matched by local name and namespace URI; a
 * stored prefix matters only for writing. Prefixes in a path are resolved through the map the
 * caller passes, not through the declarations in the tree.
 */
#include "XmlElement.h"

#include <QStringList>

namespace platform::xml {

namespace {

// One parsed part of a path. An empty namespaceUri means no namespace, so an unknown prefix needs
// the separate valid flag.
struct Step {
    bool attribute = false;
    bool any = false;
    bool valid = true;
    QString localName;
    QString namespaceUri;
};

// An empty result has two meanings, which found tells apart: no namespace, or a prefix that is not
// in the map. An entry with an empty prefix applies to unprefixed element steps, unlike in XPath
// 1.0.
QString lookup(const XmlNamespaces& ns, const QString& prefix, bool* found)
{
    for (const auto& [p, uri] : ns) {
        if (p == prefix) {
            *found = true;
            return uri;
        }
    }
    *found = prefix.isEmpty();  // no default given: no namespace
    return QString();
}

// For example, "@x:id" becomes an attribute step with local name "id" in the namespace mapped to
// "x".
Step parseStep(const QString& raw, const XmlNamespaces& ns)
{
    Step s;
    QString name = raw.trimmed();
    if (name.startsWith(QLatin1Char('@'))) {
        s.attribute = true;
        name = name.mid(1);
    }
    // Tested after the "@" is removed, so "@*" means any attribute. "x:*" is no wildcard: it looks
    // for an element literally named "*" and finds none in parsed XML.
    if (name == QLatin1String("*")) {
        s.any = true;
        return s;
    }
    QString prefix;
    const int colon = int(name.indexOf(QLatin1Char(':')));
    if (colon >= 0) {
        prefix = name.left(colon);
        name = name.mid(colon + 1);
    }
    // Catches an empty step, a lone "@" and a prefix with nothing after it, such as "x:".
    if (name.isEmpty()) {
        s.valid = false;
        return s;
    }
    s.localName = name;
    bool found = false;
    if (s.attribute && prefix.isEmpty()) {
        found = true;  // unprefixed attributes are in no namespace
    } else {
        s.namespaceUri = lookup(ns, prefix, &found);
    }
    s.valid = found;
    return s;
}

// Escapes ">" as well, because "]]>" may not appear in plain text.
void escapeInto(QString& out, const QString& s, bool attribute)
{
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"':
            if (attribute) {
                out += QLatin1String("&quot;");
                break;
            }
            out += c;
            break;
        // A reader turns a raw line break or tab in an attribute value into a space; a character
        // reference keeps it.
        case '\n':
            if (attribute) {
                out += QLatin1String("&#xA;");
                break;
            }
            out += c;
            break;
        // Escaped in text too, since a reader turns a raw carriage return into a line feed.
        case '\r': out += QLatin1String("&#xD;"); break;
        case '\t':
            if (attribute) {
                out += QLatin1String("&#x9;");
                break;
            }
            out += c;
            break;
        default: out += c;
        }
    }
}

void writeElement(QString& out, const XmlElement& e, bool indent, int depth)
{
    out += QLatin1Char('<');
    out += e.qualifiedName();
    // Only declarations stored on the element are written. A prefix used by an element or
    // attribute built in code must be declared here or on an ancestor, or the output cannot be
    // read back with namespaces.
    for (const auto& [prefix, uri] : e.namespaceDeclarations()) {
        out += prefix.isEmpty() ? QStringLiteral(" xmlns=\"") : QStringLiteral(" xmlns:%1=\"").arg(prefix);
        escapeInto(out, uri, true);
        out += QLatin1Char('"');
    }
    for (const XmlAttribute& a : e.attributes()) {
        out += QLatin1Char(' ');
        out += a.qualifiedName();
        out += QLatin1String("=\"");
        escapeInto(out, a.value, true);
        out += QLatin1Char('"');
    }
    // An element holding one empty text node is not empty here and is written as "<a></a>".
    if (e.nodes().empty()) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    // Line breaks are added only between elements; next to text they would become part of the
    // content.
    bool onlyElements = true;
    for (const XmlNode& n : e.nodes())
        onlyElements = onlyElements && n.isElement();
    const bool breakLines = indent && onlyElements;
    for (const XmlNode& n : e.nodes()) {
        if (breakLines) {
            out += QLatin1Char('\n');
            out += QString((depth + 1) * 2, QLatin1Char(' '));
        }
        if (n.isElement()) {
            writeElement(out, *n.element, indent, depth + 1);
        } else if (n.cdata && !n.text.contains(QLatin1String("]]>"))) {
            out += QLatin1String("<![CDATA[") + n.text + QLatin1String("]]>");
        } else {
            // CDATA that contains "]]>" comes here too, since that mark would end its section
            // early. Escaped, it keeps its text but reads back as plain text.
            escapeInto(out, n.text, false);
        }
    }
    if (breakLines) {
        out += QLatin1Char('\n');
        out += QString(depth * 2, QLatin1Char(' '));
    }
    out += QLatin1String("</") + e.qualifiedName() + QLatin1Char('>');
}

// Joins text and CDATA in document order with nothing between: "<a>x<b>y</b>z</a>" gives "xyz".
void collectText(const XmlElement& e, QString& out)
{
    for (const XmlNode& n : e.nodes()) {
        if (n.isElement())
            collectText(*n.element, out);
        else
            out += n.text;
    }
}

} // namespace

XmlElementPtr XmlElement::create(const QString& localName, const QString& namespaceUri, const QString& prefix)
{
    // Owned by a shared pointer from the start, which shared_from_this() in select() and value()
    // requires.
    XmlElementPtr e(new XmlElement());
    e->_localName = localName;
    e->_namespaceUri = namespaceUri;
    e->_prefix = prefix;
    return e;
}

QString XmlElement::qualifiedName() const
{
    return _prefix.isEmpty() ? _localName : _prefix + QLatin1Char(':') + _localName;
}

// No value means the attribute is absent; one that is present but empty gives "".
platform::core::MaybeText XmlElement::attribute(const QString& localName, const QString& namespaceUri) const
{
    for (const XmlAttribute& a : _attributes)
        if (a.localName == localName && a.namespaceUri == namespaceUri)
            return a.value;
    return std::nullopt;
}

void XmlElement::setAttribute(const QString& localName, const QString& value)
{
    for (XmlAttribute& a : _attributes) {
        // Only an attribute without a namespace is replaced, and it keeps its place; "x:id" is
        // left alone when "id" is set.
        if (a.localName == localName && a.namespaceUri.isEmpty()) {
            a.value = value;
            return;
        }
    }
    _attributes.push_back({QString(), localName, QString(), value});
}

void XmlElement::declareNamespace(const QString& prefix, const QString& uri)
{
    // Replaced rather than added, because two declarations of one prefix on an element are not
    // well-formed.
    for (auto& d : _declarations) {
        if (d.first == prefix) {
            d.second = uri;
            return;
        }
    }
    _declarations.emplace_back(prefix, uri);
}

// Direct children only, in a separate list, so the element may be changed while the caller walks
// it.
std::vector<XmlElementPtr> XmlElement::elements() const
{
    std::vector<XmlElementPtr> out;
    for (const XmlNode& n : _nodes)
        if (n.isElement())
            out.push_back(n.element);
    return out;
}

std::vector<XmlElementPtr> XmlElement::elements(const QString& localName, const QString& namespaceUri) const
{
    std::vector<XmlElementPtr> out;
    for (const XmlNode& n : _nodes)
        if (n.isElement() && n.element->_localName == localName && n.element->_namespaceUri == namespaceUri)
            out.push_back(n.element);
    return out;
}

XmlElementPtr XmlElement::firstElement(const QString& localName, const QString& namespaceUri) const
{
    for (const XmlNode& n : _nodes)
        if (n.isElement() && n.element->_localName == localName && n.element->_namespaceUri == namespaceUri)
            return n.element;
    return nullptr;
}

QString XmlElement::text() const
{
    QString out;
    collectText(*this, out);
    return out;
}

// No value means there is no such child; an empty child gives "".
platform::core::MaybeText XmlElement::childText(const QString& localName, const QString& namespaceUri) const
{
    if (auto e = firstElement(localName, namespaceUri))
        return e->text();
    return std::nullopt;
}

// Each step replaces the current set with its matching children, so "item/name" gives the names of
// all items in document order. Empty parts are skipped: a leading slash does not go to the root,
// and "a//b" is the same as "a/b". An empty path gives the element itself.
std::vector<XmlElementPtr> XmlElement::select(const QString& path, const XmlNamespaces& namespaces) const
{
    std::vector<XmlElementPtr> current{std::const_pointer_cast<XmlElement>(shared_from_this())};
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& raw : steps) {
        const Step step = parseStep(raw, namespaces);
        // An attribute is not an element, so such a path selects nothing; value() takes off a
        // final attribute step before it calls this.
        if (!step.valid || step.attribute)
            return {};
        std::vector<XmlElementPtr> next;
        for (const auto& e : current)
            for (const XmlNode& n : e->_nodes)
                if (n.isElement()
                    && (step.any || (n.element->_localName == step.localName && n.element->_namespaceUri == step.namespaceUri)))
                    next.push_back(n.element);
        current = std::move(next);
        if (current.empty())
            break;
    }
    return current;
}

XmlElementPtr XmlElement::selectFirst(const QString& path, const XmlNamespaces& namespaces) const
{
    auto found = select(path, namespaces);
    return found.empty() ? nullptr : found.front();
}

// Splits off a last step that starts with "@": "a/b/@id" selects "a/b" and then looks for "id".
// With "@id" alone, or an empty path, the element itself is used.
platform::core::MaybeText XmlElement::value(const QString& path, const XmlNamespaces& namespaces) const
{
    QString elementPath = path;
    QString attributeStep;
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const QString last = path.mid(slash + 1).trimmed();
    if (last.startsWith(QLatin1Char('@'))) {
        attributeStep = last;
        elementPath = slash >= 0 ? path.left(slash) : QString();
    }
    const auto elements = elementPath.trimmed().isEmpty()
                              ? std::vector<XmlElementPtr>{std::const_pointer_cast<XmlElement>(shared_from_this())}
                              : select(elementPath, namespaces);
    // Only the first match gives its text, even if that is empty and a later match has some.
    if (attributeStep.isEmpty())
        return elements.empty() ? platform::core::MaybeText() : platform::core::MaybeText(elements.front()->text());
    const Step step = parseStep(attributeStep, namespaces);
    if (!step.valid)
        return std::nullopt;
    // Unlike the text case, later matches are tried too: if only the second of two items has the
    // attribute, its value is returned.
    for (const auto& e : elements) {
        for (const XmlAttribute& a : e->_attributes)
            if (step.any || (a.localName == step.localName && a.namespaceUri == step.namespaceUri))
                return a.value;
    }
    return std::nullopt;
}

// The child must not be this element or one of its ancestors, because writing and text collection
// follow children recursively and would not end.
void XmlElement::appendElement(const XmlElementPtr& child)
{
    if (!child)
        return;
    // Weak, since a strong link back would keep parent and child alive through each other.
    child->_parent = weak_from_this();
    _nodes.push_back({child, QString(), false});
}

void XmlElement::appendText(const QString& text, bool cdata) { _nodes.push_back({nullptr, text, cdata}); }

// Looks for the child in this element's own namespace and creates it there, so a second call finds
// the same child. All of the child's content is replaced, nested elements included, but its
// attributes and position stay.
void XmlElement::setChildText(const QString& localName, const QString& text)
{
    XmlElementPtr child = firstElement(localName, _namespaceUri);
    if (!child) {
        child = create(localName, _namespaceUri, _prefix);
        appendElement(child);
    }
    child->removeChildren();
    child->appendText(text);
}

// Attributes and namespace declarations stay, and a child held elsewhere lives on.
void XmlElement::removeChildren() { _nodes.clear(); }

QString XmlElement::toXmlString(bool indent) const
{
    QString out;
    writeElement(out, *this, indent, 0);
    return out;
}

} // namespace platform::xml
