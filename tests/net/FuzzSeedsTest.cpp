#include <filesystem>

#include <gmock/gmock.h>

#include "engine/storage/Files.hpp"
#include "tests/support/FrameScript.hpp"

namespace korvani::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> seeds() {
    std::vector<std::string> scripts;
    for (const auto& file :
         std::filesystem::directory_iterator(engine::files::assetFolder() + "/../fuzz-seeds"))
        scripts.push_back(engine::files::read(file.path()).value());
    EXPECT_THAT(scripts, Not(IsEmpty()));
    return scripts;
}

// A seed that the client merely drops would teach the fuzzer nothing.
TEST(FuzzSeeds, EveryFrameReachesItsHandler) {
    for (const std::string& script : seeds())
        EXPECT_THAT(playFrameScript(script), Each(Not(IsEmpty()))) << script;
}

TEST(FuzzSeeds, EveryFrameIsDroppedWhenItsJsonIsCutShort) {
    for (std::string script : seeds()) {
        for (auto end = script.find("}\n"); end != std::string::npos; end = script.find("}\n", end + 1))
            script.erase(end, 1);

        // Only these two are raised whatever the frame holds.
        EXPECT_THAT(playFrameScript(script),
                    Each(testing::AnyOf("", "OnLoginKick", "OnGetInvitablePlayers()")));
    }
}

}  // namespace
}  // namespace korvani::test
