#pragma once

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace korvani::test {

/// Runs `body` in a process that has run no other test before this one, as ctest runs each, for what the game
/// does once in a process (its launch, the first visit of a screen, what it finds signed in at its start).
/// A test that follows others in one process would find that done. A failure inside fails the test.
inline void inAProcessOfItsOwn(const std::function<void()>& body) {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (tests.successful_test_count() + tests.failed_test_count() + tests.skipped_test_count() == 0)
        return body();
    // The new process runs this test alone, from its start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace korvani::test
