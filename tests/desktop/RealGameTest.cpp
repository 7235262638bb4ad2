#include <gmock/gmock.h>

#include "engine/storage/Files.hpp"
#include "tests/support/desktop/RealGame.hpp"

namespace korvani::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr engine::Point LeaveButton{22, 298};

struct RealPrograms : testing::Test {
    void TearDown() override {
        if (HasFailure())
            std::cout << game.process().output() << desktop.server().output();
    }

    Desktop desktop;
    RealGame game{desktop};
};

TEST_F(RealPrograms, APlayerSignsUpSitsDownLooksAwayAndLeavesByMouseKeyboardAndWindow) {
    ASSERT_TRUE(game.reachLogin());
    ASSERT_TRUE(game.signUp());
    ASSERT_TRUE(game.chooseGame());
    ASSERT_TRUE(game.joinTable());

    ASSERT_TRUE(game.minimise());
    ASSERT_TRUE(game.restore());
    ASSERT_TRUE(game.process().prints("] WaitingDialog"));

    // With bars above and below the picture, only a click that is mapped anew finds the button.
    ASSERT_TRUE(game.resize({800, 700}));
    ASSERT_TRUE(game.insist([this] { game.click(LeaveButton); }, "] TableSelectScene"));
    // The picture that is kept between frames grows with the window.
    ASSERT_TRUE(game.resize(RealGame::LargeSize));
    ASSERT_TRUE(game.insist([this] { game.press("Escape"); }, "] HomeScene"));

    game.close();
    EXPECT_TRUE(game.process().succeeds());
    EXPECT_THAT(game.process().output(), Not(HasSubstr(" error: ")));
    desktop.server().terminate();
    EXPECT_TRUE(desktop.server().succeeds());
}

TEST_F(RealPrograms, AHiddenWindowStillHearsTheServerButDrawsNothing) {
    ASSERT_TRUE(game.reachLogin());
    ASSERT_TRUE(game.signUp());
    ASSERT_TRUE(game.minimise());
    ASSERT_THAT(game.process().output(), Not(HasSubstr("WebSocket: ")));
    const auto framesShown = game.framesDrawn();
    ASSERT_GT(framesShown.value_or(0), 0u);

    // What comes while the window is away is handled as it comes, not all at once when it is back.
    desktop.server().terminate();
    EXPECT_TRUE(game.process().prints("WebSocket: "));
    EXPECT_EQ(game.framesDrawn(), framesShown);
    ASSERT_TRUE(game.restore());
    game.close();
    EXPECT_TRUE(game.process().succeeds());
}

/// The sound device writes what it plays into a file, silence included, at the pace of playing.
struct RealSound : testing::Test {
    void TearDown() override {
        if (HasFailure())
            std::cout << game.process().output() << desktop.server().output();
    }

    std::size_t playedSoFar() const { return engine::files::read(played).value_or("").size(); }

    /// Whether the device, after what it had played before, falls silent and then plays something.
    bool isHeardAfter(std::size_t before) const {
        // A tenth of a second of 16-bit stereo at 44.1 kHz: longer than any pause inside a sound.
        constexpr std::size_t QuietBytes = 17640;
        return eventually(
            [&] {
                const std::string sound = engine::files::read(played).value_or("");
                for (std::size_t quiet = before; quiet < sound.size();) {
                    const std::size_t loud = sound.find_first_not_of('\0', quiet);
                    if (loud == std::string::npos)
                        return false;
                    if (loud - quiet >= QuietBytes)
                        return true;
                    quiet = sound.find('\0', loud);
                }
                return false;
            },
            30);
    }

    ScratchFolder folder;
    const std::string played = folder.path("played.raw");
    Desktop desktop;
    RealGame game{desktop, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + played}};
};

// A minimised window is in the background, where no sound stops: the player hears his hand dealt and his turn
// come while he looks at something else.
TEST_F(RealSound, WhatIsAskedForWhileTheWindowIsMinimisedAndAfterItsReturnIsHeard) {
    ASSERT_TRUE(game.reachLogin());
    ASSERT_TRUE(game.signUp());
    ASSERT_TRUE(game.chooseGame());
    ASSERT_TRUE(game.joinTable());
    game.getReady();
    ASSERT_TRUE(game.minimise());
    EXPECT_TRUE(isHeardAfter(playedSoFar())) << "nothing was heard while the window was minimised";
    ASSERT_TRUE(game.restore());
    EXPECT_TRUE(isHeardAfter(playedSoFar())) << "nothing was heard after the window came back";
    game.close();
    EXPECT_TRUE(game.process().succeeds());
}

}  // namespace
}  // namespace korvani::test
