#include "Classes/table/scene/GameScene.hpp"
#include "engine/base/Random.hpp"
#include "engine/ui/ListView.hpp"
#include "server/table/Table.hpp"
#include "tests/endurance/LongTour.hpp"
#include "tests/endurance/Monkey.hpp"

namespace korvani {
namespace {

using namespace engine;
using namespace test;

constexpr int TouchesPerRound = 200;

class RandomTouches : public LongTour, public testing::WithParamInterface<int> {
public:
    RandomTouches()
        : LongTour([](server::Config& config) {
              config.seed = GetParam();
              config.invitationSeconds = 20;
              config.dailyGiftSeconds = 300;
          }) {
        random::seed(GetParam());
    }

    void touchAtRandom() {
        // Leaving comes so easily that a monkey would otherwise seldom see a hand.
        Monkey monkey(*this, {.staysOnScreen = random::between(0, 1) == 0});
        for (int touch = 0; touch < TouchesPerRound; ++touch) {
            frameSeconds = random::between(0, 1) == 0 ? FrameSeconds : 0.1f;
            monkey.act();
            if (random::between(0, 19) == 0)
                wait(20 * frameSeconds);
            if (random::between(0, 399) == 0 && isSignedIn())
                server.cutConnection(me().name);
        }
        frameSeconds = 0.1f;
    }

    /// At a table the player plays on, if there is anybody to play with, and from everywhere he gets home.
    void expectToGoOn() {
        ASSERT_NO_FATAL_FAILURE(clearTheWay());
        // A logout that crosses a restore leaves an empty table on screen, with the way home open.
        if (isSignedIn()) {
            ASSERT_EQ(find<GameScene>() != nullptr, me().table != nullptr) << describeScene();
        }
        if (hasCompany()) {
            ASSERT_NO_FATAL_FAILURE(playUntil([this] { return !isDealtIn(); }));
            ASSERT_NO_FATAL_FAILURE(playUntil([this] { return isDealtIn() || !hasCompany(); }));
        }
        goHome();
    }

    bool hasCompany() { return me().table && me().table->players().size() > 1; }

    /// The monkey may have changed the room, the order and the filter, so any row that leads to a seat will
    /// do.
    void sitAnywhere(GameType game) {
        if (game == GameType::Phom)
            return sitDown(game);
        fillPurse();
        ASSERT_NO_FATAL_FAILURE(chooseGame(game));
        for (int tries = 0; tries < 50 && !find<GameScene>(); ++tries) {
            tapItem(random::pick(find<ListView>()->items()));
            wait(1);
            ASSERT_NO_FATAL_FAILURE(clearTheWay());
        }
        ASSERT_TRUE(find<GameScene>()) << describeScene();
        if (hasCompany() && random::between(0, 1) == 0)
            playUntil([this] { return isDealtIn(); });
    }
};

TEST_P(RandomTouches, LeaveThePlayerAWayOn) {
    ASSERT_NO_FATAL_FAILURE(walkToLogin());
    const int rounds = isFullSize() ? 100 : 3;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        if (round % 3 != 0) {
            ASSERT_NO_FATAL_FAILURE(sitAnywhere(static_cast<GameType>((GetParam() + round) % 5)));
        }
        touchAtRandom();
        ASSERT_NO_FATAL_FAILURE(expectToGoOn());
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomTouches, testing::Range(1, 6), testing::PrintToStringParamName());

}  // namespace
}  // namespace korvani
