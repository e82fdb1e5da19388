/*
 * Runs the openssl program to write a self-signed EC key and certificate into a temporary folder,
 * then loads both into Qt's TLS types. The pair is made at the first request and shared by
 * reference from then on. A missing program, a failed run or an unreadable file leaves the pair
 * empty, so callers ask isValid() before using it.
 */
#include "TestCertificate.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
TestCertificate make()
{
    TestCertificate out;
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return out;
    // The folder is deleted when this goes out of scope, so both files are read into memory before
    // the function returns.
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    QProcess p;
    p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                      QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                      QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"), QStringLiteral("2"),
                      QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                      QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return out;
    QFile keyFile(keyPath);
    QFile certFile(certPath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return out;
    out.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    out.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    return out;
}
} // namespace

const TestCertificate& TestCertificate::localhost()
{
    // A function-local static runs make() once. An empty result is kept too, so a failed run is
    // not tried again.
    static const TestCertificate cert = make();
    return cert;
}
