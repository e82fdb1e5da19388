/*
 * Checks the application's two event channels and the events they carry. On the EventLocator bus a
 * type takes one handler at a time, and removing it by its id frees the place for another.
 * AppEventDispatcher delivers to listeners that are removed by id alone. Both are single instances
 * shared by the whole test program, so each test removes what it registers.
 */
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "event/EventForApp.h"
#include "event/EventLocator.h"
#include "event/EventTypes.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen::event;

TEST(EventLocator, FirstRegistrationWinsUntilRemoved)
{
    auto& bus = EventLocator::getInstance();
    QStringList heard;
    const auto first = bus.registerHandler(EventTypes::CLIENT_SESSION_INVALID, [&](CommonEvent& e) {
        heard << "first:" + e.relatedObject().toString();
    });
    EXPECT_NE(first, 0u);
    // Id 0 means the registration was refused; the handler already in place stays.
    EXPECT_EQ(bus.registerHandler(EventTypes::CLIENT_SESSION_INVALID, [&](CommonEvent&) { heard << "second"; }), 0u);
    CommonEvent e1(EventTypes::CLIENT_SESSION_INVALID, QStringLiteral("a"));
    bus.dispatchEvent(e1);
    // Removal needs the id from the registration, and only after it can the third handler get in.
    bus.remove(EventTypes::CLIENT_SESSION_INVALID, first);
    EXPECT_FALSE(bus.hasEventListener(EventTypes::CLIENT_SESSION_INVALID));
    const auto third = bus.registerHandler(EventTypes::CLIENT_SESSION_INVALID, [&](CommonEvent&) { heard << "third"; });
    CommonEvent e2(EventTypes::CLIENT_SESSION_INVALID);
    bus.dispatchEvent(e2);
    CommonEvent unheard(EventTypes::CLIENT_ERROR_MSG);
    bus.dispatchEvent(unheard);  // nobody listens: no effect
    bus.remove(EventTypes::CLIENT_SESSION_INVALID, third);
    // "second" is missing because its registration was refused, not because it was removed.
    EXPECT_EQ(heard, QStringList({"first:a", "third"}));
}

TEST(EventLocator, SecondBusIsRefused)
{
    // Makes sure the first bus exists, so the test doesn't depend on which other tests ran before.
    EventLocator::getInstance();
    try {
        EventLocator second;
        FAIL() << "a second bus was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "EventLocator is singleton!");
    }
}

TEST(AppEvents, DefaultsAndCopies)
{
    AppEvent plain(AppEvent::MASK_ADD);
    EXPECT_EQ(plain.text, "");
    EXPECT_EQ(plain.value, -1);
    AppEvent progress(AppEvent::MASK_ADD, QStringLiteral("Assets Downloading 1/3"), 33);
    auto copy = progress.clone();
    // The copy comes back through a base pointer; the cast shows that it kept its real type and
    // not just the base part.
    auto* typed = dynamic_cast<AppEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "maskAdd");
    EXPECT_EQ(typed->text, "Assets Downloading 1/3");
    EXPECT_EQ(typed->value, 33);

    QStringList seen;
    auto id = AppEventDispatcher::getInstance().addEventListener(AppEvent::MASK_REMOVE, [&](platform::events::Event& e) {
        seen << e.type();
    });
    AppEventDispatcher::getInstance().dispatchEvent(AppEvent(AppEvent::MASK_REMOVE));
    AppEventDispatcher::getInstance().removeEventListener(id);
    EXPECT_EQ(seen, QStringList({"maskRemove"}));

    EventForApp answer(EventForApp::OK);
    EXPECT_TRUE(answer.data.isUndefined());
}
