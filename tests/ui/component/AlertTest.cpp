/*
 * Checks the size, layout and closing of alerts, and the panel with its title band and content
 * group. Alerts are shown through Alert::show(), then a few frames are stepped so that measuring
 * and layout settle before positions are read. The parts of an alert are found by type and
 * creation order, so a change in the order in which it makes its children breaks the lookups here.
 * Closing is tested with real clicks on the headless stage.
 */
#include "ui/UiFixture.h"

#include "ui/component/Alert.h"
#include "ui/component/Button.h"
#include "ui/component/Group.h"
#include "ui/component/Label.h"
#include "ui/component/Panel.h"
#include "ui/core/popup/PopUp.h"
#include "ui/event/UIEvent.h"
#include "ui/layout/HorizontalLayout.h"

using namespace pexo;
using namespace pexo::component;
using pexo::event::UIEvent;
using platform::events::Event;

namespace {

class AlertTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
    }

    // The alert's children in the order they are made: Cancel, OK, title, message.
    template <class T>
    static QList<std::shared_ptr<T>> childrenOf(const std::shared_ptr<Alert>& a)
    {
        // The result keeps the child order, which lets the tests use fixed places: with both
        // buttons, Cancel is 0 and OK is 1.
        QList<std::shared_ptr<T>> out;
        for (int i = 0; i < a->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<T>(a->getChildAt(i)))
                out << c;
        return out;
    }
    // The message is made after the title, so it is the last label whether or not there is a
    // title. An alert without labels would break last().
    static std::shared_ptr<Label> message(const std::shared_ptr<Alert>& a) { return childrenOf<Label>(a).last(); }
};

} // namespace

TEST_F(AlertTest, AMessageAloneGivesACentredModalOkOnlyAlert)
{
    auto a = Alert::show(QStringLiteral("你好"));
    frame(3);
    EXPECT_TRUE(a->isPopUp());
    auto* holder = dynamic_cast<core::popup::PopUp*>(a->parent());
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->modal);
    EXPECT_EQ(holder->backgroundColor, 0u);
    EXPECT_DOUBLE_EQ(holder->backgroundAlpha, 0.1);
    EXPECT_EQ(a->width(), 250);
    EXPECT_EQ(a->height(), 120);
    // Centred on the 1024 x 768 stage: (1024 - 250) / 2 = 387 and (768 - 120) / 2 = 324.
    EXPECT_EQ(a->x(), 387);
    EXPECT_EQ(a->y(), 324);
    const auto buttons = childrenOf<Button>(a);
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->label(), QStringLiteral("确定"));
    EXPECT_EQ(buttons[0]->width(), 250);
    // The button row is 30 high at the bottom of the alert: 120 - 30 = 90.
    EXPECT_EQ(buttons[0]->y(), 90);
    EXPECT_EQ(childrenOf<Label>(a).size(), 1); // no title band
    EXPECT_EQ(message(a)->y(), 10);
    EXPECT_EQ(message(a)->text(), QStringLiteral("你好"));
}

TEST_F(AlertTest, BothButtonsShareTheBottomRowAndNoButtonLeavesTheMessageTheRoom)
{
    // Cancel comes first in the row although OK is named first in the flags. Each button takes
    // half of the width, 250 / 2 = 125.
    auto both = Alert::show(QStringLiteral("m"), QString(), Alert::OK | Alert::CANCEL);
    frame(3);
    const auto buttons = childrenOf<Button>(both);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->label(), QStringLiteral("取消"));
    EXPECT_EQ(buttons[0]->x(), 0);
    EXPECT_EQ(buttons[1]->x(), 125);
    EXPECT_EQ(buttons[1]->width(), 125);
    EXPECT_EQ(buttons[1]->height(), 30);
    EXPECT_EQ(message(both)->height(), 120 - 30 - 10 - 10);

    auto none = Alert::show(QStringLiteral("m"), QString(), 0);
    frame(3);
    EXPECT_TRUE(childrenOf<Button>(none).isEmpty());
    // Without a button row the message gains its 30: 100 high instead of 70.
    EXPECT_EQ(message(none)->height(), 120 - 10 - 10);
}

TEST_F(AlertTest, ATitleAddsItsBandAndTheMessageStartsBelowIt)
{
    auto a = Alert::show(QStringLiteral("m"), QStringLiteral("提示"));
    frame(3);
    const auto labels = childrenOf<Label>(a);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("提示"));
    EXPECT_EQ(labels[0]->height(), 30);
    // The width less a margin of 10 on each side: 250 - 20 = 230.
    EXPECT_EQ(labels[0]->width(), 230);
    // The title band's 30 plus the margin of 10; without a title the message starts at 10.
    EXPECT_EQ(labels[1]->y(), 40);
}

