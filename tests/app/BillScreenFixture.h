#pragma once
// Screens of the bill road on the ordering screens' server bench (the demo hotel, the waiter
// logged in, the code tables in the local cache), with a root on the stage and helpers that
// set up and read back bills on the server through the test client: tables, bills with their
// lines, held and sent lines, a manager's authorisation.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "app/support/OrderingServerFixture.h"

#include "component/AlertWithIcon.h"
#include "dto/PosMasterDto.h"
#include "entity/PosOrder.h"
#include "entity/User.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/LoadConfig.h"

#include "ui/component/ViewNavigator.h"
#include "ui/manager/PopUpManager.h"

#include "platform/core/Decimal.h"

namespace screentest {

class BillScreenFixture : public apptest::OrderingServerFixture {
protected:
    using Value = platform::core::Value;

    void SetUp() override
    {
        OrderingServerFixture::SetUp();
        orvalen::util::LoadConfig::vostContext = QStringLiteral("pos");
        makeRoot();
    }
    void TearDown() override
    {
        orvalen::util::LoadConfig::vostContext = QStringLiteral("pos");
        OrderingServerFixture::TearDown();
    }

    // Lets every call under way come back and its screens validate.
    void settleCalls()
    {
        serve([] { return orvalen::service::Service::num() == 0; });
        advanceFrames(3);
    }

    // A view navigator over the whole stage, on a dark fill like the application's background.
    std::shared_ptr<pexo::component::ViewNavigator> makeNavigator()
    {
        auto navigator = std::make_shared<pexo::component::ViewNavigator>();
        navigator->setWidth(stage().stageWidth());
        navigator->setHeight(stage().stageHeight());
        addBackdrop(0x3A3A40);
        root->addChild(navigator);
        return navigator;
    }

    // The texts of the warning cards on screen, closing them.
    QStringList warnings()
    {
        QStringList out;
        for (const auto& a : findAll<orvalen::component::AlertWithIcon>(&stage())) {
            out << a->text().value_or(QStringLiteral("<none>"));
            pexo::manager::PopUpManager::removePopUp(a);
        }
        advanceFrames(1);
        return out;
    }

    // ---- the server's side, read and set up through the test client -------------------------
    static QString text(const Value& record, const char* field)
    {
        if (auto t = record.asTyped())
            return t->getProperty(QString::fromLatin1(field)).toString();
        if (auto o = record.asObject())
            return o->get(QString::fromLatin1(field)).toString();
        return QString();
    }
    // The table-map rows of an outlet by table code.
    std::map<QString, Value> tables(const QString& outlet = QStringLiteral("all"))
    {
        const auto r = call(QStringLiteral("posResFacade"), QStringLiteral("getTableMap2"),
                            {Value(QStringLiteral("1")), Value(QStringLiteral("1")), Value(bizDay()), Value(QStringLiteral("1")),
                             Value(outlet), Value(QStringLiteral("all"))});
        std::map<QString, Value> out;
        for (const Value& row : catering::itemsOf(r.result))
            out[text(row, "code")] = row;
        return out;
    }
    static QString bizDay()
    {
        const auto d = orvalen::service::UserManager::bizDate();
        return d ? d->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    }
    QString accntOf(const QString& table) { return text(tables()[table], "accnt"); }
    // The bill as the server holds it now.
    std::shared_ptr<orvalen::dto::PosMasterDto> bill(const QString& accnt, const QString& table)
    {
        const auto r = call(QStringLiteral("posMasterFacade"), QStringLiteral("getPosMasterDtoByAccnt"),
                            {Value(accnt), Value(table), Value(QStringLiteral("I"))});
        return std::dynamic_pointer_cast<orvalen::dto::PosMasterDto>(r.result.asTyped());
    }
    // A cart line of a dish as the menu makes it: `number` x `price`, no discount.
    static std::shared_ptr<orvalen::entity::PosOrder> cartLine(const QString& id, const QString& plu, const QString& name,
                                                              const QString& price, const QString& number,
                                                              const QString& flag = QStringLiteral("00000000000000000"),
                                                              const QString& flag1 = QStringLiteral("0000000000"))
    {
        using platform::core::Decimal;
        auto l = orvalen::entity::PosOrder::create();
        l->setHotelGroupId(QStringLiteral("1"));
        l->setHotelId(QStringLiteral("1"));
        l->setId(id);
        l->setPluCode(plu);
        l->setDescript(name);
        l->setPrice(price);
        l->setNumber(number);
        l->setAmount((Decimal::fromText(price) * Decimal::fromText(number)).toFixed(2));
        l->setDsc(isGiftFlag(flag1) ? l->amount() : platform::core::MaybeText(QStringLiteral("0")));
        l->setTnumber(id);
        l->setAnumber(QStringLiteral("0"));
        l->setFlag(flag);
        l->setFlag1(flag1);
        l->setOrderno(QStringLiteral("0"));
        l->setSta(QStringLiteral("I"));
        l->setUnit(QStringLiteral("份"));
        return l;
    }
    static bool isGiftFlag(const QString& flag1) { return flag1.size() > 6 && flag1.at(4) == QLatin1Char('1'); }
    // Holds cart lines on a bill, as the table map does before sending.
    void holdLines(const QString& accnt, const QString& table, const std::vector<std::shared_ptr<orvalen::entity::PosOrder>>& lines)
    {
        auto list = std::make_shared<platform::core::Array>();
        list->kind = platform::core::Array::Kind::Collection;
        for (const auto& l : lines)
            list->dense.push_back(Value(std::static_pointer_cast<platform::core::TypedObject>(l)));
        const auto r = call(QStringLiteral("posPluFacade"), QStringLiteral("saveCachePosOrder"),
                            {Value(accnt), Value(table), Value(list)});
        ASSERT_FALSE(r.fault) << r.faultDetail.toStdString();
    }

