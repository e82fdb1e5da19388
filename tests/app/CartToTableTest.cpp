// The road of one order from the cart screen against the stand-in server: the cart with an
// add-on line, "送单" or "暂存", the shift and password check, the table map in the mode
// pressed, a free table opened and tapped again, and the bill holding exactly the cart's lines
// with the cart's total to the cent, the cart emptied only then.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "app/support/OrderingServerFixture.h"
#include "ShownAlerts.h"

#include "view/canweitu/CanWeiTuView.h"
#include "view/canweitu/KaiTaiView.h"
#include "view/canweitu/StaticingSelectView.h"
#include "view/diancai/CartAmounts.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/WodeDianCaiView.h"
#include "view/home/HomeView.h"
#include "view/other/AlertView.h"
#include "view/other/VerifyShiftView.h"

#include "app/AppDataManager.h"
#include "component/TextInputWithIcon.h"
#include "event/EventForApp.h"
#include "dto/PosMasterDto.h"
#include "entity/PosConddtl.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalUser.h"
#include "localdb/PosIpUtil.h"
#include "renderer/ItemRendererForTable.h"
#include "service/UserManager.h"

#include "ui/component/Button.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"

using orvalen::localdb::LocalPlu;
using orvalen::renderer::ItemRendererForTable;
using orvalen::service::UserManager;
using orvalen::view::canweitu::CanWeiTuView;
using orvalen::view::diancai::CartAmounts;
using orvalen::view::diancai::CartEditor;
using orvalen::view::diancai::WodeDianCaiView;
using platform::core::Decimal;
using platform::core::Value;

namespace {

class CartToTable : public apptest::OrderingServerFixture {
protected:
    void SetUp() override
    {
        OrderingServerFixture::SetUp();
        orvalen::localdb::LocalUser::pccode = QStringLiteral("10");
        orvalen::localdb::LocalUser::pccodeDesc = QStringLiteral("中餐厅");
        orvalen::localdb::LocalUser::passWord = QStringLiteral("waiter123");
        const auto shifts = call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData"));
        ASSERT_FALSE(shifts.fault);
        orvalen::app::AppDataManager::getInstance().cashierData = shifts.result;
        makeRoot();
        addBackdrop(0x33414D);
        navigator = std::make_shared<pexo::component::ViewNavigator>();
        navigator->setWidth(1024);
        navigator->setHeight(768);
        root->addChild(navigator);
        navigator->pushView<orvalen::view::home::HomeView>();
    }
    void resetAppState() override
    {
        OrderingServerFixture::resetAppState();
        CanWeiTuView::resetForTests();
        orvalen::view::canweitu::StaticingSelectView::resetForTests();
        orvalen::view::diancai::ShoppingCart::resetForTests();
        orvalen::view::diancai::CartLineIds::resetForTests();
        orvalen::app::AppDataManager::resetForTests();
    }

