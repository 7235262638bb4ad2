#include <gmock/gmock.h>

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

}  // namespace
}  // namespace korvani::test
