// What a hostile or unlucky client may try against the server: reading its files, sending a
// password where logs keep it, retrying calls whose answers were lost, acting beyond its rights.
#include "ServerTestSupport.h"

#include "LoginThrottle.h"
#include "ServerDatabase.h"

#include "platform/core/Clock.h"
#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QUrl>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace catering;
using namespace catering::test;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 07777;
    return st.st_mode & 07777;
}

// The umask of the process for one scope.
struct Umask {
    explicit Umask(mode_t mask) : before(::umask(mask)) {}
    ~Umask() { ::umask(before); }
    mode_t before;
};

TEST(ServerFiles, DataFolderAndEveryFileInItAreTheServersAloneWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("data/catering"));
        {
            Umask umask(mask);
            CateringServer::Config config;
            config.dataDirectory = folder;
            config.hashCost = PasswordHasher::Cost::Minimum;
            // Drawing every picture is slow: once is enough to see the modes of written pictures.
            config.drawPicturesAtStart = mask == 0;
            CateringServer server(config);
            // A write so that the journal files exist while the store is open.
            server.database().setMeta(QStringLiteral("probe"), QStringLiteral("1"));
            EXPECT_EQ(modeOf(folder), mode_t(0700));
            for (const char* name : {"catering.db", "catering.db-wal", "catering.db-shm"}) {
                const QString file = folder + QLatin1Char('/') + QLatin1String(name);
                ASSERT_TRUE(QFileInfo::exists(file)) << name;
                EXPECT_EQ(modeOf(file), mode_t(0600)) << name;
            }
            int pictures = 0;
            QDirIterator it(folder + QStringLiteral("/pictures"), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const bool dir = QFileInfo(path).isDir();
                EXPECT_EQ(modeOf(path), dir ? mode_t(0700) : mode_t(0600)) << path.toStdString();
                pictures += dir ? 0 : 1;
            }
            EXPECT_TRUE(mask != 0 || pictures > 0);
        }
        // A folder made too open by an earlier run is narrowed at the next start.
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        ::chmod(QFile::encodeName(folder + QStringLiteral("/catering.db")).constData(), 0666);
        Umask umask(mask);
        CateringServer::Config config;
        config.dataDirectory = folder;
        config.hashCost = PasswordHasher::Cost::Minimum;
        config.drawPicturesAtStart = false;
        CateringServer again(config);
        EXPECT_EQ(modeOf(folder), mode_t(0700));
        EXPECT_EQ(modeOf(folder + QStringLiteral("/catering.db")), mode_t(0600));
    }
}

TEST(ServerLoginForm, PasswordIsTakenFromThePostedBodyOnly)
{
    ServerFixture fx;
    const QByteArray form = "userName=WAITER&password=waiter123&typeCode=TLV01&type=LOGIN_TYPE_HOTEL";
    const HttpReply posted = fx.post(QStringLiteral("pos/loginCenter"), form);
    EXPECT_EQ(posted.status, 200);
    EXPECT_FALSE(posted.body.contains(';')) << posted.body.toStdString();

    const HttpReply got = fx.get(QStringLiteral("pos/loginCenter?") + QString::fromLatin1(form));
    EXPECT_EQ(got.status, 405);
    EXPECT_FALSE(got.body.contains("faultCode")) << got.body.toStdString();
    // Posted, but with the password in the address: refused, even with the rest in the body.
    const HttpReply inQuery = fx.post(QStringLiteral("pos/loginCenter?password=waiter123"),
                                      "userName=WAITER&typeCode=TLV01&type=LOGIN_TYPE_HOTEL");
    EXPECT_EQ(inQuery.status, 400);
    EXPECT_EQ(inQuery.body.size(), QByteArray("the password goes in the request body").size());
}

QByteArray loginForm(const QString& user, const QString& password)
{
    return "userName=" + QUrl::toPercentEncoding(user) + "&password=" + QUrl::toPercentEncoding(password)
           + "&typeCode=TLV01&type=LOGIN_TYPE_HOTEL";
}

// The reply's fault code, or "token" for a granted login.
QString loginAnswer(ServerFixture& fx, const QString& user, const QString& password)
{
    const HttpReply r = fx.post(QStringLiteral("pos/loginCenter"), loginForm(user, password));
    if (!r.body.startsWith("faultCode="))
        return r.body.size() == 48 ? QStringLiteral("token") : QString::fromUtf8(r.body);
    const QString text = QString::fromUtf8(r.body);
    return text.contains(QStringLiteral("次数过多")) ? QStringLiteral("wait") : text.section(QLatin1Char(';'), 0, 0).mid(10);
}

