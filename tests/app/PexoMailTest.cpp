// The log mail against a fake SMTP server: the account of the installation, TLS whenever the
// server offers it, the callbacks of the one pending mail, and no password in any report.
#include "AppTestSupport.h"
#include "app/PexoLog.h"
#include "app/PexoMail.h"

#include "support/EventLoopWait.h"
#include "support/FakeSmtpServer.h"
#include "support/QtPrint.h"
#include "support/TestCertificate.h"

#include <gtest/gtest.h>

using orvalen::app::PexoLog;
using orvalen::app::PexoMail;

namespace {

// account() writes it into the configuration, and the tests then search the error text and the
// clear SMTP traffic for it.
const QString kPassword = QStringLiteral("m@il-Secret-77");

struct PexoMailTest : ::testing::Test {
    apptest::Installation install;
    int successes = 0;
    int faults = 0;

    // PexoMail is used through static members, so its state outlives a test, while the callbacks
    // from send() hold this fixture. Cancelling and clearing here keeps the next test from
    // starting with this one's mail or certificates.
    ~PexoMailTest() override
    {
        PexoMail::cancel();
        PexoMail::trustedCertificates.clear();
    }
    // The values go into the XML unescaped, so a host or password with < or & would break the
    // configuration.
    void account(quint16 port, const QString& host = QStringLiteral("127.0.0.1"))
    {
        install.writeConfig(QStringLiteral("<logMail><host>%1</host><port>%2</port><account>log@talvero.test</account>"
                                           "<password>%3</password><recipient>support@talvero.test</recipient></logMail>")
                                .arg(host)
                                .arg(port)
                                .arg(kPassword));
    }
    void send(const QString& body = QStringLiteral("<table></table>"))
    {
        PexoMail::sendMail(QStringLiteral("support@talvero.test"), PexoMail::SUBJECT, body, [this] { ++successes; }, [this] { ++faults; });
    }
    // Either callback ends the wait. With a count left over from an earlier mail it returns at
    // once, so the counters must be zero before send().
    bool ended() { return waitUntil([this] { return successes + faults > 0; }); }
};

} // namespace

TEST_F(PexoMailTest, LogGoesOutFromTheAccountOverTlsWhenOffered)
{
    const TestCertificate& cert = TestCertificate::localhost();
    if (!cert.isValid())
        GTEST_SKIP() << "no openssl for a test certificate";
    FakeSmtpServer server({.offerStartTls = true, .tls = &cert});
    PexoMail::trustedCertificates = {cert.certificate};
    account(server.port(), QStringLiteral("localhost"));
    PexoLog::logSet(QStringLiteral("<b>程序启动...</b>"));
    send(PexoLog::logGet());
    ASSERT_TRUE(ended());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(faults, 0);
    EXPECT_TRUE(server.tlsStarted());
    EXPECT_TRUE(server.authWasEncrypted());
    EXPECT_EQ(server.authPassword(), kPassword);
    // SMTP logins carry the password in base64, so a search for the plain text would find nothing
    // even if it had leaked.
    EXPECT_FALSE(server.clearText().contains(kPassword.toUtf8().toBase64()));
    EXPECT_TRUE(server.commands().join('\n').contains(QStringLiteral("MAIL FROM:<log@talvero.test>")));
    EXPECT_TRUE(server.commands().join('\n').contains(QStringLiteral("RCPT TO:<support@talvero.test>")));
    // The body is base64 in the message; decode the part after the blank line.
    const QByteArray message = server.message();
    // The 4 skips the two line breaks that end the headers; fromBase64 ignores the line breaks
    // inside the encoded body.
    const QByteArray body = QByteArray::fromBase64(message.mid(message.indexOf("\r\n\r\n") + 4));
    EXPECT_TRUE(QString::fromUtf8(body).contains(QStringLiteral("&lt;b&gt;程序启动...&lt;/b&gt;"))) << qPrintable(QString(body));
}

TEST_F(PexoMailTest, FailuresReachTheFaultHandlerWithoutThePassword)
{
    const struct {
        const char* name;
        FakeSmtpServer::Script script;
    } cases[] = {
        {"login refused", {.authReply = 535}},
        {"recipient refused", {.rcptReply = 550}},
    };
    for (const auto& c : cases) {
        // Without the reset, the fault of the first case would satisfy ended() before the second
        // mail had finished.
        successes = faults = 0;
        FakeSmtpServer server(c.script);
        // Each case has its own server, so the configuration is rewritten with its port.
        account(server.port());
        send();
        ASSERT_TRUE(ended()) << c.name;
        EXPECT_EQ(faults, 1) << c.name;
        EXPECT_EQ(successes, 0) << c.name;
        EXPECT_FALSE(PexoMail::lastError().isEmpty()) << c.name;
        EXPECT_FALSE(PexoMail::lastError().contains(kPassword)) << c.name;
    }
}

TEST_F(PexoMailTest, NoAccountIsAFaultThatSaysSo)
{
    install.writeConfig(QStringLiteral("<logMail><host></host><port>25</port><account></account></logMail>"));
    send();
    ASSERT_TRUE(ended());
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(PexoMail::lastError(), PexoMail::NO_ACCOUNT);
}

TEST_F(PexoMailTest, SecondMailTakesOverThePendingCallbacks)
{
    FakeSmtpServer server({});
    account(server.port());
    // Both callbacks of the first mail raise this one counter, so zero at the end means neither
    // its success nor its fault was reported.
    int firstCalls = 0;
    PexoMail::sendMail(QStringLiteral("support@talvero.test"), PexoMail::SUBJECT, QStringLiteral("first"), [&] { ++firstCalls; },
                       [&] { ++firstCalls; });
    send(QStringLiteral("second"));
    ASSERT_TRUE(ended());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(firstCalls, 0);
}
