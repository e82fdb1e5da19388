// Returning a dish already on a bill against the stand-in server: the quantity and reason
// checks, a part returned with a manager's authorisation, the server refusing a return
// without the right, a refused call of an invalid session, and how the dialog looks.
#include "app/BillScreenFixture.h"
#ifdef TALVERO_WITH_CATERING_SERVER

#include "view/diancai/DetailDelView.h"
#include "view/diancai/FaultText.h"
#include "service/RemoteConn.h"

#include "component/AlertWithIcon.h"
#include "ui/component/List.h"
#include "ui/component/TextInput.h"
#include "ui/manager/PopUpManager.h"

using orvalen::view::diancai::DetailDelView;
using orvalen::view::diancai::FaultText;
using platform::core::Decimal;

namespace {

// Each test opens the dialog itself and afterwards reads the bill again from the server, so it
// checks both what the user sees and what was really booked.
class DetailDelViewTest : public screentest::BillScreenFixture {
protected:
    // A bill on A01 with a dish of 2 and a set menu of 2 sent to it.
    void SetUp() override
    {
        BillScreenFixture::SetUp();
        accnt = openTable(QStringLiteral("A01"));
        ASSERT_FALSE(accnt.isEmpty());
        // A fatal assertion inside a helper leaves only that helper; the macro ends the set-up
        // too, so no test runs on a bill with lines missing.
        ASSERT_NO_FATAL_FAILURE(holdLines(accnt, QStringLiteral("A01"),
                                          {cartLine("1", "1701", "北京烤鸭", "128", "2"),
                                           cartLine("2", "1201", "商务套餐", "88", "2", "10000000000000000")}));
        ASSERT_NO_FATAL_FAILURE(sendHeld(accnt, QStringLiteral("A01")));
    }
    // Asks the server for the bill on each call, so the quantity is the booked one and not the
    // dialog's copy. i counts from 0 in the order of the set-up: 0 is the dish, 1 the set menu.
    // Null when there is no bill or it has too few lines.
    std::shared_ptr<orvalen::entity::PosDetail> sentLine(int i)
    {
        auto dto = bill(accnt, QStringLiteral("A01"));
        return dto && dto->list1() && int(dto->list1()->size()) > i ? (*dto->list1())[size_t(i)] : nullptr;
    }
    // Master and line come from one read of the bill and are handed over before initData, which
    // works from these fields. The line must be on the bill.
    std::shared_ptr<DetailDelView> open(int line)
    {
        auto dto = bill(accnt, QStringLiteral("A01"));
        auto view = std::make_shared<DetailDelView>();
        view->addEventListener(DetailDelView::DEAL_BACK, [this](platform::events::Event&) { ++dealBacks; });
        pexo::manager::PopUpManager::addPopUp(view, nullptr, true, true);
        pexo::manager::PopUpManager::centerPopUp(view);
        view->pm = dto->posMaster();
        view->posDetail = (*dto->list1())[size_t(line)];
        view->num = view->posDetail->number().value_or(QString());
        view->tableNo = QStringLiteral("A01");
        view->initData();
        advanceFrames(3);
        return view;
    }
    void choose(DetailDelView& view, int reason)
    {
        view.reasonList()->setSelectedIndex(reason);
        advanceFrames(1);
    }
    // Settles the calls before it returns, so the caller can look at warnings, dialog and bill
    // straight away.
    void confirm(DetailDelView& view)
    {
        auto ok = screentest::findByName(&view, QStringLiteral("okButton"));
        ASSERT_TRUE(ok);
        tap(*ok);
        settleCalls();
    }
    bool shown(const std::shared_ptr<DetailDelView>& view) { return view->parent() != nullptr; }

