#pragma once

#include <functional>

#include <gtest/gtest.h>

namespace korvani::test {

// For what the game does once in a process (its launch, the screens it keeps from then on, the first visit of
// a screen, what it finds signed in at its start), which a test that follows others in one process would find
// done. ctest runs each test in a process of its own; a run of the whole program needs one of these.

/// Whether no other test has run in this process before the present one.
bool isFirstTestOfTheProcess();

/// Runs `body` in a process that has run no other test, from the start of this test. A failure inside fails
/// the test.
void inAProcessOfItsOwn(const std::function<void()>& body);

/// For a fixture whose every test needs that: unless it is the first, runs the present test alone in a new
/// process and then skips it here, where it has found the game already launched.
#define RUN_IN_A_PROCESS_OF_ITS_OWN()                            \
    do {                                                         \
        if (!::korvani::test::isFirstTestOfTheProcess()) {       \
            ::korvani::test::runAloneInANewProcess();            \
            GTEST_SKIP() << "run alone in a new process, above"; \
        }                                                        \
    } while (false)

/// Runs this program on the present test alone, and fails the test if that fails.
void runAloneInANewProcess();

}  // namespace korvani::test
