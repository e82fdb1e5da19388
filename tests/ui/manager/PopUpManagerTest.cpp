/*
 * Drives PopUpManager through a real root, layer and simulated mouse, and checks holders,
 * stacking, outside clicks, modality, centring and traces. SetUp places a full-screen box beneath
 * the pop-up layer and counts the clicks that get through to it, so most input checks compare that
 * count before and after a click. Layout and drawing need a frame, which is why the cases call
 * frame() between changing a pop-up and measuring or clicking it. The last case runs without the
 * fixture, to have no root at all.
 */
#include "ui/UiFixture.h"

#include "ui/core/SkinComponent.h"
#include "ui/core/popup/ApplicationPopUp.h"
#include "ui/core/popup/PopUp.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "platform/events/MouseEvent.h"

using namespace pexo;
using pexo::core::SkinComponent;
using pexo::manager::PopUpManager;
using pexo::test::rgbAt;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

class PopUpManagerTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
        // Something to click beneath the pop-ups, covering the whole screen.
        under = box(0, 0, 1024, 768, 0x808080);
        under->addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicksUnder; });
        root->addChild(under);
        frame();
    }

    // Builds a plain opaque rectangle. Border and radius are switched off so that a sampled pixel
    // near an edge has exactly the given colour.
    static std::shared_ptr<SkinComponent> box(double x, double y, double w, double h, quint32 colour)
    {
        auto b = std::make_shared<SkinComponent>();
        b->setX(x);
        b->setY(y);
        b->setWidth(w);
        b->setHeight(h);
        b->setBackgroundColor(colour);
        b->setBorderAlpha(0);
        b->setRadius(0);
        return b;
    }

    // The pop-up layer is the root's second raw child, above the screen content. The qualified
    // call asks for the raw display list rather than whatever the root's own class may offer under
    // that name. The reference cast throws if something else sits at index 1.
    core::popup::ApplicationPopUp& layer()
    {
        return dynamic_cast<core::popup::ApplicationPopUp&>(*root->DisplayObjectContainer::getChildAt(1));
    }
    int holders() { return layer().DisplayObjectContainer::numChildren(); }
    // A pop-up counts as shown while the layer has a holder for it.
    bool shown(const std::shared_ptr<SkinComponent>& p) { return layer().holderOf(p.get()) != nullptr; }

    std::shared_ptr<SkinComponent> under;
    int clicksUnder = 0;
};

} // namespace

