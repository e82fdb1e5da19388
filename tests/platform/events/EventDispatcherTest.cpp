/*
 * Checks how an event travels through dispatchers: up and down a chain of parents by phase, and
 * among the listeners of one node by priority and registration order. Listeners append short tags
 * to a string list or bump a counter they capture by reference, and each test compares the result
 * right after dispatchEvent() returns, so delivery has to be synchronous. Chains are built from
 * Node, whose propagationParent() supplies the next step towards the root. Later tests change
 * listeners, parents or lifetimes in the middle of a dispatch, then cover owners, forwarding and
 * throwing listeners.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Uncaught.h"
#include "support/QtPrint.h"

#include <QObject>
#include <gtest/gtest.h>

using platform::events::Event;
using platform::events::EventDispatcher;
using platform::events::EventPhase;

namespace {

// A chain of dispatchers that propagate to a parent, like a display list but without one.
class Node : public EventDispatcher {
public:
    explicit Node(QString name, Node* parent = nullptr) : name(std::move(name)), parent(parent) {}
    QString name;
    Node* parent;

protected:
    EventDispatcher* propagationParent() const override { return parent; }
};

// Bubbles and is cancelable, as the two true arguments to Event say, and carries a value so that a
// test can tell whether a forwarded copy kept its data.
class Payload : public Event {
public:
    Payload(QString type, int value) : Event(std::move(type), true, true), value(value) {}
    int value;
    // Copies as a Payload, not as a plain Event, so that a listener wrapped with typed<Payload>
    // can still read value on the copy.
    std::unique_ptr<Event> clone() const override { return std::make_unique<Payload>(*this); }
};

// Collects uncaught error messages for as long as it lives. The handler captures this, so the
// destructor has to unset it before messages goes away.
struct UncaughtCapture {
    QStringList messages;
    UncaughtCapture()
    {
        platform::core::setUncaughtErrorHandler([this](const QString& m) { messages << m; });
    }
    ~UncaughtCapture() { platform::core::setUncaughtErrorHandler(nullptr); }
};

QString phaseName(EventPhase p)
{
    switch (p) {
    case EventPhase::Capturing: return "capture";
    case EventPhase::AtTarget: return "target";
    case EventPhase::Bubbling: return "bubble";
    default: return "none";
    }
}

// The order of the members matters: each node takes the address of the one before it, and
// destruction runs in reverse, so a child goes before its parent.
struct Tree {
    Node root{"root"};
    Node mid{"mid", &root};
    Node leaf{"leaf", &mid};
    QStringList log;

    // Registers six listeners, one per node and capture flag. The leaf's capture listener stays
    // silent when the leaf is the target, so a bubbling event dispatched there logs five entries,
    // not six, and one that does not bubble logs three.
    void listenAll(const QString& type)
    {
        for (Node* n : {&root, &mid, &leaf}) {
            for (bool capture : {true, false}) {
                n->addEventListener(type, [this, n](Event& e) {
                    log << n->name + ":" + phaseName(e.eventPhase());
                    EXPECT_EQ(e.currentTarget(), n);
                }, capture);
            }
        }
    }
};

} // namespace

TEST(EventDispatcher, PhasesRunCaptureTargetBubbleInOrder)
{
    struct Row { bool bubbles; QStringList expected; };
    const Row rows[] = {
        {true, {"root:capture", "mid:capture", "leaf:target", "mid:bubble", "root:bubble"}},
        {false, {"root:capture", "mid:capture", "leaf:target"}},
    };
    for (const Row& row : rows) {
        Tree t;
        t.listenAll("ping");
        Event e("ping", row.bubbles);
        EXPECT_TRUE(t.leaf.dispatchEvent(e));
        EXPECT_EQ(t.log, row.expected) << "bubbles=" << row.bubbles;
        // The target outlives the dispatch, while the current target and the phase are cleared
        // once delivery ends.
        EXPECT_EQ(e.target(), &t.leaf);
        EXPECT_EQ(e.currentTarget(), nullptr);
        EXPECT_EQ(e.eventPhase(), EventPhase::None);
    }
}

TEST(EventDispatcher, StoppingPropagation)
{
    // The node where the event is stopped has a second listener for that phase:
    // stopPropagation lets it run, the immediate form does not.
    struct Row { QString stopAt; bool immediate; QStringList expected; };
    const Row rows[] = {
        {"mid:capture", false, {"root:capture", "mid:capture", "mid:capture#2"}},
        {"mid:capture", true, {"root:capture", "mid:capture"}},
        {"leaf:target", false, {"root:capture", "mid:capture", "leaf:target", "leaf:target#2"}},
        {"mid:bubble", true, {"root:capture", "mid:capture", "leaf:target", "mid:bubble"}},
    };
    for (const Row& row : rows) {
        Tree t;
        for (Node* n : {&t.root, &t.mid, &t.leaf}) {
            for (bool capture : {true, false}) {
                n->addEventListener("ping", [&, n](Event& e) {
                    QString tag = n->name + ":" + phaseName(e.eventPhase());
                    t.log << tag;
                    // The tag holds both node and phase, so "mid:bubble" lets the event pass mid's
                    // capture listener and stops it on the way back up.
                    if (tag == row.stopAt)
                        row.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
                }, capture);
                // Logs at the stopping point alone. With "mid:capture" and stopPropagation the
                // list ends in "mid:capture#2" and the leaf is not reached; with the immediate
                // form it ends in "mid:capture".
                n->addEventListener("ping", [&, n](Event& e) {
                    QString tag = n->name + ":" + phaseName(e.eventPhase());
                    if (tag == row.stopAt)
                        t.log << tag + "#2";
                }, capture);
            }
        }
        Event e("ping", true);
        t.leaf.dispatchEvent(e);
        EXPECT_EQ(t.log, row.expected) << row.stopAt.toStdString() << " immediate=" << row.immediate;
    }
}

// Higher priorities run first and equal ones keep their registration order: "d5" is added fourth
// but runs second, after "b5". Listeners added without a priority fall between 5 and -1.
TEST(EventDispatcher, PriorityThenInsertionOrder)
{
    EventDispatcher d;
    QStringList log;
    d.addEventListener("x", [&](Event&) { log << "a0"; });
    d.addEventListener("x", [&](Event&) { log << "b5"; }, false, 5);
    d.addEventListener("x", [&](Event&) { log << "c0"; });
    d.addEventListener("x", [&](Event&) { log << "d5"; }, false, 5);
    d.addEventListener("x", [&](Event&) { log << "e-1"; }, false, -1);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, QStringList({"b5", "d5", "a0", "c0", "e-1"}));
}

// dispatchEvent() returns false when the default was prevented. On an event that is not cancelable
// preventDefault() has no effect, so the result stays true.
TEST(EventDispatcher, PreventDefaultOnlyWhenCancelable)
{
    EventDispatcher d;
    d.addEventListener("x", [](Event& e) { e.preventDefault(); });
    Event plain("x", false, false);
    EXPECT_TRUE(d.dispatchEvent(plain));
    EXPECT_FALSE(plain.isDefaultPrevented());
    Event cancelable("x", false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}

TEST(EventDispatcher, ListenersAddedOrRemovedDuringDispatch)
{
    EventDispatcher d;
    QStringList log;
    // Declared ahead of the first listener, which captures it by reference and reads it during the
    // dispatch, when the id has been filled in.
    EventDispatcher::ListenerId second = 0;
    d.addEventListener("x", [&](Event&) {
        log << "first";
        d.removeEventListener("x", second);                         // not called this time
        d.addEventListener("x", [&](Event&) { log << "added"; });  // from the next dispatch on
    });
    second = d.addEventListener("x", [&](Event&) { log << "second"; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, QStringList({"first"}));
    log.clear();
    // The first listener runs again and adds another "added" listener, which also waits for the
    // next dispatch, so the log shows the word once.
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, QStringList({"first", "added"}));
}

TEST(EventDispatcher, ListenerRemovingItselfAndTheTargetDyingMidDispatch)
{
    Node root("root");
    auto leaf = std::make_unique<Node>("leaf", &root);
    QStringList log;
    EventDispatcher::ListenerId self = 0;
    self = leaf->addEventListener("x", [&](Event&) {
        log << "self";
        // Removing the running listener must not make the dispatch skip the one after it: "kill"
        // still follows "self".
        leaf->removeEventListener(self);
    });
    leaf->addEventListener("x", [&](Event& e) {
        log << "kill";
        // The event's target turns null at once, and the leaf's remaining listener is dropped, yet
        // the event still bubbles to root.
        leaf.reset();  // the target is destroyed by its own listener
        EXPECT_EQ(e.target(), nullptr);
    });
    leaf->addEventListener("x", [&](Event&) { log << "never"; });
    root.addEventListener("x", [&](Event&) { log << "root bubble"; });
    Event e("x", true);
    leaf->dispatchEvent(e);
    EXPECT_EQ(log, QStringList({"self", "kill", "root bubble"}));
}

TEST(EventDispatcher, PathIsFixedWhenDispatchStarts)
{
    Node a("a"), b("b");
    Node leaf("leaf", &a);
    QStringList log;
    a.addEventListener("x", [&](Event&) { log << "a"; });
    b.addEventListener("x", [&](Event&) { log << "b"; });
    // Runs at the target, before bubbling begins. The new parent b hears nothing, and a, the
    // parent at the start, still does.
    leaf.addEventListener("x", [&](Event&) { leaf.parent = &b; });
    leaf.dispatchEvent(Event("x", true));
    EXPECT_EQ(log, QStringList({"a"}));
}

TEST(EventDispatcher, ListenerWithGoneOwnerIsSkipped)
{
    EventDispatcher d;
    int weakCalls = 0, qobjectCalls = 0;
    auto owner = std::make_shared<int>(1);
    d.addEventListener("x", std::weak_ptr<const void>(owner), [&](Event&) { ++weakCalls; });
    auto qowner = std::make_unique<QObject>();
    d.addEventListener("x", qowner.get(), [&](Event&) { ++qobjectCalls; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(weakCalls, 1);
    EXPECT_EQ(qobjectCalls, 1);
    EXPECT_TRUE(d.hasEventListener("x"));
    owner.reset();
    qowner.reset();
    // Neither listener was removed explicitly; one whose owner is gone no longer counts as
    // present.
    EXPECT_FALSE(d.hasEventListener("x"));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(weakCalls, 1);
    EXPECT_EQ(qobjectCalls, 1);
}

TEST(EventDispatcher, RemoveByOwnerAndByType)
{
    EventDispatcher d;
    auto owner = std::make_shared<int>(1);
    int calls = 0;
    d.addEventListener("x", std::weak_ptr<const void>(owner), [&](Event&) { ++calls; });
    d.addEventListener("y", std::weak_ptr<const void>(owner), [&](Event&) { ++calls; });
    d.addEventListener("y", [&](Event&) { ++calls; });
    // Removes by owner across types and returns the number removed: one on "x" and one on "y". The
    // "y" listener without an owner stays.
    EXPECT_EQ(d.removeEventListenersOf(owner.get()), 2);
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_TRUE(d.hasEventListener("y"));
    d.removeAllEventListeners("y");
    EXPECT_FALSE(d.hasEventListener("y"));
    auto id = d.addEventListener("z", [](Event&) {}, true);
    EXPECT_FALSE(d.removeEventListener("z", id, false));  // phase must match
    EXPECT_TRUE(d.removeEventListener("z", id, true));
    EXPECT_FALSE(d.removeEventListener(id));
}

// willTrigger() also searches the parents, whereas hasEventListener() looks at the node alone.
TEST(EventDispatcher, WillTriggerLooksAtAncestors)
{
    Tree t;
    EXPECT_FALSE(t.leaf.willTrigger("x"));
    t.root.addEventListener("x", [](Event&) {});
    EXPECT_TRUE(t.leaf.willTrigger("x"));
    EXPECT_FALSE(t.leaf.hasEventListener("x"));
}

TEST(EventDispatcher, RedispatchSendsACloneWithPayload)
{
    EventDispatcher a, b;
    int seenOnB = 0;
    Event* firstSeen = nullptr;
    b.addEventListener("p", EventDispatcher::typed<Payload>([&](Payload& p) {
        seenOnB = p.value;
        EXPECT_EQ(p.target(), &b);
        EXPECT_NE(&p, firstSeen);
    }));
    a.addEventListener("p", [&](Event& e) {
        // Set before forwarding, because b's listener compares its own event's address with this
        // one.
        firstSeen = &e;
        b.dispatchEvent(e);  // forwarding: the receiver sees its own copy
    });
    Payload p("p", 42);
    a.dispatchEvent(p);
    EXPECT_EQ(seenOnB, 42);
    // Forwarding set the target on the clone, so the original still names a.
    EXPECT_EQ(p.target(), &a);
}

TEST(EventDispatcher, ThrowingListenerIsReportedAndOthersRun)
{
    UncaughtCapture uncaught;
    EventDispatcher d;
    bool after = false;
    d.addEventListener("x", [](Event&) { throw std::runtime_error("boom"); });
    d.addEventListener("x", [&](Event&) { after = true; });
    // An exception does not count as preventing the default, so the result is still true.
    EXPECT_TRUE(d.dispatchEvent(Event("x")));
    EXPECT_TRUE(after);
    ASSERT_EQ(uncaught.messages.size(), 1);
    EXPECT_TRUE(uncaught.messages[0].contains("boom"));
}

TEST(EventDispatcher, KeptEventForgetsADestroyedTarget)
{
    Event kept("x");
    {
        EventDispatcher d;
        d.dispatchEvent(kept);
        EXPECT_EQ(kept.target(), &d);
    }
    // The event outlives the dispatcher, whose destruction clears the target instead of leaving a
    // dangling pointer.
    EXPECT_EQ(kept.target(), nullptr);
}
