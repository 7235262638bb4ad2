/*
 * Starts the game as a separate process and plays it through its window, sending mouse and keys by
 * xdotool and reading progress from the printed log. reachLogin comes first, since it finds the
 * window that the pointer, the keys and the resizing are aimed at; the other walks then follow the
 * order of the scenes. resize records the window's size in pixels_, which pointAt needs to turn
 * layout points into window pixels.
 */
#include "tests/support/desktop/RealGame.hpp"

#include <fstream>

#include "engine/base/Text.hpp"
#include "engine/scene/FrameCounter.hpp"
#include "engine/scene/Surface.hpp"

namespace korvani::test {
namespace {

using engine::Point;
using engine::Size;

// The layouts are 320 points high, so 1280x720 pixels make about 568.9 by 320 points.
constexpr Size Points = RealGame::StartSize * (320 / RealGame::StartSize.height);

// A change of layout that moves one of these controls from under its place must move the place too.
constexpr Point FacebookButton{284, 109};
constexpr Point ContinueButton{389, 159};
constexpr Point FirstGame{71, 160};
constexpr Point FirstTable{380, 231};
constexpr Point ReadyButton{284, 89};

constexpr double SecondsBetweenTries = 1.5;

std::string whole(float number) {
    return std::to_string(std::lround(number));
}

std::string spell(Size size) {
    return whole(size.width) + 'x' + whole(size.height);
}

// env takes the first word that is no assignment for the program, so the variables must stand
// before it. It then becomes that program under the same process id, which the window search
// relies on.
std::vector<std::string> commandOf(const std::string& frameCounter,
                                   const std::vector<std::string>& environment,
                                   const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"env",
                                     std::string(engine::FrameCounter::FileVariable) + '=' + frameCounter};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(builtProgram("korvani"));
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

RealGame::RealGame(const Desktop& desktop, const std::vector<std::string>& environment)
    : RealGame(desktop.serverUrl(), environment) {}

// folder_ is declared before process_, so it is ready when the command asks it for paths, and it
// is destroyed only after the program has ended.
RealGame::RealGame(const std::string& serverUrl, const std::vector<std::string>& environment)
    : process_(
          commandOf(folder_.path("frames"), environment,
                    {"--server", serverUrl, "--size", spell(StartSize), "--profile", folder_.path("profile"),
                     "--settings", folder_.write("settings.toml", "[client]\nlog_level = \"debug\"\n")})) {}

bool RealGame::reachLogin() {
    if (!process_.prints("] LoginScene"))
        return false;
    const std::string found = Desktop::xdotool({"search", "--sync", "--onlyvisible", "--all", "--pid",
                                                std::to_string(process_.id()), "--name", "^korvani$"});
    window_ = engine::split(found, '\n').front();
    return !window_.empty();
}

// The count is read as eight raw bytes; a missing or shorter file gives nothing rather than a
// wrong number.
std::optional<std::uint64_t> RealGame::framesDrawn() const {
    std::uint64_t count = 0;
    std::ifstream file(folder_.path("frames"), std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&count), sizeof count))
        return std::nullopt;
    return count;
}

bool RealGame::signUp() {
    const auto enterName = [this] {
        Desktop::xdotool({"type", "lan_anh"});
        click(ContinueButton);
    };
    return insist([this] { click(FacebookButton); }, "Facebook|Click") &&
           process_.prints("] RegisterDialog") && insist(enterName, "] HomeScene");
}

bool RealGame::chooseGame() {
    const auto choose = [this] {
        // The games are still sliding in, so the wheel takes the list to its start.
        pointAt(FirstGame);
        Desktop::xdotool({"click", "--repeat", "8", "--delay", "40", "4"});
        click(FirstGame);
    };
    return insist(choose, "-Select") && process_.prints("] TableSelectScene");
}

bool RealGame::joinTable() {
    return insist([this] { click(FirstTable); }, "] GameScene");
}

void RealGame::getReady() const {
    click(ReadyButton);
}

// A dead program also ends the wait, so `seen` is kept apart from the condition's answer. Each try
// waits up to 1.5 seconds for the sign, and the deed must bear being repeated.
bool RealGame::insist(const std::function<void()>& deed, std::string_view sign) {
    bool seen = false;
    eventually([&] {
        deed();
        seen = process_.prints(sign, SecondsBetweenTries);
        return seen || !process_.isRunning();
    });
    return seen;
}

// Layout points count upwards and window pixels downwards, hence the flip of y. Where the viewport
// fills 1280x720 the scale is 720 / 320 = 2.25, so {284, 89} becomes x 639 and y 720 - 200.25,
// rounded to 520.
void RealGame::pointAt(Point place) const {
    const engine::Rect viewport = engine::viewportIn(pixels_, Points);
    const Point pixel = viewport.origin + place * (viewport.size.height / Points.height);
    Desktop::xdotool({"mousemove", "--window", window_, whole(pixel.x), whole(pixels_.height - pixel.y)});
}

void RealGame::click(Point place) const {
    pointAt(place);
    Desktop::xdotool({"click", "1"});
}

void RealGame::press(const std::string& key) const {
    Desktop::xdotool({"windowactivate", "--sync", window_, "key", key});
}

// The window manager may resize later than the command returns, so the geometry is asked for until
// it holds the new size, such as "2400x1080".
bool RealGame::resize(Size pixels) {
    pixels_ = pixels;
    Desktop::xdotool({"windowsize", window_, whole(pixels.width), whole(pixels.height)});
    return eventually([this] {
        return Desktop::xdotool({"getwindowgeometry", window_}).find(spell(pixels_)) != std::string::npos;
    });
}

bool RealGame::minimise() {
    Desktop::xdotool({"windowminimize", window_});
    return process_.prints("window: minimised");
}

bool RealGame::restore() {
    Desktop::xdotool({"windowactivate", window_});
    return process_.prints("window: restored");
}

}  // namespace korvani::test
