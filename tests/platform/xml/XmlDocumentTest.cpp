/*
 * Parses small documents held in strings and checks what the resulting element tree answers. A
 * parse gives a result with ok(), an error text, a line and a root; a refused document has a null
 * root, so ok() needs checking before the tree is used. From an element, value() gives the
 * optional text of a path's first match, select() the matching elements and childText() the text
 * of a direct child. Two of the tests also write a tree out and parse the output again.
 */
#include "platform/xml/XmlDocument.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::xml;

namespace {

// The two layouts of the configuration file.
const char* kFirstLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- installation settings -->
<config>
  <vostContext>pos</vostContext>
  <vostLoginContext>vostLogin</vostLoginContext>
  <vostFileService>file</vostFileService>
  <requestTimeout>600</requestTimeout>
  <minSpeed> 5 </minSpeed>
  <vostPlatformURL>  http://127.0.0.1:8080/platform  </vostPlatformURL>
  <isTrain>no</isTrain>
  <update>http://update.local/</update>
  <demo><!-- none -->no</demo>
  <kcPccode></kcPccode>
  <path><vostPlatformURL>http://127.0.0.1:8080/platform/</vostPlatformURL></path>
</config>)";

// Unlike the first layout, this one keeps some values in attributes, which a path reaches with a
// last step starting with @. The line breaks and indentation between elements must not turn up as
// children when select() uses a wildcard.
const char* kSecondLayout = R"(<root>
  <path><endpoint>http://a/messagebroker/amf</endpoint></path>
  <interfaces>
    <phoneServer host="10.0.0.5" port="9000"/>
    <phoneCode>77</phoneCode>
    <tacode OTHER="9"><A>1</A><B>2</B><Z>26</Z></tacode>
    <fangKong><webService WSDL="http://f/ws?wsdl"/></fangKong>
  </interfaces>
  <comm><port>COM1</port><baud>9600</baud></comm>
</root>)";

} // namespace

TEST(XmlDocument, PathQueriesOnTheConfigurationFile)
{
    auto r = XmlDocument::parse(QString::fromUtf8(kFirstLayout));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto& root = r.root;
    struct Case {
        const char* path;
        const char* expected;  // nullptr: absent
    };
    const Case cases[] = {
        {"vostContext", "pos"},
        {"vostLoginContext", "vostLogin"},
        {"requestTimeout", "600"},
        {"minSpeed", "5"},  // text is trimmed as the file is read
        {"vostPlatformURL", "http://127.0.0.1:8080/platform"},
        {"path/vostPlatformURL", "http://127.0.0.1:8080/platform/"},
        {"demo", "no"},     // a comment inside is not text
        {"kcPccode", ""},   // an empty element is the empty text ...
        {"vostServerURL", nullptr},  // ... a missing one is absent
        {"path/endpoint", nullptr},
        {"*/vostPlatformURL", "http://127.0.0.1:8080/platform/"},
    };
    for (const Case& c : cases) {
        const auto v = root->value(c.path);
        // A missing element would compare as "<absent>", so kcPccode, whose expected text is
        // empty, cannot pass by being missing.
        if (c.expected)
            EXPECT_EQ(v.value_or("<absent>"), QString::fromUtf8(c.expected)) << c.path;
        else
            EXPECT_FALSE(v.has_value()) << c.path;
    }
    EXPECT_EQ(root->localName(), "config");
    EXPECT_TRUE(root->firstElement("vostPlatformURL"));  // the first layout's marker
    EXPECT_FALSE(root->firstElement("interfaces"));
    EXPECT_EQ(root->childText("isTrain").value_or(""), "no");
}

