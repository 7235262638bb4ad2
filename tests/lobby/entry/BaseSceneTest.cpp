/*
 * Puts a minimal screen on stage and checks what the base scene does unaided: when a transition
 * plays, when the enter and exit callbacks run, when the back key reaches the screen, and that one
 * touch serves both a button and the test mode. The tests show screens through run(), which draws
 * a single frame, so a check made straight after it sees an animated transition still under way.
 */
#include "Classes/app/CheatManager.hpp"
#include "Classes/lobby/scenes/BaseScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/ControlButton.hpp"
#include "platform/Settings.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct PlainScreen : BaseScene {
    Scene* getTransition(Scene* scene) override {
        return scene->withTransition(Transition::Fade, TransitionSceneTime);
    }
    void onKeyBack() override { ++backs; }

    int backs = 0;
};

struct Screens : test::Client {
    Screens() { AppDelegate::prepare(); }

    // Returns after one frame, before an animated transition is over; a test that needs the screen
    // fully entered calls settle() next.
    void run(BaseScene* next, bool animated) {
        next->detach();
        next->runScene(animated);
        frame();
    }

    BaseScene::Callback note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }

    Ptr<PlainScreen> screen = make<PlainScreen>();
    std::vector<std::string> heard;
};

TEST_F(Screens, OnlyAScreenThatFollowsAnotherAndIsAskedToHasATransition) {
    run(screen, true);
    EXPECT_FALSE(director().isInTransition());
    run(make<PlainScreen>(), false);
    EXPECT_FALSE(director().isInTransition());
    run(make<PlainScreen>(), true);
    EXPECT_TRUE(director().isInTransition());
}

TEST_F(Screens, CallbacksRunInOrderAtEveryTransitionUntilCleared) {
    // The number ranks the callback: 5 puts "late" behind the two added after it without a number,
    // and those two keep the order in which they were added.
    screen->addEndEnterTransitionCallback(note("late"), 5);
    screen->addEndEnterTransitionCallback(note("first"));
    screen->addEndEnterTransitionCallback(note("second"));
    screen->addBeginExitTransitionCallback(note("leaving"));

    for (const bool animated : {false, true}) {
        run(screen, animated);
        // Unanimated, the enter callbacks have run by the end of the first frame; animated, they
        // wait for the transition to end, so nothing is heard yet. The second round hears the same
        // four words, which shows that running a callback does not use it up.
        EXPECT_EQ(heard.empty(), animated);
        settle();
        runEmptyScene();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first", "second", "late", "leaving"));
    }

    run(screen->clearTransitionAction(), false);
    runEmptyScene();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Screens, TheBackKeyActsOnReleaseWhileTheScreenRuns) {
    run(screen, false);
    // Neither half of a key stroke is enough: Back is pressed but not released, and the key
    // released is another one.
    input().pressKey(Key::Back);
    input().releaseKey(Key::Enter);
    EXPECT_EQ(screen->backs, 0);
    pressBack();
    EXPECT_EQ(screen->backs, 1);

    runEmptyScene();
    pressBack();
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(Screens, AButtonAndTheTestModeBothGetATouch) {
    platform::settings().testModeAccessCode = "11111111";
    auto* button = make<ControlButton>();
    button->setSize({60, 60});
    int clicks = 0;
    button->setOnClick([&clicks](ControlButton*) { ++clicks; });
    screen->addChild(button);
    run(screen, false);

    // One tap for each of the eight characters of the access code, all on the button. If the
    // button swallowed the touches, the clicks would count up but enable() would fail.
    for (int taps = 0; taps < 8; ++taps)
        tap(Point{10, 10});
    EXPECT_EQ(clicks, 8);
    EXPECT_TRUE(CheatManager::getInstance()->enable(CheatType::TrafficDisplay));
}

}  // namespace
}  // namespace korvani
