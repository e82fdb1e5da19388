// The price-variant chooser on a cached dish with three variants: tiles with the quantities
// in the cart, the stepper for the selected variant, the warning without one, and "确定"
// writing only what changed, once.
#include "localdb/LocalDbFixture.h"
#include "support/AppScreenFixture.h"

#include "CartTestSession.h"

#include "view/diancai/CartEditor.h"
#include "view/diancai/DianCaiMorePriceChoose.h"
#include "view/diancai/ShoppingCart.h"

#include "component/AlertForWarn.h"
#include "component/IconButton.h"
#include "component/ItemRendererForMorePrice.h"
#include "component/NumericStepperForCus.h"
#include "ui/component/List.h"
#include "ui/manager/PopUpManager.h"

using namespace orvalen::view::diancai;
using orvalen::entity::PosPluAll;
using orvalen::localdb::LocalPlu;
using platform::core::Decimal;
using pexo::manager::PopUpManager;

namespace {

// Opens the variant chooser over cached records and drives it by taps, then compares the cart with
// what was tapped. The fixture puts three records in the cache and the shared ShoppingCart on the
// stage, and open() shows the chooser for their common dish. Taps on tiles and stepper change the
// chooser's own quantities, and the cart lines in LocalPlu::list() follow when okButton is tapped.
// The cart badge and the list outlive the view, so a test can read them after it has closed.
class MorePriceChoose : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        apptest::orderInHotelH1();
        // The shared uidCode V1 makes the three records variants of one dish, and listOrder gives
        // their tile order, so tile index 2 is V3. The flag of V3 differs from the others in its
        // third character, which marks the variant whose cart lines are not merged.
        localdbtest::putRecord<PosPluAll>("v1", {{"code", "V1"}, {"uidCode", "V1"}, {"descript", "北京烤鸭"}, {"price", "98"},
                                                 {"unit", "只"}, {"listOrder", "1"}, {"flag", "0000000000"}});
        localdbtest::putRecord<PosPluAll>("v2", {{"code", "V2"}, {"uidCode", "V1"}, {"descript", "北京烤鸭"}, {"price", "58"},
                                                 {"unit", "半只"}, {"listOrder", "2"}, {"flag", "0000000000"}});
        localdbtest::putRecord<PosPluAll>("v3", {{"code", "V3"}, {"uidCode", "V1"}, {"descript", "北京烤鸭"}, {"price", "12.5"},
                                                 {"unit", "份"}, {"listOrder", "3"}, {"flag", "0010000000"}});
        app = makeRoot();
        app->addChild(ShoppingCart::getInstance());
    }
    void TearDown() override
    {
        // The cart is a single instance shared between tests, so it is dropped here while the
        // stage it was added to still exists.
        ShoppingCart::resetForTests();
        AppScreenFixture::TearDown();
    }
    // The head carries codes and a name but no price or unit, so the variants and their prices
    // come from the cached records. setPluAll must come before initData, which takes no argument,
    // and the frames let the list make its tiles before a test looks for them.
    std::shared_ptr<DianCaiMorePriceChoose> open()
    {
        auto head = PosPluAll::create();
        head->setCode(QStringLiteral("V1"));
        head->setUidCode(QStringLiteral("V1"));
        head->setDescript(QStringLiteral("北京烤鸭"));
        auto view = std::make_shared<DianCaiMorePriceChoose>();
        PopUpManager::addPopUp(view, nullptr, true, true);
        view->setPluAll(head);
        view->initData();
        PopUpManager::centerPopUp(view);
        advanceFrames(3);
        return view;
    }
    // Hidden renderers can keep an index, so they are skipped. The result is null when no visible
    // tile has that index.
    std::shared_ptr<orvalen::component::ItemRendererForMorePrice> tile(DianCaiMorePriceChoose& v, int index)
    {
        for (const auto& c : screentest::findAll<orvalen::component::ItemRendererForMorePrice>(v.variantList().get()))
            if (c->visible() && c->index() == index)
                return c;
        return nullptr;
    }
    void plus(DianCaiMorePriceChoose& v) { tap(*v.stepper()->incrementIconButton()); }
    // Lines come in cart order, so a comparison checks the order as well as the quantities.
    QStringList cart()
    {
        QStringList out;
        for (const auto& l : LocalPlu::list()->items())
            out << l->pluCode().value_or("") + "x" + l->number().value_or("");
        return out;
    }
    std::shared_ptr<pexo::core::Application> app;
};

TEST_F(MorePriceChoose, SetsQuantitiesPerVariantAndWritesOnlyTheChangedOnes)
{
    auto v3 = PosPluAll::create();
    v3->setCode(QStringLiteral("V3"));
    v3->setPrice(QStringLiteral("12.5"));
    v3->setFlag(QStringLiteral("0010000000"));
    // Seeds the cart before the chooser opens: V3 goes from 0 to 2. The chooser must then start
    // from that quantity and leave it alone on confirming.
    ASSERT_TRUE(CartEditor::applyVariantChoices({{v3, Decimal(0), Decimal(2)}}));
    auto view = open();
    ASSERT_EQ(view->choice().variants().size(), 3u);
    ASSERT_TRUE(tile(*view, 2));
    EXPECT_EQ(orvalen::component::ItemRendererForMorePrice::badgeText(view->choice().variants()[2].dish->itemNum()),
              QStringLiteral("2")) << "the tile's badge shows the quantity in the cart";

    plus(*view);  // nothing selected yet
    auto warning = screentest::findFirst<orvalen::component::AlertForWarn>(app.get());
    ASSERT_TRUE(warning && warning->parent());
    EXPECT_EQ(warning->text(), QStringLiteral("请先选择具体规格"));
    PopUpManager::removePopUp(warning);
    advanceFrames(1);

    tap(*tile(*view, 0));
    plus(*view);
    plus(*view);
    tap(*tile(*view, 1));
    // V1 was just raised to 2. Reading 0 here shows that the stepper follows the selected variant
    // and does not carry the last value over.
    EXPECT_EQ(view->stepper()->decimalValue(), Decimal(0));
    plus(*view);
    advanceFrames(2);
    const QImage shot = screenshot();
    const QRect panel = screentest::stageBounds(*view).toRect();
    // The strips are placed relative to the panel's stage bounds, 30 pixels in from each side, so
    // they move with the centred popup. Over 600 pixels must be near the colour.
    EXPECT_GT(screentest::countColour(shot, {panel.x() + 30, panel.y() + 74, panel.width() - 60, 4}, 0xD2A2CC, 24), 600)
        << "the rule under the name";
    EXPECT_GT(screentest::countColour(shot, {panel.x() + 30, panel.y() + 262, panel.width() - 60, 8}, 0xD2A2CC, 24), 600)
        << "the rule over the stepper";
    EXPECT_EQ(view->stepper()->decimalValue(), Decimal(1));
    tap(*screentest::findByName(view.get(), "okButton"));
    tap(*screentest::findByName(view.get(), "okButton"));  // a double tap writes once
    EXPECT_EQ(cart(), QStringList({"V3x2", "V1x2", "V2x1"})) << "the never-merged variant left as it was";
    EXPECT_EQ(ShoppingCart::getInstance()->num(), Decimal(5));
    // 2 x 98 + 1 x 58 + 2 x 12.5 = 196 + 58 + 25 = 279, and the count is 2 + 1 + 2 = 5.
    EXPECT_EQ(ShoppingCart::getInstance()->price(), *Decimal::parse("279"));
    EXPECT_FALSE(view->parent());
}

} // namespace
