#include "LinkSettingView.h"

#include "TextInputForAddress.h"
#include "ToggleSwitchForAddress.h"
#include "SettingRowFrame.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/InstallationSettings.h"
#include "app/PexoLog.h"
#include "app/PexoMail.h"
#include "component/AlertForError.h"
#include "component/AlertForOk.h"
#include "component/AlertForWarn.h"
#include "component/ItemRendererForTheme.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"
#include "util/AppAssetsManager.h"
#include "util/IntSocketUtil.h"
#include "util/ServerUrlUtil.h"
#include "ui/component/Image.h"
#include "ui/component/List.h"
#include "ui/event/UIEvent.h"

#include "platform/core/Value.h"

#include <QImage>
#include <QUrl>
#include <cmath>

namespace orvalen::view::setting {

using localdb::EncryptedLocalStoreUtil;
using platform::core::MaybeText;
using platform::core::Value;
using platform::events::Event;

namespace {

const QString kColumn = QStringLiteral("hotelFoodColumn");
const QString kRow = QStringLiteral("hotelFoodRow");
const QString kFontScale = QStringLiteral("hotelFontScale");
const QString kAutoUpdate = QStringLiteral("assetsAutoUpdate");
const QString kEnglish = QStringLiteral("useEnglishLanguage");
const QString kLevelMenu = QStringLiteral("useLevelMenu");
const QString kBuildFlag = QStringLiteral("db_build_flag");

QString stored(const QString& key) { return EncryptedLocalStoreUtil::getItem(key).value_or(QString()); }

void okAlert(const QString& text, const QString& title = QString()) { component::AlertForOk::show(text, title); }

Value themeValue(const LinkSettingView::Theme& t)
{
    const auto text = [](const MaybeText& m) { return m ? Value(*m) : Value::null(); };
    return Value::object({{QStringLiteral("themeicon"), text(t.themeicon)}, {QStringLiteral("theme"), text(t.theme)}});
}

} // namespace

LinkSettingView::LinkSettingView()
{
    setTitle(TITLE);
    setDoButtonVisible(false);
}

LinkSettingView::~LinkSettingView() = default;

bool LinkSettingView::isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty() &&
           !address.contains(QLatin1Char(' '));
}

bool LinkSettingView::isFontScale(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) && v >= 1 && v <= 2;
}

std::vector<LinkSettingView::Theme> LinkSettingView::themes()
{
    std::vector<Theme> out;
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        out.push_back({util::AppAssetsManager::getAppImageUrl(QStringLiteral("theme") + n + QStringLiteral("icon.png")),
                       util::AppAssetsManager::getAppImageUrl(QStringLiteral("theme") + n + QStringLiteral(".png"))});
    }
    return out;
}

template <class Row>
std::shared_ptr<Row> LinkSettingView::addRow(const QString& name, const QString& title, std::function<void()> onOk)
{
    auto row = std::make_shared<Row>();
    row->setName(name);
    row->setTitle(title);
    row->setWidth(ROW_WIDTH);
    row->setHeight(ROW_HEIGHT);
    row->addEventListener(SettingRowFrame::OK_CLICK, lifeToken(), [onOk = std::move(onOk)](Event&) { onOk(); });
    addChild(row);
    _rows.push_back(row);
    return row;
}

