// The cart's quantity and temporary-dish editors: what they report, what they refuse and with
// which message, one answer per opening, and how they look.
#include "support/AppScreenFixture.h"

#include "view/other/DetailOpraEventFiveOr.h"
#include "view/other/NumberView.h"
#include "view/other/TempUpdateView.h"

#include "component/AlertForWarn.h"
#include "component/TextInputWithPrompt.h"
#include "ui/component/Label.h"
#include "ui/manager/PopUpManager.h"

using namespace orvalen::view::other;
using orvalen::component::AlertForWarn;
using pexo::manager::PopUpManager;

namespace {

// Gives each test an application root to hold pop-ups and a list that collects what the editors
// report. A view reports nothing here unless it was passed to listen first.
class LineEditors : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        app = makeRoot();
    }
    // Turns a report into "descript|num|price|unit". The quantity editor fills in the quantity
    // alone, so its reports look like "|2||". The handler writes into this fixture's list.
    template <class View>
    void listen(View& view)
    {
        view.addEventListener(DetailOpraEventFiveOr::DETAIL_OPRA_EVENT_FIVE_OR, [this](platform::events::Event& e) {
            const auto& r = static_cast<DetailOpraEventFiveOr&>(e);
            reports << r.descript + "|" + r.num + "|" + r.price + "|" + r.unit;
        });
    }
    // Frames are advanced after opening so that the view is laid out before a test taps it or
    // takes a picture.
    void show(const std::shared_ptr<DialogPanel>& view)
    {
        PopUpManager::addPopUp(view, nullptr, true, true);
        PopUpManager::centerPopUp(view);
        advanceFrames(2);
    }
    void tapNamed(platform::display::DisplayObject& in, const char* name)
    {
        auto target = screentest::findByName(&in, QString::fromLatin1(name));
        // A failed ASSERT in a helper leaves the helper, not the calling test. If the name is not
        // found, no tap takes place and the test carries on to its later checks.
        ASSERT_TRUE(target) << name;
        tap(*target);
    }
    // The warning on screen, its text; "" when none. Closes it.
    QString takeWarning()
    {
        auto alert = screentest::findFirst<AlertForWarn>(app.get());
        // An alert that has been taken off the stage may still be around as an object, so having
        // no parent counts as no warning.
        if (!alert || !alert->parent())
            return QString();
        const QString text = alert->text().value_or(QString());
        PopUpManager::removePopUp(alert);
        advanceFrames(1);
        return text;
    }
    static bool onScreen(const DialogPanel& view) { return view.parent() != nullptr; }

    std::shared_ptr<pexo::core::Application> app;
    // Reports pile up over a whole test. The loops clear the list before each case; the double-tap
    // test leaves it alone so that a later extra report would change the count.
    QStringList reports;
};

TEST_F(LineEditors, QuantityReportedAsTypedOrRefusedWithItsReason)
{
    struct Case {
        const char* typed;
        const char* warning;  // nullptr: accepted
    };
    // The range includes both ends, 0 and 999.99. Text that is not a finite number gets the same
    // message as a quantity that is too large, while a negative and an empty input each have their
    // own.
    const Case cases[] = {
        {"999.99", nullptr},
        {"2.50", nullptr},
        {"0", nullptr},
        {"1000", "菜品数量不能超过999.99"},
        {"999.991", "菜品数量不能超过999.99"},
        {"abc", "菜品数量不能超过999.99"},
        {"inf", "菜品数量不能超过999.99"},
        {"-1", "菜品数量不能小于0"},
        {"", "请输入菜品数量"},
    };
    for (const Case& c : cases) {
        reports.clear();
        auto view = std::make_shared<NumberView>();
        listen(*view);
        view->setNumber(QStringLiteral("3"));
        show(view);
        EXPECT_EQ(view->numberInput()->text(), "3") << "preset with the line's quantity";
        view->numberInput()->setText(QString::fromUtf8(c.typed));
        tapNamed(*view, "okButton");
        advanceFrames(1);
        if (c.warning) {
            EXPECT_EQ(takeWarning(), QString::fromUtf8(c.warning)) << c.typed;
            EXPECT_TRUE(reports.isEmpty()) << c.typed;
            EXPECT_TRUE(onScreen(*view)) << c.typed << " stays open";
            EXPECT_EQ(view->numberInput()->text(), QString::fromUtf8(c.typed)) << "text unchanged";
            // A refusal leaves the editor open with the typed text in place, so it has to be taken
            // down here before the next case opens its own.
            PopUpManager::removePopUp(view);
        } else {
            // The typed text is passed on as it stands: "2.50" is reported as "2.50", not as 2.5.
            EXPECT_EQ(reports, QStringList({QStringLiteral("|%1||").arg(QString::fromUtf8(c.typed))})) << c.typed;
            EXPECT_FALSE(onScreen(*view)) << c.typed << " closed";
        }
    }
}

