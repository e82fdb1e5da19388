#pragma once
// The pictures that are part of the application build: icons, button and panel backgrounds,
// page dots, table tiles and the picture of a dish without a photo. Each is made once by
// initBitmapData() and shared by every user for the rest of the run; nobody changes or frees
// one. Pictures marked "half" are made at twice the size at which they are drawn.
#include "platform/display/BitmapData.h"

#include <memory>

namespace orvalen::theme {

class AssetsBitmapData {
public:
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;

    // Makes every bitmap below; before the first call every field is empty.
    static void initBitmapData();

    static inline Bitmap alertOk;
    static inline Bitmap alertError;
    static inline Bitmap alertWarn;
    static inline Bitmap leftArrowIcon;
    static inline Bitmap panelBg;
    static inline Bitmap panelBgSmall;
    static inline Bitmap searchIcon;
    static inline Bitmap buttonNormalBg;
    static inline Bitmap buttonSelectedBg;
    static inline Bitmap buttonBg2;
    static inline Bitmap pageSelectedIcon;   // half
    static inline Bitmap pageNormaldIcon;    // half
    static inline Bitmap decrementIcon;
    static inline Bitmap incrementIcon;
    static inline Bitmap decrementIcon1;
    static inline Bitmap incrementIcon1;
    static inline Bitmap loginhotelicon;
    static inline Bitmap loginusericon;
    static inline Bitmap loginpasswordicon;
    static inline Bitmap loginviewDownIcon;
    static inline Bitmap loginviewSettingIcon;
    static inline Bitmap stationCodeIcon;
    static inline Bitmap stationNameIcon;
    static inline Bitmap stationDesIcon;
    static inline Bitmap stationPhoneIcon;
    static inline Bitmap noIcon;
    static inline Bitmap jobIcon;
    static inline Bitmap hotelIcon;
    static inline Bitmap timeIcon;
    static inline Bitmap hotIcon;              // half
    static inline Bitmap topIcon;              // half
    static inline Bitmap foodNoneIcon;
    static inline Bitmap shoppingCart2Icon;    // half
    static inline Bitmap shoppingCartIconIcon; // half
    static inline Bitmap weiZhiIcon;
    static inline Bitmap tableBg1;
    static inline Bitmap tableBg;
    static inline Bitmap reserveIcon;
    static inline Bitmap occupyIcon;
};

} // namespace orvalen::theme
