#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/log/Trace.h"
#include "platform/mail/SmtpClient.h"

#include "support/EventLoopWait.h"
#include "support/FakeSmtpServer.h"
#include "support/QtPrint.h"
#include "support/TestCertificate.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

using namespace platform::mail;
using platform::core::FakeClock;
using platform::core::Scheduler;
using platform::log::Trace;

namespace {

const QString kPassword = QStringLiteral("s3cret-Pässword");

struct Outcome {
    int successes = 0;
    QList<SmtpError> faults;
    bool done() const { return successes + faults.size() > 0; }
};

SmtpSettings settingsFor(const FakeSmtpServer& server)
{
    SmtpSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = server.port();
    s.userName = QStringLiteral("log@hotel.example");
    s.password = kPassword;
    return s;
}

SmtpMail sampleMail()
{
    return {QString(), QStringLiteral("it@hotel.example"), QStringLiteral("点菜日志 log"),
            QStringLiteral("<table><tr><td>程序启动...</td></tr></table>")};
}

void send(SmtpClient& client, const SmtpSettings& settings, const SmtpMail& mail, Outcome& out)
{
    client.send(settings, mail, [&] { ++out.successes; }, [&](const SmtpError& e) { out.faults << e; });
}

// Neither the password nor any encoding of it that SMTP could carry.
void expectNoPassword(const QByteArray& bytes)
{
    EXPECT_FALSE(bytes.contains(kPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(kPassword.toUtf8().toBase64()));
}

class SmtpClientTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Scheduler::instance().clear();
        Trace::setSink(nullptr);
        Trace::setEnabled(false);
    }
};

} // namespace

TEST_F(SmtpClientTest, LogsInAndSendsAnHtmlMailWithAUtf8Subject)
{
    FakeSmtpServer server({});
    SmtpClient client;
    Outcome out;
    send(client, settingsFor(server), sampleMail(), out);
    ASSERT_TRUE(waitUntil([&] { return out.done(); }));
    ASSERT_EQ(out.successes, 1) << (out.faults.isEmpty() ? "" : out.faults[0].message.toStdString());

    EXPECT_EQ(server.authUser(), "log@hotel.example");
    EXPECT_EQ(server.authPassword(), kPassword);
    const QStringList cmds = server.commands();
    EXPECT_TRUE(cmds.contains("MAIL FROM:<log@hotel.example>"));
    EXPECT_TRUE(cmds.contains("RCPT TO:<it@hotel.example>"));
    EXPECT_LT(cmds.indexOf("AUTH LOGIN"), cmds.indexOf("MAIL FROM:<log@hotel.example>"));

    const QByteArray msg = server.message();
    EXPECT_TRUE(msg.contains("Content-Type: text/html; charset=UTF-8\r\n"));
    EXPECT_TRUE(msg.contains("From: <log@hotel.example>\r\n"));
    const QRegularExpression subject(QStringLiteral("Subject: =\\?UTF-8\\?B\\?([A-Za-z0-9+/=]+)\\?="));
    const auto m = subject.match(QString::fromLatin1(msg));
    ASSERT_TRUE(m.hasMatch()) << msg.toStdString();
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1())), sampleMail().subject);
    const QByteArray body = msg.mid(msg.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(body)), sampleMail().htmlBody);
}

TEST_F(SmtpClientTest, ARefusedLoginIsOneFaultAndNoMailIsOffered)
{
    FakeSmtpServer server({.authReply = 535});
    SmtpClient client;
    Outcome out;
    send(client, settingsFor(server), sampleMail(), out);
    ASSERT_TRUE(waitUntil([&] { return out.done(); }));
    EXPECT_EQ(out.successes, 0);
    ASSERT_EQ(out.faults.size(), 1);
    EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::AuthRefused);
    EXPECT_EQ(out.faults[0].replyCode, 535);
    EXPECT_FALSE(out.faults[0].message.contains(kPassword));
    EXPECT_TRUE(server.commands().filter(QRegularExpression("^MAIL")).isEmpty());
}

