// The ordering client: the runtime, the local data's hooks into the layers below, then the
// application root on the stage window, which scales the 1024 x 768 design to the window.
#include "app/ResourceHooks.h"
#include "app/Talvero.h"
#include "localdb/LocalDataHooks.h"
#include "util/ExceptUtil.h"
#include "view/setting/LinkSettingView.h"

#include "platform/runtime/ApplicationRuntime.h"
#include "platform/runtime/StageWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::runtime::ApplicationRuntime::install();
    orvalen::localdb::LocalDataHooks::install();
    platform::runtime::StageWindow window(1024, 768);
    window.setTitle(QStringLiteral("Talvero"));
    // The root's main view registers the wire names of the records when it is created.
    auto root = std::make_shared<orvalen::app::Talvero>();
    window.stage().addChild(root);
    orvalen::app::ResourceHooks::install();
    // The settings screen's own background comes from the desktop's file chooser where there is a
    // screen to show one; a cancelled choice is an absent file and changes nothing.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        orvalen::view::setting::LinkSettingView::chooseBackgroundFile = []() -> platform::core::MaybeText {
            const QString file = QFileDialog::getOpenFileName(
                nullptr, QStringLiteral("从本地相册选择背景"),
                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp)"));
            if (file.isEmpty())
                return std::nullopt;
            return file;
        };
    }
    // Faults of calls without a handler of their own are shown from here on; the login starts
    // it again, which adds nothing.
    orvalen::util::ExceptUtil::start();
    window.show();
    const int code = app.exec();
    window.stage().removeChild(root.get());
    return code;
}
