// What a hostile or unlucky client may try against the server: reading its files, sending a
// password where logs keep it, retrying calls whose answers were lost, acting beyond its rights.
#include "ServerTestSupport.h"

#include "ServerDatabase.h"

#include "support/QtPrint.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

} // namespace
