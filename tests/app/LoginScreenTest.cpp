// The start and the login screen against the stand-in server: the defaults of a first start,
// each field check, the server down, a wrong password, an unsupported version, and a login
// that syncs the code tables with "n/total", keeps the password only in the encrypted store
// and reaches the shift list, the workstation form and the outlet choice.
#include "ShellScreenFixture.h"

#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalUser.h"
#include "service/RemoteConn.h"
#include "service/UserManager.h"
#include "view/home/HomeView.h"
#include "view/login/CashierSelectView.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/WorkStationPanel.h"
#include "view/login/WorkStationView.h"

#include "component/TextInputWithIcon.h"
#include "entity/WorkStation.h"
#include "event/ShowErrorMegWndEvent.h"
#include "ui/DoroZO.h"
#include "ui/component/List.h"
#include "platform/store/EncryptedLocalStore.h"

#include <QDirIterator>

using namespace apptest;
using orvalen::localdb::EncryptedLocalStoreUtil;
using orvalen::view::login::CashierSelectView;

namespace {

class LoginScreen : public ShellScreen {};

// Every file under `dir` whose bytes hold `needle`.
QStringList filesHolding(const QString& dir, const QByteArray& needle)
{
    // Hidden files and subfolders are searched as well, so a copy in a dot file or a nested folder
    // is found too. A file that cannot be opened is passed over, so the answer speaks for the
    // readable files.
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
            out << path;
    }
    return out;
}

} // namespace

TEST_F(LoginScreen, FirstStartWritesEveryDefaultAndShowsTheLoginOverTheBackground)
{
    // The application is built here by hand and not through boot(), because the first checks need
    // the frames before the login view exists. The other tests start with boot() and find the
    // login form ready.
    auto app = makeRoot<orvalen::app::Talvero>(false);
    talvero = app;
    advanceFrames(2);
    // Before the login screen comes: the background picture alone.
    EXPECT_EQ(current<orvalen::view::login::LoginView>(), nullptr);
    const QImage start = screenshot(QStringLiteral("LoginScreen_StartBackground"));
    // A flat fill would give a single colour over the 1024 x 768 design area, so more than 50
    // distinct ones can only come from a picture or gradient.
    EXPECT_EQ(screentest::distinctColours(start, QRect(0, 0, 1024, 768)) > 50, true) << "a soft gradient, not a flat fill";
    ASSERT_TRUE(pump([&] { return current<orvalen::view::login::LoginView>() != nullptr; }));
    settle();

    // The settings are kept as text, so this table holds the stored strings. The checks after the
    // loop then look at the numbers and flags the start made of them.
    const struct {
        const QString& key;
        const char* value;
    } defaults[] = {
        {EncryptedLocalStoreUtil::HOTEL_FOODCOLUMN, "3"}, {EncryptedLocalStoreUtil::HOTEL_FOODROW, "3"},
        {EncryptedLocalStoreUtil::HOTEL_FOODIMAGESOURCE, "0"}, {EncryptedLocalStoreUtil::HOTEL_FONTSCALE, "1"},
        {EncryptedLocalStoreUtil::ASSETS_AUTO_UPDATE, "0"}, {EncryptedLocalStoreUtil::USE_ENGLISH_LANGUAGE, "0"},
        {EncryptedLocalStoreUtil::USE_LEVEL_MENU, "0"},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(EncryptedLocalStoreUtil::getItem(d.key), QString::fromLatin1(d.value)) << qPrintable(d.key);
    EXPECT_EQ(pexo::DoroZO::fontScale, 1.0);
    EXPECT_FALSE(pexo::DoroZO::useImageCache);
    // The flags do not all run the same way. The stored "0" gives true for assetsAutoUpdaet but
    // false for the other two, and the next test stores "1" and expects assetsAutoUpdaet to be
    // false.
    const auto& data = orvalen::app::AppDataManager::getInstance();
    EXPECT_TRUE(data.assetsAutoUpdaet);
    EXPECT_FALSE(data.useEnglishLanguage);
    EXPECT_FALSE(data.useLevelMenu);

    auto view = current<orvalen::view::login::LoginView>();
    ASSERT_TRUE(view->logo->bitmapdata()) << "the installed logo was found";
    const QImage shot = screenshot(QStringLiteral("LoginScreen_Empty"));
    // The white form stands out of the background at its place.
    const QRectF form = screentest::stageBounds(*view->loginPanel);
    // The rectangle is drawn in by 4 pixels at the left, top and right and by 70 at the bottom.
    // The limit grows with the form: at a width of 400 it would ask for more than 32000 white
    // pixels, the same as 80 full rows.
    EXPECT_GT(screentest::countColour(shot, form.toRect().adjusted(4, 4, -4, -70), 0xFFFFFF, 12), int(form.width() * 80));
    // The green login button.
    const QRectF button = screentest::stageBounds(*view->loginPanel->loginButton);
    // The same kind of measure as for the form, with 20 full rows of green as the least amount,
    // which leaves room for the caption and the edges.
    EXPECT_GT(screentest::countColour(shot, button.toRect(), orvalen::view::login::LoginPanel::LOGIN_GREEN, 30), int(button.width() * 20));
}

TEST_F(LoginScreen, StoredSettingsTakeEffectAtStart)
{
    // Each of the four values differs from the default that a first start writes, so none of the
    // checks below can pass on a default. They have to be in the store before boot(), since the
    // start is what reads them.
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_FONTSCALE, QStringLiteral("1.5"));
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_FOODIMAGESOURCE, QStringLiteral("1"));
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::ASSETS_AUTO_UPDATE, QStringLiteral("1"));
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::USE_ENGLISH_LANGUAGE, QStringLiteral("1"));
    boot();
    EXPECT_EQ(pexo::DoroZO::fontScale, 1.5);
    EXPECT_TRUE(pexo::DoroZO::useImageCache);
    EXPECT_FALSE(orvalen::app::AppDataManager::getInstance().assetsAutoUpdaet);
    EXPECT_TRUE(orvalen::app::AppDataManager::getInstance().useEnglishLanguage);
}

