#pragma once
// Launches a native program and hands its output over in pieces as it arrives. The program
// is started directly, never through a shell, with its arguments as a list: an argument is
// never split or interpreted, whatever it holds. Handlers are guarded and may destroy the
// process object; destroying it kills a program still running.
//
//   onStandardOutput / onStandardError   each piece as read (bytes; decode them as needed)
//   onExit                               once, with the exit code (crashed = killed or crashed)
//   onError                              the program could not be started (then no onExit)
#include "platform/util/AliveToken.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;

namespace platform::util {

class NativeProcess {
public:
    NativeProcess();
    ~NativeProcess();
    NativeProcess(const NativeProcess&) = delete;
    NativeProcess& operator=(const NativeProcess&) = delete;

    // Whether this platform can start native programs at all.
    static bool isSupported();

    // Starts `program` (a path, or a name looked up on PATH) with `arguments`. Returns false
    // and reports onError on a later turn when it cannot be started. A program still running
    // is killed first.
    bool start(const QString& program, const QStringList& arguments = {}, const QString& workingDirectory = {});
    bool isRunning() const;
    qint64 processId() const;

    bool writeInput(const QByteArray& bytes);
    void closeInput();
    // Asks the program to end (SIGTERM); kill() ends it at once. Its onExit still follows.
    void terminate();
    void kill();

    std::function<void(const QByteArray& piece)> onStandardOutput;
    std::function<void(const QByteArray& piece)> onStandardError;
    std::function<void(int exitCode, bool crashed)> onExit;
    std::function<void(const QString& message)> onError;

private:
    void release();
    std::unique_ptr<QProcess> _process;
    AliveToken _alive;
};

} // namespace platform::util
