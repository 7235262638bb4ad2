/*
 * Tells from GoogleTest's own records whether the present test is the first in its process, and
 * otherwise gives it a new one: as a death test around a body, or by starting this program again
 * with a filter.
 */
#include "tests/support/ProcessOfItsOwn.hpp"

#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace korvani::test {

// The present test already has a start time and counts as one, hence the comparison with 1 and not
// 0.
bool isFirstTestOfTheProcess() {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    int started = 0;
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& each = *tests.GetTestSuite(suite);
        for (int test = 0; test < each.total_test_count(); ++test)
            started += each.GetTestInfo(test)->result()->start_timestamp() != 0;
    }
    return started <= 1;
}

void inAProcessOfItsOwn(const std::function<void()>& body) {
    if (isFirstTestOfTheProcess())
        return body();
    // The new process runs this test alone, from its start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's failures reach this process through its exit code alone.
    EXPECT_EXIT(
        {
            body();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

void runAloneInANewProcess() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
        // Reached only if `execl` fails; a code other than 0 then fails the test.
        std::_Exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test.name() << " failed alone";
}

}  // namespace korvani::test
