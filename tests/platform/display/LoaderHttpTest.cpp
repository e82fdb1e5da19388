/*
 * Loads pictures into a Loader over loopback HTTP and from a local file, then checks which event
 * comes back and what data the loader holds. The PNGs are encoded in memory first, and the route
 * lambdas hand them out on request. Loading is asynchronous, so each check attaches its listeners,
 * calls load() and waits until a listener has recorded an outcome.
 */
#include "platform/display/Loader.h"
#include "platform/events/ErrorEvent.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <gtest/gtest.h>

using platform::display::Loader;
using platform::events::ErrorEvent;
using platform::events::Event;

TEST(LoaderHttp, PicturesOverHttpAndTheirFailures)
{
    // The route lambda captures this by reference, so it is declared before the server and
    // outlives it.
    QByteArray png;
    {
        QImage pic(3, 2, QImage::Format_ARGB32);
        pic.fill(QColor(200, 10, 10));
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        pic.save(&buf, "PNG");
    }
    LoopbackHttpServer server;
    server.route("/pic.png", [&](const auto&) { return LoopbackHttpServer::Response::text(200, png, "image/png"); });
    server.route("/missing.png", [](const auto&) { return LoopbackHttpServer::Response::text(404, "no"); });
    server.route("/page", [](const auto&) { return LoopbackHttpServer::Response::text(200, "<html>not a picture</html>"); });
    server.route("/gone", [](const auto&) { return LoopbackHttpServer::Response::hangUp(); });

    struct Row { const char* path; bool ok; };
    // /page answers 200 with HTML, so a good status alone must not count as success: the body has
    // to decode as a picture.
    for (const Row& row : {Row{"/pic.png", true}, Row{"/missing.png", false}, Row{"/page", false}, Row{"/gone", false}}) {
        Loader loader;
        QString outcome;
        loader.addEventListener("complete", [&](Event&) { outcome = "complete"; });
        loader.addEventListener("ioError", [&](Event& e) { outcome = "ioError:" + static_cast<ErrorEvent&>(e).text; });
        loader.load(server.url(row.path));
        ASSERT_TRUE(waitUntil([&] { return !outcome.isEmpty(); })) << row.path;
        if (row.ok) {
            EXPECT_EQ(outcome, "complete");
            ASSERT_TRUE(loader.bitmapData());
            EXPECT_EQ(loader.bitmapData()->width(), 3);
            // The fill (200, 10, 10) is C8 0A 0A in hex, and getPixel gives it without an alpha
            // byte.
            EXPECT_EQ(loader.bitmapData()->getPixel(0, 0), 0xC80A0Au);
        } else {
            EXPECT_TRUE(outcome.startsWith("ioError:")) << row.path << " " << outcome.toStdString();
        }
    }

    // A newer load makes the older one's answer vanish; closing reports nothing.
    Loader loader;
    QStringList outcomes;
    loader.addEventListener("complete", [&](Event&) { outcomes << "complete:" + loader.url(); });
    loader.addEventListener("ioError", [&](Event&) { outcomes << "ioError"; });
    loader.load(server.url("/missing.png"));
    // Replaces the first load before its outcome is awaited. If the 404 were still reported first,
    // "ioError" would stand in the list and the comparison would fail.
    loader.load(server.url("/pic.png"));
    ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QStringList({"complete:" + server.url("/pic.png")}));
}

TEST(LoaderHttp, DownloadsAndFilesOverTheSizeLimitAreRefused)
{
    EXPECT_EQ(Loader().maxBytes(), qint64(64) << 20);
    QByteArray png;
    {
        QImage pic(40, 40, QImage::Format_ARGB32);
        // x * 6 and y * 6 reach at most 234, but x * y reaches 1521 and needs the % 256 to fit a
        // byte.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                pic.setPixel(x, y, qRgb(x * 6, y * 6, (x * y) % 256));
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        pic.save(&buf, "PNG");
    }
    // Taken from the encoded size, so the refusal does not depend on how well the encoder
    // compresses.
    const qint64 limit = png.size() / 2;
    LoopbackHttpServer server;
    server.route("/sized.png", [&](const auto&) { return LoopbackHttpServer::Response::text(200, png, "image/png"); });
    server.route("/unsized.png", [&](const auto&) {
        auto r = LoopbackHttpServer::Response::text(200, png, "image/png");
        r.announceLength = false;  // found only while reading
        return r;
    });
    QTemporaryDir dir;
    const QString file = dir.filePath("big.png");
    {
        // The file closes at the end of this block, which flushes it before a loader reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    for (const QString& url : {server.url("/sized.png"), server.url("/unsized.png"), file}) {
        Loader loader;
        loader.setMaxBytes(limit);
        QStringList outcomes;
        loader.addEventListener("complete", [&](Event&) { outcomes << "complete"; });
        loader.addEventListener("ioError", [&](Event& e) { outcomes << "ioError:" + static_cast<ErrorEvent&>(e).text; });
        loader.load(url);
        ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); })) << url.toStdString();
        EXPECT_EQ(outcomes, QStringList({QString("ioError:picture larger than %1 bytes").arg(limit)})) << url.toStdString();
        EXPECT_EQ(loader.bitmapData(), nullptr);
        // Within the limit the same picture loads.
        outcomes.clear();
        // Exactly the encoded size, so the limit is inclusive. The list is cleared first, or the
        // wait would end at once on the old error.
        loader.setMaxBytes(png.size());
        loader.load(url);
        ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); })) << url.toStdString();
        EXPECT_EQ(outcomes, QStringList({"complete"})) << url.toStdString();
    }
}
