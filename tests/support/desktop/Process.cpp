/*
 * Runs a program as a child whose output and errors go to a file in memory, and learns about it by
 * polling. Searches start at `found_`, which moves past each match, so texts must be asked for in
 * the order they are printed. isRunning also reaps the child and keeps its status for the other
 * methods.
 */
#include "tests/support/desktop/Process.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"

namespace korvani::test {
namespace {

constexpr std::chrono::milliseconds PollInterval{5};
constexpr double SecondsToEnd = 5;

int start(const std::vector<std::string>& command, int outputFile) {
    // The extra element stays null and ends the list for execvp.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index)
        arguments[index] = const_cast<char*>(command[index].c_str());
    const int child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), command.front());
    if (child > 0)
        return child;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    fcntl(outputFile, F_SETFL, O_APPEND);
    // The copies made by dup2 stay open across exec, unlike the file itself, which is marked
    // close-on-exec.
    dup2(outputFile, STDOUT_FILENO);
    dup2(outputFile, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if exec fails; the message lands in the output file.
    std::perror(arguments.front());
    _exit(EXIT_FAILURE);
}

}  // namespace

bool eventually(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

std::string builtProgram(const std::string& name) {
    // The program must lie beside the running one: /build/tests becomes /build/korvani-server.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::vector<std::string>& command)
    : outputFile_(memfd_create("output", MFD_CLOEXEC)), id_(start(command, outputFile_)) {}

Process::~Process() {
    terminate();
    if (!eventually([this] { return !isRunning(); }, SecondsToEnd)) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(outputFile_);
}

std::string Process::output() const {
    // Opening the file anew gives a separate offset, so reading does not move the child's.
    return engine::files::read("/proc/self/fd/" + std::to_string(outputFile_)).value_or("");
}

bool Process::prints(std::string_view text, double seconds) {
    std::size_t place = std::string::npos;
    const auto isSettled = [&] {
        // Asked before reading, so that words printed just before the end are not missed.
        const bool hadEnded = !isRunning();
        place = output().find(text, found_);
        return hadEnded || place != std::string::npos;
    };
    eventually(isSettled, seconds);
    if (place == std::string::npos)
        return false;
    found_ = place + text.size();
    return true;
}

std::optional<std::string> Process::lineAfter(std::string_view text) {
    if (!prints(text))
        return std::nullopt;
    const std::size_t start = found_;
    // After "listening on ws\n", start is 13 and `found_` 16, which leaves the 2 characters
    // without the newline.
    return prints("\n") ? std::optional(output().substr(start, found_ - 1 - start)) : std::nullopt;
}

bool Process::isRunning() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = status;
    return !status_;
}

bool Process::succeeds() {
    return eventually([this] { return !isRunning(); }) && status_ == 0;
}

void Process::terminate() {
    // The child has not been reaped at this point, so the id still belongs to it.
    if (isRunning())
        kill(id_, SIGTERM);
}

}  // namespace korvani::test