TEST(XmlDocument, AttributesAndChildrenOfTheSecondLayout)
{
    auto r = XmlDocument::parse(QString::fromUtf8(kSecondLayout));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto& root = r.root;
    EXPECT_EQ(root->value("interfaces/phoneServer/@host").value_or(""), "10.0.0.5");
    EXPECT_EQ(root->value("interfaces/phoneServer/@port").value_or(""), "9000");
    // An absent attribute on an existing element gives no value, just like an absent element.
    EXPECT_FALSE(root->value("interfaces/phoneServer/@missing").has_value());
    EXPECT_EQ(root->value("interfaces/tacode/@OTHER").value_or(""), "9");
    EXPECT_EQ(root->value("interfaces/fangKong/webService/@WSDL").value_or(""), "http://f/ws?wsdl");
    EXPECT_EQ(root->value("comm/baud").value_or(""), "9600");
    EXPECT_EQ(root->value("path/endpoint").value_or(""), "http://a/messagebroker/amf");
    EXPECT_FALSE(root->value("path/endpointCenter").has_value());
    QStringList letters;
    // The star matches child elements in document order; the OTHER attribute of tacode is not
    // among them.
    for (const auto& e : root->select("interfaces/tacode/*"))
        letters << e->localName() + "=" + e->text();
    EXPECT_EQ(letters, QStringList({"A=1", "B=2", "Z=26"}));
    EXPECT_EQ(root->select("interfaces/tacode/A").front()->parent()->localName(), "tacode");
}

TEST(XmlDocument, NamesAreLookedUpInTheGivenNamespace)
{
    // A package description whose children live in its root's own namespace.
    const char* description = R"(<assets xmlns="http://ns.orvalen.com/assets" xmlns:x="urn:x">
  <versionNumber>1.0.3</versionNumber><versionLabel>v3</versionLabel>
  <url>assets.zip</url><x:url>other.zip</x:url></assets>)";
    auto r = XmlDocument::parse(QString::fromUtf8(description));
    ASSERT_TRUE(r.ok());
    const auto& root = r.root;
    EXPECT_EQ(root->namespaceUri(), "http://ns.orvalen.com/assets");
    // Without the namespace an unprefixed name finds nothing, as it should.
    EXPECT_FALSE(root->value("versionNumber").has_value());
    // The empty prefix maps unprefixed path names to the root's default namespace. Plain XPath 1.0
    // would take them as names in no namespace, which is why the lookup without this map finds
    // nothing.
    const XmlNamespaces own{{"", root->namespaceUri()}, {"x", "urn:x"}};
    EXPECT_EQ(root->value("versionNumber", own).value_or(""), "1.0.3");
    // Both elements have the local name url; only the namespace tells assets.zip from other.zip.
    EXPECT_EQ(root->value("url", own).value_or(""), "assets.zip");
    EXPECT_EQ(root->value("x:url", own).value_or(""), "other.zip");
    EXPECT_FALSE(root->value("y:url", own).has_value());  // an unknown prefix matches nothing
    EXPECT_EQ(root->childText("versionLabel", root->namespaceUri()).value_or(""), "v3");
    // Written back with the same prefixes and declarations.
    auto again = XmlDocument::parse(root->toXmlString());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.root->value("x:url", own).value_or(""), "other.zip");
    // Checks the text itself, because a tree with renamed prefixes would still answer the
    // namespace queries above.
    EXPECT_TRUE(root->toXmlString().startsWith("<assets xmlns=\"http://ns.orvalen.com/assets\" xmlns:x=\"urn:x\">"));
}

