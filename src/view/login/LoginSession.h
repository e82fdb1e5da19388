#pragma once
// What every sign-in does the same way, the login form's and the change of user's: the
// remoting addresses from the server address, and the session holder filled from the
// UserDto the login answered.
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QString>
#include <memory>

namespace orvalen::dto { class UserDto; }

namespace orvalen::view::login {

class LoginSession {
public:
    LoginSession() = delete;

    // The address with a trailing "/", or "" when there is none or it is the placeholder
    // "WACKY" (then nothing is set).
    static QString usableAddress(const QString& address);
    // Base address, call, central-login and polling endpoints and the file service, from the
    // configuration's contexts and training switch. `address` ends with "/".
    static void setEndpoints(const QString& address);
    // User, hotel, group, rights, dates, login type, workstation, login times, application,
    // business date and building string; the remoting user header becomes the new UserDto.
    static void takeUser(const std::shared_ptr<dto::UserDto>& user);
    // The signed-in session's remoting user header, token and session flag, kept while another
    // user's sign-in runs: the login sequence forgets the channel set with its user header
    // when it fails, and a refused sign-in must leave the signed-in user working.
    struct Kept {
        std::shared_ptr<dto::UserDto> userDto;
        platform::core::MaybeText token;
        bool sessionInvalid = false;
    };
    static Kept keep();
    static void restore(const Kept& kept);
    // The shift the server booked for the session, with the business date it answered: the
    // session's shift and date, and the copies of the shift's code and name.
    static void takeShift(const QString& code, const QString& descript, const platform::core::Value& bizDate);
};

} // namespace orvalen::view::login
