#pragma once
// The hotel's own texts over the locale file, fetched from the catering server and kept as
// "zh_CN.xml" in "assets/locale/custom" of the storage folder.
//
// init(locale), with a hotel or group code and the locale "zh_CN":
//   1. GET <remoting base><context>/update/custom/version?hotelOrGroupCode=<code>: a text
//   2. empty: no override
//   3. the stored file's <version> equals the reply exactly: the stored file is the override
//   4. else GET <remoting base><context>/update/custom?hotelOrGroupCode=<code>: parsed as XML,
//      it becomes the override and replaces the stored file
//   5. an I/O error, a reply that is not XML or a failed write: no override
#include "platform/core/MaybeText.h"
#include "platform/xml/XmlElement.h"

#include <QString>

namespace orvalen::app {

class LangCustomUtil {
public:
    LangCustomUtil() = delete;
    using MaybeText = platform::core::MaybeText;

    static inline QString hotelOrGroupCode;

    static void init(const QString& localeCode);
    // The stored override file `fileName` + ".xml", parsed; none when missing or unreadable.
    static platform::xml::XmlElementPtr getXml(const QString& fileName);

    // "assets/locale/custom" of the storage folder; none without a storage folder.
    static MaybeText customFolder();
    static QString versionUrl(const QString& code);
    static QString customUrl(const QString& code);

    // True while a fetch is under way.
    static bool fetching();
    // Drops a fetch under way (tests).
    static void resetForTests();
};

} // namespace orvalen::app
