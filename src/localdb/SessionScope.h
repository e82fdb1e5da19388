#pragma once
// What the local stores need to know of the logged-in session and the installation: the hotel
// group and hotel that scope every row, the user code of the per-user keys, the business date
// that decides which outlet menus are valid, and the configuration's training switch and
// update path.
//
// Each answer comes from a provider that the session holder and the configuration loader
// install when they start (and tests replace). Without a provider the answers are the session
// holder's fixed values before login: hotel group "1", hotel "1", no user code, no business
// date, training off, no update path.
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

    // Providers left empty keep the fixed answers.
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
