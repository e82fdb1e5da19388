#pragma once
// What the resource updates show the user besides the busy mask: an error alert, a warning
// alert (the card of that kind, without title, with OK, unless a hook takes its place), the
// return to the login screen (the shell fills that hook), and the lines of the diagnostic log.
#include <QString>
#include <functional>

namespace orvalen::app {

class ResourceUpdateNotices {
public:
    ResourceUpdateNotices() = delete;

    static inline const QString DOWNLOAD_FAILED = QStringLiteral("资源下载失败");
    static inline const QString HOTEL_CODE_MISSING = QStringLiteral("请先输入酒店代码");

    static inline std::function<void(const QString& text)> showError;
    static inline std::function<void(const QString& text)> showWarning;
    static inline std::function<void()> showLoginView;

    static void error(const QString& text);
    static void warning(const QString& text);
    static void loginView();
    static void log(const QString& text);
    // "maskAdd" with a text and a progress value (-1: none), and "maskRemove".
    static void maskAdd(const QString& text, double value = -1);
    static void maskRemove();
};

} // namespace orvalen::app
