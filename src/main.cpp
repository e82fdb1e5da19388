// The ordering client: the runtime, the local data's hooks into the layers below, then the
// application root on the stage window, which scales the 1024 x 768 design to the window.
#include "app/ResourceHooks.h"
#include "app/Talvero.h"
#include "localdb/LocalDataHooks.h"
#include "util/ExceptUtil.h"

#include "platform/runtime/ApplicationRuntime.h"
#include "platform/runtime/StageWindow.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::runtime::ApplicationRuntime::install();
    orvalen::localdb::LocalDataHooks::install();
    platform::runtime::StageWindow window(1024, 768);
    window.setTitle(QStringLiteral("Talvero"));
    // The root's main view registers the wire names of the records when it is created.
    auto root = std::make_shared<orvalen::app::Talvero>();
    window.stage().addChild(root);
    orvalen::app::ResourceHooks::install();
    // Faults of calls without a handler of their own are shown from here on; the login starts
    // it again, which adds nothing.
    orvalen::util::ExceptUtil::start();
    window.show();
    const int code = app.exec();
    window.stage().removeChild(root.get());
    return code;
}
