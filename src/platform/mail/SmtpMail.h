#pragma once
// One HTML mail. `to` may name several addresses separated by "," or ";".
#include <QString>

namespace platform::mail {

struct SmtpMail {
    QString from;  // empty: the account name of the settings
    QString to;
    QString subject;
    QString htmlBody;
};

} // namespace platform::mail