TEST_F(LoginScreen, StretchesTheDesignToTheStageOnEachAxis)
{
    auto app = boot();
    stage().setStageSize(1280, 800);
    // The new stage size takes effect on the following frames, so the scales are read only after a
    // few have run.
    advanceFrames(3);
    // The two axes are worked out apart from each other: 1280 / 1024 = 1.25 across and 800 / 768 =
    // about 1.0417 down. The proportions of the design are therefore not kept.
    EXPECT_DOUBLE_EQ(app->scaleX(), 1.25);
    EXPECT_NEAR(app->scaleY(), 800.0 / 768.0, 1e-9);
    // The background keeps its design size because the scale sits on the application around it.
    // Resizing the picture too would stretch it twice.
    EXPECT_EQ(app->backgroundImage()->width(), 1024);
    EXPECT_EQ(app->backgroundImage()->height(), 768);
}

TEST_F(LoginScreen, FieldChecksComeInOrderAfterTheProbe)
{
    boot();
    // The first row leaves all three fields empty and still expects only the hotel message, which
    // fixes that check as the first one. The next two rows each leave one later field empty.
    const struct {
        const char* hotel;
        const char* user;
        const char* password;
        QString shown;
    } cases[] = {
        {"", "", "", QStringLiteral("请输入酒店代码！")},
        {"TLV01", "", "x", QStringLiteral("请输入用户名！")},
        {"TLV01", "WAITER", "", QStringLiteral("请输入密码！")},
        // Blanks are text: the check passes and the server refuses.
        {"TLV01", "WAITER", "   ", QStringLiteral("登录失败: 用户名或密码错误！")},
        {"TLV01", "WAITER", "wrong", QStringLiteral("登录失败: 用户名或密码错误！")},
    };
    // All rows run on the same form after a single boot(), so each one also shows that the refusal
    // before it left the form usable.
    for (const auto& c : cases) {
        fill(QString::fromUtf8(c.hotel), QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        pressLogin();
        EXPECT_TRUE(alertShown(c.shown)) << qPrintable(c.shown) << " got " << qPrintable(alertTexts().join("|"));
        // The check above finds the expected text among the alerts; this one makes sure that no
        // second message, say from the next empty field, came up beside it.
        EXPECT_EQ(alerts().size(), 1u) << qPrintable(c.shown);
        // A refused login must not leave a user behind, or later code would take the session as
        // open.
        EXPECT_FALSE(orvalen::service::UserManager::getUserCode().has_value());
        closeAllAlerts();
        // The form has to be out of its logging-in state again, because a press during a running
        // login is ignored and the next row would then see no alert.
        EXPECT_FALSE(panel()->isLoggingIn());
    }
}

TEST_F(LoginScreen, ServerDownIsTheFirstThingSaidEvenWithEmptyFields)
{
    // The address points at port 1 of the loopback interface, where no server is expected to
    // listen, so the probe fails without leaving the machine.
    writeConfig(QStringLiteral("http://127.0.0.1:1/"));
    boot();
    fill(QString(), QString(), QString());
    pressLogin();
    ASSERT_TRUE(alertShown(QStringLiteral("无法与后台建立通信!")));
    screenshot(QStringLiteral("LoginScreen_ErrorAlert"));
    // The whole list is compared, not just searched. Three empty fields would each have a message
    // of their own, and none of them may follow the one about the server.
    EXPECT_EQ(alertTexts(), QStringList{QStringLiteral("无法与后台建立通信!")});
}

TEST_F(LoginScreen, MissingOrBrokenConfigurationIsSaidOnTheForm)
{
    // The damage is a function for each row, because one case deletes the file and the other
    // replaces it with XML whose elements are never closed.
    const struct {
        const char* name;
        std::function<void(const QString& path)> damage;
    } cases[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }},
        {"broken", [](const QString& path) { platform::fs::Files::writeText(path, QStringLiteral("<config><vostContext>")); }},
    };
    // The start still finds a good file and the damage is done afterwards, so the alert shows that
    // pressing login reads the configuration again.
    boot();
    for (const auto& c : cases) {
        c.damage(storage->appPath() + "/config.xml");
        fill(QStringLiteral("TLV01"), QStringLiteral("WAITER"), QStringLiteral("waiter123"));
        pressLogin();
        ASSERT_TRUE(pump([&] { return !alerts().empty(); })) << c.name;
        // Only the fixed beginning is compared. What follows the colon is left open, since a
        // missing file and a malformed one need not give the same reason.
        EXPECT_TRUE(alertTexts().first().startsWith(QStringLiteral("配置文件config.xml无法读取: "))) << c.name;
        closeAllAlerts();
        EXPECT_FALSE(panel()->isLoggingIn()) << c.name;
    }
}

