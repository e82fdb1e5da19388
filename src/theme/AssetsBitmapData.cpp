#include "theme/AssetsBitmapData.h"

namespace orvalen::theme {

namespace {
// Placeholder pictures of the right size until the drawn set replaces them.
AssetsBitmapData::Bitmap plain(int w, int h, quint32 argb)
{
    return std::make_shared<platform::display::BitmapData>(w, h, true, argb);
}
} // namespace

void AssetsBitmapData::initBitmapData()
{
    alertOk = plain(60, 60, 0xFF4CAF50);
    alertError = plain(60, 60, 0xFFE53935);
    alertWarn = plain(60, 60, 0xFFFFA000);
    leftArrowIcon = plain(24, 24, 0xFFFFFFFF);
    panelBg = plain(640, 520, 0xFFF5F5F5);
    panelBgSmall = plain(320, 200, 0xFFF5F5F5);
    searchIcon = plain(32, 32, 0xFF999999);
    buttonNormalBg = plain(80, 35, 0xFFE3E3E4);
    buttonSelectedBg = plain(80, 35, 0xFF66CC99);
    buttonBg2 = plain(92, 32, 0xFF333333);
    pageSelectedIcon = plain(32, 32, 0xFF66CC99);
    pageNormaldIcon = plain(32, 32, 0xFFCCCCCC);
    decrementIcon = plain(32, 32, 0xFF999999);
    incrementIcon = plain(32, 32, 0xFF66CC99);
    decrementIcon1 = plain(37, 37, 0xFF999999);
    incrementIcon1 = plain(37, 37, 0xFF66CC99);
    loginhotelicon = plain(40, 40, 0xFF999999);
    loginusericon = plain(40, 40, 0xFF999999);
    loginpasswordicon = plain(40, 40, 0xFF999999);
    loginviewDownIcon = plain(32, 32, 0xFFFFFFFF);
    loginviewSettingIcon = plain(32, 32, 0xFFFFFFFF);
    stationCodeIcon = plain(40, 40, 0xFF999999);
    stationNameIcon = plain(40, 40, 0xFF999999);
    stationDesIcon = plain(40, 40, 0xFF999999);
    stationPhoneIcon = plain(40, 40, 0xFF999999);
    noIcon = plain(16, 16, 0xFFAAAAAA);
    jobIcon = plain(16, 16, 0xFFAAAAAA);
    hotelIcon = plain(16, 16, 0xFFAAAAAA);
    timeIcon = plain(16, 16, 0xFFAAAAAA);
    hotIcon = plain(32, 32, 0xFFE53935);
    topIcon = plain(32, 32, 0xFFFFA000);
    foodNoneIcon = plain(240, 180, 0xFFDDDDDD);
    shoppingCart2Icon = plain(120, 120, 0xFF66CC99);
    shoppingCartIconIcon = plain(80, 80, 0xFF66CC99);
    weiZhiIcon = plain(24, 24, 0xFFFFFFFF);
    tableBg1 = plain(191, 125, 0xFF66CC99);
    tableBg = plain(191, 125, 0xFFE57373);
    reserveIcon = plain(24, 24, 0xFFFFA000);
    occupyIcon = plain(24, 24, 0xFFE53935);
}

} // namespace orvalen::theme