TEST_F(AlertTest, AWideMessageWidensTheAlertWithoutWrapping)
{
    const QString text = QStringLiteral("A message much longer than two hundred and fifty pixels of one line of text");
    auto a = Alert::show(text);
    frame(4);
    auto m = message(a);
    // 230 is the room a message has in an alert of the usual 250. If the text fitted into it, the
    // next check would say nothing about widening.
    ASSERT_GT(m->width(), 230);
    EXPECT_EQ(a->width(), m->width() + 20);
}

TEST_F(AlertTest, EachButtonClosesWithItsDetailWhileStillShown)
{
    struct Row { quint32 flags; int button; qint32 detail; };
    // `button` is the place in child order and `detail` the value the close event must carry: OK
    // at 1 gives 4, Cancel at 0 gives 8.
    for (const Row& row : {Row{Alert::OK | Alert::CANCEL, 1, 4}, Row{Alert::OK | Alert::CANCEL, 0, 8}}) {
        QList<qint32> details;
        bool shownDuringHandler = false;
        // The handler looks at the alert through a weak reference. A strong one would keep the
        // alert alive and spoil the expiry check below.
        std::weak_ptr<Alert> weak;
        {
            // The inner block ends this reference before the expiry is checked.
            auto a = Alert::show(QStringLiteral("m"), QString(), row.flags, [&](Event& e) {
                details << static_cast<UIEvent&>(e).detail;
                if (auto alive = weak.lock())
                    shownDuringHandler = alive->isPopUp();
            });
            // Set only after show() has returned, in time for the click that runs the handler.
            weak = a;
            frame(3);
            const auto b = childrenOf<Button>(a)[row.button];
            // Clicks are given in stage coordinates, so a point 10 pixels inside the button is
            // converted first.
            const QPointF p = b->localToGlobal(QPointF(10, 10));
            driver->click(p.x(), p.y());
        }
        EXPECT_EQ(details, QList<qint32>{row.detail});
        EXPECT_TRUE(shownDuringHandler);
        EXPECT_TRUE(weak.expired()); // gone from the layer, nothing keeps it
    }
}

TEST_F(AlertTest, AnOutsideClickClosesWithoutACloseEvent)
{
    int closes = 0;
    auto a = Alert::show(QStringLiteral("m"), QString(), Alert::OK, [&](Event&) { ++closes; }, nullptr, true, true);
    frame(3);
    // The alert covers x 387 to 637 and y 324 to 444, so this click falls well outside it.
    driver->click(5, 5);
    EXPECT_FALSE(a->isPopUp());
    EXPECT_EQ(closes, 0);
}

TEST_F(AlertTest, APanelMeasures250ByTitlePlus220AndPlacesItsContentBelowTheTitle)
{
    auto p = std::make_shared<Panel>();
    root->addChild(p);
    frame(2);
    // The height is the title height plus 220: 30 + 220 = 250 at first, and 50 + 220 = 270 once
    // the title is 50 high.
    EXPECT_EQ(p->width(), 250);
    EXPECT_EQ(p->height(), 250);
    p->setTitleHeight(50);
    frame(2);
    EXPECT_EQ(p->height(), 270);
    EXPECT_EQ(p->contentGroup()->y(), 50);
    EXPECT_EQ(p->contentHeight(), 220);
    EXPECT_EQ(p->contentWidth(), 250);
}

TEST_F(AlertTest, APanelRoutesItsChildrenIntoItsContentGroupAndLaysThemOut)
{
    auto p = std::make_shared<Panel>();
    p->setTitle(QStringLiteral("标题"));
    auto row = std::make_shared<layout::HorizontalLayout>();
    row->setGap(5);
    p->setLayout(row);
    root->addChild(p);
    auto a = std::make_shared<core::UIComponent>();
    a->setWidth(40);
    auto b = std::make_shared<core::UIComponent>();
    b->setWidth(40);
    p->addChild(a);
    p->addChild(b);
    frame(3);
    // The qualified call goes round the group's own getChildAt() to reach its direct child, the
    // inner container that really holds the panel's children.
    EXPECT_EQ(a->parent(), p->contentGroup()->DisplayObjectContainer::getChildAt(0).get());
    EXPECT_EQ(p->numChildren(), 2);
    EXPECT_EQ(p->numRawChildren(), 2);
    EXPECT_EQ(p->getChildIndex(b.get()), 1);
    // The first child's width plus the gap: 40 + 5 = 45.
    EXPECT_EQ(b->x(), 45);

    // The title band and content: the panel's skin, the content filled again below the title.
    p->setBackgroundColor(0x3366CC);
    p->setBorderColor(0xFF0000);
    p->setRadius(0);
    frame();
    const QImage image = render();
    // The panel sits at 0, 0 with the usual title height of 30, so y 10 is in the band, y 200 in
    // the content and y 30 on the line between them.
    EXPECT_EQ(test::rgbAt(image, 125, 10), 0x3366CCu);
    EXPECT_EQ(test::rgbAt(image, 125, 200), 0x3366CCu);
    EXPECT_EQ(test::rgbAt(image, 125, 30), 0xFF0000u); // the line between band and content
}
