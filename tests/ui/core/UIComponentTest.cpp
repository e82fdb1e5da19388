/*
 * Pins down the life cycle of UIComponent: when it is initialized, in which order its passes run,
 * which setter invalidates what, and how deferred calls behave. Invalidations and callLater put
 * calls into a queue that the application drains on frame(); a component without an application
 * keeps its calls in a queue of its own until it is attached. Most tests attach a Probe, which
 * logs its passes, then clear the log, make a change, call frame() and compare the exact list.
 * That order matters, because the first frame after attaching runs all four passes whatever the
 * test does.
 */
#include "ui/UiFixture.h"

#include "ui/core/UIComponent.h"
#include "ui/event/UIEvent.h"
#include "ui/util/NameUtil.h"
#include "platform/display/Sprite.h"

#include <cmath>
#include <limits>

using namespace pexo;
using pexo::core::UIComponent;
using pexo::event::UIEvent;
using platform::events::Event;

namespace {

// Stands for "no explicit size" in the width and height setters.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Writes every hook it runs to a shared log, prefixed by its tag.
class Probe : public UIComponent {
public:
    // The log is borrowed, so it must outlive the probe; tests declare it first for that reason. A
    // null log is allowed for tests that only count or listen.
    Probe(QStringList* log, QString tag) : _log(log), _tag(std::move(tag)) {}
    int measures = 0;
    // Written over the base class's result on every measure pass. A measured size set from outside
    // therefore lasts only until the next measure.
    double measureWidth = 0, measureHeight = 0; // what measure() reports
    // Runs inside the commit pass, after it has been logged, so a test can invalidate the
    // component again while the queue is being drained.
    std::function<void()> onCommit;

    using UIComponent::requestResizeEvent;

protected:
    // Replaces the base version, as the layout and skin hooks below do: the probe records that the
    // pass ran and does no work in it.
    void createChildren() override { note("create"); }
    void commitProperties() override
    {
        note("commit");
        if (onCommit)
            onCommit();
    }
    void measure() override
    {
        // Counted apart from the log, so probes without a log can still tell whether they were
        // measured.
        ++measures;
        note("measure");
        UIComponent::measure();
        setMeasuredWidth(measureWidth);
        setMeasuredHeight(measureHeight);
    }
    void updateDisplayList() override { note("layout"); }
    void drawSkin() override { note("skin"); }

private:
    void note(const char* what)
    {
        if (_log)
            _log->append(_tag + QLatin1Char('.') + QLatin1String(what));
    }
    QStringList* _log;
    QString _tag;
};

// Bare subclasses whose only purpose is their class name. One ends in a letter and the other in a
// digit, which changes how generated names are put together.
class Button : public UIComponent {};
class Tile3 : public UIComponent {};

class UIComponentTest : public test::UiFixture {};

} // namespace

TEST_F(UIComponentTest, TreeBuiltBeforeAttachingRunsEachPassOnceInPreOrder)
{
    makeRoot();
    QStringList log;
    auto parent = std::make_shared<Probe>(&log, "P");
    auto first = std::make_shared<Probe>(&log, "A");
    auto grandchild = std::make_shared<Probe>(&log, "G");
    auto second = std::make_shared<Probe>(&log, "B");
    // Dropped: none of them is initialized yet.
    parent->invalidateProperties();
    parent->invalidateDisplayList();

    // A component's children are created when it is added to a toolkit parent, attached or not. G
    // is added before A has a parent, so G comes first in the log. P has no parent yet and does
    // not appear.
    first->addChild(grandchild);
    parent->addChild(first);
    parent->addChild(second);
    EXPECT_EQ(log, QStringList({"G.create", "A.create", "B.create"}));
    log.clear();

    root->addChild(parent); // initializes P and attaches the whole tree
    EXPECT_EQ(log, QStringList({"P.create"}));
    log.clear();
    frame();
    // Each component gets its four passes together, a parent ahead of its children and A's whole
    // branch ahead of B. The early invalidations of P left no extra passes behind.
    EXPECT_EQ(log, QStringList({"P.commit", "P.measure", "P.layout", "P.skin",
                                "A.commit", "A.measure", "A.layout", "A.skin",
                                "G.commit", "G.measure", "G.layout", "G.skin",
                                "B.commit", "B.measure", "B.layout", "B.skin"}));
    log.clear();
    frame();
    EXPECT_TRUE(log.isEmpty()) << "no work without invalidation";
}

