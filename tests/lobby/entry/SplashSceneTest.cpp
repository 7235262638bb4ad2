/*
 * Steps the launch screen frame by frame and checks how long it stays, how many rows are pooled
 * when it leaves and which screens it reports. The tests launch inside a process of their own,
 * because the row pool and the table list are shared by the whole process. They hand control to
 * runOut, which drives the splash to the login screen and returns the clock's reading.
 */
#include "Classes/lobby/scenes/SplashScene.hpp"
#include "Classes/lobby/tables/rows/UIContainer.hpp"
#include "engine/base/Clock.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/render/TextureCache.hpp"
#include "platform/services/Services.hpp"
#include "tests/lobby/entry/EntryFixture.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"

namespace korvani::test {
namespace {

using namespace engine;

struct Splash : EntryFixture {
    /// Steps the splash to its end with frames of that length, and returns how long it stayed. Neither the
    /// bar nor its label may ever run backwards.
    double runOut(float frameSeconds) {
        // Held by Ptr because both are read again after the loop, when the splash they belong to
        // is gone.
        const Ptr<ProgressTimer> bar = find<ProgressTimer>();
        const Ptr<Label> label = find<Label>("percentLabel");
        float filled = 0;
        int said = 0;
        for (int frames = 0; frames < 1000 && find<SplashScene>(); ++frames) {
            textures::waitForBackground();
            director().step(frameSeconds);
            EXPECT_GE(bar->percentage(), std::exchange(filled, bar->percentage()));
            // stoi stops at the percent sign, so "37%" gives 37. The exchange stands outside the
            // check because said is also an argument there, and the order in which arguments are
            // evaluated is not fixed.
            const int saidBefore = std::exchange(said, std::stoi(label->text()));
            EXPECT_GE(said, saidBefore);
        }
        EXPECT_EQ(filled, 100);
        EXPECT_EQ(label->text(), "100%");
        EXPECT_TRUE(find<LoginScene>());
        // This is the clock's whole reading and not a difference, so time spent before the splash
        // counts too.
        return static_cast<double>(clock::now()) / 1e6;
    }
};

TEST_F(Splash, AFastDeviceShowsItForTwoSecondsWhateverTheBackKeySays) {
    test::inAProcessOfItsOwn([&] {
        launch();
        pressBack();
        EXPECT_EQ(openDialogs(), 0);
        EXPECT_THAT(runOut(FrameSeconds), testing::AllOf(testing::Ge(2.0), testing::Le(2.1)));
    });
}

TEST_F(Splash, ASlowDeviceShowsItUntilEverythingIsLoaded) {
    test::inAProcessOfItsOwn([&] {
        launch();
        // At 0.25 seconds a frame, 4 seconds are 16 frames, so the loading has to spread over more
        // than that.
        EXPECT_GT(runOut(0.25f), 4);
        EXPECT_EQ(UIContainer::getButtons(RoomIndex::Common).size(), 400);
        EXPECT_EQ(UIContainer::getButtons(RoomIndex::Rich).size(), 200);
        EXPECT_EQ(UIContainer::getButtons(RoomIndex::SuperRich).size(), 120);
    });
}

TEST_F(Splash, TheTableListItBuildsBehindItIsReportedAsSeenAtOnce) {
    test::inAProcessOfItsOwn([&] {
        // Static, so that it outlives the lambda that installs it.
        static struct : platform::desktop::LoggedAnalytics {
            void screen(const std::string& name) override { screens.push_back(name); }
            std::vector<std::string> screens;
        } analytics;
        platform::install({services.socialLogin, services.gameService, services.displayAds, services.videoAds,
                           analytics, services.storeReview, services.launcher});
        launch();
        runOut(FrameSeconds);
        settle();

        using testing::HasSubstr;
        // The match is exact and ordered: the hidden table list is reported before the login
        // screen.
        EXPECT_THAT(analytics.screens,
                    testing::ElementsAre(HasSubstr("] TableSelectScene"), HasSubstr("] LoginScene"),
                                         HasSubstr("WaitingDialog")));
    });
}

}  // namespace
}  // namespace korvani::test
