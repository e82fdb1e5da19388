#include "XmlDocument.h"

#include <QXmlStreamReader>

namespace platform::xml {

XmlParseResult XmlDocument::parse(const QString& text, const XmlParseOptions& options)
{
    XmlParseResult result;
    QXmlStreamReader reader(text);
    std::vector<XmlElementPtr> stack;
    XmlElementPtr root;
    auto fail = [&](const QString& message) {
        result.error = message;
        result.line = int(reader.lineNumber());
        result.column = int(reader.columnNumber());
        result.root.reset();
    };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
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
                e->_attributes.push_back({a.prefix().toString(), a.name().toString(), a.namespaceUri().toString(),
                                          a.value().toString()});
            }
            if (stack.empty())
                root = e;
            else
                stack.back()->appendElement(e);
            stack.push_back(e);
            break;
        }
        case QXmlStreamReader::EndElement: stack.pop_back(); break;
        case QXmlStreamReader::Characters: {
            if (stack.empty())
                break;
            const bool cdata = reader.isCDATA();
            QString t = reader.text().toString();
            if (options.ignoreWhitespace && !cdata) {
                t = t.trimmed();
                if (t.isEmpty())
                    break;
            }
            stack.back()->appendText(t, cdata);
            break;
        }
        case QXmlStreamReader::EntityReference:
            fail(QStringLiteral("undeclared entity &%1;").arg(reader.name().toString()));
            return result;
        default: break;  // comments, processing instructions, the DTD
        }
    }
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
    return declaration + root->toXmlString(indent);
}

} // namespace platform::xml