TEST_F(LoginScreen, UnsupportedVersionStopsTheLogin)
{
    // The installed version has to be in place before boot(). With 0.9.0 the login ends in the
    // question about updating instead of a session.
    installFiles(server->baseUrl(), QStringLiteral("0.9.0"));
    boot();
    fill(QStringLiteral("TLV01"), QStringLiteral("WAITER"), QStringLiteral("waiter123"));
    pressLogin();
    ASSERT_TRUE(pump([&] {
        // The wait looks for the update question itself among the alerts that are showing, so
        // another alert would not end it early.
        for (const auto& a : screentest::findAll<pexo::component::Alert>(&stage()))
            if (screentest::isShowing(*a) && a->text() == QStringLiteral("发现新版本，是否立即更新"))
                return true;
        return false;
    }));
    // The version is judged before a session exists: while the question is up, no user code has
    // been set.
    EXPECT_FALSE(orvalen::service::UserManager::getUserCode().has_value());
}

TEST_F(LoginScreen, LoginSyncsWithProgressAndLeadsThroughShiftAndWorkstationToTheOutlets)
{
    boot();
    auto p = panel();
    // Typed in lower case, shown in upper case.
    type(*p->hotelCodeInput, QStringLiteral("tlv01"));
    EXPECT_EQ(p->hotelCodeInput->text(), QStringLiteral("TLV01"));
    // Only the hotel code goes through type(), because its change to upper case is under test. The
    // other two fields are set directly.
    p->userNameInput->setText(QStringLiteral("WAITER"));
    p->passwordInput->setText(QStringLiteral("waiter123"));
    advanceFrames(2);
    screenshot(QStringLiteral("LoginScreen_Filled"));
    pressLogin();
    // A second press while the first runs acts no more.
    pressLogin();

    // Holds the texts of the sync card in the order they were seen, without repeats in a row:
    // polls that read 1/9, 1/9, 2/9 leave 1/9 and 2/9.
    QStringList progress;
    bool sawCard = false;
    // The card is there only while the sync runs, so the condition does the sampling itself on
    // each poll and ends once the shift list is the current view. A full sync takes longer than
    // the other waits, hence the limit of its own.
    ASSERT_TRUE(pump(
        [&] {
            if (auto card = p->syncAlert()) {
                // A card without a text counts as an empty string, so the comparison below needs
                // no special case.
                const QString t = card->text().value_or(QString());
                if (progress.isEmpty() || progress.last() != t)
                    progress << t;
                // The picture is taken once, at the first text that holds a slash, which is the
                // first one with a count in it.
                if (!sawCard && t.contains(QLatin1Char('/'))) {
                    sawCard = true;
                    screenshot(QStringLiteral("LoginScreen_SyncCard"));
                }
            }
            return current<CashierSelectView>() != nullptr;
        },
        30000));
    // Three texts are the least that show progress: the opening one without numbers and two
    // different counted ones. A card that jumped straight to the end would fail here.
    ASSERT_GE(progress.size(), 3) << qPrintable(progress.join("|"));
    const QRegularExpression counted(QStringLiteral("^登录成功...正在更新菜谱(\\d+)/(\\d+)$"));
    int last = 0;
    // The opening text has no numbers and is skipped; it is compared after the loop. Every later
    // text must match the pattern in full.
    for (const QString& t : progress.mid(1)) {
        const auto m = counted.match(t);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(t);
        // The count may stand still but not fall, and it may not pass its total: 3/12 followed by
        // 5/12 is accepted, 5/12 followed by 3/12 is not.
        EXPECT_GE(m.captured(1).toInt(), last);
        EXPECT_LE(m.captured(1).toInt(), m.captured(2).toInt());
        last = m.captured(1).toInt();
    }
    EXPECT_EQ(progress.first(), orvalen::view::login::LoginPanel::SYNC_TEXT);

    // Remembered: the codes in the settings, the password encrypted and nowhere in the clear.
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE), QStringLiteral("TLV01"));
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_USERNAME), QStringLiteral("WAITER"));
    // The group code that is kept is TALVERO although TLV01 was typed, so it is not a copy of the
    // hotel field.
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::LAST_GROUP_CODE), QStringLiteral("TALVERO"));
    // The password is checked from two sides: it must come back readable through the encrypted
    // store, and its bytes must not appear in a file under the storage folder.
    EXPECT_EQ(platform::store::EncryptedLocalStore::getText(EncryptedLocalStoreUtil::HOTEL_PASSWORD), QStringLiteral("waiter123"));
    EXPECT_EQ(orvalen::localdb::LocalUser::passWord, QStringLiteral("waiter123"));
    EXPECT_EQ(filesHolding(storage->storagePath(), "waiter123"), QStringList());

    settle();
    auto shifts = current<CashierSelectView>();
    ASSERT_EQ(shifts->list->dataProvider()->size(), 3);
    const QImage shot = screenshot(QStringLiteral("LoginScreen_ShiftList"));
    EXPECT_GT(screentest::countColour(shot, screentest::stageBounds(*shifts->list).toRect(), 0xFFFFFF, 8), 20000);

    // The workstation has no description: the form follows the shift.
    orvalen::service::UserManager::getWorkStation()->setDescript(QString());
    // Collects the shift code of each setCashier call, so a shift booked twice would show up as
    // two entries.
    std::vector<QString> booked;
    // The observer is static and refers to the local `booked`, so it is taken off at the end of
    // the test. A call sent after the vector is gone would otherwise write into dead memory.
    orvalen::service::Service::sendObserver = [&](const orvalen::service::Service&, const QString& op, const auto& args) {
        if (op == QLatin1String("setCashier"))
            booked.push_back(args.at(0).toString());
    };
    auto rows = screentest::findAll<orvalen::view::login::ItemRendererForCashier>(shifts->list.get());
    ASSERT_GE(rows.size(), 2u);
    tap(*rows[1]);
    // The second tap on the same row must have no effect of its own: `booked` is expected to hold
    // "2" once, not twice.
    tap(*rows[1]);
    ASSERT_TRUE(pump([&] { return current<orvalen::view::login::WorkStationView>() != nullptr; }));
    EXPECT_EQ(booked, std::vector<QString>{QStringLiteral("2")});
    EXPECT_EQ(orvalen::service::UserManager::getCashier(), QStringLiteral("2"));
    EXPECT_TRUE(orvalen::service::UserManager::bizDate().has_value());
    settle();
    auto station = current<orvalen::view::login::WorkStationView>();
    // An absent code is read as an empty string here, so this comparison alone would also hold for
    // an empty field and no code. The next line rules that case out.
    EXPECT_EQ(station->panel->codeInput->text(), orvalen::service::UserManager::getWorkStationCode().value_or(QString()));
    EXPECT_FALSE(station->panel->codeInput->text().isEmpty());
    screenshot(QStringLiteral("LoginScreen_WorkStationPanel"));

    // With the description still empty the form refuses and stays open, so the same panel can be
    // filled in and confirmed afterwards.
    station->panel->ok_clickHandler();
    EXPECT_TRUE(alertShown(orvalen::view::login::WorkStationPanel::DESCRIPTION_REQUIRED));
    closeAllAlerts();
    station->panel->descriptInput->setText(QStringLiteral("吧台点菜机"));
    station->panel->phoneInput->setText(QStringLiteral("021-5550123"));
    station->panel->ok_clickHandler();
    // A double press on the confirmed form must still lead to the outlets. How many saves are sent
    // is counted in the next test.
    station->panel->ok_clickHandler();
    ASSERT_TRUE(pump([&] { return current<orvalen::view::home::HomeView>() != nullptr; }));
    settle();
    screenshot(QStringLiteral("LoginScreen_OutletChoiceReached"));
    orvalen::service::Service::sendObserver = nullptr;
}