TEST_F(UIComponentTest, InvalidationsAfterAttachingRunOncePerPassInTheOrderAsked)
{
    makeRoot();
    QStringList log;
    auto a = std::make_shared<Probe>(&log, "A");
    root->addChild(a);
    frame();
    log.clear();

    // Ten rounds must collapse into one call per pass. The first round fixes the order, which is
    // the order of asking and not the usual commit, measure, layout, skin.
    for (int i = 0; i < 10; ++i) {
        a->invalidateSkin();
        a->invalidateDisplayList();
        a->invalidateProperties();
        a->invalidateSize();
    }
    EXPECT_TRUE(log.isEmpty()) << "nothing runs before the drain";
    frame();
    EXPECT_EQ(log, QStringList({"A.skin", "A.layout", "A.commit", "A.measure"}));
}

TEST_F(UIComponentTest, PassInvalidatedByAnEarlierPassRunsAgainInTheSameDrain)
{
    makeRoot();
    QStringList log;
    auto a = std::make_shared<Probe>(&log, "A");
    root->addChild(a);
    int commits = 0;
    a->onCommit = [&] {
        // Invalidates only on the first commit, so the drain can come to an end.
        if (++commits == 1)
            a->invalidateProperties();
    };
    // Drops the create entry logged while attaching, so that only the passes remain.
    log.clear();
    frame();
    // The new request is not taken for a duplicate of the commit that is still running. It goes to
    // the end of the queue, behind the three passes already waiting there.
    EXPECT_EQ(log, QStringList({"A.commit", "A.measure", "A.layout", "A.skin", "A.commit"}));
}

TEST_F(UIComponentTest, GeometrySetters)
{
    makeRoot();
    QStringList log;
    auto a = std::make_shared<Probe>(&log, "A");
    a->measureWidth = 40;
    a->measureHeight = 30;
    root->addChild(a);
    frame();

    // One write and the state expected after it. All rows work on the same component in turn, so
    // each starts from what the row before left; adding or moving a row changes the rows after it.
    struct Row {
        const char* what;
        std::function<void()> write;
        double width, height, x;
        // The exact passes the write may cause, in order. An empty list means that it must cause
        // none.
        QStringList passes;
    };
    // The measured 60 shows nowhere: it is hidden by the explicit 101, and once NaN clears that,
    // the measure pass puts 40 back. Setting the measured height to 44.5 gives 45 and runs no
    // measure, which would have restored 30. With (20.5, NaN) the height stays unset, so the
    // measured 45 still counts.
    const Row rows[] = {
        {"measured size counts while no explicit size is set", [] {}, 40, 30, 0, {}},
        {"x rounds up and moves the container", [&] { a->setX(10.2); }, 40, 30, 11, {}},
        {"equal x is no work", [&] { a->setX(11); }, 40, 30, 11, {}},
        {"width rounds up", [&] { a->setWidth(100.2); }, 101, 30, 11, {"A.measure", "A.layout", "A.skin"}},
        {"equal width is no work", [&] { a->setWidth(101); }, 101, 30, 11, {}},
        {"measured width under an explicit width invalidates nothing", [&] { a->setMeasuredWidth(60); }, 101, 30, 11, {}},
        {"NaN clears the explicit width", [&] { a->setWidth(NaN); }, 40, 30, 11, {"A.measure", "A.layout", "A.skin"}},
        {"NaN again is no work", [&] { a->setWidth(NaN); }, 40, 30, 11, {}},
        {"measured height, no explicit height: display list and skin, never size", [&] { a->setMeasuredHeight(44.5); },
         40, 45, 11, {"A.layout", "A.skin"}},
        {"equal measured height is no work", [&] { a->setMeasuredHeight(45); }, 40, 45, 11, {}},
        {"size without resize event stores as given", [&] { a->setSizeWithoutDispatchResizeEvent(20.5, NaN); }, 20.5, 45, 11,
         {"A.layout", "A.skin"}},
        {"measured size without resize event, under an explicit width too",
         [&] { a->setmeasuredSizeWithoutDispatchResizeEvent(7, 8); }, 20.5, 8, 11, {"A.layout", "A.skin"}},
        {"both NaN store nothing", [&] { a->setSizeWithoutDispatchResizeEvent(); }, 20.5, 8, 11, {}},
    };
    for (const Row& row : rows) {
        log.clear();
        row.write();
        frame();
        EXPECT_EQ(a->width(), row.width) << row.what;
        EXPECT_EQ(a->height(), row.height) << row.what;
        EXPECT_EQ(a->x(), row.x) << row.what;
        // The component keeps an x of its own and also moves the display object below it. Both
        // have to hold the same rounded value.
        EXPECT_EQ(a->DisplayObject::x(), row.x) << row.what;
        EXPECT_EQ(log, row.passes) << row.what;
    }
}

