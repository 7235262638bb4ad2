#include "tests/support/desktop/Desktop.hpp"

#include <stdexcept>

namespace korvani::test {
namespace {

/// Waits for the line by which the program says that it is ready, and returns what follows `opening`.
std::string start(std::optional<Process>& process, const std::vector<std::string>& command,
                  std::string_view opening) {
    const auto rest = process.emplace(command).lineAfter(opening);
    if (!rest)
        throw std::runtime_error(command.front() + " did not start: " + process->output());
    return *rest;
}

}  // namespace

Desktop::Desktop() {
    // The display's number goes to a file of its own, apart from whatever else the X server has to say.
    const std::string numberFile = home_.write("display", "");
    display_.emplace(std::vector<std::string>{
        "sh", "-c", "exec Xvfb -displayfd 3 -screen 0 2560x1200x24 -nolisten tcp -noreset 3>\"$0\"",
        numberFile});
    std::string number;
    const auto hasNumber = [&] { return !std::getline(std::ifstream(numberFile), number).eof(); };
    if (!eventually([&] { return hasNumber() || !display_->isRunning(); }) || number.empty())
        throw std::runtime_error("Xvfb did not start: " + display_->output());

    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        setenv(folder, home_.path().c_str(), 1);

    start(windowManager_, {"openbox", "--sm-disable", "--startup", "echo managing"}, "managing");
    serverUrl_ =
        start(server_, {builtProgram("korvani-server"), "--port", "0", "--seed", "1"}, "listening on ");
}

std::string Desktop::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments);
    return tool.succeeds() ? tool.output() : "";
}

}  // namespace korvani::test
