#pragma once
// The three message cards the shell shows (warning, success, error), in one place so that the
// shell's screens and its tests ask for them the same way. `onClose` gets the button pressed
// (4 OK, 8 Cancel); it is not called when the card is removed by other means.
#include <QString>
#include <functional>
#include <memory>

namespace pexo::component { class Alert; }
namespace platform::display { class DisplayObject; }

namespace orvalen::app {

class ShellAlerts {
public:
    ShellAlerts() = delete;
    static constexpr quint32 OK = 4;
    static constexpr quint32 CANCEL = 8;
    using OnClose = std::function<void(quint32 detail)>;

    static std::shared_ptr<pexo::component::Alert> warn(const QString& text, const QString& title = QString(), quint32 flags = OK,
                                                        OnClose onClose = nullptr);
    static std::shared_ptr<pexo::component::Alert> ok(const QString& text, const QString& title = QString(), quint32 flags = OK,
                                                      OnClose onClose = nullptr);
    static std::shared_ptr<pexo::component::Alert> error(const QString& text, const QString& title = QString(), quint32 flags = OK,
                                                         OnClose onClose = nullptr);
};

} // namespace orvalen::app
