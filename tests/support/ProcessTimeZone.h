#pragma once
// Holds the process time zone at `tz` while it lives, for tests of text dates that the
// machine's own zone must not sway.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class ProcessTimeZone {
public:
    explicit ProcessTimeZone(const char* tz) : _old(qgetenv("TZ")), _had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~ProcessTimeZone()
    {
        if (_had) qputenv("TZ", _old); else qunsetenv("TZ");
        tzset();
    }
    ProcessTimeZone(const ProcessTimeZone&) = delete;
    ProcessTimeZone& operator=(const ProcessTimeZone&) = delete;

private:
    QByteArray _old;
    bool _had;
};
