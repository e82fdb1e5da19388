/*
 * Runs TcpSocket against servers on the loopback and compares the notices it gives with an exact
 * list. A PeerServer plays the other end: it accepts, collects what arrives and lets the test
 * write or hang up, while waitUntil runs the event loop between the steps. The tests cover text in
 * both directions, closing from either side, a refused connection, the connect time-out on a
 * FakeClock and the certificate check of a TLS connection.
 */
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/net/TcpSocket.h"

#include "support/EventLoopWait.h"
#include "support/QtPrint.h"
#include "support/TestCertificate.h"

#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::net;
using platform::core::FakeClock;
using platform::core::Scheduler;

namespace {

// A loopback server that keeps the last accepted connection for the test to drive.
struct PeerServer {
    QTcpServer server;
    // Becomes null by itself when the socket is deleted, so tests can ask whether a connection
    // exists.
    QPointer<QTcpSocket> peer;
    QByteArray received;
    PeerServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // A later connection replaces this one, while received goes on growing across
            // connections.
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { received += peer->readAll(); });
        });
    }
    quint16 port() const { return server.serverPort(); }
};

struct Recorder {
    QStringList events;
    QList<NetError> errors;
    void attach(TcpSocket& s)
    {
        s.onConnect = [this] { events << "connect"; };
        // The handler notes the arrival but reads nothing; a test that wants the data sets its
        // own.
        s.onData = [this](qint64) { events << "data"; };
        s.onClose = [this] { events << "close"; };
        s.onIoError = [this](const NetError& e) { events << "ioError"; errors << e; };
        s.onSecurityError = [this](const NetError& e) { events << "securityError"; errors << e; };
    }
};

class TcpSocketTest : public ::testing::Test {
protected:
    void TearDown() override { Scheduler::instance().clear(); }
};

} // namespace

TEST_F(TcpSocketTest, WritesUtf8ReadsSplitCharactersWholeAndHearsThePeerClose)
{
    PeerServer server;
    TcpSocket socket;
    Recorder rec;
    rec.attach(socket);
    // Writing before there is a connection is refused with false.
    EXPECT_FALSE(socket.writeUtfBytes("too early"));
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    // Both ends are awaited, since the client may hear of the connection before the server has
    // accepted it.
    ASSERT_TRUE(waitUntil([&] { return rec.events.contains("connect") && server.peer; }));
    EXPECT_TRUE(socket.connected());

    EXPECT_TRUE(socket.writeUtfBytes(QStringLiteral("C6:303|点菜")));
    socket.flush();
    // 7 bytes of ASCII and two Chinese characters of 3 bytes each make 13.
    ASSERT_TRUE(waitUntil([&] { return server.received.size() == 13; }));
    EXPECT_EQ(server.received, QByteArray("C6:303|\xE7\x82\xB9\xE8\x8F\x9C"));

    // "点" is three bytes in UTF-8; the peer sends it in two writes.
    QString text;
    socket.onData = [&](qint64) { text += socket.readAvailableText(); rec.events << "data"; };
    // Ends with two of the three bytes. The text must stop at "107|" and the socket must hold the
    // rest back until the third byte arrives.
    server.peer->write("107|\xE7\x82");
    server.peer->flush();
    ASSERT_TRUE(waitUntil([&] { return text == QStringLiteral("107|"); }));
    server.peer->write("\xB9|OK");
    server.peer->flush();
    ASSERT_TRUE(waitUntil([&] { return text == QStringLiteral("107|点|OK"); })) << text.toStdString();

    server.peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return rec.events.contains("close"); }));
    EXPECT_FALSE(socket.connected());
    EXPECT_EQ(rec.events.count("close"), 1);
    EXPECT_TRUE(rec.errors.isEmpty());
}

