/*
 * Pulls tokens from a QXmlStreamReader and builds the tree with a stack of open elements, whose
 * top receives the next child or text. What a token yields is counted before it enters the tree,
 * so an oversized document stops early. Failures go through fail(), and the tree is handed to the
 * result only after the last check.
 */
#include "XmlDocument.h"

#include <QXmlStreamReader>

namespace platform::xml {

namespace {

// Without entities or attribute defaults of a DTD, a document never yields more names, values
// and text than it has characters. These may add this much; more is a document built to
// exhaust memory, each reference within the reader's own limit but very many of them.
constexpr qint64 kExpansionAllowance = 1 << 20;

} // namespace

XmlParseResult XmlDocument::parse(const QString& text, const XmlParseOptions& options)
{
    XmlParseResult result;
    QXmlStreamReader reader(text);
    // A text of 1,000 characters may yield 1,049,576; the sum is 64-bit so that it cannot overflow
    // for a long text.
    const qint64 maxYield = qint64(text.size()) + kExpansionAllowance;
    qint64 yielded = 0;
    std::vector<XmlElementPtr> stack;
    XmlElementPtr root;
    // Takes the position from the reader as it stands, so it must be called before another token
    // is read.
    auto fail = [&](const QString& message) {
        result.error = message;
        result.line = int(reader.lineNumber());
        result.column = int(reader.columnNumber());
        result.root.reset();
    };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The added 2, and the 1 for each attribute, stay below what the markup itself takes:
            // "<a/>" has four characters and counts as three. Without entities the count therefore
            // cannot pass the text's length.
            yielded += reader.name().size() + 2;
            for (const auto& a : reader.attributes())
                yielded += a.name().size() + a.value().size() + 1;
        } else if (token == QXmlStreamReader::Characters) {
            yielded += reader.text().size();
        }
        if (yielded > maxYield) {
            fail(QStringLiteral("entities expand the document beyond %1 characters").arg(maxYield));
            return result;
        }
        switch (token) {
        case QXmlStreamReader::StartElement: {
            // The stack holds the ancestors of the new element, so with a limit of 256 the 257th
            // level fails. The limit also bounds the recursion when a parsed tree is written or
            // its text is collected.
            if (int(stack.size()) >= options.maxDepth) {
                fail(QStringLiteral("elements nested deeper than %1 levels").arg(options.maxDepth));
                return result;
            }
            auto e = XmlElement::create(reader.name().toString(), reader.namespaceUri().toString(), reader.prefix().toString());
            for (const auto& d : reader.namespaceDeclarations())
                e->declareNamespace(d.prefix().toString(), d.namespaceUri().toString());
            for (const auto& a : reader.attributes()) {
                // Namespace declarations are kept apart, not as attributes.
                if (a.qualifiedName() == QLatin1String("xmlns") || a.prefix() == QLatin1String("xmlns"))
                    continue;
                // Added directly because setAttribute() handles only attributes without a
                // namespace; the reader already refuses duplicates.
                e->_attributes.push_back({a.prefix().toString(), a.name().toString(), a.namespaceUri().toString(),
                                          a.value().toString()});
            }
            if (stack.empty())
                root = e;
            else
                stack.back()->appendElement(e);
            // Empty elements are pushed as well, since the reader reports an end for "<a/>" too.
            stack.push_back(e);
            break;
        }
        case QXmlStreamReader::EndElement: stack.pop_back(); break;
        case QXmlStreamReader::Characters: {
            // Text outside the root has no element to go to.
            if (stack.empty())
                break;
            const bool cdata = reader.isCDATA();
            QString t = reader.text().toString();
            // Each piece is trimmed by itself, so "<a>x <b/> y</a>" has the text "xy". Turn the
            // option off where spaces in mixed content matter.
            if (options.ignoreWhitespace && !cdata) {
                t = t.trimmed();
                if (t.isEmpty())
                    break;
            }
            stack.back()->appendText(t, cdata);
            break;
        }
        // Skipping the reference would lose part of the text without notice.
        case QXmlStreamReader::EntityReference:
            fail(QStringLiteral("undeclared entity &%1;").arg(reader.name().toString()));
            return result;
        default: break;  // comments, processing instructions, the DTD
        }
    }
    // The loop also ends on an error, so this check must come before the tree is accepted. It
    // precedes the root check so that an empty text gets the reader's own message.
    if (reader.hasError()) {
        fail(reader.errorString());
        return result;
    }
    if (!root) {
        fail(QStringLiteral("the document has no root element"));
        return result;
    }
    result.root = root;
    return result;
}

QString XmlDocument::write(const XmlElementPtr& root, const QString& declaration, bool indent)
{
    if (!root)
        return declaration;
    // No line break is put between the two; a declaration that wants one must end with it.
    return declaration + root->toXmlString(indent);
}

} // namespace platform::xml
