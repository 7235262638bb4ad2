/*
 * Tests how the application starts on displays of different sizes, and how it finds out on
 * returning from the background that its connection is lost. The launch tests put in a surface of
 * a given size, or stale stored values, before calling launch(), then read the results. The
 * foreground tests share a scripted server and a count of reported losses. Their probes are
 * answered by that server, or by the test itself in TwoReturns, and settle() lets the client act
 * on the answers.
 */
#include <limits>

#include "Classes/lobby/scenes/SplashScene.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;

// `pixels` is what the surface reports; the other members are what the launch is expected to make
// of it.
struct Display {
    Size pixels;
    Size points;
    float scale;
    const char* folder;
};

// Gives the director a size to work with and throws away what is drawn, so no real display is
// needed.
class BlindSurface final : public Surface {
public:
    explicit BlindSurface(Size pixels) : pixels_(pixels) {}

    Size pixelSize() const override { return pixels_; }
    void show(const Canvas&, const Damage&) override {}

private:
    Size pixels_;
};

// The TEST_F below uses this fixture too, without a parameter, so GetParam() belongs only in the
// TEST_P.
struct Launch : test::Client, testing::WithParamInterface<Display> {};

TEST_P(Launch, OpensTheSplashWithTheResourcesAndTheShapeOfTheDisplay) {
    const Display& display = GetParam();
    director().setSurface(std::make_unique<BlindSurface>(display.pixels));
    launch();

    EXPECT_TRUE(find<SplashScene>());
    // The tolerance covers rounding: 1920 by 1080 at a height of 320 is 568.9 points wide, listed
    // as 569.
    EXPECT_NEAR(windowSize().width, display.points.width, 0.5);
    EXPECT_NEAR(windowSize().height, display.points.height, 0.5);
    EXPECT_EQ(director().contentScale(), display.scale);
    EXPECT_THAT(files::find("splash.plist"), testing::Optional(testing::HasSubstr(display.folder)));
}

// The window is at least 480 by 320 points and grows on one side to keep the display's shape: 720
// by 540 is 1.5 pixels to the point, which gives 480 by 360.
INSTANTIATE_TEST_SUITE_P(Displays, Launch,
                         testing::Values(Display{{1920, 1080}, {569, 320}, 4, "ipadhd/"},
                                         Display{{1440, 960}, {480, 320}, 4, "ipadhd/"},
                                         Display{{1280, 720}, {569, 320}, 2, "iphonehd/"},
                                         Display{{720, 540}, {480, 360}, 2, "iphonehd/"},
                                         Display{{480, 320}, {480, 320}, 1, "iphone/"}));

TEST_F(Launch, OverwritesWhatTheLastRunStoredOfTheServersLimits) {
    // None of these values is one that the launch should leave, so a value that survived would
    // fail below.
    data::RemainGiftTime.set(60);
    data::MaxRowFooter.set(7, RoomIndex::Rich);
    data::RequireGameChipXTime.set(9, GameType::XiTo, RoomIndex::SuperRich);
    launch();

    EXPECT_EQ(data::RemainGiftTime.get(), std::numeric_limits<int>::max());
    EXPECT_EQ(data::MaxRowFooter.get(RoomIndex::Common), 400);
    EXPECT_EQ(data::MaxRowFooter.get(RoomIndex::Rich), 200);
    EXPECT_EQ(data::MaxRowFooter.get(RoomIndex::SuperRich), 100);
    EXPECT_EQ(data::RequireGameChipXTime.get(GameType::XiTo, RoomIndex::SuperRich), 2);
}

struct Foreground : test::Client {
    // Members are built before this body runs, so the server and the listener are in place when
    // the client launches.
    Foreground() { launchEmpty(); }

    void leaveAndReturn() {
        application.onBackground();
        EXPECT_FALSE(director().isAnimating());
        application.onForeground();
        EXPECT_TRUE(director().isAnimating());
    }

    test::ScriptedServer server;
    int losses = 0;
    Subscription listener = event::ServerLostConnect.addListener([this] {
        ++losses;
        // Checked inside the listener, because the spinner must be gone at the very moment of the
        // report, not just by the end of the test.
        EXPECT_FALSE(find<WaitingDialog>());
    });
};

TEST_F(Foreground, AClosedConnectionIsReportedAtOnce) {
    leaveAndReturn();
    // The server was never opened, so the loss must be counted without a settle() to wait for any
    // probe.
    EXPECT_EQ(losses, 1);
}

TEST_F(Foreground, AnOpenConnectionIsLostOnlyIfTheProbeFailsAndOnceTheSpinnerHasGone) {
    server.open();
    // The online round has to come first: it leaves the connection open for the round that loses
    // it.
    for (const bool online : {true, false}) {
        server.internetIsUp = online;
        leaveAndReturn();
        EXPECT_TRUE(find<WaitingDialog>());
        settle();
        EXPECT_FALSE(find<WaitingDialog>());
        EXPECT_EQ(losses, online ? 0 : 1);
    }
}

TEST_F(Foreground, TwoQuickReturnsReportOneLossAndLeaveNoSpinner) {
    server.open();
    server.internetIsUp = false;
    leaveAndReturn();
    leaveAndReturn();
    settle();
    EXPECT_FALSE(find<WaitingDialog>());
    EXPECT_EQ(losses, 1);
}

/// The probes of two quick returns, answered in turn by the test.
struct TwoReturns : Foreground {
    TwoReturns() {
        server.open();
        // Keeps each callback instead of answering it, so a probe stays pending until the test
        // calls it.
        NetworkManager::getInstance()->setHttpSender([this](http::Request, http::Callback answer) {
            probes.push_back(std::move(answer));
            return Subscription();
        });
    }

    std::vector<http::Callback> probes;
};

TEST_F(TwoReturns, TheLastProbesAnswerDecidesWhetherTheConnectionIsLost) {
    const struct {
        bool first;
        bool framesBetween;
        bool last;
    } cases[] = {{true, false, false}, {true, true, false}, {false, false, true},
                 {false, true, true},  {true, false, true}, {false, false, false}};
    // The connection isn't opened again between cases, so two new probes are expected even after a
    // case that reported a loss.
    for (const auto& [first, framesBetween, last] : cases) {
        losses = 0;
        probes.clear();
        leaveAndReturn();
        leaveAndReturn();
        settle();
        ASSERT_EQ(probes.size(), 2u);
        probes[0]({.succeeded = first});
        // With frames in between, the client has the chance to act on the first answer alone;
        // without them, both answers arrive before it runs again.
        if (framesBetween)
            settle();
        probes[1]({.succeeded = last});
        settle();
        EXPECT_FALSE(find<WaitingDialog>());
        // A first probe that fails must not count if the last succeeds, so {false, true, true}
        // expects 0 and {true, false, false} expects 1. A failure prints the case's three flags,
        // such as 011.
        EXPECT_EQ(losses, last ? 0 : 1) << first << framesBetween << last;
    }
}

}  // namespace
}  // namespace korvani
