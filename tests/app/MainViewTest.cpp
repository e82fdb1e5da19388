// The main view's two kinds of change on a headless stage: the slide of 300 ms and the fade
// from transparency in 1000 ms, the alpha of both views restored at the end, and a push of
// the view already shown changing nothing.
#include "ShellScreenFixture.h"

#include "view/home/HomeView.h"
#include "view/login/CashierSelectView.h"

using namespace apptest;
using orvalen::view::home::HomeView;
using orvalen::view::login::CashierSelectView;
using orvalen::view::login::LoginView;

namespace {
class MainViewChanges : public ShellScreen {};
} // namespace

TEST_F(MainViewChanges, FadeStartsFromTransparentAndEndsWithBothViewsOpaque)
{
    boot();
    auto* main = mainView();
    auto login = current<LoginView>();
    auto shifts = main->pushViewUseFadeAnimation<CashierSelectView>();
    ASSERT_TRUE(shifts);
    EXPECT_EQ(login->alpha(), 0) << "the current view is made transparent at once";
    EXPECT_EQ(shifts->x(), 0) << "the new view does not slide";
    advance(500);
    EXPECT_GT(shifts->alpha(), 0.2);
    EXPECT_LT(shifts->alpha(), 0.95);
    advance(600);
    advanceFrames(2);
    EXPECT_EQ(main->currentView(), shifts);
    EXPECT_EQ(shifts->alpha(), 1);
    EXPECT_EQ(login->alpha(), 1) << "a view faded out once shows normally when it comes back";

    // Back with the fade: the earlier view starts from transparency again.
    main->popViewUseFadeAnimation();
    EXPECT_EQ(login->alpha(), 0);
    settle();
    EXPECT_EQ(main->currentView(), login);
    EXPECT_EQ(login->alpha(), 1);
}

TEST_F(MainViewChanges, SlideMovesBothViewsAndPushOfTheCurrentViewChangesNothing)
{
    boot();
    auto* main = mainView();
    auto home = main->pushView<HomeView>();
    advance(150);
    EXPECT_GT(home->x(), 0);
    EXPECT_LT(home->x(), 1024);
    advance(200);
    advanceFrames(2);
    EXPECT_EQ(home->x(), 0);
    EXPECT_EQ(main->currentView(), home);
    const auto history = main->viewHistory().size();
    EXPECT_EQ(main->pushView<HomeView>(), home);
    EXPECT_EQ(main->viewHistory().size(), history);
    EXPECT_EQ(home->x(), 0);
}
