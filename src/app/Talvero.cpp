/*
 * Runs the application's root from start-up to teardown. The constructor fills in settings and
 * wires listeners, createChildren builds the two layers and books two timers, and measure and
 * updateDisplayList fit a fixed design size to the stage. The login timer fires once, while the
 * collection timer books itself again after each run. Listeners and timers are kept by number so
 * that the destructor can take them back. An uncaught error closes the busy mask and shows a card,
 * whose closing leads on to the settings hook.
 */
#include "Talvero.h"

#include "AppDataManager.h"
#include "AppViewMananger.h"
#include "BusyMask.h"
#include "MainView.h"
#include "MySin.h"
#include "PexoLog.h"
#include "ShellAlerts.h"
#include "view/login/LoginView.h"

#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "theme/AssetsBitmapData.h"

#include "ui/DoroZO.h"
#include "ui/component/Image.h"
#include "ui/util/Platform.h"

#include "platform/display/Stage.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QLoggingCategory>
#include <QUrl>

namespace orvalen::app {

using localdb::EncryptedLocalStoreUtil;
using platform::events::Event;

namespace {

Q_LOGGING_CATEGORY(shellTrace, "talvero.shell", QtWarningMsg)

struct Default {
    // A reference and not a copy: writeDefaultsAndCopy recognises the font scale's entry by the
    // address of its key.
    const QString& key;
    const char* value;
};

// A missing item and a stored empty text both come back empty, so writeDefaultsAndCopy gives both
// the default.
QString setting(const QString& key) { return EncryptedLocalStoreUtil::getItem(key).value_or(QString()); }

} // namespace

// As the first base class this is constructed before Application. Placed after it in the base
// list, or moved into Talvero's own constructor, the colour would be set only once the toolkit's
// base had been built.
detail::BeforeRoot::BeforeRoot()
{
    MySin::getInstance().erase(
        [](const UpdateNotice& notice) {
            // The address is copied because the close handler runs later, when the notice behind
            // the reference may be gone. The link opens on OK alone, and not when the notice has
            // no address.
            const auto url = notice.url;
            ShellAlerts::warn(notice.descript, notice.title, ShellAlerts::OK, [url](quint32 detail) {
                if (detail == ShellAlerts::OK && url)
                    platform::runtime::ApplicationRuntime::navigateToURL(QUrl(*url));
            });
        },
        [](const UpdateNotice& notice) {
            qCDebug(shellTrace).noquote() << "update notice:" << notice.title << notice.descript << notice.url.value_or(QString());
        });
    pexo::DoroZO::themeBackgroundColor = 0xFFFFFF;
}

Talvero::Talvero()
{
    PexoLog::logSet(QStringLiteral("程序启动..."));
    setBorderAlpha(1);
    writeDefaultsAndCopy();
    pexo::DoroZO::fontSize = 15;
    // On a Mac the toolkit keeps the font family it already has.
    if (!pexo::util::Platform::isMac())
        pexo::DoroZO::fontFamily = QStringLiteral("Microsoft YaHei");

    // The lambda holds a bare this, so the listener is tied to the life token; the number is kept
    // for the destructor.
    _uncaughtListener = platform::runtime::ApplicationRuntime::uncaughtErrorEvents().addEventListener(
        platform::events::UncaughtErrorEvent::UNCAUGHT_ERROR, lifeToken(), [this](Event& e) { uncaughtErrorHandler(e); });
    auto& bus = event::AppEventDispatcher::getInstance();
    _maskAddListener = bus.addEventListener(event::AppEvent::MASK_ADD, lifeToken(), [](Event& e) {
        const auto* app = dynamic_cast<const event::AppEvent*>(&e);
        // An event of another type opens the mask without text and with -1, the value for no
        // progress.
        BusyMask::open(app ? app->text : QString(), app ? app->value : -1);
    });
    _maskRemoveListener = bus.addEventListener(event::AppEvent::MASK_REMOVE, lifeToken(), [](Event&) { BusyMask::close(); });
    // Touches arrive as touch points: the stage driver's own mode, on the window and headless.
    theme::AssetsBitmapData::initBitmapData();
}

Talvero::~Talvero()
{
    // Either task number can still be 0 here if createChildren never ran, and _loginTask is 0
    // again once the login screen has been asked for.
    platform::runtime::ApplicationRuntime::uncaughtErrorEvents().removeEventListener(_uncaughtListener);
    event::AppEventDispatcher::getInstance().removeEventListener(_maskAddListener);
    event::AppEventDispatcher::getInstance().removeEventListener(_maskRemoveListener);
    platform::core::Scheduler::instance().cancel(_loginTask);
    platform::core::Scheduler::instance().cancel(_gcTask);
}

void Talvero::writeDefaultsAndCopy()
{
    const Default defaults[] = {
        {EncryptedLocalStoreUtil::HOTEL_FOODCOLUMN, "3"},   {EncryptedLocalStoreUtil::HOTEL_FOODROW, "3"},
        {EncryptedLocalStoreUtil::HOTEL_FOODIMAGESOURCE, "0"}, {EncryptedLocalStoreUtil::HOTEL_FONTSCALE, "1"},
        {EncryptedLocalStoreUtil::ASSETS_AUTO_UPDATE, "0"},  {EncryptedLocalStoreUtil::USE_ENGLISH_LANGUAGE, "0"},
        {EncryptedLocalStoreUtil::USE_LEVEL_MENU, "0"},
    };
    // Writes a default only where nothing is stored, so a first start writes all seven and a
    // user's own value stays. The font scale set in this loop is provisional; the checked one at
    // the end of the method replaces it.
    for (const Default& d : defaults) {
        const QString value = setting(d.key);
        if (value.isEmpty())
            EncryptedLocalStoreUtil::setItem(d.key, QString::fromLatin1(d.value));
        else if (&d.key == &EncryptedLocalStoreUtil::HOTEL_FONTSCALE)
            pexo::DoroZO::fontScale = value.toDouble();
    }
    // Read again from the store after the loop, so that the defaults just written count like
    // stored values.
    pexo::DoroZO::useImageCache = setting(EncryptedLocalStoreUtil::HOTEL_FOODIMAGESOURCE) != QLatin1String("0");
    auto& data = AppDataManager::getInstance();
    data.assetsAutoUpdaet = setting(EncryptedLocalStoreUtil::ASSETS_AUTO_UPDATE) == QLatin1String("0");
    data.useEnglishLanguage = setting(EncryptedLocalStoreUtil::USE_ENGLISH_LANGUAGE) != QLatin1String("0");
    data.useLevelMenu = setting(EncryptedLocalStoreUtil::USE_LEVEL_MENU) != QLatin1String("0");
    // A scale that is no positive number would make every text vanish: 1 stands in for it.
    bool ok = false;
    // Both limits are exclusive: "1.5" gives 1.5, while "abc", "0", "-2" and "10" all give 1. The
    // stored text itself is not corrected.
    const double scale = setting(EncryptedLocalStoreUtil::HOTEL_FONTSCALE).toDouble(&ok);
    pexo::DoroZO::fontScale = ok && scale > 0 && scale < 10 ? scale : 1.0;
}

void Talvero::createChildren()
{
    Application::createChildren();
    _background = std::make_shared<pexo::component::Image>();
    _background->setName(QStringLiteral("backgroundImage"));
    auto& data = AppDataManager::getInstance();
    // A picture selected by the user's theme data wins; otherwise the default theme's "theme"
    // entry names the source, and without a theme object the source is empty.
    if (auto own = data.selectedThemeBitmapData()) {
        _background->setSource(own);
    } else {
        const auto theme = data.defaultTheme().asObject();
        _background->setSource(theme ? theme->get(QStringLiteral("theme")).toString() : QString());
    }
    addChild(_background);
    AppViewMananger::backgroundImage.reset(_background.get());
    _mainView = std::make_shared<MainView>();
    _mainView->setName(QStringLiteral("mainView"));
    addChild(_mainView);
    // The delay counts from the creation of the children, not from the constructor, so _mainView
    // exists when showLoginView uses it.
    _loginTask = platform::core::Scheduler::instance().callLater(LOGIN_DELAY_MS, lifeToken(), [this] { showLoginView(); });
    _gcTask = platform::core::Scheduler::instance().callLater(GC_INTERVAL_MS, lifeToken(), [this] { appGarbageCollection(); });
}

void Talvero::showLoginView()
{
    _loginTask = 0;
    _mainView->pushView(pexo::component::ViewClass::of<view::login::LoginView>());
}

void Talvero::appGarbageCollection()
{
    // Memory is managed by ownership here; the request only counts, and re-arms itself.
    platform::runtime::ApplicationRuntime::gc();
    // Each run books the next one, so no more than one is pending and _gcTask names the one to
    // cancel.
    _gcTask = platform::core::Scheduler::instance().callLater(GC_INTERVAL_MS, lifeToken(), [this] { appGarbageCollection(); });
}

// The measured size stays at the design size and the scale does the fitting: a stage of 1280 x 720
// gives 1.25 across and 0.9375 down. Without a stage the scale is left as it was.
void Talvero::measure()
{
    setMeasuredWidth(DESIGN_WIDTH);
    setMeasuredHeight(DESIGN_HEIGHT);
    if (platform::display::Stage* s = stage()) {
        // Stretched, not letter-boxed: each axis scales on its own.
        setScaleX(s->stageWidth() / DESIGN_WIDTH);
        setScaleY(s->stageHeight() / DESIGN_HEIGHT);
    }
}

// Both layers get the root's unscaled size, and the scale set in measure then applies to them
// through the root. Either may still be null if this runs before createChildren.
void Talvero::updateDisplayList()
{
    Application::updateDisplayList();
    for (const auto& child : {std::static_pointer_cast<pexo::core::UIComponent>(_background),
                              std::static_pointer_cast<pexo::core::UIComponent>(_mainView)}) {
        if (!child)
            continue;
        child->setX(0);
        child->setY(0);
        child->setWidth(width());
        child->setHeight(height());
    }
}

void Talvero::uncaughtErrorHandler(Event& event)
{
    // An event of another type has no text of its own, so its type name is shown instead.
    const auto* e = dynamic_cast<const platform::events::UncaughtErrorEvent*>(&event);
    // The reason first, what stands in for the stack after it: the alert keeps 300 characters.
    const QString text = e ? e->text() : event.type();
    event.preventDefault();
    qCWarning(shellTrace).noquote() << "uncaught error:" << text;
    // Work that ended in an error may never send its MASK_REMOVE, and the mask would then stay
    // open.
    BusyMask::close();
    // The button number is ignored, so any reported close leads to the settings. The hook is
    // looked up at that moment, and if it is empty the card simply closes.
    ShellAlerts::error(text, QString(), ShellAlerts::OK, [](quint32) {
        if (openSettings)
            openSettings();
    });
}

} // namespace orvalen::app