    // Two dishes of the demo menu, the first with a priced method as an add-on line.
    void fillCart()
    {
        const auto dishes = orvalen::localdb::PosIpUtil::getPosPluAllByCodePad(QStringLiteral("11"));
        ASSERT_TRUE(dishes && dishes->length() >= 2);
        ASSERT_TRUE(CartEditor::setDishQuantity(*dishes->at(0), Decimal(1), Decimal(0)));
        ASSERT_TRUE(CartEditor::setDishQuantity(*dishes->at(0), Decimal(2), Decimal(1)));
        ASSERT_TRUE(CartEditor::setDishQuantity(*dishes->at(1), Decimal(1), Decimal(0)));
        ASSERT_TRUE(CartEditor::numberLines());
        auto m = orvalen::entity::PosConddtl::create();
        m->setCode(QStringLiteral("CD17"));  // the demo's "加肉", 8 a portion
        m->setDescript(QStringLiteral("加肉"));
        m->setPrice(QStringLiteral("8"));
        m->setUnit(QStringLiteral("份"));
        ASSERT_TRUE(CartEditor::applyCookingMethods(LocalPlu::list()->at(0), "CD17,", "加肉,", "", {m}));
    }
    std::map<QString, Decimal> cartCounts() const
    {
        std::map<QString, Decimal> c;
        for (const auto& line : LocalPlu::list()->items())
            c[*line->descript()] = c[*line->descript()] + Decimal::fromText(*line->number());
        return c;
    }
    std::shared_ptr<ItemRendererForTable> tile(const std::shared_ptr<CanWeiTuView>& map, const QString& code)
    {
        for (const auto& cell : screentest::findAll<ItemRendererForTable>(map->list().get()))
            if (cell->visible() && pexo::util::ItemData::propertyText(cell->data(), QStringLiteral("code")) == code)
                return cell;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> shown(const char* name = nullptr)
    {
        for (const auto& p : screentest::findAll<T>(root.get()))
            if (p->stage() && (!name || p->name() == QLatin1String(name)))
                return p;
        return nullptr;
    }
    // From the cart screen's button through the check to the table map.
    std::shared_ptr<CanWeiTuView> checkAndOpenMap(const char* button)
    {
        auto cart = navigator->pushView<WodeDianCaiView>();
        cart->initPage();
        advance(400);
        advanceFrames(3);
        tap(*screentest::findByName(cart.get(), QString::fromLatin1(button)));
        advanceFrames(2);
        auto check = shown<orvalen::view::other::VerifyShiftView>();
        EXPECT_TRUE(check);
        if (!check)
            return nullptr;
        check->passwordInput()->setText(QStringLiteral("waiter123"));
        tap(*screentest::findByName(check.get(), QStringLiteral("okButton")));
        advance(400);
        advanceFrames(3);
        auto map = std::dynamic_pointer_cast<CanWeiTuView>(navigator->currentView());
        EXPECT_TRUE(map);
        if (map)
            EXPECT_TRUE(serve([&] { return tile(map, "A01") != nullptr; }));
        return map;
    }
    // A free table opened, then tapped again and confirmed; true on the success box.
    bool openAndPutOn(const std::shared_ptr<CanWeiTuView>& map, const QString& table)
    {
        tap(*tile(map, table));
        advanceFrames(2);
        auto opening = shown<orvalen::view::canweitu::KaiTaiView>();
        if (!opening) {
            ADD_FAILURE() << "no opening dialog";
            return false;
        }
        tap(*screentest::findByName(opening.get(), QStringLiteral("okButton")));
        if (!serve([&] {
                auto t = tile(map, table);
                return t && ItemRendererForTable::stateOf(t->data()) == orvalen::entity::PosTableMap::TableState::Occupied;
            })) {
            ADD_FAILURE() << "the table did not come back occupied";
            return false;
        }
        tap(*tile(map, table));
        if (!serve([&] { return shown<orvalen::view::other::AlertView>() != nullptr; })) {
            ADD_FAILURE() << "no question " << apptest::shownAlertTexts(root.get()).join(",").toStdString();
            return false;
        }
        auto question = shown<orvalen::view::other::AlertView>();
        tap(*question->okButton);
        if (serve([&] { return shown<orvalen::view::other::AlertView>("doneAlert") != nullptr; }))
            return true;
        ADD_FAILURE() << "asked " << question->msg().toStdString() << "; no success: "
                      << apptest::shownAlertTexts(root.get()).join(",").toStdString();
        return false;
    }
    struct Bill {
        std::map<QString, Decimal> sent, held;
        Decimal sentTotal, heldTotal;
        QStringList heldCooks;
    };
    Bill billOn(const QString& table)
    {
        Bill b;
        QString accnt;
        const auto map = call("posResFacade", "getTableMap2",
                              {Value(*UserManager::getHotelGroupId()), Value(*UserManager::getHotelId()),
                               Value(UserManager::bizDate()->toString("yyyy-MM-dd")), Value("1"), Value("all"), Value("all")});
        if (auto rows = map.result.asArray())
            for (const Value& row : rows->dense)
                if (pexo::util::ItemData::propertyText(row, "code") == table)
                    accnt = pexo::util::ItemData::propertyText(row, "accnt");
        const auto reply = call("posMasterFacade", "getPosMasterDtoByAccnt", {Value(accnt), Value(table), Value("")});
        auto dto = std::dynamic_pointer_cast<orvalen::dto::PosMasterDto>(reply.result.asTyped());
        if (!dto)
            return b;
        auto count = [](auto& into, Decimal& total, const auto& lines) {
            for (const auto& l : lines) {
                into[*l->descript()] = into[*l->descript()] + Decimal::fromText(*l->number());
                total += Decimal::fromText(l->amount().value_or("0")) - Decimal::fromText(l->dsc().value_or("0"));
            }
        };
        if (auto sent = dto->list1())
            count(b.sent, b.sentTotal, *sent);
        if (auto held = dto->list2()) {
            count(b.held, b.heldTotal, *held);
            for (const auto& l : *held)
                b.heldCooks << l->cook().value_or(QString());
        }
        return b;
    }

    std::shared_ptr<pexo::component::ViewNavigator> navigator;
};

TEST_F(CartToTable, SendingAndHoldingFromTheCartPutExactlyTheCartOnTheBill)
{
    struct Case {
        const char* button;
        const char* table;
        const char* done;
        bool sent;
    };
    for (const Case& c : {Case{"sendButton", "A01", "下单成功！", true}, Case{"holdButton", "A02", "保存成功！", false}}) {
        ASSERT_NO_FATAL_FAILURE(fillCart());
        ASSERT_TRUE(CartEditor::setOrderRemark(QString(), QString(), QStringLiteral("加急")));
        const auto counts = cartCounts();
        const Decimal total = CartAmounts::cartTotals().total;
        ASSERT_EQ(counts.size(), 3u) << "two dishes and an add-on line";
        auto map = checkAndOpenMap(c.button);
        ASSERT_TRUE(map) << c.button;
        EXPECT_EQ(map->flag(), QString::fromLatin1(c.sent ? "0" : "1"));
        ASSERT_TRUE(openAndPutOn(map, QString::fromLatin1(c.table))) << c.button;
        EXPECT_EQ(shown<orvalen::view::other::AlertView>("doneAlert")->msg(), QString::fromUtf8(c.done));
        const Bill bill = billOn(QString::fromLatin1(c.table));
        EXPECT_EQ(c.sent ? bill.sent : bill.held, counts) << c.button;
        EXPECT_EQ(c.sent ? bill.sentTotal : bill.heldTotal, total) << c.button << ": the bill's total to the cent";
        EXPECT_EQ(LocalPlu::list()->length(), 0) << c.button;
        if (!c.sent) {
            // The whole-order remark once on every held line, after its own cooking text.
            ASSERT_EQ(bill.heldCooks.size(), 3) << c.button;
            for (const QString& cook : bill.heldCooks)
                EXPECT_TRUE(cook.endsWith(QStringLiteral("加急")) && cook.count(QStringLiteral("加急")) == 1) << qPrintable(cook);
            EXPECT_TRUE(bill.heldCooks.contains(QStringLiteral("加肉,加急")));
        }
        tap(*shown<orvalen::view::other::AlertView>("doneAlert")->okButton);
        advance(1200);
        advanceFrames(5);
        EXPECT_TRUE(std::dynamic_pointer_cast<orvalen::view::home::HomeView>(navigator->currentView())) << c.button;
    }
}

TEST_F(CartToTable, AShiftBookingThatFailedIsBookedOnTheNextConfirmation)
{
    auto check = std::make_shared<orvalen::view::other::VerifyShiftView>();
    QStringList answers;
    check->addEventListener(orvalen::event::EventForApp::OK, [&](platform::events::Event& e) {
        answers << static_cast<orvalen::event::EventForApp&>(e).data.toString();
    });
    pexo::manager::PopUpManager::addPopUp(check, nullptr, true);
    check->initData();
    advanceFrames(3);
    check->userInput()->setText(QStringLiteral("MANAGER"));
    check->passwordInput()->setText(QStringLiteral("manager123"));
    check->shiftList()->setSelectedIndex(1);
    armFault(QStringLiteral("setCashier"));
    check->confirm();
    ASSERT_TRUE(serve([&] { return UserManager::getUserCode() == QStringLiteral("MANAGER") && !check->isBusy(); }));
    serveFrames(5);
    EXPECT_TRUE(answers.isEmpty()) << "no shift on the server yet, no answer";
    EXPECT_EQ(orvalen::localdb::LocalUser::passWord, "manager123");

    // Now the same user: the password alone, and the shift is booked before the answer.
    check->confirm();
    ASSERT_TRUE(serve([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QStringList{"2"});
    EXPECT_EQ(UserManager::getCashier(), "2");
}

} // namespace
#endif