TEST_F(PopUpManagerTest, AddingTwiceKeepsOneHolderOnTopWithTheLatestSettings)
{
    auto a = box(10, 10, 100, 100, 0xFF0000);
    auto b = box(200, 10, 100, 100, 0x00FF00);
    EXPECT_EQ(PopUpManager::addPopUp(a), a);
    PopUpManager::addPopUp(b);
    EXPECT_TRUE(a->isPopUp());
    // Adding A again must not make a second holder: the count stays 2, A moves from below B to
    // index 1, and the holder carries the new modal, outside-click, colour and alpha values.
    PopUpManager::addPopUp(a, nullptr, true, true, 0x0000FF, 0.5);
    EXPECT_EQ(holders(), 2);
    auto top = std::dynamic_pointer_cast<core::popup::PopUp>(layer().DisplayObjectContainer::getChildAt(1));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->child(), a);
    EXPECT_TRUE(top->modal);
    EXPECT_TRUE(top->closeWhenMouseClickOutside);
    EXPECT_EQ(top->backgroundColor, 0x0000FFu);
    EXPECT_EQ(top->backgroundAlpha, 0.5);
    EXPECT_EQ(a->application(), root.get());
    frame();

    PopUpManager::removePopUp(a);
    EXPECT_FALSE(a->isPopUp());
    EXPECT_EQ(a->application(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(holders(), 1);
    // A second removal still returns its argument, so callers need not check first whether the
    // pop-up is up.
    EXPECT_EQ(PopUpManager::removePopUp(a), a) << "removing what is not shown does nothing";
}

TEST_F(PopUpManagerTest, OnlyTheTopmostPopUpClosesOnAnOutsideClick)
{
    // A covers x 100 to 300 and B covers x 600 to 800, so a click can be inside one and outside
    // the other, and (500, 500) is outside both.
    auto a = box(100, 100, 200, 200, 0xFF0000);
    auto b = box(600, 100, 200, 200, 0x00FF00);
    PopUpManager::addPopUp(a, nullptr, false, true);
    PopUpManager::addPopUp(b, nullptr, false, true);
    frame();

    // Only B is judged by this click. Had the layer tested all its pop-ups in turn, the result
    // would depend on the order, and one click could close several.
    driver->click(150, 150); // on A: outside B, the topmost
    EXPECT_TRUE(shown(a));
    EXPECT_FALSE(shown(b));
    EXPECT_EQ(clicksUnder, 0) << "the click reached A, not what lies beneath";
    driver->click(150, 150); // on A again: inside the topmost now
    EXPECT_TRUE(shown(a));
    // Neither pop-up is modal, so the closing click is not swallowed: it closes A and is also
    // counted by the box beneath.
    driver->click(500, 500); // outside A, onto the screen beneath: it closes A and goes on
    EXPECT_FALSE(shown(a));
    EXPECT_EQ(clicksUnder, 1);
    driver->click(500, 500);
    EXPECT_EQ(clicksUnder, 2);
}

TEST_F(PopUpManagerTest, ATopmostPopUpThatStaysProtectsThoseBeneath)
{
    // B is topmost and was added without closing on outside clicks. Both clicks fall outside B,
    // and (10, 10) is outside A as well, yet A stays because B is the one being judged.
    auto a = box(100, 100, 200, 200, 0xFF0000);
    auto b = box(600, 100, 200, 200, 0x00FF00);
    PopUpManager::addPopUp(a, nullptr, false, true);
    PopUpManager::addPopUp(b, nullptr, false, false);
    frame();
    driver->click(10, 10);
    driver->click(150, 150);
    EXPECT_TRUE(shown(a));
    EXPECT_TRUE(shown(b));
}

TEST_F(PopUpManagerTest, ModalHolderDimsItsAreaAndBlocksInputEvenAtAlphaZero)
{
    auto dialog = box(400, 300, 100, 100, 0x00FF00);
    PopUpManager::addPopUp(dialog, nullptr, true);
    frame();
    // The grey screen's blue channel is 0x80 = 128, and black at 0.1 leaves 128 * 0.9 = 115.2. The
    // tolerance of 2 allows for rounding while blending.
    QImage img = render();
    // Black at 0.1 over the grey screen.
    EXPECT_NEAR(int(rgbAt(img, 10, 10) & 0xFF), int(0x80 * 0.9), 2);
    // The dialog is drawn above the dimming fill, so its own colour is unchanged.
    EXPECT_EQ(rgbAt(img, 450, 350), 0x00FF00u);
    driver->click(10, 10);
    EXPECT_EQ(clicksUnder, 0);

    PopUpManager::removePopUp(dialog);
    auto mask = box(0, 0, 10, 10, 0xFFFFFF);
    // Alpha 0 draws nothing, but the modal holder must still take the mouse over its whole area.
    // The point (500, 500) lies far outside the 10 by 10 mask, so it is the holder that stops the
    // click.
    PopUpManager::addPopUp(mask, nullptr, true, false, 0, 0);
    frame();
    img = render();
    EXPECT_EQ(rgbAt(img, 500, 500), 0x808080u) << "no visible dimming";
    driver->click(500, 500);
    EXPECT_EQ(clicksUnder, 0) << "but the button beneath gets nothing";

    PopUpManager::removeAllPopUp();
    frame();
    // With the layer emptied the same click gets through, which shows that the earlier zeros came
    // from the holder.
    driver->click(500, 500);
    EXPECT_EQ(clicksUnder, 1);
}

TEST_F(PopUpManagerTest, CentredPopUpFollowsItsOwnAndItsParentsSize)
{
    auto dialog = box(0, 0, 300, 200, 0x00FF00);
    PopUpManager::addPopUp(dialog, nullptr, true);
    PopUpManager::centerPopUp(dialog);
    frame();
    // Centred in the 1024 by 768 root: (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284.
    EXPECT_EQ(dialog->x(), 362);
    EXPECT_EQ(dialog->y(), 284);
    dialog->setWidth(400);
    frame();
    // Centring is remembered, not done once: the wider dialog moves to (1024 - 400) / 2 = 312
    // without another call to centerPopUp.
    EXPECT_EQ(dialog->x(), 312) << "re-centred on its own resize";
    EXPECT_EQ(dialog->y(), 284);

    stage().setStageSize(800, 600);
    frame();
    // On the 800 by 600 stage the 400 by 200 dialog lands at (800 - 400) / 2 = 200 and (600 - 200)
    // / 2 = 200.
    EXPECT_EQ(dialog->x(), 200) << "re-centred when the root and its layer resize";
    EXPECT_EQ(dialog->y(), 200);
    const QImage img = render();
    EXPECT_EQ(rgbAt(img, 210, 210), 0x00FF00u);
}

TEST_F(PopUpManagerTest, HolderCoversItsParentAndUncentredPopUpsCountFromThere)
{
    auto panel = box(100, 50, 400, 300, 0x0000FF);
    root->addChild(panel);
    frame();
    auto tip = box(20, 30, 50, 50, 0xFF0000);
    PopUpManager::addPopUp(tip, panel.get(), true, false, 0, 0);
    frame();
    auto holder = layer().holderOf(tip.get());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->x(), 100);
    EXPECT_EQ(holder->y(), 50);
    EXPECT_EQ(holder->width(), 400);
    EXPECT_EQ(holder->height(), 300);
    // The tip's (20, 30) counts from the holder's corner at (100, 50), so it is drawn from (120,
    // 80) and the sample lies 5 pixels inside it.
    EXPECT_EQ(rgbAt(render(), 125, 85), 0xFF0000u);
    // The holder spans x 100 to 500 and y 50 to 350. Modality ends at that edge, so a pop-up given
    // a parent blocks only the parent's area.
    driver->click(600, 600); // outside the holder's area: the screen beneath
    EXPECT_EQ(clicksUnder, 1);
    driver->click(300, 300); // the holder's alpha-0 fill
    EXPECT_EQ(clicksUnder, 1);

    panel->setWidth(500);
    frame();
    EXPECT_EQ(holder->width(), 500) << "follows the parent's resize";
}

