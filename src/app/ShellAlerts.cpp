/*
 * Puts the three icon cards behind one signature and turns the toolkit's close event into a plain
 * button number. Each call passes a null parent and a handler built by handlerFor, and hands back
 * the card that was shown.
 */
#include "ShellAlerts.h"

#include "component/AlertForError.h"
#include "component/AlertForOk.h"
#include "component/AlertForWarn.h"

#include "ui/event/UIEvent.h"

namespace orvalen::app {

namespace {

// An empty onClose gives an empty handler, for which AlertWithIcon::present registers no close
// listener.
pexo::component::Alert::CloseHandler handlerFor(ShellAlerts::OnClose onClose)
{
    pexo::component::Alert::CloseHandler handler;
    if (onClose)
        handler = [onClose](platform::events::Event& e) {
            const auto* ui = dynamic_cast<const pexo::event::UIEvent*>(&e);
            // A close event that is no UIEvent carries no button number and counts as OK.
            onClose(ui ? quint32(ui->detail) : ShellAlerts::OK);
        };
    return handler;
}

} // namespace

std::shared_ptr<pexo::component::Alert> ShellAlerts::warn(const QString& text, const QString& title, quint32 flags, OnClose onClose)
{
    return component::AlertForWarn::show(text, title, flags, nullptr, handlerFor(std::move(onClose)));
}

std::shared_ptr<pexo::component::Alert> ShellAlerts::ok(const QString& text, const QString& title, quint32 flags, OnClose onClose)
{
    return component::AlertForOk::show(text, title, flags, nullptr, handlerFor(std::move(onClose)));
}

std::shared_ptr<pexo::component::Alert> ShellAlerts::error(const QString& text, const QString& title, quint32 flags, OnClose onClose)
{
    return component::AlertForError::show(text, title, flags, nullptr, handlerFor(std::move(onClose)));
}

} // namespace orvalen::app