    QString accnt;
    // Counts DEAL_BACK from the dialogs of open(). A refusal must leave it at 0; a return that was
    // booked, or may have been, raises it.
    int dealBacks = 0;
};

TEST_F(DetailDelViewTest, QuantityMustBeAboveZeroAndWithinTheLine)
{
    auto view = open(0);  // 2 of the dish
    struct Case {
        const char* typed;
        const char* accepted;  // "" refused
    };
    // "2.00" comes back as "2" and " 1 " as "1", since an accepted number is normalised. 2.01
    // shows that the limit is exact; 1e1 would be over it even if read as 10.
    const Case cases[] = {
        {"0.5", "0.5"}, {"1", "1"}, {"2", "2"}, {"2.00", "2"}, {" 1 ", "1"},
        {"0", ""},      {"-1", ""}, {"2.5", ""}, {"2.01", ""}, {"abc", ""}, {"", ""}, {"1e1", ""},
    };
    for (const Case& c : cases) {
        // No value becomes a null QString, which Qt compares equal to an empty one, so "" in the
        // table means refused.
        const auto q = view->acceptedQuantity(QString::fromUtf8(c.typed));
        EXPECT_EQ(q ? q->toString() : QString(), QString::fromUtf8(c.accepted)) << c.typed;
    }
    // An opener that gives more than the line holds cannot widen the limit.
    view->num = QStringLiteral("5");
    EXPECT_EQ(view->limit(), Decimal(2));
    EXPECT_FALSE(view->acceptedQuantity(QStringLiteral("3")));
}

TEST_F(DetailDelViewTest, RefusalsKeepTheDialogOpenAndSendNothing)
{
    // With the right granted, a return that slipped past the dialog's checks would be booked and
    // show in the quantities at the end.
    ASSERT_NO_FATAL_FAILURE(authorise(QStringLiteral("pos!posOrder!delete")));
    struct Case {
        int line;
        int reason;  // -1: none chosen
        const char* typed;
        const char* warning;
    };
    // Zero and unreadable text share the warning of a quantity that is too large. The last case
    // asks for 1 of 2 set menus, a quantity that would pass for the dish.
    const Case cases[] = {
        {0, -1, "1", "请选择退菜理由!"},
        {0, 0, "3", "退菜数量大于已点的菜品数量!"},
        {0, 0, "0", "退菜数量大于已点的菜品数量!"},
        {0, 0, "abc", "退菜数量大于已点的菜品数量!"},
        {1, 0, "1", "退套菜只能全退，然后重新点！"},  // a set menu goes back whole
    };
    for (const char* context : {"pos", "dalvex"})  // both back ends check alike
    for (const Case& c : cases) {
        orvalen::util::LoadConfig::vostContext = QString::fromLatin1(context);
        // A refused dialog stays open, so the one of the previous case has to go first.
        pexo::manager::PopUpManager::removeAllPopUp();
        auto view = open(c.line);
        if (c.reason >= 0)
            choose(*view, c.reason);
        view->quantityInput()->setText(QString::fromUtf8(c.typed));
        confirm(*view);
        EXPECT_EQ(warnings(), QStringList({QString::fromUtf8(c.warning)})) << context << " " << c.typed;
        EXPECT_TRUE(shown(view)) << c.typed;
        EXPECT_EQ(view->quantityInput()->text(), QString::fromUtf8(c.typed)) << "what the user typed stays";
    }
    EXPECT_EQ(dealBacks, 0);
    EXPECT_EQ(sentLine(0)->number(), QStringLiteral("2"));
    EXPECT_EQ(sentLine(1)->number(), QStringLiteral("2"));
}

TEST_F(DetailDelViewTest, PartOfALineGoesBackWithAReasonUnderAManagersAuthorisation)
{
    auto view = open(0);
    EXPECT_EQ(view->quantityInput()->text(), QStringLiteral("2"));
    ASSERT_GE(view->reasons().size(), 2u);
    choose(*view, 1);
    view->quantityInput()->setText(QStringLiteral("1"));
    advanceFrames(2);
    // Taken while the dialog is open with the second tile selected; its pixels are compared at the
    // end, after the dialog has closed.
    const QImage shot = screenshot();

    // Without the right the server refuses, and says so.
    confirm(*view);
    const QStringList refused = warnings();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("没有权限"))) << refused[0].toStdString();
    EXPECT_TRUE(shown(view));
    EXPECT_EQ(sentLine(0)->number(), QStringLiteral("2"));

    ASSERT_NO_FATAL_FAILURE(authorise(QStringLiteral("pos!posOrder!delete")));
    // The refusal left reason and quantity in place, so the same dialog is confirmed again without
    // new input and takes 1 off the 2.
    confirm(*view);
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_EQ(dealBacks, 1);
    EXPECT_FALSE(shown(view)) << "the dialog closes after the return";
    EXPECT_EQ(sentLine(0)->number(), QStringLiteral("1"));

    // On screen: the heading, the reasons of the hotel as tiles, the quantity row.
    QStringList texts;
    for (const auto& label : screentest::findAll<pexo::component::Label>(view.get()))
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("退菜理由")));
    EXPECT_TRUE(texts.contains(QStringLiteral("退菜数量:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("客人不要了")));
    EXPECT_TRUE(texts.contains(QStringLiteral("上错菜")));
    // The chosen reason shows the selected button picture: its tile differs from the first one.
    const QRectF first = screentest::stageBounds(*view->reasonList());
    // 135 is the step from tile to tile, so both samples lie 10 in from a tile's corner: the first
    // unselected, the second selected.
    EXPECT_NE(shot.pixel(int(first.x() + 10), int(first.y() + 10)), shot.pixel(int(first.x() + 135 + 10), int(first.y() + 10)));
}

TEST_F(DetailDelViewTest, ASessionLostOnTheWayIsLeftToTheSessionRecovery)
{
    ASSERT_NO_FATAL_FAILURE(authorise(QStringLiteral("pos!posOrder!delete")));
    auto view = open(0);
    choose(*view, 0);
    // The loss is tied to the operation that books the return, so reading the bill is not hit by
    // it.
    armSessionLoss(QStringLiteral("updateCanclePlu"));
    confirm(*view);
    EXPECT_TRUE(orvalen::service::Service::session_invalid) << "the central display took the session down";
    EXPECT_TRUE(warnings().isEmpty()) << "no card of the dialog's own on top of the recovery";
    EXPECT_TRUE(shown(view));
    EXPECT_FALSE(view->sending());
    EXPECT_EQ(dealBacks, 0);
}

// The server took the return but its answer was lost: the dialog closes and the bill is read
// again, so that the same return cannot go out a second time from it.
TEST_F(DetailDelViewTest, AReturnWhoseAnswerWasLostClosesTheDialogInsteadOfSendingItAgain)
{
    // The time-out is a static shared by the remote calls, so a destructor puts 600 back even when
    // an ASSERT leaves the test early.
    struct Patience {
        Patience() { orvalen::service::RemoteConn::requestTimeout = 5; }
        ~Patience() { orvalen::service::RemoteConn::requestTimeout = 600; }
    } patience;
    ASSERT_NO_FATAL_FAILURE(authorise(QStringLiteral("pos!posOrder!delete")));
    auto view = open(0);
    choose(*view, 0);
    view->quantityInput()->setText(QStringLiteral("1"));
    // The delay is three times the 20000 waited below, so only the time-out can close the dialog,
    // not a late answer.
    armDelay(QStringLiteral("updateCanclePlu"), 60000);
    tap(*screentest::findByName(view.get(), QStringLiteral("okButton")));
    ASSERT_TRUE(serve([&] { return !shown(view); }, 20000));
    EXPECT_EQ(warnings(), QStringList{DetailDelView::IN_DOUBT});
    EXPECT_EQ(dealBacks, 1) << "the bill is read again";
    // A second booking would have taken the line from 1 to 0.
    EXPECT_EQ(sentLine(0)->number(), QStringLiteral("1")) << "returned once";
}

TEST_F(DetailDelViewTest, ADoublePressReturnsOnce)
{
    ASSERT_NO_FATAL_FAILURE(authorise(QStringLiteral("pos!posOrder!delete")));
    int sends = 0;
    orvalen::service::Service::sendObserver = [&sends](const orvalen::service::Service&, const QString& operation,
                                                       const std::vector<platform::core::Value>&) {
        if (operation == QStringLiteral("updateCanclePlu"))
            ++sends;
    };
    auto view = open(0);
    choose(*view, 0);
    view->quantityInput()->setText(QStringLiteral("1"));
    auto ok = screentest::findByName(view.get(), QStringLiteral("okButton"));
    tap(*ok);
    // Nothing is settled between the taps, so the second one comes while the first return is still
    // under way.
    tap(*ok);
    settleCalls();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(dealBacks, 1);
    EXPECT_EQ(sentLine(0)->number(), QStringLiteral("1"));
}

TEST_F(DetailDelViewTest, ARefusedCallOfAnInvalidSessionShowsAFixedMessage)
{
    ASSERT_NO_FATAL_FAILURE(authorise(QStringLiteral("pos!posOrder!delete")));
    auto view = open(0);
    choose(*view, 0);
    // Set only after open(), which itself needs a working session to read the bill.
    orvalen::service::Service::session_invalid = true;
    confirm(*view);
    EXPECT_EQ(warnings(), QStringList({FaultText::SESSION_REFUSED}));
    EXPECT_TRUE(shown(view));
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join('|').toStdString();
    orvalen::service::Service::session_invalid = false;
    confirm(*view);  // the next try goes through
    EXPECT_EQ(dealBacks, 1);
    // The quantity was left at its preset of 2, so the whole line goes back; it stays on the bill
    // with 0.
    EXPECT_EQ(sentLine(0)->number(), QStringLiteral("0"));
}

} // namespace
#endif
