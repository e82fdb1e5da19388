// The ordering client. The application shell is started from here once it exists; until then
// the runtime's stage window is shown on its own.
#include "platform/core/AppPaths.h"
#include "platform/runtime/ApplicationRuntime.h"
#include "platform/runtime/StageWindow.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::runtime::ApplicationRuntime::install();
    platform::runtime::StageWindow window(1024, 768);
    window.setTitle(QStringLiteral("talvero"));
    window.show();
    return app.exec();
}
