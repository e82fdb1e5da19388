#pragma once
// Application-wide values that outlive every screen and need no session: the cashier shift
// picked last, the locale every remote call announces, and the platform server's address,
// which alone survives a restart (in the local object store "talvero_pc").
#include "entity/PosRoleDiscounts.h"
#include "entity/QRCodeRSDto.h"

#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <memory>

namespace orvalen::localdb {

class StaticVar {
public:
    StaticVar() = delete;
    using MaybeText = platform::core::MaybeText;

    static inline const QString STORE_NAME = QStringLiteral("talvero_pc");
    static inline const QString PLATFORM_URL_FIELD = QStringLiteral("vostPlatformURL");

    static inline MaybeText cashierCode;
    static inline MaybeText cashierDescript;
    static inline bool testLogin = false;
    static inline bool useSoftKeyBoard = false;
    static inline platform::core::Value foodList;
    static inline std::shared_ptr<entity::QRCodeRSDto> curLinkQRDto;
    static inline std::shared_ptr<entity::PosRoleDiscounts> posRoleDiscounts;
    static inline bool hasLoginIn = false;
    static inline QString serverCode = QStringLiteral("");
    static inline QString serverUrl = QStringLiteral("");
    static inline bool isCloud = false;
    static inline bool isPrint = false;
    static inline bool isLock = false;
    static inline QString passWord = QStringLiteral("");
    static inline QString userCode = QStringLiteral("");
    static inline bool isMultiLanguage = true;
    static inline platform::core::Value langDescript = QStringLiteral("descript");
    static inline bool payCancel = false;
    static inline QString pcrec = QStringLiteral("");
    static inline bool socket303 = false;
    static inline bool wxHasLink = false;
    static inline bool hasDeployMobile = false;
    static inline QString roleDiscounts = QStringLiteral("F");

    // The locale code, "zh_CN" unless set.
    static QString local();
    static void setLocal(const QString& code);

    // Read from the store at every access: none when the field is missing or empty.
    static MaybeText vostPlatformURL();
    // Written and flushed at once, so it survives a restart.
    static void setVostPlatformURL(const MaybeText& url);

private:
    static inline QString _local = QStringLiteral("zh_CN");
};

} // namespace orvalen::localdb
