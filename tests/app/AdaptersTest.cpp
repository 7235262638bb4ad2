#include <cmath>

#include <gmock/gmock.h>

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/app/services/ReviewUtils.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "engine/base/Clock.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Director.hpp"
#include "engine/storage/Store.hpp"
#include "platform/SettingsFile.hpp"
#include "platform/services/Services.hpp"
#include "tests/app/ServicesFixture.hpp"

namespace korvani {
namespace {

using platform::desktop::CountdownVideo;
using testing::ElementsAre;
using testing::IsEmpty;

// Both events write to the same list, so the tests can check their order as well as their number.
// The subscriptions are members in order to last as long as the test.
class Video : public ServicesFixture {
protected:
    AdsUtils* ads = AdsUtils::getInstance();
    engine::Subscription status = event::VideoStatusEvent.addListener([this] { heard.push_back("status"); });
    engine::Subscription result =
        event::VideoResult.addListener([this](bool ok) { heard.push_back(ok ? "watched" : "failed"); });
};

TEST_F(Video, IsReportedOnceWhenWatchedToItsEnd) {
    // Lets the first status event arrive and clears it from the list, so that it isn't mistaken
    // for news of the video.
    wait(1);
    EXPECT_THAT(news(), ElementsAre("status"));

    ads->showVideo();
    // The second call comes while the video is running and must not lead to a second "watched".
    ads->showVideo();
    wait(CountdownVideo::Seconds - 1);
    EXPECT_FALSE(ads->isAvaliableVideo());
    EXPECT_THAT(news(), IsEmpty());

    wait(60);
    EXPECT_THAT(news(), ElementsAre("watched", "status"));
}

/// A video is ready only when the practice server would pay for it: once in five minutes, ten times a day.
struct Paced : Video {
    /// Runs the engine's clock on in long steps.
    static void pass(double seconds) {
        // The last step is the remainder: pass(130) steps 60, 60 and 10 seconds.
        for (; seconds > 0; seconds -= 60)
            engine::director().step(static_cast<float>(std::min(seconds, 60.0)));
    }

    /// Seconds from now to the next midnight, UTC, as the stand-in reads the time.
    double toMidnight() const { return SecondsADay - std::fmod(standIns.videoAds.utcNow(), SecondsADay); }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void watch() {
        ASSERT_TRUE(ads->isAvaliableVideo());
        ads->showVideo();
        wait(CountdownVideo::Seconds + 1);
        ASSERT_THAT(news(), ElementsAre("watched", "status"));
    }

