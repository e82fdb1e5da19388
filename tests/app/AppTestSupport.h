#pragma once
// A temporary installation for the shell's tests: application and storage folders of their
// own, holding the descriptor, the version file and a configuration written by the test.
#include "platform/fs/Files.h"
#include "platform/runtime/ApplicationRuntime.h"
#include "support/TempStorage.h"

#include <QString>

namespace apptest {

class Installation {
public:
    explicit Installation(const QString& version = QStringLiteral("1.0.0"))
    {
        writeApp(QStringLiteral("application.xml"),
                 QStringLiteral("<application><id>talvero</id><versionNumber>%1</versionNumber></application>").arg(version));
        platform::runtime::ApplicationRuntime::reload();
    }
    ~Installation() { platform::runtime::ApplicationRuntime::reload(); }

    void writeApp(const QString& name, const QString& text) { platform::fs::Files::writeText(dirs.appPath() + "/" + name, text); }
    void removeApp(const QString& name) { platform::fs::Files::remove(dirs.appPath() + "/" + name); }
    // A configuration with the given children of the root besides the catering contexts.
    void writeConfig(const QString& children, const QString& server = QStringLiteral("http://127.0.0.1:8080/"))
    {
        writeApp(QStringLiteral("config.xml"),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vostPlatformURL>%1</vostPlatformURL>"
                                "<vostServerURL>%1</vostServerURL><vostContext>pos</vostContext>"
                                "<vostLoginContext>pos</vostLoginContext><vostFileService>fileService</vostFileService>%2</config>")
                     .arg(server, children));
    }
    QString storage() const { return dirs.storagePath(); }
    QString app() const { return dirs.appPath(); }

private:
    TempStorage dirs;
};

} // namespace apptest
