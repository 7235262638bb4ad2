#include <gmock/gmock.h>

#include "tests/support/FrameScript.hpp"

namespace korvani::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

// A seed that the client merely drops would teach the fuzzer nothing.
TEST(FuzzSeeds, EveryFrameReachesItsHandler) {
    for (const std::string& script : fuzzSeeds())
        EXPECT_THAT(playFrameScript(script), Each(Not(IsEmpty()))) << script;
}

TEST(FuzzSeeds, EveryFrameIsDroppedWhenItsJsonIsCutShort) {
    for (std::string script : fuzzSeeds()) {
        for (auto end = script.find("}\n"); end != std::string::npos; end = script.find("}\n", end + 1))
            script.erase(end, 1);

        // Only these two are raised whatever the frame holds.
        EXPECT_THAT(playFrameScript(script),
                    Each(testing::AnyOf("", "OnLoginKick", "OnGetInvitablePlayers()")));
    }
}

}  // namespace
}  // namespace korvani::test
