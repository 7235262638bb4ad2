/*
 * Runs an sqlite3 shell as a child process that begins a write transaction and keeps it open for
 * as long as its input pipe is open. The constructor returns once a connection of its own is
 * refused a transaction.
 */
#include "tests/support/WriteLock.hpp"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/accounts/Database.hpp"
#include "tests/support/desktop/Process.hpp"

namespace korvani::test {
namespace {

constexpr double SecondsToHold = 10;

}  // namespace

WriteLock::WriteLock(const std::string& path) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe for the shell");
    shell_ = fork();
    if (shell_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[0], STDIN_FILENO);
        // The child must drop its copy of the write end, or it would never see its input end.
        close(ends[1]);
        execlp("sqlite3", "sqlite3", path.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[0]);
    input_ = ends[1];

    const std::string command = "BEGIN IMMEDIATE;\n";
    server::Database probe(path);
    const bool isHeld = write(input_, command.data(), command.size()) == std::ssize(command) &&
                        eventually([&] { return !probe.transaction([] { return true; }); }, SecondsToHold);
    // The destructor does not run for a constructor that throws, so the child is ended here.
    if (!isHeld) {
        release();
        throw std::runtime_error("the sqlite3 shell does not hold " + path);
    }
}

/// The shell ends with its input, and lets go of the file.
void WriteLock::release() {
    if (input_ < 0)
        return;
    close(std::exchange(input_, -1));
    waitpid(shell_, nullptr, 0);
}

}  // namespace korvani::test