// After the save the form fades out for a second while the outlet choice comes in; a tap on
// "确 定" in that second must neither save again nor bring another outlet choice.
TEST_F(LoginScreen, AConfirmedWorkstationFormActsOnce)
{
    ASSERT_TRUE(loginAsWaiter());
    // The workstation form comes up only when the description is missing, so it is cleared before
    // the shift is chosen.
    orvalen::service::UserManager::getWorkStation()->setDescript(QString());
    int saves = 0;
    // Counts the calls as they are sent, so a second save is noticed whatever the server answers
    // to it.
    orvalen::service::Service::sendObserver = [&](const orvalen::service::Service&, const QString& op, const auto&) {
        if (op == QLatin1String("updateWorkStationDescript"))
            ++saves;
    };
    ASSERT_TRUE(chooseFirstShift());
    auto station = current<orvalen::view::login::WorkStationView>();
    ASSERT_TRUE(station);
    auto form = station->panel;
    form->descriptInput->setText(QStringLiteral("吧台点菜机"));
    advanceFrames(1);
    tap(*form->okButton);
    // The counter rises when the save goes out, so the wait also asks for Service::num() to be 0
    // before the next presses are tried.
    ASSERT_TRUE(pump([&] { return saves == 1 && orvalen::service::Service::num() == 0; }));
    // Two frames are enough to get into the fade. settle() would run it to its end, and the
    // presses below would no longer meet a form on the stage.
    advanceFrames(2);
    // The fade is under way: the form is still on the stage and can be touched.
    ASSERT_TRUE(form->stage()) << "the form left before its fade";
    tap(*form->okButton);
    // The press as the button hands it over, wherever the coming screen lies over it.
    form->ok_clickHandler();
    advanceFrames(2);
    // A third try a little later in the fade. Together with the tap and the direct call above, the
    // form is pressed at two moments after it was confirmed.
    form->ok_clickHandler();
    settle();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(current<orvalen::view::home::HomeView>());
    // The stage and the history are checked separately, because views are kept and reused: a
    // second push could add an entry to the history without a second HomeView on the stage.
    EXPECT_EQ(screentest::findAll<orvalen::view::home::HomeView>(&stage()).size(), 1u);
    EXPECT_EQ(mainView()->viewHistory().count(pexo::component::ViewClass::of<orvalen::view::home::HomeView>()), 1)
        << "one outlet choice in the history";
    EXPECT_TRUE(alerts().empty()) << qPrintable(alertTexts().join('|'));
    screenshot(QStringLiteral("LoginScreen_WorkStationConfirmedOnce"));

    // The same form on a later visit saves again, once.
    mainView()->pushView<orvalen::view::login::WorkStationView>();
    settle();
    // The visit brings back the same object, so its confirmed state has to be cleared in between.
    // If it stayed set, the form would ignore the button for good.
    ASSERT_EQ(current<orvalen::view::login::WorkStationView>(), station) << "the kept view comes back";
    EXPECT_FALSE(form->isConfirmed());
    // No text is entered this time. The save goes through because the form already has a
    // description to send.
    tap(*form->okButton);
    ASSERT_TRUE(pump([&] { return saves == 2 && orvalen::service::Service::num() == 0; }));
    form->ok_clickHandler();
    settle();
    EXPECT_EQ(saves, 2);
    orvalen::service::Service::sendObserver = nullptr;
}