    // Turns the held lines of a bill into lines on it.
    void sendHeld(const QString& accnt, const QString& table)
    {
        auto dto = bill(accnt, table);
        ASSERT_TRUE(dto);
        const auto r = call(QStringLiteral("posPluFacade"), QStringLiteral("updateOrderToDetail"),
                            {Value(std::static_pointer_cast<platform::core::TypedObject>(dto->posMaster())), Value(table), Value(QString())});
        ASSERT_FALSE(r.fault) << r.faultDetail.toStdString();
    }
    // A manager authorises `right` for the logged-in user, as the authorisation dialog has him do.
    void authorise(const QString& right)
    {
        auto manager = orvalen::entity::User::create();
        manager->setHotelGroupId(QStringLiteral("1"));
        manager->setHotelId(QStringLiteral("1"));
        manager->setCode(QStringLiteral("MANAGER"));
        manager->setPassword(QStringLiteral("manager123"));
        const auto r = call(QStringLiteral("posSystemFacade"), QStringLiteral("saveLogAndAuthorization"),
                            {Value(std::static_pointer_cast<platform::core::TypedObject>(manager)), Value(right)});
        ASSERT_EQ(r.result.toString(), QStringLiteral("授权成功")) << r.faultString.toStdString();
    }
    // Opens a bill on a free table; its account.
    QString openTable(const QString& table, const QString& outlet = QStringLiteral("10"))
    {
        auto m = orvalen::entity::PosMaster::create();
        m->setHotelGroupId(QStringLiteral("1"));
        m->setHotelId(QStringLiteral("1"));
        m->setPccode(outlet);
        m->setTableno(table);
        m->setBizDate(orvalen::service::UserManager::bizDate());
        m->setShift(QStringLiteral("1"));
        m->setGsts(QStringLiteral("2"));
        m->setCreateUser(QStringLiteral("WAITER"));
        const auto r = call(QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"),
                            {Value(std::static_pointer_cast<platform::core::TypedObject>(m)), Value(QStringLiteral("1"))});
        EXPECT_FALSE(r.fault) << r.faultString.toStdString();
        return r.result.toString().section(QLatin1Char(','), 0, 0);
    }
};

} // namespace screentest
#endif
