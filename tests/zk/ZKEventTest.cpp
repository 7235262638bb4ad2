/*
 * Checks that an event hands its arguments to all its listeners intact, and that events are told
 * apart as objects and not by their key.
 */
#include <gmock/gmock.h>

#include "Classes/zk/ZKEvent.hpp"

namespace zk {
namespace {

TEST(ZKEvent, EveryListenerGetsTheWholeOfAMovedArgument) {
    const ZKEvent<int, std::string> event("Message");
    std::string heard;
    // Takes the text by value. If dispatch moved its argument into the first call, the second
    // listener would hear only "7".
    const auto listener = [&](int code, std::string text) { heard += std::to_string(code) + text; };
    const auto first = event.addListener(listener);
    const auto second = event.addListener(listener);

    event.dispatch(7, "hello");

    EXPECT_EQ(heard, "7hello7hello");
}

TEST(ZKEvent, TwoEventsWithOneKeyStayApart) {
    const ZKEvent<> kept("Same");
    const ZKEvent<> cleared("Same");
    std::string heard;
    const auto first = kept.addListener([&] { heard += "kept"; });
    const auto second = cleared.addListener([&] { heard += "cleared"; });

    // Clearing one event must leave the listener of the other in place, although both carry the
    // key "Same".
    cleared.removeListeners();
    cleared.dispatch();
    kept.dispatch();

    EXPECT_EQ(heard, "kept");
}

}  // namespace
}  // namespace zk