TEST_F(LoginScreen, BusinessDateChangedAlertShowsAtMostOnceAtATime)
{
    ASSERT_TRUE(loginAsWaiter());
    // Sends the event straight to the shared dispatcher, so the alert can be raised at will
    // without an answer from the server.
    auto raise = [] {
        orvalen::event::ShowErrorMegWndEvent e(orvalen::event::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, QString(), nullptr, nullptr, QString());
        orvalen::util::ExceptUtil::dispatcher().dispatchEvent(e);
    };
    const QString text = QStringLiteral("餐饮营业日期发生变化，请重新登入!");
    raise();
    // The second event arrives while the first alert is still up and must be swallowed, which the
    // count of 1 below shows.
    raise();
    advanceFrames(2);
    EXPECT_EQ(alertTexts().count(text), 1);
    closeAllAlerts();
    // Closing the alert has to allow the next one. A guard that was set once and never released
    // would leave the count at 0 here.
    raise();
    advanceFrames(2);
    EXPECT_EQ(alertTexts().count(text), 1);
}

TEST_F(LoginScreen, ShiftListOfTheRunIsKeptForTheSameHotelAndFetchedAgainForAnother)
{
    ASSERT_TRUE(loginAsWaiter());
    auto& data = orvalen::app::AppDataManager::getInstance();
    ASSERT_TRUE(data.cashierData.has_value());
    EXPECT_TRUE(data.cashierDataFitsSession());
    int fetched = 0;
    // The comparison gives true or false, which adds 1 or 0, so only getCashierData calls are
    // counted.
    orvalen::service::Service::sendObserver = [&](const orvalen::service::Service&, const QString& op, const auto&) {
        fetched += op == QLatin1String("getCashierData");
    };
    // The first row takes the hotel id that the login just noted, so nothing changes. The second
    // puts in an id that cannot fit the session.
    const struct {
        const char* name;
        QString hotelId;
        int fetches;
    } cases[] = {
        {"same hotel: the list of the run", data.cashierHotelId, 0},
        {"another hotel: fetched again", QStringLiteral("another"), 1},
    };
    for (const auto& c : cases) {
        fetched = 0;
        // Only the hotel id noted beside the kept list is altered. The login that follows is the
        // same in both rows, so any difference in fetching comes from this id.
        data.cashierHotelId = c.hotelId;
        // Goes back to the login view without a restart, because the kept list lives only as long
        // as the run.
        mainView()->popViewUseFadeAnimation();
        settle();
        ASSERT_TRUE(current<orvalen::view::login::LoginView>()) << c.name;
        ASSERT_TRUE(loginAsWaiter()) << c.name;
        EXPECT_EQ(fetched, c.fetches) << c.name;
        // A list fetched again must also note its own hotel, so the id "another" is replaced and
        // the data fits the session once more.
        EXPECT_TRUE(data.cashierDataFitsSession()) << c.name;
    }
    orvalen::service::Service::sendObserver = nullptr;
}

