/*
 * Finds locale files through the language list, loads one as the source of texts and writes
 * changed texts back. A code leads to a Locale in the list, the Locale to a file and the file to a
 * parsed document; a missing or unreadable link in this path comes out as null or none. The list
 * and the files are read anew on each lookup, while LangResource keeps the document that load()
 * gave it.
 */
#include "Language.h"

#include "LangCustomUtil.h"
#include "LangResource.h"

#include "localdb/StaticVar.h"
#include "util/ResourceLoadUtil.h"

#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/xml/XmlDocument.h"

namespace orvalen::app {

using platform::fs::Files;
using platform::xml::XmlDocument;

namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n");

Language::XmlElementPtr readXml(const platform::core::MaybeText& path)
{
    if (!path || !Files::isFile(*path))
        return nullptr;
    try {
        const auto parsed = XmlDocument::parse(Files::readText(*path));
        return parsed.ok() ? parsed.root : nullptr;
    } catch (const platform::fs::FileError&) {
        return nullptr;
    }
}

Language::XmlElementPtr documentOf(const Language::LocaleXmlPtr& localeXml)
{
    if (!localeXml || !localeXml->xml())
        return nullptr;
    const auto parsed = XmlDocument::parse(localeXml->xml()->text);
    return parsed.ok() ? parsed.root : nullptr;
}

platform::core::MaybeText fileOf(const Language::LocalePtr& locale)
{
    if (!locale || !locale->path())
        return std::nullopt;
    const auto file = util::ResourceLoadUtil::getInstance().getFile(*locale->path());
    if (!file || !Files::isFile(*file))
        return std::nullopt;
    return file;
}

} // namespace

QString Language::currentLocaleCode()
{
    const QStringList chain = platform::i18n::ResourceManager::instance().localeChain();
    return chain.isEmpty() ? QStringLiteral("zh_CN") : chain.first();
}

bool Language::load(const QString& localeCode)
{
    const QString code = localeCode.isEmpty() ? currentLocaleCode() : localeCode;
    // Nothing is replaced until the document is parsed, so a failed load leaves the texts in use
    // as they are.
    const XmlElementPtr doc = documentOf(getLocaleXml(getLocale(code)));
    if (!doc)
        return false;
    // Goes first because it drops the override, and with it one that LangCustomUtil had already
    // set.
    LangResource::init(doc);
    LangCustomUtil::init(code);
    return true;
}

Language::XmlElementPtr Language::getLanguageXml()
{
    return readXml(util::ResourceLoadUtil::getInstance().getFile(LANGUAGE_XML));
}

// None means the list could not be read; a readable list without locale elements gives an empty
// vector.
std::optional<std::vector<Language::LocalePtr>> Language::getLocales()
{
    const XmlElementPtr list = getLanguageXml();
    if (!list)
        return std::nullopt;
    std::vector<LocalePtr> out;
    for (const XmlElementPtr& e : list->elements()) {
        if (e->localName() != QLatin1String("locale"))
            continue;
        auto locale = vo::Locale::create();
        locale->setCode(e->attribute(QStringLiteral("code")));
        locale->setLabel(e->attribute(QStringLiteral("label")));
        locale->setPath(e->attribute(QStringLiteral("path")));
        out.push_back(locale);
    }
    return out;
}

// When a code is listed twice, the first entry wins.
Language::LocalePtr Language::getLocale(const QString& code)
{
    if (const auto locales = getLocales())
        for (const LocalePtr& l : *locales)
            if (l->code() == code)
                return l;
    return nullptr;
}

Language::LocaleXmlPtr Language::getLocaleXml(const LocalePtr& locale)
{
    const auto file = fileOf(locale);
    if (!file)
        return nullptr;
    QString text;
    try {
        text = Files::readText(*file);
    } catch (const platform::fs::FileError&) {
        return nullptr;
    }
    // The text is not parsed here, so a file with broken XML still gives an object; documentOf()
    // then returns null for it.
    auto out = vo::LocaleXml::create();
    out->setLocale(locale);
    out->setXml(platform::core::Xml{text});
    return out;
}