TEST_F(TcpSocketTest, OwnCloseDeliversWhatWasWrittenAndReportsNothingAndARefusalIsOneIoError)
{
    PeerServer server;
    TcpSocket socket;
    Recorder rec;
    rec.attach(socket);
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(waitUntil([&] { return rec.events.contains("connect") && server.peer; }));
    // More than the system's socket buffers take at once: most of it still waits in ours.
    QByteArray frame = "C16777216:";
    frame += QByteArray(16 * 1024 * 1024, 'x');
    EXPECT_TRUE(socket.writeBytes(frame));
    // connected() turns false at once, yet the bytes already accepted for writing must still reach
    // the peer.
    socket.close();
    EXPECT_FALSE(socket.connected());
    EXPECT_TRUE(waitUntil([&] { return server.received.size() == frame.size(); }))
        << server.received.size() << " of " << frame.size() << " bytes";
    EXPECT_EQ(server.received, frame);
    ASSERT_TRUE(waitUntil([&] { return server.peer->state() != QAbstractSocket::ConnectedState; }));
    // A close of one's own gives no "close" notice; that is kept for the peer hanging up.
    EXPECT_EQ(rec.events, QStringList({"connect"}));

    const quint16 closed = server.port();
    // Frees the port just noted, so the same socket now meets a refusal.
    server.server.close();
    socket.connectToHost(QStringLiteral("127.0.0.1"), closed);
    ASSERT_TRUE(waitUntil([&] { return !rec.errors.isEmpty(); }));
    EXPECT_EQ(rec.events, QStringList({"connect", "ioError"}));
    EXPECT_EQ(rec.errors[0].kind, NetError::Kind::Network);
}

TEST_F(TcpSocketTest, ConnectTimeOutIsOneIoErrorOnTheRuntimeClock)
{
    // A TLS socket to a server that accepts and then says nothing: the connection never
    // becomes usable, so only the time-out can end the attempt.
    FakeClock clock;
    PeerServer server;
    TcpSocket socket;
    socket.setSecure(true);
    socket.setTimeoutMs(5000);
    Recorder rec;
    rec.attach(socket);
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    // The TCP connection is accepted by now, but no "connect" may be reported before TLS is ready.
    ASSERT_TRUE(waitUntil([&] { return !server.peer.isNull(); }));
    clock.advance(4999);
    EXPECT_TRUE(rec.events.isEmpty());
    // Completes the 5000 ms; the error comes from inside advance.
    clock.advance(1);
    EXPECT_EQ(rec.events, QStringList({"ioError"}));
    ASSERT_EQ(rec.errors.size(), 1);
    EXPECT_EQ(rec.errors[0].kind, NetError::Kind::Timeout);
    clock.advance(10000);
    EXPECT_EQ(rec.events.size(), 1);
}

TEST_F(TcpSocketTest, AnUntrustedCertificateIsASecurityErrorAndTrustedOneConnects)
{
    const TestCertificate& cert = TestCertificate::localhost();
    if (!cert.isValid())
        GTEST_SKIP() << "openssl is not installed";
    struct TlsServer : QTcpServer {
        const TestCertificate& cert;
        explicit TlsServer(const TestCertificate& c) : cert(c) { listen(QHostAddress::LocalHost, 0); }
        // Puts each accepted connection straight into a TLS handshake with the test certificate.
        void incomingConnection(qintptr d) override
        {
            auto* s = new QSslSocket(this);
            s->setSocketDescriptor(d);
            s->setLocalCertificate(cert.certificate);
            s->setPrivateKey(cert.key);
            // When the client refuses the certificate, the server side gives up its socket too.
            QObject::connect(s, &QSslSocket::errorOccurred, s, [s] { s->abort(); });
            s->startServerEncryption();
        }
    } server(cert);

    TcpSocket untrusting;
    untrusting.setSecure(true);
    Recorder rec;
    rec.attach(untrusting);
    untrusting.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    ASSERT_TRUE(waitUntil([&] { return !rec.events.isEmpty(); }));
    EXPECT_EQ(rec.events, QStringList({"securityError"}));

    TcpSocket trusting;
    trusting.setSecure(true);
    // The only difference from the first socket: the certificate itself is added as an authority,
    // so the same server is now accepted.
    trusting.addCaCertificates({cert.certificate});
    Recorder ok;
    ok.attach(trusting);
    trusting.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    ASSERT_TRUE(waitUntil([&] { return !ok.events.isEmpty(); }));
    EXPECT_EQ(ok.events, QStringList({"connect"}));
}