TEST(XmlDocument, MalformedDocumentsGiveAnErrorAndNoTree)
{
    // In order: no content, a wrong end tag, a missing end tag, text without an element, two
    // roots, an entity never declared, and a prefix never declared (p is bound, q is not).
    const char* bad[] = {
        "",
        "<config><vostContext>pos</config>",
        "<config>",
        "just text",
        "<a/><b/>",
        "<a>&undefined;</a>",
        "<a xmlns:p='u'><q:b/></a>",
    };
    for (const char* text : bad) {
        auto r = XmlDocument::parse(QString::fromUtf8(text));
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_FALSE(r.root) << text;
    }
    auto r = XmlDocument::parse("<config>\n<a>1</b>\n</config>");
    // Lines count from 1: the end tag that does not match its start tag stands after the first
    // line break.
    EXPECT_EQ(r.line, 2);
    // Entities that expand without bound are stopped.
    QString bomb = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">";
    // Adds the entities b to j, each made of ten references to the one before. With a at 10
    // characters, b expands to 100 and j to 10 to the power of 10, from a document of well under a
    // thousand characters.
    for (int i = 1; i < 10; ++i)
        bomb += QStringLiteral("<!ENTITY %1 \"%2\">").arg(QChar('a' + i)).arg(QString("&%1;").arg(QChar('a' + i - 1)).repeated(10));
    bomb += "]><l>&j;</l>";
    auto b = XmlDocument::parse(bomb);
    EXPECT_FALSE(b.ok());
    // Each reference stays small, but a small document holds very many of them: text, elements
    // or default attributes that grow a thousandfold.
    const QString many = QStringLiteral("&e;").repeated(1000);
    const QString big(4000, u'a');
    // The first document is about 7,000 characters long and would expand to 1000 x 4000 =
    // 4,000,000. The second would give a million elements with no text at all, so counting
    // characters of text would miss it. The third has no entity: each of its 1000 elements would
    // receive a 4000-character default attribute.
    for (const QString& wide : {"<!DOCTYPE l [<!ENTITY e \"" + big + "\">]><l>" + many + "</l>",
                                "<!DOCTYPE l [<!ENTITY e \"" + QStringLiteral("<b/>").repeated(1000) + "\">]><l>" + many + "</l>",
                                "<!DOCTYPE l [<!ATTLIST b a CDATA \"" + big + "\">]><l>" + QStringLiteral("<b/>").repeated(1000) + "</l>"}) {
        auto w = XmlDocument::parse(wide);
        EXPECT_FALSE(w.ok()) << (w.root ? w.root->text().size() : 0);
        EXPECT_FALSE(w.root);
    }
    // The limit must not refuse ordinary use of entities: the same 4000-character entity used
    // twice gives 8000 characters and is accepted.
    auto few = XmlDocument::parse("<!DOCTYPE l [<!ENTITY e \"" + big + "\">]><l>&e;&e;</l>");
    ASSERT_TRUE(few.ok()) << few.error.toStdString();
    EXPECT_EQ(few.root->text(), big + big);
    QString deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<a>";
    EXPECT_FALSE(XmlDocument::parse(deep).ok());
}

TEST(XmlDocument, LocaleTextsChangeAndAreWrittenBack)
{
    auto r = XmlDocument::parse("<root><title>点菜</title><version>3</version></root>");
    ASSERT_TRUE(r.ok());
    // An existing child has its text replaced in place; "added" does not exist yet, so it is
    // created after the last child.
    r.root->setChildText("title", "A & <B>");
    r.root->setChildText("added", "x\"y");
    const QString written = XmlDocument::write(r.root, "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n");
    // The given declaration is put in front unchanged, with its line break. In text &, < and > are
    // escaped, while a double quote needs no escaping outside an attribute and stays as it is.
    EXPECT_EQ(written, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
                                      "<root><title>A &amp; &lt;B&gt;</title><version>3</version><added>x\"y</added></root>"));
    auto back = XmlDocument::parse(written);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.root->value("title").value_or(""), "A & <B>");
    EXPECT_EQ(back.root->value("version").value_or(""), "3");
    // Text is kept as written when asked.
    auto raw = XmlDocument::parse("<a> x </a>", XmlParseOptions{false, 256});
    EXPECT_EQ(raw.root->text(), " x ");
}

TEST(XmlDocument, ResourceListAttributesAndRepeatedEntries)
{
    auto r = XmlDocument::parse(R"(<resources version="12" description="texts" force="true">
  <file><name>Language.xml</name><version>3</version><url>Language.xml</url></file>
  <file><name>zh_CN.xml</name><version>5</version><dirname>lang</dirname><url>http://res/zh_CN.xml</url></file>
</resources>)");
    ASSERT_TRUE(r.ok());
    // A path made only of an @ step reads an attribute of the element it is asked on.
    EXPECT_EQ(r.root->value("@version").value_or(""), "12");
    EXPECT_EQ(r.root->value("@force").value_or(""), "true");
    EXPECT_FALSE(r.root->value("@missing").has_value());
    QStringList entries;
    for (const auto& file : r.root->select("file"))
        entries << file->value("name").value_or("") + "|" + file->value("dirname").value_or("<none>") + "|"
                       + file->value("version").value_or("");
    EXPECT_EQ(entries, QStringList({"Language.xml|<none>|3", "zh_CN.xml|lang|5"}));
    EXPECT_EQ(r.root->value("file/url").value_or(""), "Language.xml");  // the first match
}