// Locales whose file is missing or unreadable are left out, so the result can be shorter than
// getLocales().
std::vector<Language::LocaleXmlPtr> Language::getLocaleXmls()
{
    std::vector<LocaleXmlPtr> out;
    if (const auto locales = getLocales())
        for (const LocalePtr& l : *locales)
            if (LocaleXmlPtr x = getLocaleXml(l))
                out.push_back(x);
    return out;
}

Language::LocaleXmlPtr Language::getCurrentLocaleXml() { return getLocaleXml(getLocale(currentLocaleCode())); }

// Reads the locale file itself, so an override text does not show here, unlike in
// LangResource::getVal().
Language::MaybeText Language::getCurrentLocaleValue(const QString& name)
{
    const XmlElementPtr doc = documentOf(getCurrentLocaleXml());
    if (!doc)
        return std::nullopt;
    return LangResource::textOf(doc, name);
}

void Language::saveLocale(const QString& code, const QString& key, const QString& keyValue)
{
    saveLocales(code, {KeyValue{key, keyValue}});
}

// Sets the texts in a freshly parsed copy of the locale file and writes the whole document once,
// after the last pair. An unknown code, a missing file or one that is not XML changes nothing. The
// document in LangResource is a separate one, so getVal() gives the new texts after the next
// load().
void Language::saveLocales(const QString& code, const std::vector<KeyValue>& keyValues)
{
    if (code.isEmpty())
        return;
    const LocalePtr locale = getLocale(code);
    const auto file = fileOf(locale);
    const XmlElementPtr doc = readXml(file);
    // A document implies a file path, since readXml() gives null without one; `*file` below relies
    // on that.
    if (!doc)
        return;
    const bool current = code == currentLocaleCode();
    for (const KeyValue& kv : keyValues) {
        if (kv.key.isEmpty())
            continue;
        doc->setChildText(kv.key, kv.keyvalue);
        // Texts saved for another locale stay out of properties(), which would otherwise mix
        // languages under the same keys.
        if (current)
            properties().insert(kv.key, kv.keyvalue);
    }
    try {
        Files::writeText(*file, XmlDocument::write(doc, kDeclaration));
    } catch (const platform::fs::FileError&) {
        // The texts stay set in memory; the file keeps its last good content.
    }
}

// Goes by StaticVar::local(), not by the locale chain that currentLocaleCode() uses.
bool Language::isChinese() { return localdb::StaticVar::local() == QLatin1String("zh_CN"); }

QString Language::messageOf(const QString& msg, const QStringList& args)
{
    return platform::i18n::ResourceManager::substitute(msg, args);
}

QString Language::descriptField() { return isChinese() ? DESCRIPT : DESCRIPT_EN; }

QString Language::getDescript(const std::shared_ptr<const platform::core::TypedObject>& obj)
{
    if (!obj)
        return QString();
    const QString field = descriptField();
    // A field the object does not have gives NO_DESCRIPT, while one that is there but null gives
    // empty text.
    if (!obj->propertyNames().contains(field))
        return NO_DESCRIPT;
    const platform::core::Value v = obj->getProperty(field);
    return v.isNullish() ? QString() : v.toString();
}

// Gives the raw value, without the NO_DESCRIPT and null handling of getDescript().
platform::core::Value Language::getDataVauleField(const platform::core::TypedObject& data)
{
    return data.getProperty(descriptField());
}

QHash<QString, QString>& Language::properties()
{
    static QHash<QString, QString> values;
    return values;
}

platform::events::EventDispatcher& Language::eventDispatcher()
{
    static std::shared_ptr<platform::events::EventDispatcher> d = std::make_shared<platform::events::EventDispatcher>();
    return *d;
}

// A separate object from eventDispatcher(): a listener added to one does not hear events sent
// through the other.
platform::events::EventDispatcher& Language::staticEventDispatcher()
{
    static std::shared_ptr<platform::events::EventDispatcher> d = std::make_shared<platform::events::EventDispatcher>();
    return *d;
}

} // namespace orvalen::app
