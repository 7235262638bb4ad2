#pragma once

#include "tests/support/ScratchFolder.hpp"
#include "tests/support/desktop/Process.hpp"

namespace korvani::test {

/// An X server with a window manager, on a free display, and a practice server on a free port. Programs
/// started after it open their windows there. Throws when one of the three does not start.
class Desktop {
public:
    Desktop();

    const std::string& serverUrl() const { return serverUrl_; }
    Process& server() { return *server_; }
    /// The X server, whose work for a program's window counts in that program's cost.
    const Process& display() const { return *display_; }

    /// Sends real mouse, keyboard and window events, and returns what xdotool printed.
    static std::string xdotool(std::vector<std::string> arguments);

private:
    ScratchFolder home_;
    std::optional<Process> display_;
    std::optional<Process> windowManager_;
    std::optional<Process> server_;
    std::string serverUrl_;
};

}  // namespace korvani::test