TEST_F(UIComponentTest, MeasureRunsOnlyWhileAnExplicitSizeIsMissing)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    // Both sizes are explicit before the first frame, so even the passes that run after attaching
    // leave out measure().
    a->setWidth(10);
    a->setHeight(10);
    root->addChild(a);
    frame();
    // The request alone is not enough: with both sizes given, the pass runs without calling
    // measure().
    a->invalidateSize();
    frame();
    EXPECT_EQ(a->measures, 0);
    // Clearing one of the two sizes makes the measurement necessary again.
    a->setHeight(NaN);
    frame();
    EXPECT_EQ(a->measures, 1);
}

TEST_F(UIComponentTest, SeveralSizeChangesSendOneResizeEvent)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    root->addChild(a);
    frame();
    int resizes = 0;
    // The id is kept because the listener has to be taken off again further down.
    const auto id = a->addEventListener(UIEvent::RESIZE, [&](Event&) { ++resizes; });
    a->setWidth(10);
    a->setHeight(20);
    a->setWidth(30);
    a->setX(5); // never a resize
    frame();
    EXPECT_EQ(resizes, 1);
    a->setX(50);
    frame();
    EXPECT_EQ(resizes, 1);

    // Gone by the drain: nothing is sent.
    a->setWidth(40);
    a->removeEventListener(UIEvent::RESIZE, id);
    frame();
    EXPECT_EQ(resizes, 1);
    // Nobody listening at the change: nothing is even queued.
    const int pending = root->pendingCallCount();
    a->setSizeWithoutDispatchResizeEvent(1, 1); // queues display list and skin, not a resize
    a->setWidth(70);
    // The first call queues the display list and the skin. setWidth(70) asks for both again, which
    // adds nothing, and for the size pass, which makes three. A queued resize would make it four.
    EXPECT_EQ(root->pendingCallCount(), pending + 3);
}

TEST_F(UIComponentTest, ResizeRequestWorksBeforeInitialization)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    int resizes = 0;
    a->addEventListener(UIEvent::RESIZE, [&](Event&) { ++resizes; });
    // The component has no parent yet, so ordinary invalidations would be dropped. The resize
    // request is kept and sent after attaching.
    a->setWidth(10);
    root->addChild(a);
    frame();
    EXPECT_EQ(resizes, 1);
}

TEST_F(UIComponentTest, ValidateNowRunsSkinBeforeDisplayListAndLeavesQueuedCallsHarmless)
{
    makeRoot();
    QStringList log;
    auto a = std::make_shared<Probe>(&log, "A");
    root->addChild(a);
    frame();
    log.clear();
    // Asked in an order that differs from the expected one, to show that validateNow() follows its
    // own: commit, measure, skin, layout. Queued passes of a newly attached component run the
    // layout before the skin.
    a->invalidateDisplayList();
    a->invalidateSkin();
    a->invalidateSize();
    a->invalidateProperties();
    a->validateNow();
    EXPECT_EQ(log, QStringList({"A.commit", "A.measure", "A.skin", "A.layout"}));
    log.clear();
    // The four calls are still queued here. Their work is already done, so they must run through
    // without calling a hook.
    frame();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(UIComponentTest, CallQueuedDuringTheDrainRunsInTheSameDrainAfterTheQueuedOnes)
{
    makeRoot();
    QStringList order;
    // The inner call is added while the first is running. It must not jump ahead of the second,
    // which was already waiting, and it must not be left for another frame.
    root->callLater([&] {
        order << "first";
        root->callLater([&] { order << "queued by first"; });
    });
    root->callLater([&] { order << "second"; });
    frame();
    EXPECT_EQ(order, QStringList({"first", "second", "queued by first"}));
}

TEST_F(UIComponentTest, CallsAndArgumentsWaitInTheOwnQueueUntilAttached)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    QStringList seen;
    // This overload receives the argument list given along with the call, so the arguments have to
    // be stored until the component is attached.
    auto call = a->callLater([&](const QList<platform::core::Value>& args) {
        for (const auto& v : args)
            seen << v.toString();
    }, {platform::core::Value(QStringLiteral("x")), platform::core::Value(QStringLiteral("y"))});
    // The returned call carries the name of the component that asked for it. Its description stays
    // unset until somebody fills it in.
    EXPECT_EQ(call->caller, a->name());
    EXPECT_FALSE(call->descript.has_value());
    // A frame of the application must not touch the call, since the component is not part of its
    // tree yet.
    frame();
    EXPECT_TRUE(seen.isEmpty());
    root->addChild(a);
    frame();
    EXPECT_EQ(seen, QStringList({"x", "y"}));

    // Detached again: later calls wait in the own queue.
    root->removeChild(a.get());
    EXPECT_EQ(a->application(), nullptr);
    bool ran = false;
    a->callLater([&] { ran = true; });
    frame();
    EXPECT_FALSE(ran);
    // Attaching a second time has to hand over the waiting calls again, not just the first time.
    root->addChild(a);
    frame();
    EXPECT_TRUE(ran);
}