TEST_F(LoginScreen, TrainingModeAddsItsSuffixToTheCateringEndpointsOnly)
{
    // The address ends in a slash, so the expected endpoints below are made by plain joining. In
    // the configuration both %1 marks are filled by the one arg() call.
    const QString url = server->baseUrl();
    platform::fs::Files::writeText(storage->appPath() + "/config.xml",
                                   QStringLiteral("<config><vostPlatformURL>%1</vostPlatformURL><vostServerURL>%1</vostServerURL>"
                                                  "<vostContext>pos</vostContext><vostLoginContext>pos</vostLoginContext>"
                                                  "<vostFileService>fileService</vostFileService><isTrain>yes</isTrain></config>")
                                       .arg(url));
    ASSERT_TRUE(loginAsWaiter());
    // The suffix is the digit 1 after the context, so "pos" becomes "pos1" in the two catering
    // endpoints. The polling endpoint and the file service keep plain "pos".
    EXPECT_EQ(orvalen::service::RemoteConn::endpoint, url + QStringLiteral("pos1/messagebroker/amf"));
    EXPECT_EQ(orvalen::service::RemoteConn::endpointCenter, url + QStringLiteral("pos1/messagebroker/amf"));
    EXPECT_EQ(orvalen::service::RemoteConn::messageEndpoint, url + QStringLiteral("pos/messagebroker/amfpolling"));
    EXPECT_EQ(orvalen::service::RemoteConn::fileServiceURL, url + QStringLiteral("pos/fileService"));
}

