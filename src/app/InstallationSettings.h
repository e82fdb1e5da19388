#pragma once
// The settings of this installation that only the shell reads, kept in "config.xml" beside
// the catering contexts: the update host asked at start, the account the diagnostic log is
// mailed from, and the catering server address used while this device has none of its own.
// Every value is empty by default; empty means "not set up" and the feature says so.
//
//   <updateHost>http://updates.example</updateHost>
//   <logMail><host/><port>25</port><account/><password/><recipient/></logMail>
//
// The mail password is kept in memory only while a mail goes out; it is never logged, traced
// or shown.
#include <QString>

namespace orvalen::app {

struct LogMailAccount {
    QString host;
    quint16 port = 25;
    QString account;    // also the sender address
    QString password;
    QString recipient;
    bool isSet() const { return !host.trimmed().isEmpty() && !account.trimmed().isEmpty(); }
};

struct InstallationSettings {
    QString updateHost;
    QString serverAddress;  // vostServerURL
    LogMailAccount logMail;
    // Why the file could not be used; "" when it was read.
    QString error;

    // Reads "config.xml" of the application folder anew. A missing or broken file gives the
    // empty settings and the reason in `error`; it never throws.
    static InstallationSettings read();
};

} // namespace orvalen::app
