#include <atomic>
#include <thread>

#include "engine/action/Actions.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/scene/Application.hpp"
#include "tests/engine/EngineStage.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Scenes : EngineStage {
    struct Witness : Node {
        Witness(std::vector<std::string>& steps, const char* name) : steps(steps) { setName(name); }

        void onEnter() override { steps.push_back(name() + " enter"); }
        void onEntered() override { steps.push_back(name() + " entered"); }
        void onLeaving() override { steps.push_back(name() + " leaving"); }
        void onExit() override { steps.push_back(name() + " exit"); }

        std::vector<std::string>& steps;
    };

    Scene* sceneOf(Node* node) {
        auto* next = make<Scene>();
        next->addChild(node);
        return next;
    }

    std::vector<std::string> takeSteps() { return std::exchange(steps, {}); }

    std::vector<std::string> steps;
};

TEST_F(Scenes, BothScenesRunDuringATransitionAndOnlyOneWithout) {
    add<Witness>(steps, "a");
    EXPECT_THAT(takeSteps(), ElementsAre("a enter", "a entered"));

    director().runScene(sceneOf(make<Witness>(steps, "b"))->withTransition(Transition::Fade, 0.4f));
    wait(0.3f);
    EXPECT_THAT(takeSteps(), ElementsAre("a leaving", "b enter"));
    wait(0.15f);
    EXPECT_THAT(takeSteps(), ElementsAre("a exit", "b entered"));

    director().runScene(sceneOf(make<Witness>(steps, "c")));
    frame();
    EXPECT_THAT(takeSteps(), ElementsAre("b leaving", "b exit", "c enter", "c entered"));
}

TEST_F(Scenes, ASceneAskedForInMidTransitionFirstCompletesThatOne) {
    director().runScene(sceneOf(make<Witness>(steps, "a"))->withTransition(Transition::MoveInFromLeft, 0.4f));
    frame();
    director().runScene(sceneOf(make<Witness>(steps, "b")));
    frame();
    EXPECT_THAT(steps, ElementsAre("a enter", "a entered", "a leaving", "a exit", "b enter", "b entered"));
}

// As after a wait in the background: what was under way takes the time away, what came meanwhile starts after
// it.
TEST_F(Scenes, TimePassedBeforeATaskIsDeliveredIsNotTakenByWhatTheTaskStarts) {
    Node* turning = add();
    turning->run(act::rotateBy(10, 100));
    Node* started = add();
    mainloop::post([started] { started->run(act::rotateBy(10, 100)); });

    director().passTime(6);
    director().step(0);
    EXPECT_FLOAT_EQ(turning->rotation(), 60);
    EXPECT_FLOAT_EQ(started->rotation(), 0);
}

/// Launches with the animation stopped, so that the real frame loop sleeps until something wakes it.
struct AsleepApplication : Application {
    bool onLaunch() override {
        director().setAnimating(false);
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
};

// The same in the real frame loop, asleep while the animation is stopped until a worker's task wakes it.
TEST_F(Scenes, TheFrameLoopGivesItsTimeAsleepToWhatWasUnderWayNotToWhatWokeIt) {
    AsleepApplication asleep;
    // The loop waits on the window's events.
    capture();
    Node* turning = add();
    turning->run(act::rotateBy(10, 100));
    Node* started = add();
    std::thread worker([started] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        mainloop::post([started] {
            started->run(act::rotateBy(10, 100));
            director().setAnimating(true);
            director().end();
        });
    });

    EXPECT_TRUE(runFrameLoop(asleep));
    worker.join();
    EXPECT_GE(turning->rotation(), 3);
    EXPECT_LT(started->rotation(), 1);
}

// A message that comes while the window is away may ask for what a timer does, such as the sound manager's
// next tick: it is done then, not when the next message happens to come.
TEST_F(Scenes, WhatAWorkersTaskSetsGoingWhileTheLoopSleepsIsSteppedWithoutAnotherTask) {
    AsleepApplication asleep;
    capture();
    Node* timed = add();
    std::atomic<bool> done = false;
    bool doneBeforeTheNextTask = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        mainloop::post([&] { timed->after(0.1f, [&] { done = true; }); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        doneBeforeTheNextTask = done;
        mainloop::post([] { director().end(); });
    });

    EXPECT_TRUE(runFrameLoop(asleep));
    worker.join();
    EXPECT_TRUE(doneBeforeTheNextTask);
}

TEST_F(Scenes, AKeptNodeOutlivesItsSceneAndRunsAgainWhileTheRestIsFreed) {
    const int before = Node::liveCount();
    const Ptr<Node> kept = add<Witness>(steps, "kept");
    kept->addChild(make<Witness>(steps, "child"));
    add()->run(act::forever(act::rotateBy(1, 90)));
    make<Node>();
    // Within the frame that replaces the scene, its running node included.
    runEmptyScene();
    EXPECT_EQ(Node::liveCount(), before + 2);

    takeSteps();
    director().runScene(sceneOf(kept));
    frame();
    EXPECT_THAT(steps, ElementsAre("child enter", "kept enter", "child entered", "kept entered"));
}

TEST_F(Scenes, ChildrenStandByZOrderAndThenByArrival) {
    Node* a = add();
    Node* b = add();
    Node* c = add();
    a->setZOrder(1);
    c->setZOrder(-1);
    EXPECT_THAT(scene->children(), ElementsAre(c, b, a));
    c->setZOrder(1);
    EXPECT_THAT(scene->children(), ElementsAre(b, a, c));
}

TEST_F(Scenes, SpacesFollowAnchorScaleAndAClockwiseTurn) {
    Node* outer = show(R"(<Node pos="100 100" size="40 20" anchor="0.5" scale="2" rotation="90"/>)");
    Node* inner = make<Node>();
    outer->addChild(inner);
    inner->setRelativePosition({1, 0.5f});
    EXPECT_THAT(inner->worldPosition(), IsAt(100, 60));
    EXPECT_THAT(outer->toLocal({100, 60}), IsAt(40, 10));
    EXPECT_THAT(outer->bounds().origin, IsAt(80, 60));

    outer->setSize({80, 20});
    EXPECT_THAT(inner->worldPosition(), IsAt(100, 20));
    inner->moveUnder(scene);
    EXPECT_THAT(inner->position(), IsAt(100, 20));
}

}  // namespace
}  // namespace engine
