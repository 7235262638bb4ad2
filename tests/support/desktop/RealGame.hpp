#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Geometry.hpp"
#include "tests/support/desktop/Desktop.hpp"

namespace korvani::test {

/// The program `korvani` in a window of a `Desktop`, on a fresh profile, played with the mouse and the
/// keyboard. Its log tells where it has got to; each walk says whether it arrived.
class RealGame {
public:
    static constexpr engine::Size StartSize{1280, 720};
    /// A wide phone's screen, or a large monitor's.
    static constexpr engine::Size LargeSize{2400, 1080};

    /// `environment` holds more variables of the program's, each as NAME=VALUE.
    explicit RealGame(const Desktop& desktop, const std::vector<std::string>& environment = {});
    /// On the desktop made last, going to the server at `serverUrl`, or to whatever stands in for it.
    explicit RealGame(const std::string& serverUrl, const std::vector<std::string>& environment = {});

    bool reachLogin();
    /// From the login to the home screen, by way of typing a name.
    bool signUp();
    /// From the home screen to the tables of a game.
    bool chooseGame();
    /// From the tables to a seat at the first.
    bool joinTable();
    /// Lets the hand begin.
    void getReady() const;

    /// As the engine counts them, from the start. Nothing when the count cannot be read.
    std::optional<std::uint64_t> framesDrawn() const;

    /// Does `deed` until the log shows `sign`, since a slide or a spinner may swallow the first tries.
    bool insist(const std::function<void()>& deed, std::string_view sign);

    /// `place` is in the points of the layouts, wherever the window's size has put them.
    void click(engine::Point place) const;
    void press(const std::string& key) const;
    bool resize(engine::Size pixels);
    bool minimise();
    bool restore();
    /// Through the window manager, like the window's own close button.
    void close() const { press("alt+F4"); }

    Process& process() { return process_; }

private:
    void pointAt(engine::Point place) const;

    ScratchFolder folder_;
    Process process_;
    std::string window_;
    engine::Size pixels_ = StartSize;
};

}  // namespace korvani::test
