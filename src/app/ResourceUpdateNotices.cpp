/*
 * Passes what a resource update has to say to the part that shows it. Error and warning texts are
 * traced, then go to a hook if one is set and otherwise to a card; mask calls become events on the
 * application's dispatcher, where Talvero's listeners open and close the busy mask.
 */
#include "ResourceUpdateNotices.h"

#include "PexoLog.h"

#include "component/AlertForError.h"
#include "component/AlertForWarn.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "util/ResourceTrace.h"

#include "platform/core/Uncaught.h"

namespace orvalen::app {

void ResourceUpdateNotices::error(const QString& text)
{
    qCWarning(util::resourceTrace()) << "resource update:" << text;
    // Works on a copy of the hook, so a hook that replaces or clears showError while it runs does
    // not destroy the function being executed.
    if (auto show = showError)
        platform::core::guarded([&] { show(text); });
    else
        component::AlertForError::show(text);
}

void ResourceUpdateNotices::warning(const QString& text)
{
    qCWarning(util::resourceTrace()) << "resource update:" << text;
    if (auto show = showWarning)
        platform::core::guarded([&] { show(text); });
    else
        component::AlertForWarn::show(text);
}

void ResourceUpdateNotices::log(const QString& text) { PexoLog::logSet(text); }

void ResourceUpdateNotices::loginView()
{
    // Unlike the alerts this has no fallback: without a hook the call does nothing.
    if (auto show = showLoginView)
        platform::core::guarded([&] { show(); });
}

void ResourceUpdateNotices::maskAdd(const QString& text, double value)
{
    event::AppEventDispatcher::getInstance().dispatchEvent(event::AppEvent(event::AppEvent::MASK_ADD, text, value));
}

void ResourceUpdateNotices::maskRemove()
{
    event::AppEventDispatcher::getInstance().dispatchEvent(event::AppEvent(event::AppEvent::MASK_REMOVE));
}

} // namespace orvalen::app