TEST_F(LoginScreen, OnlyAMissingWorkstationDescriptionAsksForIt)
{
    ASSERT_TRUE(loginAsWaiter());
    // The description is optional, so absent and empty are separate rows with the same result. The
    // single blank shows that the text is not trimmed before it is judged.
    const struct {
        const char* name;
        std::optional<QString> descript;
        bool asks;
    } cases[] = {
        {"absent", std::nullopt, true},
        {"empty", QString(), true},
        {"a single blank counts as described", QStringLiteral(" "), false},
        {"described", QStringLiteral("前台点菜机"), false},
    };
    for (const auto& c : cases) {
        // The description has to be set before the shift is chosen, because that choice decides
        // which view comes next.
        orvalen::service::UserManager::getWorkStation()->setDescript(c.descript);
        ASSERT_TRUE(chooseFirstShift()) << c.name;
        // The two checks belong together: either the form comes or the outlets do, and the view
        // that is not expected must not be the current one.
        EXPECT_EQ(current<orvalen::view::login::WorkStationView>() != nullptr, c.asks) << c.name;
        EXPECT_EQ(current<orvalen::view::home::HomeView>() != nullptr, !c.asks) << c.name;
        // Names the view to return to, so the same line serves both outcomes and the next row
        // starts from the shift list again.
        mainView()->popView(pexo::component::ViewClass::of<CashierSelectView>());
        settle();
        ASSERT_TRUE(current<CashierSelectView>()) << c.name;
    }
    // "取 消" goes back to the login screen, the session as the login left it.
    tap(*current<CashierSelectView>()->cancelButton);
    settle();
    EXPECT_TRUE(current<orvalen::view::login::LoginView>());
    // Cancelling only changes the view; the user who logged in is still the user of the session.
    EXPECT_EQ(orvalen::service::UserManager::getUserCode(), QStringLiteral("WAITER"));
}

TEST_F(LoginScreen, FormIsFilledFromTheLastLoginAndThePasswordNeverIs)
{
    const struct {
        const char* name;
        const char* storedUser;
        bool passwordFocused;
    } cases[] = {{"no user remembered: the user field", "", false}, {"user remembered: the password field", "WAITER", true}};
    for (const auto& c : cases) {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE, QStringLiteral("TLV01"));
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_USERNAME, QString::fromLatin1(c.storedUser));
        // The password is put in the store on purpose. The empty field below then shows that the
        // form leaves it out, not that there was nothing to fill in.
        platform::store::EncryptedLocalStore::setText(EncryptedLocalStoreUtil::HOTEL_PASSWORD, QStringLiteral("waiter123"));
        boot();
        auto p = panel();
        EXPECT_EQ(p->hotelCodeInput->text(), QStringLiteral("TLV01")) << c.name;
        EXPECT_EQ(p->userNameInput->text(), QString::fromLatin1(c.storedUser)) << c.name;
        EXPECT_EQ(p->passwordInput->text(), QString()) << c.name;
        // Exactly one of the two fields may have the focus: the first one the user still has to
        // fill. With "WAITER" remembered that is the password.
        EXPECT_EQ(p->passwordInput->isFocus(), c.passwordFocused) << c.name;
        EXPECT_EQ(p->userNameInput->isFocus(), !c.passwordFocused) << c.name;
        // The row needs a fresh start, so the whole application is taken down first. It leaves the
        // stage while the pointer still holds it; after reset() there would be nothing left to
        // pass to removeChild().
        stage().removeChild(talvero.get());
        talvero.reset();
        root.reset();
        resetShell();
    }
}