    static constexpr double SecondsADay = 86'400;
};

TEST_F(Paced, AVideoIsReadyAgainFiveMinutesAfterTheLastAndTheDayAfterTheTenth) {
    // Starting just after midnight keeps all ten videos within one UTC day. The news() that
    // follows discards whatever was heard on the way.
    pass(toMidnight() + 10);
    news();
    for (int video = 1; video <= 10; ++video) {
        watch();
        EXPECT_FALSE(ads->isAvaliableVideo()) << video;
        ads->showVideo();
        // watch() has already run one second past the video's end, so this stops two seconds short
        // of the pace, and the pass(3) below ends one second beyond it.
        pass(CountdownVideo::PaceSeconds - 3);
        EXPECT_THAT(news(), IsEmpty()) << video;
        EXPECT_FALSE(ads->isAvaliableVideo()) << video;
        pass(3);
        // After the tenth video the pace runs out too, but no status may come, because the day's
        // allowance is spent.
        if (video < 10) {
            EXPECT_THAT(news(), ElementsAre("status")) << video;
        }
    }
    EXPECT_FALSE(ads->isAvaliableVideo()) << "the eleventh of the day";

    // Stops ten seconds before midnight, and the pass(20) below ends ten seconds after it, so the
    // status must come from the change of day.
    pass(toMidnight() - 10);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_FALSE(ads->isAvaliableVideo());
    pass(20);
    EXPECT_THAT(news(), ElementsAre("status"));
    watch();
}

TEST_F(Video, OneThatWasCancelledEarnsNothingAndDoesNotShortenTheNext) {
    ads->showVideo();
    wait(CountdownVideo::Seconds - 1);
    ads->hideVideo();
    ads->showVideo();
    // The two runs together last longer than one video, so a countdown that carried on from the
    // cancelled one would have finished by now.
    wait(CountdownVideo::Seconds - 1);
    EXPECT_THAT(news(), IsEmpty());

    wait(1);
    EXPECT_THAT(news(), ElementsAre("watched", "status"));
}

TEST_F(Video, NothingHappensWhileThereIsNone) {
    standIns.videoAds.setAvailable(false);

    ads->showVideo();
    wait(60);

    EXPECT_FALSE(ads->isAvaliableVideo());
    EXPECT_THAT(news(), IsEmpty());
}

using Adapters = ServicesFixture;

// The calls fall at 10, 40, 69, 70 and 71 seconds. The first is shown, 40 and 69 lie within the
// minute after it, and 70 is shown again. 71 is shown as well, one second later, since only the
// first interstitial starts a pause.
TEST_F(Adapters, InterstitialsPauseOnlyForTheMinuteAfterTheFirst) {
    struct : platform::desktop::NoDisplayAds {
        // Banners count as unavailable, so the showBanner() calls must leave no entry in
        // `shownAt`.
        bool isAvailable(const std::string& name) const override { return name == "interstitial"; }
        void show(const std::string&) override { shownAt.push_back(engine::clock::now() / 1'000'000); }
        std::vector<long long> shownAt;
    } provider;
    platform::install({standIns.socialLogin, standIns.gameService, provider, standIns.videoAds,
                       standIns.analytics, standIns.storeReview, standIns.launcher});

    const long long start = engine::clock::now() / 1'000'000;
    for (const int pause : {10, 30, 29, 1, 1}) {
        wait(pause);
        AdsUtils::getInstance()->showBanner();
        AdsUtils::getInstance()->showInterstitial();
    }
    platform::desktop::installStandIns();

    for (long long& second : provider.shownAt)
        second -= start;
    EXPECT_THAT(provider.shownAt, ElementsAre(10, 70, 71));
}

TEST_F(Adapters, AnalyticsAreTaggedWithThePlatformAndTheGame) {
    GameTypeManager::getInstance()->setType(GameType::SamLoc);
    AnalyticHandler* analytics = AnalyticHandler::getInstance();
    engine::log::observe([this](engine::log::Level, const std::string& line) { heard.push_back(line); });

    // The "%s" must come out unchanged, which shows that a name isn't used as a format string.
    analytics->logScreen("Home %s");
    analytics->logDialog("Gift");
    analytics->logGamePlay("Kick", "an", 1);
    analytics->logNoneGamePlay("Sound", "on", 2);
    analytics->logKeyPress("Back", "", 3);
    analytics->logTiming("Load", 40, "sheet", "cards");
    analytics->logSocial("Google", "Click", "");
    // The observer captures the fixture, so it is replaced before the fixture goes away.
    engine::log::observe({});

    // Only game play and timing carry the game's tag; the other lines have the platform alone.
    EXPECT_THAT(news(),
                ElementsAre("analytics: screen|[android] Home %s", "analytics: screen|[android][Dialog] Gift",
                            "analytics: event|[android][SamLoc] GamePlay|Kick|an|1",
                            "analytics: event|[android] NoneGamePlay |Sound|on|2",
                            "analytics: event|[android] KeyPress |Back||3",
                            "analytics: timing|[android][SamLoc] Load|40|sheet|cards",
                            "analytics: social|[android] Google|Click|"));
}

TEST_F(Adapters, RatingCountsAsDoneUntilThePromptAnswersOtherwise) {
    const auto storedState = [] {
        return ReviewUtils::ReviewState{engine::store::get("CurrentReviewState", 0)};
    };
    platform::useShippedSettings();
    // Starting from Declined means that both states expected below must have been written by
    // rate() or what follows it.
    engine::store::set("CurrentReviewState", static_cast<int>(ReviewUtils::ReviewState::Declined));
    standIns.launcher.open = [this](const std::string& url) {
        heard.push_back(url);
        // False is the answer that the prompt failed. The state is still Rated right after the
        // call and changes only once frames have run.
        return false;
    };

    ReviewUtils::getInstance()->rate();
    EXPECT_EQ(storedState(), ReviewUtils::ReviewState::Rated);
    EXPECT_THAT(news(), ElementsAre(platform::settings().storePageUrl));

    wait(1);
    EXPECT_EQ(storedState(), ReviewUtils::ReviewState::RemindLater);
}

}  // namespace
}  // namespace korvani
