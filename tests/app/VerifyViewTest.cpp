// The password check before leaving the menu: right, wrong and empty passwords, another try
// after a refusal, one answer per check, and how it looks.
#include "support/AppScreenFixture.h"

#include "view/other/VerifyView.h"

#include "component/TextInputWithIcon.h"
#include "entity/User.h"
#include "event/EventForApp.h"
#include "ui/component/Label.h"
#include "ui/manager/PopUpManager.h"

using orvalen::localdb::LocalUser;
using orvalen::view::other::VerifyView;

namespace {

// Each test works on a VerifyView opened as a pop-up over a signed-in session. The dialog tells
// its result by event, so open() listens for both answers and the tests compare the collected
// event types.
class VerifyViewTest : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        orvalen::service::UserManager::setUserManager();
        auto user = orvalen::entity::User::create();
        user->setCode(QStringLiteral("WAITER"));
        orvalen::service::UserManager::setUser(user);
        orvalen::service::UserManager::setToken(QStringLiteral("token"));  // a logged-in session
        makeRoot();
    }
    // The listeners go on before the dialog is shown, so no answer can slip by unrecorded. The
    // type is captured by value because the loop variable is gone by the time an event arrives.
    std::shared_ptr<VerifyView> open()
    {
        auto view = std::make_shared<VerifyView>();
        for (const QString& type : {orvalen::event::EventForApp::OK, orvalen::event::EventForApp::CANCEL})
            view->addEventListener(type, [this, type](platform::events::Event&) { answers << type; });
        pexo::manager::PopUpManager::addPopUp(view, nullptr, true, false);
        pexo::manager::PopUpManager::centerPopUp(view);
        view->initData();
        advanceFrames(2);
        return view;
    }
    // A failed ASSERT returns from this helper alone; the calling test runs on without the tap.
    void tapNamed(VerifyView& view, const char* name)
    {
        auto target = screentest::findByName(&view, QString::fromLatin1(name));
        ASSERT_TRUE(target) << name;
        tap(*target);
    }
    // Event types in order of arrival, so a doubled answer shows as a second entry.
    QStringList answers;
};

TEST_F(VerifyViewTest, AnswersOkOnlyForTheExactPasswordOfTheLastLogin)
{
    LocalUser::passWord = QStringLiteral("Secret 1");
    struct Case {
        const char* typed;
        bool ok;
    };
    const Case cases[] = {
        {"Secret 1", true},
        {"Secret 1 ", false},  // a trailing blank counts
        {"secret 1", false},   // so does case
        {"", false},
    };
    for (const Case& c : cases) {
        answers.clear();
        // A refused dialog stays open, so the one from the previous case is removed before the
        // next is opened.
        pexo::manager::PopUpManager::removeAllPopUp();
        auto view = open();
        if (*c.typed)
            type(*view->passwordInput(), QString::fromUtf8(c.typed));
        tapNamed(*view, "okButton");
        EXPECT_EQ(answers, c.ok ? QStringList({"ok"}) : QStringList()) << c.typed;
        // A refusal sends no event; it shows as an emptied field with the reason as its prompt.
        if (!c.ok) {
            EXPECT_EQ(view->passwordInput()->text(), "") << c.typed;
            EXPECT_EQ(view->passwordInput()->prompt(), QStringLiteral("密码不正确")) << c.typed;
        }
    }
}

TEST_F(VerifyViewTest, AnotherTryAfterARefusalAndOneAnswerPerCheck)
{
    LocalUser::passWord = QStringLiteral("pw");
    auto view = open();
    type(*view->passwordInput(), QStringLiteral("nope"));
    tapNamed(*view, "okButton");
    advanceFrames(2);
    EXPECT_TRUE(answers.isEmpty());
    // Taken before the second try is typed, because the prompt gives way to typed text. The red
    // pixels are counted in this picture at the end.
    const QImage refused = screenshot(QStringLiteral("VerifyViewTest_Refused"));
    type(*view->passwordInput(), QStringLiteral("pw"));
    tapNamed(*view, "okButton");
    tapNamed(*view, "okButton");  // a double tap
    tapNamed(*view, "cancelButton");
    EXPECT_EQ(answers, QStringList({"ok"}));

    // On screen: the title, the user's code and the red prompt of the refused try.
    QStringList texts;
    // The listeners here just record, so nothing closes the dialog after its "ok" and its labels
    // still count as showing.
    for (const auto& label : screentest::findAll<pexo::component::Label>(view.get()))
        if (screentest::isShowing(*label) && !label->text().isEmpty())
            texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("请输入密码"))) << texts.join('|').toStdString();
    EXPECT_EQ(view->userInput()->text(), "WAITER");
    EXPECT_EQ(QSizeF(view->width(), view->height()), QSizeF(320, 200));
    const QRectF field = screentest::stageBounds(*view->passwordInput());
    EXPECT_GT(screentest::countColour(refused, field.toRect(), 0xFF0000, 60), 20) << "the red prompt";
}

TEST_F(VerifyViewTest, CancelAndAnEmptyStoredPasswordNeverLetThrough)
{
    LocalUser::passWord = QStringLiteral("");  // nobody logged in yet
    auto view = open();
    tapNamed(*view, "okButton");
    EXPECT_TRUE(answers.isEmpty());
    // The longer title is kept as a screenshot for the eye; no expectation checks it.
    view->setTitle(QStringLiteral("进入餐位图,请输入密码验证"));
    advanceFrames(2);
    screenshot(QStringLiteral("VerifyViewTest_TableMapTitle"));
    // The refused check above has not used up the dialog's one answer, so cancelling still
    // reports.
    tapNamed(*view, "cancelButton");
    EXPECT_EQ(answers, QStringList({"cancel"}));
}

} // namespace