TEST_F(SmtpClientTest, StartTlsOfferedMeansTheLoginTravelsEncrypted)
{
    const TestCertificate& cert = TestCertificate::localhost();
    if (!cert.isValid())
        GTEST_SKIP() << "openssl is not installed";
    FakeSmtpServer server({.offerStartTls = true, .tls = &cert});
    SmtpSettings settings = settingsFor(server);
    settings.caCertificates = {cert.certificate};
    SmtpClient client;
    Outcome out;
    send(client, settings, sampleMail(), out);
    ASSERT_TRUE(waitUntil([&] { return out.done(); }));
    ASSERT_EQ(out.successes, 1) << (out.faults.isEmpty() ? "" : out.faults[0].message.toStdString());
    EXPECT_TRUE(server.tlsStarted());
    EXPECT_TRUE(server.authWasEncrypted());
    EXPECT_EQ(server.authPassword(), kPassword);
    expectNoPassword(server.clearText());
    EXPECT_FALSE(server.clearText().contains("AUTH"));
    EXPECT_FALSE(server.clearText().contains("MAIL FROM"));
}

TEST_F(SmtpClientTest, WhenOfferedTlsFailsNoCredentialIsSent)
{
    const TestCertificate& cert = TestCertificate::localhost();
    struct Row {
        const char* name;
        FakeSmtpServer::Script script;
        bool trustCertificate;
    };
    QList<Row> rows = {
        {"STARTTLS refused with 454", {.offerStartTls = true, .tls = nullptr}, false},
        {"STARTTLS refused with 500", {.offerStartTls = true, .tls = &cert, .starttlsReply = 500}, true},
    };
    if (cert.isValid())
        rows.append({"certificate not trusted", {.offerStartTls = true, .tls = &cert}, false});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeSmtpServer server(row.script);
        SmtpSettings settings = settingsFor(server);
        if (row.trustCertificate)
            settings.caCertificates = {cert.certificate};
        SmtpClient client;
        Outcome out;
        send(client, settings, sampleMail(), out);
        ASSERT_TRUE(waitUntil([&] { return out.done(); }));
        EXPECT_EQ(out.successes, 0);
        ASSERT_EQ(out.faults.size(), 1);
        EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::Tls);
        EXPECT_TRUE(server.authPassword().isEmpty());
        EXPECT_TRUE(server.commands().filter(QRegularExpression("^AUTH")).isEmpty()) << server.commands().join(" | ").toStdString();
        expectNoPassword(server.clearText());
    }
}

TEST_F(SmtpClientTest, ImplicitTlsAndRequiredStartTls)
{
    const TestCertificate& cert = TestCertificate::localhost();
    if (!cert.isValid())
        GTEST_SKIP() << "openssl is not installed";
    {
        FakeSmtpServer server({.tls = &cert, .implicitTls = true});
        SmtpSettings settings = settingsFor(server);
        settings.security = SmtpSettings::Security::ImplicitTls;
        settings.caCertificates = {cert.certificate};
        SmtpClient client;
        Outcome out;
        send(client, settings, sampleMail(), out);
        ASSERT_TRUE(waitUntil([&] { return out.done(); }));
        EXPECT_EQ(out.successes, 1);
        EXPECT_TRUE(server.authWasEncrypted());
        EXPECT_TRUE(server.clearText().isEmpty());
    }
    {
        // Required STARTTLS against a server that does not offer it: refused before AUTH.
        FakeSmtpServer server({});
        SmtpSettings settings = settingsFor(server);
        settings.security = SmtpSettings::Security::StartTls;
        SmtpClient client;
        Outcome out;
        send(client, settings, sampleMail(), out);
        ASSERT_TRUE(waitUntil([&] { return out.done(); }));
        ASSERT_EQ(out.faults.size(), 1);
        EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::Tls);
        expectNoPassword(server.clearText());
    }
}

TEST_F(SmtpClientTest, UnusableAddressesAreRefusedBeforeConnecting)
{
    FakeSmtpServer server({});
    const QStringList badRecipients = {
        "", "it@hotel.example\r\nRCPT TO:<spam@else.example>", "no-at-sign", "a@b@c", "<x@y.example>", "x y@z.example",
    };
    for (const QString& to : badRecipients) {
        SCOPED_TRACE(to.toStdString());
        SmtpClient client;
        Outcome out;
        SmtpMail mail = sampleMail();
        mail.to = to;
        send(client, settingsFor(server), mail, out);
        ASSERT_TRUE(waitUntil([&] { return out.done(); }));
        ASSERT_EQ(out.faults.size(), 1);
        EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::InvalidInput);
    }
    EXPECT_EQ(server.sessions(), 0);
    EXPECT_EQ(SmtpClient::parseAddresses("a@b.example; c@d.example,"), QStringList({"a@b.example", "c@d.example"}));
}

