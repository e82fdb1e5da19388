#pragma once
// Connects the settings screen and the resource updates to the shell: the login screen's
// "资源更新" and "设置", the uncaught-error alert's way to the settings screen, and the return
// to the login screen after a package update, and the server address the updates fetch from
// (the one the login uses). Start-up calls install() once, after the root
// exists; calling it again changes nothing.
namespace orvalen::app {

class ResourceHooks {
public:
    ResourceHooks() = delete;
    static void install();
};

} // namespace orvalen::app