TEST_F(UIComponentTest, InitializedOnceAndOnlyByAToolkitParent)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    int preinit = 0, complete = 0;
    a->addEventListener(UIEvent::PREINITIALIZE, [&](Event&) { ++preinit; });
    a->addEventListener(UIEvent::CREATION_COMPLETE, [&](Event&) { ++complete; });

    auto plain = std::make_shared<platform::display::Sprite>();
    // A plain sprite can hold the component, but it knows nothing of the life cycle and does not
    // initialize it.
    plain->addChild(a);
    EXPECT_FALSE(a->initialized());

    auto p1 = std::make_shared<Probe>(nullptr, "P1");
    auto p2 = std::make_shared<Probe>(nullptr, "P2");
    // Neither probe hangs under the root, so initialization depends on a toolkit parent and not on
    // an application.
    p1->addChild(a);
    EXPECT_TRUE(a->initialized());
    // Moves the component to another toolkit parent. The events must not be sent a second time.
    p2->addChild(a);
    EXPECT_EQ(preinit, 1);
    EXPECT_EQ(complete, 1);
}

TEST_F(UIComponentTest, CreationCompleteComesAfterTheChildrenAreCreated)
{
    QStringList log;
    // Creates one child inside createChildren(), so the child's completion falls between the
    // parent's two events.
    class Parent : public UIComponent {
    public:
        explicit Parent(QStringList* log) : _log(log) {}
    protected:
        void createChildren() override
        {
            auto child = std::make_shared<UIComponent>();
            // The listener must be in place before addChild(), because that call initializes the
            // child at once and sends the event before it returns.
            child->addEventListener(UIEvent::CREATION_COMPLETE, [this](Event&) { *_log << "child complete"; });
            addChild(child);
        }
    private:
        QStringList* _log;
    };
    auto p = std::make_shared<Parent>(&log);
    p->addEventListener(UIEvent::PREINITIALIZE, [&](Event&) { log << "parent preinitialize"; });
    p->addEventListener(UIEvent::CREATION_COMPLETE, [&](Event&) { log << "parent complete"; });
    // Called directly: the parent has neither a parent of its own nor a root, and the whole
    // sequence runs without a frame.
    p->initialize();
    EXPECT_EQ(log, QStringList({"parent preinitialize", "child complete", "parent complete"}));
}

TEST_F(UIComponentTest, RemoveAllChildTakesEveryChildWhenARemovalTakesOthersWithIt)
{
    makeRoot();
    auto parent = std::make_shared<UIComponent>();
    root->addChild(parent);
    // Holds the children alive after their removal, so that their parent can still be checked.
    std::vector<std::shared_ptr<UIComponent>> kids;
    for (int i = 0; i < 5; ++i) {
        kids.push_back(std::make_shared<UIComponent>());
        parent->addChild(kids.back());
    }
    // The last child takes the first two with it when it goes, as a pop-up closing its
    // companions would.
    kids[4]->addEventListener(Event::REMOVED, [&](Event&) {
        // These removals happen in the middle of removeAllChild(). Of five children three go in
        // one step, so an index or count taken before that step no longer fits the list.
        parent->removeChild(kids[0].get());
        parent->removeChild(kids[1].get());
    });
    EXPECT_NO_THROW(parent->removeAllChild());
    EXPECT_EQ(parent->numChildren(), 0);
    for (const auto& k : kids)
        EXPECT_EQ(k->parent(), nullptr);
}