// Guessing slows down: three free failures, then a delay that doubles with each failure, then
// a lockout that even the right password does not pass, until it ends. A refused attempt is
// not checked, and an unknown name is held back the same way.
TEST(ServerThrottle, FailedLoginsDelayThenLockOutTheAccountUntilTheLockoutEnds)
{
    platform::core::FakeClock clock;
    ServerFixture fx;
    for (const QString& user : {QStringLiteral("WAITER"), QStringLiteral("NOBODY")}) {
        SCOPED_TRACE(user.toStdString());
        const QString wrong = user == QLatin1String("WAITER") ? QStringLiteral("500") : QStringLiteral("501");
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(loginAnswer(fx, user, QStringLiteral("guess")), wrong) << i;
        EXPECT_EQ(loginAnswer(fx, user, QStringLiteral("waiter123")), QStringLiteral("wait"));
        qint64 delay = 1000;
        for (int failures = 3; failures < 10; ++failures) {
            clock.advance(delay - 10);
            EXPECT_EQ(loginAnswer(fx, user, QStringLiteral("guess")), QStringLiteral("wait")) << failures;
            clock.advance(10);
            EXPECT_EQ(loginAnswer(fx, user, QStringLiteral("guess")), wrong) << failures;
            delay = std::min<qint64>(delay * 2, 60 * 1000);  // doubling, up to a minute
        }
        // Locked out: the right password is refused for fifteen minutes, then works.
        clock.advance(60 * 1000);
        EXPECT_EQ(loginAnswer(fx, user, QStringLiteral("waiter123")), QStringLiteral("wait"));
        clock.advance(14 * 60 * 1000);
        EXPECT_EQ(loginAnswer(fx, user, QStringLiteral("waiter123")), user == QLatin1String("WAITER") ? QStringLiteral("token") : wrong);
    }
    // Another account was never held back; the address, past its twenty free failures, for a
    // few seconds.
    EXPECT_EQ(loginAnswer(fx, QStringLiteral("MANAGER"), QStringLiteral("manager123")), QStringLiteral("wait"));
    clock.advance(60 * 1000);
    EXPECT_EQ(loginAnswer(fx, QStringLiteral("MANAGER"), QStringLiteral("manager123")), QStringLiteral("token"));
}

TEST(ServerThrottle, ManyAccountsGuessedFromOneAddressHoldBackThatAddress)
{
    platform::core::FakeClock clock;
    ServerFixture fx;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(loginAnswer(fx, QStringLiteral("USER%1").arg(i), QStringLiteral("guess")), QStringLiteral("501")) << i;
    EXPECT_EQ(loginAnswer(fx, QStringLiteral("MANAGER"), QStringLiteral("manager123")), QStringLiteral("wait"));
    clock.advance(1000);
    EXPECT_EQ(loginAnswer(fx, QStringLiteral("MANAGER"), QStringLiteral("manager123")), QStringLiteral("token"));
}

TEST(ServerThrottle, FailedAuthorisationsAreHeldBackToo)
{
    platform::core::FakeClock clock;
    ServerFixture fx;
    AmfClient waiter(fx);
    ASSERT_FALSE(waiter.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    auto ask = [&](const QString& password) {
        const Value manager = makeRecord(entityAlias(QStringLiteral("User")), {{QStringLiteral("hotelGroupId"), QStringLiteral("1")},
                                                                              {QStringLiteral("hotelId"), QStringLiteral("1")},
                                                                              {QStringLiteral("code"), QStringLiteral("MANAGER")},
                                                                              {QStringLiteral("password"), password}});
        return waiter.call(QStringLiteral("posSystemFacade"), QStringLiteral("saveLogAndAuthorization"), {manager, QStringLiteral("pos!posOrder!delete")})
            .result.toString();
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ask(QStringLiteral("guess")), QStringLiteral("授权用户名或密码错误！")) << i;
    EXPECT_TRUE(ask(QStringLiteral("manager123")).contains(QStringLiteral("次数过多")));
    clock.advance(1000);
    EXPECT_EQ(ask(QStringLiteral("manager123")), QStringLiteral("授权成功"));
    const auto log = fx.server().database().exec(QStringLiteral("SELECT COUNT(*) FROM auth_log WHERE granted = 0"));
    EXPECT_EQ(log.rows[0].at(0).toInt(), 4);
}

// Slow hashes as a real server has them.
ServerFixture::Adjust interactiveHashes()
{
    return {[](CateringServer::Config& c) { c.hashCost = PasswordHasher::Cost::Interactive; }};
}

// The processor time this process and its children (the password helpers) have used so far.
// A check's work is the same on a quiet machine and on a loaded one, where its wall time is
// whatever the other processes leave it.
qint64 cpuMsWithHelpers()
{
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    qint64 ticks = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.front().isDigit() || !file.open(QIODevice::ReadOnly))
            continue;
        // After "pid (name) ": state, parent, ... user time (12th) and system time (13th).
        const QByteArray stat = file.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12 && (entry.toLatin1() == self || fields[1] == self))
            ticks += fields[11].toLongLong() + fields[12].toLongLong();
    }
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

