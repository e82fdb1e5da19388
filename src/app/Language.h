#pragma once
// The client's languages: the locales listed in "Language.xml", their text files, and the
// choice between the Chinese and the English name field of a record.
//
// "Language.xml": a root with one <locale code="zh_CN" label="..." path="file.xml"/> per
// language. A locale file: a root with one child element per text key. Both are found
// through the resource file list (the synchronised copy, else the installed language folder).
//
// Under the session locale "zh_CN" the name field is always `descript`.
#include "vo/Locale.h"
#include "vo/LocaleXml.h"

#include "platform/core/MaybeText.h"
#include "platform/core/TypedObject.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"
#include "platform/xml/XmlElement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace orvalen::app {

class Language {
public:
    Language() = delete;
    using MaybeText = platform::core::MaybeText;
    using XmlElementPtr = platform::xml::XmlElementPtr;
    using LocalePtr = std::shared_ptr<vo::Locale>;
    using LocaleXmlPtr = std::shared_ptr<vo::LocaleXml>;

    static inline const QString DESCRIPT = QStringLiteral("descript");
    static inline const QString DESCRIPT_EN = QStringLiteral("descriptEn");
    static inline const QString LANGUAGE_XML = QStringLiteral("Language.xml");
    static inline const QString NO_DESCRIPT = QStringLiteral("descript property not found");

    // Loads a locale ("" = the first of the runtime's locale chain): false when it is not
    // listed or its file is missing; otherwise its document becomes the text base, the
    // hotel's texts are fetched for it, and the answer is true.
    static bool load(const QString& localeCode = QString());

    static XmlElementPtr getLanguageXml();
    // In file order; none when "Language.xml" is missing.
    static std::optional<std::vector<LocalePtr>> getLocales();
    static LocalePtr getLocale(const QString& code);
    static LocaleXmlPtr getLocaleXml(const LocalePtr& locale);
    static std::vector<LocaleXmlPtr> getLocaleXmls();
    static LocaleXmlPtr getCurrentLocaleXml();
    static MaybeText getCurrentLocaleValue(const QString& name);

    struct KeyValue {
        QString key;
        QString keyvalue;
    };
    static void saveLocale(const QString& code, const QString& key, const QString& keyValue);
    static void saveLocales(const QString& code, const std::vector<KeyValue>& keyValues);

    static bool isChinese();
    // Each "{i}" of `msg` becomes args[i]; a placeholder without an argument stays.
    template <class... A>
    static QString getMessage(const QString& msg, const A&... args)
    {
        return messageOf(msg, QStringList{QString(args)...});
    }
    static QString messageOf(const QString& msg, const QStringList& args);

    static QString getDescript(const std::shared_ptr<const platform::core::TypedObject>& obj);
    static QString descriptField();
    static platform::core::Value getDataVauleField(const platform::core::TypedObject& data);

    static void initload() {}

    // Texts of the current locale set through saveLocale, by key.
    static QHash<QString, QString>& properties();
    // Change notices of bound values; nothing is sent on them.
    static platform::events::EventDispatcher& eventDispatcher();
    static platform::events::EventDispatcher& staticEventDispatcher();

    // The first locale of the runtime's locale chain.
    static QString currentLocaleCode();
};

} // namespace orvalen::app