TEST_F(PopUpManagerTest, CentringBeforeAddingHasNoEffect)
{
    // A centring request made before the pop-up has a holder is dropped rather than kept for
    // later, so the dialog stays at its own (5, 6).
    auto dialog = box(5, 6, 300, 200, 0x00FF00);
    PopUpManager::centerPopUp(dialog);
    PopUpManager::addPopUp(dialog);
    frame();
    EXPECT_EQ(dialog->x(), 5);
    EXPECT_EQ(dialog->y(), 6);
}

TEST_F(PopUpManagerTest, TracesNameThePopUpAndTheHolderCount)
{
    DoroZO::useDebug = true;
    auto dialog = box(0, 0, 10, 10, 0);
    dialog->setName("dlg");
    PopUpManager::addPopUp(dialog);
    PopUpManager::centerPopUp(dialog);
    PopUpManager::removePopUp(dialog);
    // The number is the holder count after the operation: 1 once the dialog is added, 0 once it is
    // removed.
    EXPECT_EQ(traces, QStringList({"[dorozo4.0.8][Debug] [ApplicationPopUp] addPopUpUI [dlg] PopUpUI Num: 1",
                                   "[dorozo4.0.8][Debug] [ApplicationPopUp] centerPopUpUI [dlg] PopUpUI Num: 1",
                                   "[dorozo4.0.8][Debug] [ApplicationPopUp] removePopUpUI [dlg] PopUpUI Num: 0"}));
}

TEST_F(PopUpManagerTest, HoldersRemovedDuringAClickAreNeverUsedAfterwards)
{
    // The layer is emptied from inside a click listener, while that same click is still being
    // handled. Code in the layer that handles the click must therefore cope with holders that
    // vanish under it. Here removeAllPopUp() also takes away the pop-up being clicked, and the
    // removePopUp() after it meets a dialog that is already gone.
    auto dialog = box(100, 100, 100, 100, 0x00FF00);
    PopUpManager::addPopUp(dialog, nullptr, true, true);
    // The screen beneath empties the layer on its own click too.
    auto other = box(300, 300, 50, 50, 0);
    other->addEventListener(MouseEvent::CLICK, [&](Event&) {
        PopUpManager::removeAllPopUp();
        PopUpManager::removePopUp(dialog);
    });
    PopUpManager::addPopUp(other, nullptr, false, true);
    // The dialog removes itself when clicked, while the layer may also close it.
    dialog->addEventListener(MouseEvent::CLICK, [&](Event&) { PopUpManager::removePopUp(dialog); });
    frame();
    driver->click(320, 320);
    driver->click(150, 150);
    driver->click(500, 500);
    EXPECT_EQ(holders(), 0);
    EXPECT_TRUE(uncaught.isEmpty());
}

TEST(PopUpManagerWithoutRoot, OperationsReturnTheirArgumentAndDoNothing)
{
    // No fixture prepares this case, so it clears any application left over from earlier cases
    // itself.
    manager::PopUpManager::reset();
    auto p = std::make_shared<SkinComponent>();
    EXPECT_EQ(PopUpManager::addPopUp(p), p);
    EXPECT_EQ(PopUpManager::centerPopUp(p), p);
    EXPECT_EQ(PopUpManager::removePopUp(p), p);
    PopUpManager::removeAllPopUp();
    EXPECT_FALSE(p->isPopUp());
    EXPECT_EQ(p->parent(), nullptr);
}
