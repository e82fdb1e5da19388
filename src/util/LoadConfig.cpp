#include "LoadConfig.h"

#include "service/RemoteConn.h"
#include "service/ServiceForPlatform.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/Files.h"
#include "platform/net/HttpLoader.h"
#include "platform/xml/XmlDocument.h"

#include <cmath>
#include <stdexcept>

namespace orvalen::util {

using platform::xml::XmlElementPtr;

namespace {

struct State {
    bool connectionTried = false;
    std::optional<platform::sql::Connection> connection;
    XmlElementPtr document;  // the last reading's, kept and not read again
};
State& state()
{
    static State s;
    return s;
}

std::optional<platform::sql::Connection> openConnection()
{
    return LoadConfig::serverUrlConnOpener ? LoadConfig::serverUrlConnOpener() : std::nullopt;
}

// The text of the root's child of that name; "" when there is none.
QString child(const XmlElementPtr& root, const QString& name) { return root->childText(name).value_or(QString()); }

QString at(const XmlElementPtr& root, const QString& path) { return root->value(path).value_or(QString()); }

// A text as a number truncated to a 32-bit whole number; not a number (or empty) gives 0.
int toInt32(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    const double cut = std::fmod(std::trunc(v), 4294967296.0);
    qint64 wrapped = qint64(cut);
    if (wrapped < 0)
        wrapped += 4294967296LL;
    return int(quint32(wrapped));
}

QString withSlash(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t.endsWith(QLatin1Char('/')) ? t : t + QLatin1Char('/');
}

} // namespace

std::optional<platform::sql::Connection> LoadConfig::serverUrlConn()
{
    auto& s = state();
    if (!s.connectionTried) {
        s.connectionTried = true;
        s.connection = openConnection();
    }
    return s.connection;
}

void LoadConfig::setServerUrlConn(std::optional<platform::sql::Connection> connection)
{
    state().connectionTried = true;
    state().connection = std::move(connection);
}

void LoadConfig::load(const std::function<void()>& callback)
{
    // The time-out read by the previous reading; one read now counts from the next.
    platform::net::HttpLoader::setDefaultIdleTimeoutMs(qint64(service::RemoteConn::requestTimeout) * 1000);

    const QString path = platform::fs::Files::resolve(platform::core::AppPaths::applicationDirectory(), FILE_NAME);
    const QString text = platform::fs::Files::readText(path);
    auto parsed = platform::xml::XmlDocument::parse(text);
    if (!parsed.ok())
        throw std::runtime_error(QStringLiteral("%1: %2 (line %3, column %4)")
                                     .arg(FILE_NAME, parsed.error)
                                     .arg(parsed.line)
                                     .arg(parsed.column)
                                     .toStdString());
    const XmlElementPtr root = parsed.root;
    state().document = root;

    service::ServiceForPlatform::endpoint = at(root, QStringLiteral("path/vostPlatformURL"));
    if (root->firstElement(QStringLiteral("vostPlatformURL")))
        readFirstLayout(root);
    else if (root->firstElement(QStringLiteral("interfaces")))
        readSecondLayout(root);
    if (callback)
        callback();
}

void LoadConfig::readFirstLayout(const XmlElementPtr& root)
{
    updateXMLPath = child(root, QStringLiteral("update"));
    demo = child(root, QStringLiteral("demo"));
    const QString train = child(root, QStringLiteral("isTrain")).trimmed().toUpper();
    isTrain = train == QLatin1String("Y") || train == QLatin1String("YES");
    jvisualvmUrl = child(root, QStringLiteral("jvisualvmUrl"));
    isUseKeyBoard = child(root, QStringLiteral("isUseKeyBoard"));
    kcPccode = child(root, QStringLiteral("kcPccode"));
    isHotel = child(root, QStringLiteral("isHotel"));
    isKc = child(root, QStringLiteral("isKc"));
    isSC = child(root, QStringLiteral("isSC"));
    isCloud = child(root, QStringLiteral("isCloud"));
    vostContext = child(root, QStringLiteral("vostContext"));
    vostLoginContext = child(root, QStringLiteral("vostLoginContext"));
    vostPlatformContext = child(root, QStringLiteral("vostPlatformContext"));
    tableMapRefresh = child(root, QStringLiteral("tableMapRefresh"));
    vostFileService = child(root, QStringLiteral("vostFileService"));
    if (root->firstElement(QStringLiteral("requestTimeout")))
        service::RemoteConn::requestTimeout = toInt32(child(root, QStringLiteral("requestTimeout")));
    vostPlatformURL = withSlash(child(root, QStringLiteral("vostPlatformURL")));
    vostServerURL = withSlash(child(root, QStringLiteral("vostServerURL")));
    const QString speed = child(root, QStringLiteral("minSpeed")).trimmed();
    if (!speed.isEmpty()) {
        // A text that is no number keeps the threshold in force rather than giving none.
        bool ok = false;
        const double v = speed.toDouble(&ok);
        if (ok && std::isfinite(v))
            defaultMinSpeed = std::max(1.0, v);
    }
    setServerUrlConn(openConnection());
}

void LoadConfig::readSecondLayout(const XmlElementPtr& root)
{
    service::RemoteConn::endpoint = at(root, QStringLiteral("path/endpoint"));
    service::RemoteConn::endpointCenter = at(root, QStringLiteral("path/endpointCenter"));
    phoneServerHost = at(root, QStringLiteral("interfaces/phoneServer/@host"));
    phoneServerPort = at(root, QStringLiteral("interfaces/phoneServer/@port"));
    phoneRoleCode = at(root, QStringLiteral("interfaces/phoneCode"));
    folderPath = at(root, QStringLiteral("interfaces/folder/@path"));
    interfaceType = at(root, QStringLiteral("interfaces/type/@value"));
    tacodes.clear();
    for (char letter = 'A'; letter <= 'Y'; ++letter)
        tacodes[QStringLiteral("tacode") + QLatin1Char(letter)] =
            at(root, QStringLiteral("interfaces/tacode/") + QLatin1Char(letter));
    tacodeOTHER = at(root, QStringLiteral("interfaces/tacode/@OTHER"));
    pwd = at(root, QStringLiteral("key"));
    USER_CODE = at(root, QStringLiteral("user"));
    HOTEL_OR_GROUP_CODE = at(root, QStringLiteral("hotel"));
    DIVISION = at(root, QStringLiteral("division"));
    LEVEL = at(root, QStringLiteral("level"));
    FOLIO = at(root, QStringLiteral("folio"));
    actionZTE = at(root, QStringLiteral("zte_action"));
    numZTE = at(root, QStringLiteral("zte_num"));
    commPort = at(root, QStringLiteral("comm/port"));
    commBaud = at(root, QStringLiteral("comm/baud"));
    commByteSize = at(root, QStringLiteral("comm/bytesize"));
    commParity = at(root, QStringLiteral("comm/parity"));
    commStopBit = at(root, QStringLiteral("comm/stopbit"));
    FVersion = at(root, QStringLiteral("fversion"));
    foliocomm = at(root, QStringLiteral("interfaces/folioComm"));
    levelcomm = at(root, QStringLiteral("interfaces/levelComm"));
    needSaveAccnt = at(root, QStringLiteral("needSaveAccnt"));
    intCode = at(root, QStringLiteral("intCode"));
    WSDL = at(root, QStringLiteral("interfaces/fangKong/webService/@WSDL"));
    WSDL_TCL = at(root, QStringLiteral("interfaces/TCL/webService/@WSDL"));
}

void LoadConfig::resetForTests()
{
    vostContext = QStringLiteral("pos");
    vostLoginContext = vostPlatformContext = vostFileService = vostPlatformURL = vostServerURL = std::nullopt;
    updateXMLPath = demo = jvisualvmUrl = std::nullopt;
    isTrain = false;
    isUseKeyBoard = QStringLiteral("F");
    kcPccode = QStringLiteral("100");
    isHotel = QStringLiteral("T");
    isKc = isSC = isCloud = tableMapRefresh = QStringLiteral("F");
    defaultMinSpeed = 5;
    serverUrlConnOpener = nullptr;
    state() = State{};
}

} // namespace orvalen::util