TEST_F(UIComponentTest, NamesAndPaths)
{
    // Generated names use the instance count, so it has to be read directly before the two objects
    // are built. A component made in between would shift both numbers.
    const qint32 before = DoroZO::currentInstanceCount();
    auto b = std::make_shared<Button>();
    auto t = std::make_shared<Tile3>();
    EXPECT_EQ(b->name(), QStringLiteral("Button%1").arg(before + 1));
    // A class name ending in a digit gets an underscore, which keeps the running number apart:
    // instance 12 becomes Tile3_12 and not Tile312.
    EXPECT_EQ(t->name(), QStringLiteral("Tile3_%1").arg(before + 2));
    // The null pointer serves only to pick the overload and to show that it yields no name.
    EXPECT_EQ(util::NameUtil::createUniqueName(static_cast<const Button*>(nullptr)), std::nullopt);
    EXPECT_EQ(util::NameUtil::getUnqualifiedClassName(QStringLiteral("pexo.component::Label")), QStringLiteral("Label"));
    EXPECT_EQ(util::NameUtil::getUnqualifiedClassName(*b), QStringLiteral("Button"));

    makeRoot();
    EXPECT_EQ(root->toString(), std::nullopt);
    b->setName("ok");
    root->addChild(b);
    b->addChild(t);
    // Ordinary children of the root really sit in a content layer. Its generated name is read
    // through a child's parent, because the path below starts with it.
    const QString content = root->getChildAt(0)->parent()->name();
    EXPECT_EQ(t->toString(), content + QStringLiteral(".ok.") + t->name());
    EXPECT_EQ(root->numChildren(), 1) << "the root counts its content, not its layers";

    // Off the stage the path starts at the topmost ancestor.
    auto loose = std::make_shared<Button>();
    auto inner = std::make_shared<Button>();
    loose->addChild(inner);
    EXPECT_EQ(inner->toString(), loose->name() + QLatin1Char('.') + inner->name());
}

TEST_F(UIComponentTest, CoordinatesUseTheRootScale)
{
    auto a = std::make_shared<UIComponent>();
    a->setX(30);
    // No root at all: the plain conversion.
    EXPECT_EQ(a->localToGlobal(QPointF(1, 2)), QPointF(31, 2));
    makeRoot();
    root->addChild(a);
    // The point would land at (30 + 1) x 2 = 62 on the scaled stage. The conversion takes the
    // root's scale out again and gives 31, the same as without a root, and globalToLocal() has to
    // undo exactly that.
    root->setScaleX(2);
    root->setScaleY(2);
    EXPECT_EQ(a->localToGlobal(QPointF(1, 2)), QPointF(31, 2));
    EXPECT_EQ(a->globalToLocal(QPointF(31, 2)), QPointF(1, 2));
}

// --- mended faults

TEST_F(UIComponentTest, AFailingDeferredCallIsReportedAndTheDrainGoesOn)
{
    makeRoot();
    QStringList order;
    root->callLater([&] { order << "before"; });
    // Stands between two ordinary calls, so the test sees both that earlier work is kept and that
    // later work is still done.
    root->callLater([&] { throw std::runtime_error("boom"); });
    root->callLater([&] { order << "after"; });
    frame();
    EXPECT_EQ(order, QStringList({"before", "after"}));
    // Stops the test here if nothing was reported, as first() needs an entry to read.
    ASSERT_EQ(uncaught.size(), 1);
    EXPECT_TRUE(uncaught.first().contains("boom"));
    // The exception must not leave the drain marked as armed, or later calls would wait for a
    // drain that is not coming.
    EXPECT_FALSE(root->isDrainArmed());
    // The next call arms the drain again.
    root->callLater([&] { order << "later"; });
    EXPECT_TRUE(root->isDrainArmed());
    frame();
    EXPECT_EQ(order.last(), QStringLiteral("later"));
}

