/*
 * Checks what a dispatch does when listeners add, cancel or drop subscriptions while it is
 * running.
 */
#include <gtest/gtest.h>

#include "engine/input/EventBus.hpp"

namespace engine {
namespace {

TEST(EventBus, ListenersMayAddRemoveAndDispatchInsideADispatch) {
    std::string heard;
    Subscription late;
    Subscription last;
    const Subscription other = events::subscribe("other", [&](const void*) { heard += "other "; });
    const Subscription first = events::subscribe("event", [&](const void*) {
        heard += "first ";
        last.cancel();
        // A listener added during a dispatch has to wait for the next one, so "late" is not heard,
        // and "last" is cancelled before its turn comes.
        late = events::subscribe("event", [&](const void*) { heard += "late "; });
        events::dispatch("other", nullptr);
    });
    const Subscription second = events::subscribe("event", [&](const void*) { heard += "second "; });
    last = events::subscribe("event", [&](const void*) { heard += "last "; });

    events::dispatch("event", nullptr);

    EXPECT_EQ(heard, "first other second ");
}

TEST(EventBus, AListenerThatDropsItsOwnSubscriptionIsCalledOnce) {
    int calls = 0;
    Subscription once;
    once = events::subscribe("event", [&](const void*) {
        // This drops the subscription whose callback is running. Its captures must stay valid
        // until it returns, since the next line still uses one.
        once = {};
        ++calls;
    });

    events::dispatch("event", nullptr);
    events::dispatch("event", nullptr);

    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
