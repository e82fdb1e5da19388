#pragma once
// What the local stores need to know of the logged-in session and the installation: the hotel
// group and hotel that scope every row, the user code of the per-user keys, the business date
// that decides which outlet menus are valid, and the configuration's training switch and
// update path.
//
// The session's answers come from the session holder (UserManager, with its fixed values
// before login), the configuration's from the configuration loader (LoadConfig). A provider
// installed here takes the place of either (tests use them).
#include "platform/core/MaybeText.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace orvalen::localdb {

class SessionScope {
public:
    SessionScope() = delete;

    struct Providers {
        std::function<platform::core::MaybeText()> hotelGroupId;
        std::function<platform::core::MaybeText()> hotelId;
        std::function<platform::core::MaybeText()> userCode;
        std::function<std::optional<QDateTime>()> bizDate;
        std::function<bool()> isTrain;
        std::function<QString()> updatePath;
    };

    // Providers left empty keep the session holder's answers.
    static void install(Providers providers);
    static void reset();

    // Texts for binding: an absent id binds as NULL and matches nothing.
    static platform::core::MaybeText hotelGroupId();
    static platform::core::MaybeText hotelId();
    static platform::core::MaybeText userCode();
    static std::optional<QDateTime> bizDate();
    static bool isTrain();
    static QString updatePath();
};

} // namespace orvalen::localdb
