/*
 * Checks that the counter keeps its total in a file, by reading that file while the counter is
 * still alive.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/scene/FrameCounter.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace engine {
namespace {

std::uint64_t countIn(const std::string& path) {
    std::uint64_t count = 0;
    // The file holds the raw bytes of the number. If it cannot be opened, the result stays 0.
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&count), sizeof count);
    return count;
}

TEST(FrameCounter, KeepsTheCountInTheFileThatTheVariableNamesForAnotherProcessToRead) {
    const korvani::test::ScratchFolder folder;
    const std::string path = folder.path("frames");
    // Must be set before the counter is made, as its constructor is given no path here.
    setenv(FrameCounter::FileVariable, path.c_str(), true);
    FrameCounter counter;
    EXPECT_EQ(countIn(path), 0u);
    for (int frame = 0; frame < 3; ++frame)
        counter.countOne();
    EXPECT_EQ(countIn(path), 3u);

    // Where no file can be made, nothing is counted and nothing breaks.
    FrameCounter nowhere(folder.path("absent/frames"));
    nowhere.countOne();
    EXPECT_EQ(countIn(path), 3u);
}

}  // namespace
}  // namespace engine
