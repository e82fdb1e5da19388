#pragma once
// The store of local settings: text values by text key in the table LocalStore of
// "LocalStore.db", one row per key. The remembered login password alone is kept in the
// platform's encrypted per-user store instead, never in the table. Every key, prefix and value
// reaches SQL as a bound parameter. Nothing is caught: a database failure reaches the caller.
#include "RecordLists.h"

#include "vo/LocalStore.h"

#include "platform/core/MaybeText.h"

#include <QString>

namespace orvalen::localdb {

class EncryptedLocalStoreUtil {
public:
    EncryptedLocalStoreUtil() = delete;
    using MaybeText = platform::core::MaybeText;

    static inline const QString DB_NAME = QStringLiteral("LocalStore.db");

    static inline const QString HOTEL_FOODCOLUMN = QStringLiteral("hotelFoodColumn");
    static inline const QString HOTEL_FOODROW = QStringLiteral("hotelFoodRow");
    static inline const QString HOTEL_FOODIMAGESOURCE = QStringLiteral("hotelFoodImageSource");
    static inline const QString HOTEL_FONTSCALE = QStringLiteral("hotelFontScale");
    static inline const QString ASSETS_AUTO_UPDATE = QStringLiteral("assetsAutoUpdate");
    static inline const QString USE_ENGLISH_LANGUAGE = QStringLiteral("useEnglishLanguage");
    static inline const QString USE_LEVEL_MENU = QStringLiteral("useLevelMenu");
    static inline const QString HOTEL_OR_GROUP_CODE = QStringLiteral("hotelOrGroupCode");
    static inline const QString HOTEL_USERNAME = QStringLiteral("hotelUsername");
    static inline const QString HOTEL_PASSWORD = QStringLiteral("hotelPassword");
    static inline const QString LAST_GROUP_CODE = QStringLiteral("lastGroupCode");
    static inline const QString DB_BUILD_FLAG = QStringLiteral("db_build_flag");
    static inline const QString LAST_IS_TRAIN = QStringLiteral("last_is_train");
    static inline const QString TPMAP_AUTO_REFRESH = QStringLiteral("tpmapAutoRefresh");
    static inline const QString TPMAP_REFRESH_TIME = QStringLiteral("tpmapRefreshTime");
    static inline const QString IS_KEY_BOARD = QStringLiteral("isKeyBoard");
    static inline const QString IS_HOTEL = QStringLiteral("isHotel");
    static inline const QString IS_KUAICAN = QStringLiteral("isKuaiCan");
    static inline const QString KAICAN_PCCODE = QStringLiteral("kaiCanPccode");
    static inline const QString KAICAN_ORDER_NUM = QStringLiteral("KAICAN_ORDER_NUM");
    static inline const QString POS_LIST_NUM = QStringLiteral("posListNum");
    static inline const QString POS_BILL_NUM = QStringLiteral("posBillNum");
    static inline const QString NOT_ARROW_ORDER = QStringLiteral("NOT_ARROW_ORDER");
    static inline const QString IS_TOUCH_ORDER = QStringLiteral("IS_TOUCH_ORDER");
    static inline const QString IS_AUTO_KC = QStringLiteral("IS_AUTO_KC");
    static inline const QString IS_AUTO_RD = QStringLiteral("IS_AUTO_RD");
    static inline const QString IS_USER_OWNER_KEYBORD = QStringLiteral("IS_USER_OWNER_KEYBORD");
    static inline const QString PLU_COLUMNS = QStringLiteral("PLU_COLUMNS");
    static inline const QString AUTO_READ_CARD_MODE = QStringLiteral("AUTO_READ_CARD_MODE");
    static inline const QString IDLE_TIMES = QStringLiteral("IDLE_TIMES");
    static inline const QString TABLE_MAPS_TYPE = QStringLiteral("TABLE_MAPS_TYPE");
    static inline const QString TABLE_MAPS_XNUM = QStringLiteral("TABLE_MAPS_XNUM");
    static inline const QString TABLE_MAPS_YNUM = QStringLiteral("TABLE_MAPS_YNUM");
    static inline const QString TAKE_OUT_MEDIA = QStringLiteral("TAKE_OUT_MEDIA");
    static inline const QString SCAN_PAY_CANCEL_LATION = QStringLiteral("SCAN_PAY_CANCEL_LATION");
    static inline const QString PRINTER = QStringLiteral("printer");
    static inline const QString FLASHPRINT = QStringLiteral("flashprint");
    static inline const QString NOBORDER = QStringLiteral("noborder");

    // Per-user keys: the prefix and the logged-in user's code (the bare prefix without one).
    static QString SKIN();
    static QString BCKALPHA();
    static QString BCKIMG();
    static QString FONT();
    static QString FONT_SIZE();

    // The stored value ("" when the key is absent or missing; a stored NULL gives none).
    static MaybeText getItem(const MaybeText& name);
    // Does nothing for an absent key.
    static void setItem(const MaybeText& name, const MaybeText& value);
    // Rows whose key begins with `item` (compared exactly, wildcards taken literally), by id;
    // all rows for an empty item; null when none.
    static TypedListPtr<vo::LocalStore> getItemList(const MaybeText& item);
    static TypedListPtr<vo::LocalStore> getItemListByValue(const MaybeText& item);
    // Clears the encrypted store when the marker changed, keeping the hotel code and rebuild flag.
    static void reset(const QString& checkStr = QString(""));

private:
    static inline const QString CHECK_STR = QStringLiteral("sdk_verion");
};

} // namespace orvalen::localdb
