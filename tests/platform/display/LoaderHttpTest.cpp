#include "platform/display/Loader.h"
#include "platform/events/ErrorEvent.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using platform::display::Loader;
using platform::events::ErrorEvent;
using platform::events::Event;

TEST(LoaderHttp, PicturesOverHttpAndTheirFailures)
{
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
    loader.load(server.url("/pic.png"));
    ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QStringList({"complete:" + server.url("/pic.png")}));
}
