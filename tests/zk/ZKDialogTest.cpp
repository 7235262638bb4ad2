/*
 * Checks the dialog stack: slides, callbacks, pausing, locking and what happens when the scene
 * changes. Dialogs are shown and hidden through themselves or through the one shared manager,
 * which outlives a test and may still hold dialogs of the last one. A slide ends within 0.3
 * seconds, so the tests look before and after such a wait. The manager compares its stack with the
 * running scene only in some calls, and the tests rely on which ones do.
 */
#include "Classes/zk/Unpausable.hpp"
#include "Classes/zk/ZKDialog.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "Classes/zk/ZKUtils.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/Stage.hpp"

namespace zk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Dialogs : korvani::test::Stage {
    // Turns on the slide, the shade and the container, so that the tests cover them together.
    struct Sliding : ZKDialog {
        bool usePopup() const override { return true; }
        Direction popupDirection() const override { return Direction::FromLeft; }
        bool useBlackBackground() const override { return true; }
        bool useContainer() const override { return true; }
    };

    Dialogs() {
        runEmptyScene()->addChild(screen);
        // The manager unwinds what an earlier test left open only once it next looks at the scene.
        manager->getCurrentScene();
    }

    // The strong reference lets a test examine a dialog after it has left the scene.
    Ptr<ZKDialog> open() {
        const Ptr<ZKDialog> dialog = make<Sliding>();
        dialog->show();
        return dialog;
    }

    ZKDialog::Callback note(const char* word) {
        return [this, word] { notes += word; };
    }

    // Stands for the game's own content below the dialogs, whose pausing is watched.
    Ptr<Node> screen = make<Node>();
    ZKDialogManager* manager = ZKDialogManager::getInstance();
    std::string notes;
};

TEST_F(Dialogs, ItSlidesInOverAShadeAndOutOnTheOtherSide) {
    const Ptr<ZKDialog> dialog = open();
    // It starts to the left of its resting place at (240, 160) and leaves to the right, at 720.
    EXPECT_EQ(dialog->position(), (Point{-720, 160}));
    wait(0.3f);
    EXPECT_EQ(dialog->position(), (Point{240, 160}));
    EXPECT_EQ(find("background")->opacity(), 125);
    dialog->hide();
    wait(0.3f);
    EXPECT_EQ(dialog->position(), (Point{720, 160}));
    // The shade and the container have gone along with the dialog.
    EXPECT_THAT(shownNodes(), ElementsAre(screen.get()));
}

TEST_F(Dialogs, CallbacksRunOnceByPriorityAroundTheSlides) {
    ZKDialog* dialog = make<Sliding>();
    // Lower numbers run first and equal ones in the order they were added. The order added is c,
    // b, d, a with 5, 1, 5, 0, which gives "abcd".
    dialog->addShowBeganCallback(note("c"), 5)->addShowBeganCallback(note("b"), 1);
    dialog->addShowBeganCallback(note("d"), 5)->addShowBeganCallback(note("a"), 0);
    dialog->addShowEndedCallback(note(" shown"))->addHideBeganCallback(note(" hiding"));
    dialog->addHideEndedCallback(note(" gone"));
    dialog->show();
    dialog->show();
    // These callbacks run inside show itself, with no frame needed, and the second show adds
    // nothing.
    EXPECT_EQ(notes, "abcd");
    wait(0.3f);
    dialog->hide();
    dialog->hide();
    EXPECT_EQ(notes, "abcd shown hiding");
    wait(1);
    EXPECT_EQ(notes, "abcd shown hiding gone");
}

TEST_F(Dialogs, OnlyTheTopDialogAndUnpausableNodesStayLive) {
    Node* lively = make<Unpausable<Node>>();
    screen->addChild(lively);
    // The state of the screen comes first, then those of the two given nodes.
    const auto paused = [&](Node* a, Node* b) {
        return std::array{screen->isPaused(), a->isPaused(), b->isPaused()};
    };
    const Ptr<ZKDialog> lower = open();
    const Ptr<ZKDialog> upper = open();
    EXPECT_THAT(paused(lower, upper), ElementsAre(true, true, false));
    manager->hideDialog();
    wait(0.3f);
    // The lower dialog is on top again and wakes. The screen stays paused, yet its unpausable
    // child does not.
    EXPECT_THAT(paused(lower, lively), ElementsAre(true, false, false));
    manager->hideDialog();
    wait(0.3f);
    EXPECT_FALSE(screen->isPaused());
}

