#pragma once
// A scriptable SMTP server on 127.0.0.1 and a free port, for tests of mail clients. It speaks
// just enough of the protocol (EHLO/HELO, STARTTLS, AUTH LOGIN, MAIL, RCPT, DATA, QUIT) and
// records what it was told, separating what arrived before TLS from what arrived after.
//
//   FakeSmtpServer server({.offerStartTls = true, .tls = &TestCertificate::localhost()});
//   ... send to 127.0.0.1:server.port() ...
//   EXPECT_FALSE(server.clearText().contains(passwordBase64));
#include "TestCertificate.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <memory>

class FakeSmtpServer : public QTcpServer {
    Q_OBJECT
public:
    struct Script {
        bool offerStartTls = false;
        // Certificate for STARTTLS and implicit TLS; without one STARTTLS is answered 454.
        const TestCertificate* tls = nullptr;
        bool implicitTls = false;  // TLS from the first byte (as on port 465)
        int starttlsReply = 220;
        int authReply = 235;       // the answer to the password
        int rcptReply = 250;
        int bodyReply = 250;
        bool silentAfterGreeting = false;  // never answers EHLO (time-out tests)
        int ehloPaddingLines = 0;          // further "250-" lines in the answer to EHLO
    };

    explicit FakeSmtpServer(Script script);
    ~FakeSmtpServer() override;

    quint16 port() const { return serverPort(); }

    // Every byte received before TLS started on its connection.
    const QByteArray& clearText() const { return _clearText; }
    // Every command line received (after TLS too); AUTH lines as sent (base64).
    const QStringList& commands() const { return _commands; }
    QString authUser() const { return _authUser; }
    QString authPassword() const { return _authPassword; }
    bool authWasEncrypted() const { return _authEncrypted; }
    const QByteArray& message() const { return _message; }
    bool tlsStarted() const { return _tlsStarted; }
    int sessions() const { return _sessions; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    enum class State { Command, AuthUser, AuthPass, Data };
    void onReadable();
    void reply(const QByteArray& line);
    void handleLine(const QByteArray& line);

    Script _script;
    QPointer<QSslSocket> _socket;  // one client at a time is all the tests need
    State _state = State::Command;
    QByteArray _buffer;
    QByteArray _clearText;
    QStringList _commands;
    QString _authUser;
    QString _authPassword;
    bool _authEncrypted = false;
    QByteArray _message;
    bool _tlsStarted = false;
    int _sessions = 0;
};
