/*
 * Checks that a video, while it runs, keeps taps, the mouse wheel and the back key from the scene
 * beneath, and lets them through again when its countdown is over.
 */
#include "Classes/app/services/AdsUtils.hpp"
#include "engine/input/Input.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;
using VideoScreen = test::Client;

TEST_F(VideoScreen, KeepsTheMouseAndTheBackKeyFromTheSceneUntilItEnds) {
    // Counts whatever reaches it, and claims no touch. A tap, a turn of the wheel and a released
    // key add one each, hence the 3 at the end.
    struct Beneath : Node {
        Claim onTouchBegan(const Touch&) override {
            ++heard;
            return Claim::None;
        }
        bool onWheel(Point, float) override { return ++heard; }
        int heard = 0;
    };
    Scene* scene = launchEmpty();
    auto* beneath = make<Beneath>();
    beneath->setTouchable(true);
    scene->addChild(beneath);
    const Subscription keys = input().keyReleased.subscribe([beneath](Key) { ++beneath->heard; });
    const auto tryEverything = [this] {
        tap(Point{10, 10});
        input().turnWheel({10, 10}, 1);
        pressBack();
    };

    AdsUtils::getInstance()->showVideo();
    tryEverything();
    EXPECT_EQ(beneath->heard, 0);

    wait(platform::desktop::CountdownVideo::Seconds);
    tryEverything();
    EXPECT_EQ(beneath->heard, 3);
}

}  // namespace
}  // namespace korvani
