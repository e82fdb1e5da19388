/*
 * Runs one QProcess at a time and passes its signals on to the handlers through _alive. Each
 * start() first lets go of the previous process object and cuts its connections, so an old run no
 * longer reports. A handler may destroy this object or start another program, so the code after a
 * handler call checks for both before it goes on.
 */
#include "NativeProcess.h"

#include "platform/log/Trace.h"

#include <QFileInfo>
#include <QProcess>

namespace platform::util {

// Defined here because the header only declares QProcess, and the unique_ptr needs the full type
// to delete it.
NativeProcess::NativeProcess() = default;

NativeProcess::~NativeProcess() { release(); }

bool NativeProcess::isSupported()
{
#if QT_CONFIG(process)
    return true;
#else
    return false;
#endif
}

void NativeProcess::release()
{
    if (!_process)
        return;
    // Comes before the kill: waitForFinished() can emit finished, which would call onExit in the
    // middle of a restart or of the destructor.
    QObject::disconnect(_process.get(), nullptr, nullptr, nullptr);
    // The wait blocks the calling thread for up to one second.
    if (_process->state() != QProcess::NotRunning) {
        _process->kill();
        _process->waitForFinished(1000);  // reaps it: no zombie left behind
    }
    // Deleted later: this may run inside one of the process object's own notices.
    _process.release()->deleteLater();
}

bool NativeProcess::start(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    release();
    _process = std::make_unique<QProcess>();
    QProcess* p = _process.get();
    if (!workingDirectory.isEmpty())
        p->setWorkingDirectory(workingDirectory);

    // The lambda holds p itself, so it reads from the process that sent the signal. The handler
    // call comes last, because this object may be gone after it.
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [this, p] {
        const QByteArray piece = p->readAllStandardOutput();
        if (!piece.isEmpty())
            _alive.invoke(onStandardOutput, piece);
    });
    QObject::connect(p, &QProcess::readyReadStandardError, p, [this, p] {
        const QByteArray piece = p->readAllStandardError();
        if (!piece.isEmpty())
            _alive.invoke(onStandardError, piece);
    });
    QObject::connect(p, &QProcess::finished, p, [this, p](int code, QProcess::ExitStatus status) {
        // Output still buffered belongs before the exit notice.
        std::weak_ptr<const void> alive = _alive.watch();
        // The order of the two checks matters: _process may be read only once invoke() has said
        // that this object still exists. A different pointer means the handler started another
        // program, whose handlers must not get this run's exit.
        const QByteArray out = p->readAllStandardOutput();
        if (!out.isEmpty() && (!_alive.invoke(onStandardOutput, out) || _process.get() != p))
            return;
        const QByteArray err = p->readAllStandardError();
        if (!err.isEmpty() && (!_alive.invoke(onStandardError, err) || _process.get() != p))
            return;
        // Logged before onExit, after which no member may be touched.
        log::Trace::line(QStringLiteral("process"), QStringLiteral("%1 ended with %2").arg(p->program()).arg(code));
        _alive.invoke(onExit, code, status == QProcess::CrashExit);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [this, p](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;  // crashes and kills come through finished
        _alive.invoke(onError, QStringLiteral("Cannot start %1: %2").arg(p->program(), p->errorString()));
    });

    // Queued, so the caller has the false result before onError runs.
    if (program.isEmpty()) {
        QMetaObject::invokeMethod(p, [this] { _alive.invoke(onError, QStringLiteral("Cannot start a program without a name")); },
                                  Qt::QueuedConnection);
        return false;
    }
    log::Trace::line(QStringLiteral("process"), QStringLiteral("start %1 with %2 argument(s)").arg(program).arg(arguments.size()));
    // setProgram/setArguments never pass through a shell; the list reaches the program as is.
    p->setProgram(program);
    p->setArguments(arguments);
    p->start(QIODevice::ReadWrite);
    // True means that the launch was requested; a program that then fails to start is heard of
    // through onError.
    return true;
}

// A program that is still starting counts as running too.
bool NativeProcess::isRunning() const { return _process && _process->state() != QProcess::NotRunning; }

qint64 NativeProcess::processId() const { return _process ? _process->processId() : 0; }

bool NativeProcess::writeInput(const QByteArray& bytes)
{
    if (!isRunning())
        return false;
    // True means the bytes were taken into the buffer, not that the program has read them.
    return _process->write(bytes) == bytes.size();
}

void NativeProcess::closeInput()
{
    // Bytes already written are still delivered before the program sees the end of its input.
    if (_process)
        _process->closeWriteChannel();
}

void NativeProcess::terminate()
{
    if (isRunning())
        _process->terminate();
}

void NativeProcess::kill()
{
    // Unlike release(), this leaves the connections in place, so onExit is still called.
    if (isRunning())
        _process->kill();
}

} // namespace platform::util
