#pragma once
// The rights check of one operation: the user's own right from the local cache, else a
// manager's authorisation on the spot when the right allows one (its authFlag begins with
// "1"), else the refusal. The caller goes on only through its callback, called with "1" at
// most once per check.
#include <QString>
#include <functional>

namespace platform::display { class DisplayObject; }

namespace orvalen::view::other {

class AuthCheckUnifiedUtil {
public:
    AuthCheckUnifiedUtil() = delete;
    static void checkUserPosAuthByCode2(const QString& userAuthCode, platform::display::DisplayObject* displayObject,
                                        std::function<void(const QString&)> authCheckCallBack);
};

} // namespace orvalen::view::other
