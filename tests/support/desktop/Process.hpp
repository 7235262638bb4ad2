#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvani::test {

/// Only a program that has hung takes this long, however loaded the machine is.
constexpr double PatienceSeconds = 120;

/// Asks again and again, in real time. False when the time runs out first.
bool eventually(const std::function<bool()>& condition, double seconds = PatienceSeconds);

/// The path of one of the programs of this build.
std::string builtProgram(const std::string& name);

/// A running program and all that it prints. It ends with this object, or else with this process.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    int id() const { return id_; }

    /// Standard output and standard error together, from the start.
    std::string output() const;
    /// Waits for `text` to be printed beyond what the last such wait found.
    bool prints(std::string_view text, double seconds = PatienceSeconds);
    /// Waits for a line that holds `text`, and returns the rest of it.
    std::optional<std::string> lineAfter(std::string_view text);

    bool isRunning();
    /// Waits for the end. True when the program returned 0.
    bool succeeds();
    /// Asks the program to end, as a shutdown does.
    void terminate();

private:
    int outputFile_;
    int id_;
    std::size_t found_ = 0;
    std::optional<int> status_;
};

}  // namespace korvani::test
