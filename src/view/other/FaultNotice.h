#pragma once
// What a screen shows when a remote call of its own failed and it handles the failure itself
// (to undo a step, or to let the user try again) yet the user should still see why.
//
//   fault event   shown as the central error display shows the faults of calls without a
//                 fault callback (an invalid session and a changed business date are handled
//                 there already and show nothing more here)
//   none          the call was refused before it left, because the session is marked invalid:
//                 the fixed text of FaultText in a warning
#include "service/Service.h"

namespace platform::display { class DisplayObject; }

namespace orvalen::view::other {

class FaultNotice {
public:
    FaultNotice() = delete;

    static inline const QString TITLE = QStringLiteral("提示");

    static void show(const service::Service::FaultEvent* fault, platform::display::DisplayObject* parent = nullptr);
};

} // namespace orvalen::view::other