TEST_F(SmtpClientTest, ASilentServerTimesOutOnceAndARecipientRefusalIsReported)
{
    {
        FakeClock clock;
        FakeSmtpServer server({.silentAfterGreeting = true});
        SmtpSettings settings = settingsFor(server);
        settings.replyTimeoutMs = 30000;
        SmtpClient client;
        Outcome out;
        send(client, settings, sampleMail(), out);
        ASSERT_TRUE(waitUntil([&] { return !server.commands().isEmpty(); }));
        clock.advance(29999);
        EXPECT_FALSE(out.done());
        clock.advance(1);
        ASSERT_EQ(out.faults.size(), 1);
        EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::Timeout);
        clock.advance(60000);
        EXPECT_EQ(out.faults.size(), 1);
        EXPECT_FALSE(client.isBusy());
    }
    {
        FakeSmtpServer server({.rcptReply = 550});
        SmtpClient client;
        Outcome out;
        send(client, settingsFor(server), sampleMail(), out);
        ASSERT_TRUE(waitUntil([&] { return out.done(); }));
        ASSERT_EQ(out.faults.size(), 1);
        EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::Rejected);
        EXPECT_EQ(out.faults[0].replyCode, 550);
        EXPECT_TRUE(server.commands().filter(QRegularExpression("^DATA")).isEmpty());
    }
}

TEST_F(SmtpClientTest, AnAnswerOfEndlessLinesIsRefusedBeforeTheLogin)
{
    // Each line is short, but together they are far more than any server has to say.
    FakeSmtpServer server({.ehloPaddingLines = 20000});
    SmtpClient client;
    Outcome out;
    send(client, settingsFor(server), sampleMail(), out);
    ASSERT_TRUE(waitUntil([&] { return out.done(); }));
    ASSERT_EQ(out.faults.size(), 1);
    EXPECT_EQ(out.faults[0].kind, SmtpError::Kind::Protocol);
    EXPECT_TRUE(server.authUser().isEmpty());
    EXPECT_FALSE(client.isBusy());
}

TEST_F(SmtpClientTest, TheTraceShowsTheDialogueButNeverTheCredentials)
{
    FakeSmtpServer server({});
    QStringList lines;
    Trace::setEnabled(true);
    Trace::setSink([&](const QString& l) { lines << l; });
    SmtpClient client;
    Outcome out;
    send(client, settingsFor(server), sampleMail(), out);
    ASSERT_TRUE(waitUntil([&] { return out.done(); }));
    ASSERT_EQ(out.successes, 1);
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains("C: AUTH LOGIN"));
    EXPECT_TRUE(all.contains("C: MAIL FROM:<log@hotel.example>"));
    EXPECT_FALSE(all.contains(kPassword));
    EXPECT_FALSE(all.contains(QString::fromLatin1(kPassword.toUtf8().toBase64())));
    EXPECT_FALSE(all.contains(QString::fromLatin1(QByteArray("log@hotel.example").toBase64())));
}

TEST(SmtpMessage, LongSubjectsFoldIntoWordsThatEachDecode)
{
    const QString subject = QStringLiteral("日志信息").repeated(20) + QStringLiteral(" end");
    const QByteArray encoded = SmtpClient::encodeHeaderText(subject);
    QString decoded;
    for (const QByteArray& line : encoded.split('\n')) {
        const QByteArray word = line.trimmed();
        EXPECT_LE(word.size() + 9, 78) << word.toStdString();  // with "Subject: " on the first line
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?="));
        const QByteArray raw = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        const QString piece = QString::fromUtf8(raw);
        EXPECT_FALSE(piece.contains(QChar::ReplacementCharacter));  // no character split across words
        decoded += piece;
    }
    EXPECT_EQ(decoded, subject);
}

TEST_F(SmtpClientTest, AHandlerMayDestroyTheClientOrSendAgain)
{
    FakeSmtpServer server({});
    auto client = std::make_unique<SmtpClient>();
    int successes = 0;
    client->send(settingsFor(server), sampleMail(), [&] { ++successes; client.reset(); }, [](const SmtpError&) {});
    ASSERT_TRUE(waitUntil([&] { return !client; }));
    EXPECT_EQ(successes, 1);

    // A second mail from inside the first one's success handler goes out too.
    SmtpClient again;
    int sent = 0;
    again.send(settingsFor(server), sampleMail(), [&] {
        ++sent;
        again.send(settingsFor(server), sampleMail(), [&] { ++sent; }, [](const SmtpError&) {});
    }, [](const SmtpError&) {});
    ASSERT_TRUE(waitUntil([&] { return sent == 2; }));
    EXPECT_GE(server.sessions(), 3);
}
