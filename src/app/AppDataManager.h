#pragma once
// The run-wide settings object: the shift list of the run, the switches copied from the local
// settings at start, and the background theme kept in the object store "appData".
//
//   store "appData"       | value
//   ----------------------|---------------------------------------------------------------
//   defaultTheme          | {themeicon: address, theme: address}
//   selectedTheme         | the user's own background: 32-bit ARGB pixels, row by row
//   selectedThemeWidth/Height | its size in pixels
#include "platform/core/Value.h"
#include "platform/display/BitmapData.h"

#include <QString>
#include <memory>
#include <optional>

namespace orvalen::app {

class AppDataManager {
public:
    static inline const QString STORE_NAME = QStringLiteral("appData");

    static AppDataManager& getInstance();

    // The shift records as the server answered them; none until a login of the run fetched
    // them. Kept with the hotel group and hotel it was fetched for: a later login into
    // another hotel must not show this hotel's shifts.
    std::optional<platform::core::Value> cashierData;
    QString cashierHotelGroupId;
    QString cashierHotelId;
    bool cashierDataFitsSession() const;

    bool assetsAutoUpdaet = false;
    bool useEnglishLanguage = false;
    bool useLevelMenu = false;

    // The stored theme, or theme 1 of the installed pictures when none is stored.
    platform::core::Value defaultTheme() const;
    void setDefaultTheme(const platform::core::Value& theme);

    // The user's own background, rebuilt from the stored pixels; none when there are none or
    // they do not fit the stored size.
    std::shared_ptr<platform::display::BitmapData> selectedThemeBitmapData() const;
    // None clears the pixels only (the size stays).
    void setSelectedThemeBitmapData(const std::shared_ptr<platform::display::BitmapData>& picture);

    // A fresh object as at the start of a run (tests).
    static void resetForTests();

private:
    AppDataManager() = default;
};

} // namespace orvalen::app
