#include "engine/action/Actions.hpp"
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
    director().step(10);
    EXPECT_EQ(notes, "ababab");
    EXPECT_THAT(node->position(), IsAt(15, 0));
}

TEST_F(Actions, PathsPassThroughTheirMidpoints) {
    const std::pair<Ptr<Action>, Point> cases[] = {
        {jumpTo(1, {100, 0}, 30, 1), {50, 30}},       {curveTo(1, {0, 80}, {100, 80}, {100, 0}), {50, 60}},
        {easeOut(moveTo(1, {100, 0})), {75, 0}},      {elasticOut(moveTo(1, {100, 0}), 1), {103.125f, 0}},
        {elasticInOut(moveTo(1, {100, 0})), {50, 0}},
    };
    for (const auto& [action, midpoint] : cases) {
        node->setPosition({});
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
    wait(0.5f);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(Actions, AnActionMayStopRestartOrFreeItsOwnNode) {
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
    EXPECT_THAT(node->position(), IsAt(150, 0));
}

TEST_F(Actions, ANodeWithoutAParentCanRunAndIsUpdatedAtItsInterval) {
    struct Ticker : Node {
        void update(float) override { ++ticks; }
        int ticks = 0;
    };
    auto* ticker = make<Ticker>();
    ticker->startUpdates(0.1f);
    ticker->enter();
    wait(1);
    EXPECT_EQ(ticker->ticks, 10);
}

}  // namespace
}  // namespace engine