TEST_F(LineEditors, OneAnswerPerOpeningAndCancelReportsNothing)
{
    auto view = std::make_shared<NumberView>();
    listen(*view);
    view->setNumber(QStringLiteral("2"));
    show(view);
    view->confirm();
    // Calling confirm directly gets past the fact that the closed view can no longer be tapped, so
    // it is the editor itself that must ignore the second answer.
    view->confirm();  // a double tap
    EXPECT_EQ(reports, QStringList({"|2||"}));

    auto other = std::make_shared<NumberView>();
    listen(*other);
    show(other);
    tapNamed(*other, "cancelButton");
    EXPECT_FALSE(onScreen(*other));
    // The list still holds the one report from the first editor, so a size of 1 shows that
    // cancelling added nothing.
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(LineEditors, NumberEditorOnScreen)
{
    auto view = std::make_shared<NumberView>();
    view->setNumber(QStringLiteral("2.00"));
    show(view);
    const QImage shot = screenshot();
    QStringList texts;
    // Collects labels that are showing and not empty, so a text that exists but is hidden does not
    // satisfy the checks below.
    for (const auto& label : screentest::findAll<pexo::component::Label>(view.get()))
        if (screentest::isShowing(*label) && !label->text().isEmpty())
            texts << label->text();
    for (const char* t : {"数量修改", "数量:", "2.00", "取消", "确定"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join('|').toStdString();
    const QRect panel = screentest::stageBounds(*view).toRect();
    EXPECT_EQ(panel.width() >= 640 && panel.width() <= 642, true);
    // The strip leaves out 200 pixels on either side and most of the height, keeping the area
    // around the heading. A plain background would have one or two colours there; drawn text
    // brings in more.
    EXPECT_GT(screentest::distinctColours(shot, panel.adjusted(200, 20, -200, -460)), 2) << "the heading is drawn";
}

// The fields are filled after the view is on screen, unlike in the quantity tests, so the setters
// must also reach inputs that are already displayed.
TEST_F(LineEditors, TemporaryDishEditorShowsTheLineAndChecksQuantityAndPrice)
{
    struct Case {
        const char* number;
        const char* price;
        const char* warning;
    };
    // Each refused row has one bad value next to a valid one, so the expected message can come
    // from just one of the two checks. The quantity messages are the same as in the quantity
    // editor.
    const Case cases[] = {
        {"2", "36.80", nullptr},
        {"2", "-1", "价格必须是不小于0的数字"},
        {"2", "abc", "价格必须是不小于0的数字"},
        {"-2", "10", "菜品数量不能小于0"},
        {"1000", "10", "菜品数量不能超过999.99"},
    };
    for (const Case& c : cases) {
        reports.clear();
        auto view = std::make_shared<TempUpdateView>();
        listen(*view);
        show(view);
        view->setDescript(QStringLiteral("海鲜拼盘"));
        view->setNumber(QString::fromUtf8(c.number));
        view->setPrice(QString::fromUtf8(c.price));
        view->setUnit(QStringLiteral("例"));
        advanceFrames(1);
        EXPECT_EQ(view->input(TempUpdateView::DESCRIPT)->text(), "海鲜拼盘");
        if (!c.warning)
            screenshot();
        tapNamed(*view, "okButton");
        advanceFrames(1);
        if (c.warning) {
            EXPECT_EQ(takeWarning(), QString::fromUtf8(c.warning)) << c.number << " " << c.price;
            EXPECT_TRUE(reports.isEmpty());
            EXPECT_TRUE(onScreen(*view));
            PopUpManager::removePopUp(view);
        } else {
            // An accepted dish reports all four fields, with quantity and price as entered:
            // "36.80" keeps its last zero.
            EXPECT_EQ(reports, QStringList({QStringLiteral("海鲜拼盘|%1|%2|例").arg(c.number, c.price)}));
        }
    }
}

} // namespace
