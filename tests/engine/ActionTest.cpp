/*
 * Runs actions on nodes of a small stage and checks position, opacity and notes after a given
 * time. Time passes only by the frames that a test asks for, so moments can be named to the frame.
 * The fixture's note() adds a word to one shared string, which thus records which steps ran and in
 * what order.
 */
#include "engine/action/Actions.hpp"
#include "engine/base/Clock.hpp"
#include "tests/engine/EngineStage.hpp"

namespace engine {
namespace {

using namespace act;

struct Actions : EngineStage {
    Action* note(const char* word) {
        return call([this, word] { notes += word; });
    }

    Node* node = add();
    std::string notes;
};

TEST_F(Actions, EachStepStartsWhereTheLastLeftOffAndEndsOnItsFrame) {
    // The move ends at 0.5 s, so at 1 s the moveBy is half done, at (100, 20), and the fade just
    // over. The whole takes 1.5 s; the wait below stops one frame short to show that "done" comes
    // on the last frame and no sooner.
    node->run(
        sequence({moveTo(0.5f, {100, 0}), together({moveBy(1, {0, 40}), fadeOut(0.5f)}), note("done")}));
    wait(1);
    EXPECT_THAT(node->position(), IsAt(100, 20));
    EXPECT_EQ(node->opacity(), 0);
    wait(0.5f - FrameSeconds);
    EXPECT_EQ(notes, "");
    frame();
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, OneLongFrameSkipsNoStep) {
    node->run(repeat(sequence({moveBy(0.1f, {5, 0}), note("a"), delay(0.1f), note("b")}), 3));
    // One frame of ten seconds covers all three rounds of 0.2 s: each note must still be heard,
    // and x reaches 3 * 5 = 15.
    director().step(10);
    EXPECT_EQ(notes, "ababab");
    EXPECT_THAT(node->position(), IsAt(15, 0));
}

TEST_F(Actions, PathsPassThroughTheirMidpoints) {
    // The elastic case overshoots: at half time its swing is 2^-5 = 0.03125 of the way, so 100
    // becomes 103.125. The curve's height there is (3 * 80 + 3 * 80) / 8 = 60.
    const std::pair<Ptr<Action>, Point> cases[] = {
        {jumpTo(1, {100, 0}, 30, 1), {50, 30}},       {curveTo(1, {0, 80}, {100, 80}, {100, 0}), {50, 60}},
        {easeOut(moveTo(1, {100, 0})), {75, 0}},      {elasticOut(moveTo(1, {100, 0}), 1), {103.125f, 0}},
        {elasticInOut(moveTo(1, {100, 0})), {50, 0}},
    };
    for (const auto& [action, midpoint] : cases) {
        node->setPosition({});
        // A copy runs, and the action in the table stays as it was.
        node->run(action->clone());
        wait(0.5f);
        EXPECT_THAT(node->position(), IsAt(midpoint.x, midpoint.y));
        wait(0.5f);
        EXPECT_THAT(node->position(), IsAt(100, 0));
    }
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    node->run(rotateTo(1, 10));
    // Halfway from 350 to 370 is 360, which reads as 0. The long way round would be at 180.
    wait(0.5f);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(Actions, AnActionMayStopRestartOrFreeItsOwnNode) {
    // The call stops the very sequence it belongs to, so "stopped" is never noted, nor does the
    // endless action get a turn. The new sequence notes "again " and frees the node, which cuts
    // off "removed".
    node->run(sequence({call([this] {
                            node->stopActions();
                            node->run(sequence({note("again "), removeSelf(), note("removed")}));
                        }),
                        note("stopped")}));
    node->run(forever(sequence({delay(0), note("forever")})));
    const int before = Node::liveCount();
    wait(0.1f);
    EXPECT_EQ(notes, "again ");
    EXPECT_EQ(Node::liveCount(), before - 1);
}

TEST_F(Actions, TimeStandsStillWhilePausedOrDetached) {
    // Holds the node while it has no parent; detached without this, it could be freed.
    const Ptr<Node> kept = node;
    node->run(forever(moveBy(1, {60, 0})));
    node->pause();
    wait(1);
    node->resume();
    wait(1.5f);
    node->detach();
    wait(1);
    scene->addChild(node);
    wait(1);
    // Only 1.5 s and the last 1 s count: 2.5 * 60 = 150.
    EXPECT_THAT(node->position(), IsAt(150, 0));
}

TEST_F(Actions, ANodeWithoutAParentCanRunAndIsUpdatedAtItsInterval) {
    struct Ticker : Node {
        void update(float) override { ++ticks; }
        int ticks = 0;
    };
    auto* ticker = make<Ticker>();
    ticker->startUpdates(0.1f);
    // With no parent to bring it on stage, the node is entered by hand.
    ticker->enter();
    wait(1);
    EXPECT_EQ(ticker->ticks, 10);
}

/// The step of the engine's clock at `stepsPerSecond` that the present frame has reached.
std::int64_t clockStep(float stepsPerSecond) {
    // At 10 steps a second, 1,250,000 microseconds lie in step 12. A double is needed, as a float
    // loses single microseconds after about 17 seconds.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(clock::now()) * stepsPerSecond / 1e6));
}

TEST_F(Actions, APacedActionHoldsBetweenStepsCatchesUpAtEachAndEndsWhenItsInnerWould) {
    constexpr float Rate = 10;
    Node* free = add();
    wait(0.037f);
    node->run(paced(sequence({moveTo(0.95f, {95, 0}), note("paced ")}), Rate));
    // The same move unpaced serves as the measure: node must match it at each step of the clock
    // and on the last frame, and stand still in between.
    free->run(sequence({moveTo(0.95f, {95, 0}), note("free")}));
    int changes = 0;
    while (free->hasActions()) {
        const std::int64_t stepBefore = clockStep(Rate);
        const Point before = node->position();
        frame();
        if (clockStep(Rate) == stepBefore && free->hasActions()) {
            EXPECT_THAT(node->position(), IsAt(before.x, before.y));
        } else {
            EXPECT_THAT(node->position(), IsAt(free->position().x, free->position().y));
            changes += node->position() != before;
        }
        EXPECT_EQ(node->hasActions(), free->hasActions());
    }
    EXPECT_EQ(notes, "paced free");
    EXPECT_NEAR(changes, 10, 1);
}

TEST_F(Actions, PacedActionsOfOneRateBegunApartChangeOnTheSameFrames) {
    constexpr float Rate = 20;
    Node* later = add();
    node->run(paced(rotateBy(3, 360), Rate));
    // 0.41 s is 8.2 steps at this rate, so the second action does not begin a whole number of
    // steps after the first.
    wait(0.41f);
    later->run(paced(sequence({moveBy(1, {30, 0}), moveBy(1, {-30, 0})}), Rate));
    int changes = 0;
    for (int frames = 0; frames < 110; ++frames) {
        const float turned = node->rotation();
        const Point moved = later->position();
        frame();
        const bool turns = node->rotation() != turned;
        EXPECT_EQ(turns, later->position() != moved) << "frame " << frames;
        changes += turns;
    }
    EXPECT_NEAR(changes, 110 / 3, 1);
}

}  // namespace
}  // namespace engine