TEST_F(Dialogs, AHideClosesTheDialogItWasAskedOfAndLeavesTheOthersUsable) {
    const Ptr<ZKDialog> bottom = open();
    const Ptr<ZKDialog> middle = open();
    // The middle dialog is still sliding out when the next one opens above it. The hide has to
    // finish on the dialog it began with, not on whichever is on top by then.
    middle->hideThen(note("gone"));
    const Ptr<ZKDialog> top = open();
    wait(0.3f);
    EXPECT_EQ(notes, "gone");
    EXPECT_FALSE(middle->isRunning());
    // One shade for each of the two dialogs that remain.
    EXPECT_EQ(findAll("background").size(), 2);
    EXPECT_THAT(manager->getDialogs(), ElementsAre(bottom.get(), top.get()));
    EXPECT_TRUE(top->isShown() && !top->isPaused() && bottom->isPaused());

    top->hide();
    wait(0.3f);
    EXPECT_TRUE(bottom->isShown() && !bottom->isPaused());
}

TEST_F(Dialogs, OneHiddenByItsOwnShowCallbackStillGoes) {
    ZKDialog* dialog = make<Sliding>();
    // The hide arrives while show is still at work, so the dialog must not be left on the stack.
    dialog->addShowBeganCallback([dialog] { dialog->hide(); })->show();
    wait(0.4f);
    EXPECT_THAT(manager->getDialogs(), IsEmpty());
}

TEST_F(Dialogs, TheStackAndTheLockGoAtTheFirstLookFromAnotherScene) {
    const int before = Node::liveCount();
    open();
    manager->lock(open());
    runEmptyScene();
    frame();
    // Reading the list does not check the scene, so both old dialogs are still there. Asking for
    // the current dialog does check, and empties the stack.
    EXPECT_EQ(manager->getDialogs().size(), 2);
    EXPECT_EQ(manager->getCurrentDialog(), nullptr);
    EXPECT_THAT(manager->getDialogs(), IsEmpty());
    frame();
    // The new empty scene replaces the old one in the count, so an equal number means that the
    // manager holds no old dialog any longer.
    EXPECT_EQ(Node::liveCount(), before);
    // The lock belonged to a dialog of the old scene and would otherwise hold this one back.
    EXPECT_TRUE(open()->isRunning());
}

TEST_F(Dialogs, ASceneThatTakesTheAddressOfAnOldOneStartsWithNoneOfItsDialogs) {
    open();
    // Kept for comparing addresses only and never followed, since the scene is soon freed.
    const Scene* old = director().runningScene();
    // The old scene is freed once the next has replaced it, and a third usually takes its place in memory.
    runEmptyScene();
    for (int tries = 0; tries < 8 && director().runningScene() != old; ++tries)
        runEmptyScene();
    // Reuse of memory is up to the allocator, so without it the test is skipped and does not fail.
    if (director().runningScene() != old)
        GTEST_SKIP() << "no scene took the old one's address";
    EXPECT_EQ(manager->getCurrentDialog(), nullptr);
}

TEST_F(Dialogs, ALockHoldsRequestsBack) {
    const Ptr<ZKDialog> first = open();
    manager->lock(first);
    const Ptr<ZKDialog> second = open();
    EXPECT_FALSE(second->isRunning());
    // The show that was held back is carried out by unlock itself, without a frame.
    manager->unlock(first);
    EXPECT_TRUE(second->isRunning());
}

TEST(ZKUtils, DescendantsComeDeepestAndLatestFirst) {
    const auto childOf = [](Node* parent) {
        parent->addChild(make<Node>());
        return parent->children().back();
    };
    Node* root = make<Node>();
    Node* a = childOf(root);
    Node* b = childOf(root);
    const std::array below{childOf(a), childOf(a), childOf(b)};
    // Deeper levels come before higher ones. On the lower level the child of b precedes those of
    // a, while children of one parent keep their own order, and the root is left out.
    EXPECT_THAT(ZKUtils::getDescendant(root), ElementsAre(below[2], below[0], below[1], a, b));
}

}  // namespace
}  // namespace zk