void LinkSettingView::createChildren()
{
    CusView::createChildren();
    columnRow = addRow<TextInputForAddress>(QStringLiteral("columnRow"), QStringLiteral("食谱列数"),
                                            [this] { storeAndSayRestart(kColumn, columnRow->text()); });
    rowRow = addRow<TextInputForAddress>(QStringLiteral("rowRow"), QStringLiteral("食谱行数"), [this] { storeAndSayRestart(kRow, rowRow->text()); });
    fontScaleRow = addRow<TextInputForAddress>(QStringLiteral("fontScaleRow"), QStringLiteral("字体缩放"), [this] { saveFontScale(); });
    assetsRow = addRow<TextInputForAddress>(QStringLiteral("assetsRow"), QStringLiteral("资源地址:"), [this] { saveAssetsAddress(); });
    autoUpdateRow = addRow<ToggleSwitchForAddress>(QStringLiteral("autoUpdateRow"), QStringLiteral("食谱自动更新"), [this] {
        storeAndSayRestart(kAutoUpdate, autoUpdateRow->selected() ? QStringLiteral("0") : QStringLiteral("1"));
    });
    englishRow = addRow<ToggleSwitchForAddress>(QStringLiteral("englishRow"), QStringLiteral("国际版"), [this] {
        storeAndSayRestart(kEnglish, englishRow->selected() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    levelMenuRow = addRow<ToggleSwitchForAddress>(QStringLiteral("levelMenuRow"), QStringLiteral("二级菜类"), [this] {
        storeAndSayRestart(kLevelMenu, levelMenuRow->selected() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    cacheRow = addRow<TextInputForAddress>(QStringLiteral("cacheRow"), QStringLiteral("重建缓存"), [this] { rebuildCache(); });
    cacheRow->setText(QStringLiteral("重建缓存"));
    cacheRow->setEditable(false);
    serverRow = addRow<TextInputForAddress>(QStringLiteral("serverRow"), QStringLiteral("服务地址"), [this] { saveServerAddress(); });
    serverRow->setCode(TextInputForAddress::ADDRESS_CODE);
    serverRow->addEventListener(SettingRowFrame::TEST_CLICK, lifeToken(), [this](Event&) { testServerAddress(); });
    backgroundRow = addRow<TextInputForAddress>(QStringLiteral("backgroundRow"), QStringLiteral("选择背景"), [this] { chooseBackground(); });
    backgroundRow->setText(QStringLiteral("从本地相册选择背景"));
    backgroundRow->setEditable(false);
    logRow = addRow<TextInputForAddress>(QStringLiteral("logRow"), QStringLiteral("发送日志"), [this] { sendLog(); });
    logRow->setEditable(false);

    themeList = std::make_shared<pexo::component::List>();
    themeList->setName(QStringLiteral("themeList"));
    themeList->setBackgroundAlpha(0);
    themeList->setBorderAlpha(0);
    themeList->setItemRendererClass(pexo::component::ItemRendererClass::of<component::ItemRendererForTheme>());
    themeList->setItemRendererWidth(TILE_WIDTH);
    themeList->setItemRendererHeight(TILE_HEIGHT);
    themeList->setItemRendererColumnCount(3);
    themeList->setItemRendererRowCount(1);
    themeList->setGap(TILE_GAP);
    themeList->setWidth(STRIP_WIDTH);
    themeList->setHeight(TILE_HEIGHT);
    themeList->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { themeSelected(); });
    addChild(themeList);
    initData();
}

void LinkSettingView::updateDisplayList()
{
    CusView::updateDisplayList();
    const double w = width();
    // Children lie in the content area below the title bar.
    double y = 10;
    for (const auto& row : _rows) {
        row->setX(std::floor((w - ROW_WIDTH) / 2));
        row->setY(y);
        y += ROW_STEP;
    }
    themeList->setX(std::floor((w - STRIP_WIDTH) / 2));
    themeList->setY(y);
}

void LinkSettingView::initData()
{
    if (!columnRow)
        return;
    columnRow->setText(stored(kColumn));
    rowRow->setText(stored(kRow));
    fontScaleRow->setText(stored(kFontScale));
    assetsRow->setText(util::IntSocketUtil::getUrlFromLocalDB(util::IntSocketUtil::POS_ASSETS_URL));
    // The switches show what this run uses, which a stored change alters only at the restart.
    const app::AppDataManager& data = app::AppDataManager::getInstance();
    autoUpdateRow->setSelected(data.assetsAutoUpdaet);
    englishRow->setSelected(data.useEnglishLanguage);
    levelMenuRow->setSelected(data.useLevelMenu);
    serverRow->setText(util::IntSocketUtil::getUrlFromLocalDB(util::IntSocketUtil::POS_URL));
    auto provider = std::make_shared<QList<Value>>();
    for (const Theme& t : themes())
        provider->append(themeValue(t));
    themeList->setDataProvider(provider);
    columnRow->setFocus();
}

void LinkSettingView::storeAndSayRestart(const QString& key, const QString& value)
{
    EncryptedLocalStoreUtil::setItem(key, value);
    okAlert(RESTART);
}

void LinkSettingView::saveFontScale()
{
    const QString text = fontScaleRow->text();
    if (!isFontScale(text))
        return okAlert(FONT_SCALE_RANGE);
    storeAndSayRestart(kFontScale, text.trimmed());
}

void LinkSettingView::saveAssetsAddress()
{
    const QString address = assetsRow->text().trimmed();
    if (!isWebAddress(address)) {
        component::AlertForWarn::show(BAD_ASSETS_ADDRESS);
        return;
    }
    EncryptedLocalStoreUtil::setItem(util::IntSocketUtil::POS_ASSETS_URL, address);
    popView();
    okAlert(RESTART);
}

void LinkSettingView::saveServerAddress()
{
    const QString address = serverRow->text().trimmed();
    if (!isWebAddress(address)) {
        component::AlertForWarn::show(BAD_SERVER_ADDRESS);
        return;
    }
    serverRow->setText(address);
    EncryptedLocalStoreUtil::setItem(util::IntSocketUtil::POS_URL, address);
    const QString assets = assetsRow->text().trimmed();
    if (assets.isEmpty() || !assets.contains(QLatin1String("pluPhoto"))) {
        QString base = address;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        const QString derived = base + QStringLiteral("/pluPhoto");
        assetsRow->setText(derived);
        EncryptedLocalStoreUtil::setItem(util::IntSocketUtil::POS_ASSETS_URL, derived);
    }
    popView();
}

void LinkSettingView::testServerAddress()
{
    const QString address = serverRow->text().trimmed();
    if (!isWebAddress(address)) {
        component::AlertForError::show(SPEED_FAILED, HINT);
        return;
    }
    // One probe at a time: a second press while one runs would only report twice.
    if (_testing)
        return;
    _testing = true;
    const std::weak_ptr<const void> alive = lifeToken();
    const auto report = [this, alive](double speed) {
        if (alive.expired())
            return;
        _testing = false;
        if (speed > 0)
            okAlert(SPEED_OK + QString::number(speed, 'f', 0) + QStringLiteral("KB/S"), HINT);
        else
            component::AlertForError::show(SPEED_FAILED, HINT);
    };
    util::ServerUrlUtil::testConnetion(address, [address, report](double speed) {
        if (speed > 0)
            return report(speed);
        util::ServerUrlUtil::testConnetion2(address, report);
    });
}

void LinkSettingView::rebuildCache()
{
    const auto cart = localdb::LocalPlu::list();
    if (!cart || cart->length() == 0)
        return doRebuildCache(false);
    const std::weak_ptr<const void> alive = lifeToken();
    component::AlertForWarn::show(REBUILD_WITH_CART, HINT, pexo::component::Alert::OK | pexo::component::Alert::CANCEL, nullptr,
                                  [this, alive](Event& e) {
                                      const auto* ui = dynamic_cast<pexo::event::UIEvent*>(&e);
                                      if (!alive.expired() && ui && quint32(ui->detail) == pexo::component::Alert::OK)
                                          doRebuildCache(true);
                                  });
}

void LinkSettingView::doRebuildCache(bool clearCart)
{
    EncryptedLocalStoreUtil::setItem(kBuildFlag, QStringLiteral("true"));
    localdb::LocalPosOrderCrud::dropPosOrder();
    // The table is gone: lines kept only in memory would vanish at the next start and fail
    // every later write, so the cart goes with it.
    if (clearCart)
        localdb::LocalPlu::list()->removeAll();
    component::AlertForWarn::show(REBUILT);
}

void LinkSettingView::chooseBackground()
{
    const auto choose = chooseBackgroundFile;
    if (!choose)
        return;
    const MaybeText file = choose();
    if (!file || file->isEmpty())
        return;
    const QImage image(*file);
    if (image.isNull())
        return;
    app::AppDataManager::getInstance().setSelectedThemeBitmapData(platform::display::BitmapData::fromImage(image));
    updateBackground();
}

void LinkSettingView::updateBackground()
{
    pexo::component::Image* background = app::AppViewMananger::backgroundImage.get();
    if (!background)
        return;
    const app::AppDataManager& data = app::AppDataManager::getInstance();
    if (auto own = data.selectedThemeBitmapData()) {
        background->setSource(own);
        return;
    }
    const auto theme = data.defaultTheme().asObject();
    background->setSource(theme ? theme->get(QStringLiteral("theme")).toString() : QString());
}

void LinkSettingView::themeSelected()
{
    const Value item = themeList->selectedItem();
    if (!item.asObject())
        return;
    auto& data = app::AppDataManager::getInstance();
    data.setSelectedThemeBitmapData(nullptr);
    data.setDefaultTheme(item);
    updateBackground();
}

void LinkSettingView::sendLog()
{
    if (app::PexoMail::isSending())
        return;
    auto snapshot = std::make_shared<app::PexoLog::Snapshot>();
    const QString html = app::PexoLog::logGet(snapshot.get());
    const QString recipient = app::InstallationSettings::read().logMail.recipient;
    app::PexoMail::sendMail(
        recipient, app::PexoMail::SUBJECT, html,
        [snapshot] {
            okAlert(LOG_SENT);
            app::PexoLog::logClean(*snapshot);
        },
        [] {
            // Without a mail account nothing can ever go out: the user is told why.
            const QString reason = app::PexoMail::lastError();
            component::AlertForError::show(reason == app::PexoMail::NO_ACCOUNT ? LOG_FAILED + QStringLiteral(": ") + reason : LOG_FAILED);
        });
}

} // namespace orvalen::view::setting
