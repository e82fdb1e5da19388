#pragma once
// Runs the Qt event loop until `done()` holds, for loopback I/O in tests. Polls every few ms
// and gives up after `capMs` of real time (a safety net against a hung test, not a delay: a
// passing test returns as soon as the condition holds). Returns whether it held.
#include <QEventLoop>
#include <QTimer>
#include <functional>

inline bool waitUntil(const std::function<bool()>& done, int capMs = 10000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QTimer cap;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&cap, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(2);
    cap.setSingleShot(true);
    cap.start(capMs);
    loop.exec();
    return done();
}