TEST(ServerPasswordTiming, UnknownUserTakesAsLongAsAWrongPassword)
{
    platform::core::FakeClock clock;
    ServerFixture fx(interactiveHashes());
    std::vector<qint64> wrong, unknown;
    auto cost = [&](const QString& user, std::vector<qint64>& into) {
        const qint64 before = cpuMsWithHelpers();
        const QString answer = loginAnswer(fx, user, QStringLiteral("guess"));
        into.push_back(cpuMsWithHelpers() - before);
        EXPECT_NE(answer, QStringLiteral("wait")) << "refused before the check";
    };
    // Interleaved, so both kinds meet the same machine; the counts are forgotten between rounds
    // so that no attempt is held back unchecked.
    for (int round = 0; round < 5; ++round) {
        cost(QStringLiteral("WAITER"), wrong);
        cost(QStringLiteral("NOBODY"), unknown);
        clock.advance(LoginThrottle::kAccount.forgetMs + 1);
    }
    auto median = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const qint64 w = median(wrong), u = median(unknown);
    EXPECT_GT(w, 10);  // a real hash was checked
    EXPECT_GT(u * 2, w) << "unknown " << u << " ms, wrong " << w << " ms of processor time";
    EXPECT_GT(w * 2, u) << "unknown " << u << " ms, wrong " << w << " ms of processor time";
}

// Twenty terminals logging in at once hash on the workers; a logged-in terminal's ping is
// answered meanwhile as if nothing were going on.
TEST(ServerPasswordTiming, PingIsAnsweredWithinFiftyMillisecondsWhileTwentyLoginsHash)
{
    ServerFixture fx(interactiveHashes());
    AmfClient terminal(fx);
    ASSERT_FALSE(terminal.login(QStringLiteral("MANAGER"), QStringLiteral("manager123")).fault);
    std::vector<std::unique_ptr<QTcpSocket>> rush;
    int answered = 0;
    const QByteArray form = loginForm(QStringLiteral("WAITER"), QStringLiteral("waiter123"));
    for (int i = 0; i < 20; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        QObject::connect(s.get(), &QTcpSocket::readyRead, s.get(), [&answered, raw = s.get()] {
            if (raw->readAll().startsWith("HTTP/1.1 200"))
                ++answered;
        });
        s->connectToHost(QHostAddress::LocalHost, fx.server().port());
        s->write("POST /pos/loginCenter HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                 + QByteArray::number(form.size()) + "\r\n\r\n" + form);
        rush.push_back(std::move(s));
    }
    // Once the server has taken the logins in, every ping waits only for itself.
    ASSERT_TRUE(waitUntil([&] { return fx.server().connectionCount() >= 21; }));
    int during = 0;
    qint64 slowest = 0;
    while (answered < 20 && during < 200) {
        QElapsedTimer t;
        t.start();
        const CallReply r = terminal.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData"));
        slowest = std::max(slowest, t.elapsed());
        ASSERT_FALSE(r.fault) << r.faultDetail.toStdString();
        if (answered < 20)
            ++during;
    }
    EXPECT_TRUE(waitUntil([&] { return answered == 20; }, 30000));
    EXPECT_GE(during, 3) << "the logins were answered before the calls could overlap them";
    EXPECT_LT(slowest, 50) << slowest << " ms";
}

} // namespace