TEST_F(UIComponentTest, ADrainThatNeverSettlesIsCutOffAndGoesOnNextFrame)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    root->addChild(a);
    int commits = 0;
    // Each commit asks for another, so the queue never runs empty by itself.
    a->onCommit = [&] {
        ++commits;
        a->invalidateProperties();
    };
    frame();
    EXPECT_GT(commits, 1000);
    // The limit counts all calls of the drain. The first measure, layout and skin use some of it
    // too, so the commits can only stay at or below it.
    EXPECT_LE(commits, core::Application::MAX_CALLS_PER_DRAIN);
    ASSERT_EQ(uncaught.size(), 1);
    EXPECT_TRUE(uncaught.first().contains("did not settle"));
    EXPECT_TRUE(root->isDrainArmed()) << "the rest runs at the next frame";
    const int first = commits;
    // Replaced between frames by a version that no longer invalidates. The one commit left over
    // from the cut-off drain then runs, the queue empties, and no further report is made.
    a->onCommit = [&] { ++commits; };
    frame();
    EXPECT_EQ(commits, first + 1);
    EXPECT_FALSE(root->isDrainArmed());
    EXPECT_EQ(uncaught.size(), 1) << "reported once";
}

TEST_F(UIComponentTest, CallsOfAComponentThatIsGoneAreSkipped)
{
    makeRoot();
    QStringList log;
    auto a = std::make_shared<Probe>(&log, "A");
    root->addChild(a);
    frame();
    log.clear();
    // Both kinds of call are queued, a pass and a plain callLater, and then the tree and the test
    // give up their pointers before the queue is drained. The calls must be passed over quietly,
    // without a log entry or a reported error.
    a->invalidateProperties();
    bool ran = false;
    a->callLater([&] { ran = true; });
    root->removeChild(a.get());
    a.reset();
    frame();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(uncaught.isEmpty());
}

// --- traces

TEST_F(UIComponentTest, CoreTraceNamesEachDeferredCallAndMonitorWritesOneLinePerDrain)
{
    makeRoot();
    auto a = std::make_shared<Probe>(nullptr, "A");
    // A fixed name makes the trace lines predictable, where a generated one would carry a running
    // number.
    a->setName("probe");
    DoroZO::useCore = true;
    DoroZO::useMonitor = true;
    // Removes whatever was traced up to now, because the lines are checked by position from 0.
    traces.clear();
    root->addChild(a);
    root->callLater([] {});
    auto named = root->callLater([] {});
    // Filled in after the call was queued, which is early enough: the description is read when the
    // call runs.
    named->descript = QStringLiteral("named()");
    frame();
    const QString core = QStringLiteral("[dorozo4.0.8][Core] ");
    // Four passes, two calls and the monitor's line. The check must stop the test, as the lines
    // below index into the list.
    ASSERT_GE(traces.size(), 7);
    EXPECT_EQ(traces[0], core + "[probe] [LifeCycle] validateProperties()");
    EXPECT_EQ(traces[1], core + "[probe] [LifeCycle] validateSize()");
    EXPECT_EQ(traces[2], core + "[probe] [LifeCycle] validateDisplayList()");
    EXPECT_EQ(traces[3], core + "[probe] [LifeCycle] validateSkin()");
    // A call without a description is traced with this fixed text, letter for letter, after the
    // name of the component that queued it.
    EXPECT_EQ(traces[4], core + "[" + root->name() + "] call unknowMethod()");
    EXPECT_EQ(traces[5], core + "[" + root->name() + "] named()");
    const QStringList monitor = traces.filter("[Monitor]");
    ASSERT_EQ(monitor.size(), 1);
    EXPECT_TRUE(monitor.first().startsWith("[dorozo4.0.8][Monitor]: [RendererTime:"));
    EXPECT_TRUE(monitor.first().contains(QStringLiteral("] [TotalInstanceNum:%1] [TotalMemory:").arg(DoroZO::currentInstanceCount())));
    EXPECT_TRUE(monitor.first().endsWith("KB]"));

    traces.clear();
    a->invalidateSize();
    DoroZO::useMonitor = false;
    frame();
    // The first round after attaching carries the LifeCycle tag; a later invalidation is traced
    // without it. With the monitor off, this is the only line.
    EXPECT_EQ(traces, QStringList({core + "[probe] validateSize()"}));

    traces.clear();
    DoroZO::useCore = false;
    a->invalidateSize();
    frame();
    EXPECT_TRUE(traces.isEmpty());
}
