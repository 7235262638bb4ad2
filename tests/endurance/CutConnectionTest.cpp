/*
 * Cuts the player's connection in each phase of a hand, in every game listed at the end, and
 * checks that he comes back to the same cards and can play on. A phase is recognised by conditions
 * on the client's screen and the server's table; playUntil() plays until they hold, cutAndReturn()
 * drops the line and compares the two sides, and playOn() finishes the hand. Client and server run
 * in the same process, so a test can read the server's cards directly or change its table. Further
 * tests cut off an onlooker, a host and a player who touches the screen too early.
 */
#include "Classes/model/InfoUtils.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "server/table/Table.hpp"
#include "tests/endurance/LongTour.hpp"

namespace korvani {
namespace {

using namespace test;

// The test waits until `holds` is true and only then calls `enter`, so two phases may share a
// condition and differ in what the player does next.
struct Phase {
    const char* name;
    /// Tells the phase by the screen and by the server's table.
    std::function<bool()> holds;
    /// What leads into the phase from there, if plain play does not.
    std::function<void()> enter = [] {};
};

/// How long after the start of its phase the connection goes, and how long the player then stays away.
struct Timing {
    float delay;
    float absence;
};

class CutConnection : public LongTour, public testing::WithParamInterface<GameType> {
public:
    // The conditions capture the fixture and look anew at each call, so the list must not outlive
    // it. In "dealing" the server already plays while the screen shows no hand yet.
    std::vector<Phase> phases() {
        std::vector<Phase> all{{"waiting", shows("btnReady")},
                               {"ready", shows("btnReadyCancel")},
                               {"dealing", [this] { return isPlaying() && !find(MyHand); }}};
        std::ranges::copy(phasesOfPlay(), std::back_inserter(all));
        all.push_back({"settling", [this] { return isDealtIn() && hand()->isOver(); }});
        return all;
    }

    /// The cut must leave the cards alone, unless the server has moved for the player meanwhile.
    void cutAndReturn(float absence) {
        const std::vector<Card> before = server.cardsOf(PlayerName);
        ASSERT_NO_FATAL_FAILURE(dropOutAndReturn(absence));
        // Noted before the wait, and asked again after it: a hand that has ended or not yet begun
        // at either moment leaves no settled cards to compare.
        const bool wasPlaying = isPlaying();
        wait(GetParam() == GameType::Phom ? 5 : 2);
        if (!wasPlaying || !isPlaying())
            return;
        expectMyCardsOnScreen();
        if (absence == 0) {
            EXPECT_EQ(server.cardsOf(PlayerName), before);
        }
    }

    // Call it only while the player is in a hand, since hand() is used here without a check for
    // null. The cards are compared in any order, as the screen may sort them differently; only in
    // ChinesePoker does the order itself matter, because there it is the arrangement.
    void expectMyCardsOnScreen() {
        const std::vector<Card> held = server.cardsOf(PlayerName);
        std::vector<Card> shown;
        for (const CardSprite* sprite : myCardsOnScreen())
            shown.push_back(sprite->getCard());
        // Whoever has a place in the hand has nothing more to do with his cards.
        if (hand()->entrantOf(me())->isIn()) {
            EXPECT_THAT(shown, testing::UnorderedElementsAreArray(held)) << describeScene();
        }
        if (GetParam() == GameType::ChinesePoker) {
            EXPECT_EQ(seating::me()->getCards(), held) << "the arrangement is lost";
        }
    }

    /// To the end of the hand, and the chips are right when the table is cleared.
    void playOn() {
        // Both sides must be done: the server has no hand left, and the client offers a button for
        // the next one.
        ASSERT_NO_FATAL_FAILURE(
            playUntil([this] { return !hand() && (find("btnReady") || find("btnBegin")); }));
        wait(2);
        expectChipsAsOnServer();
    }

    // Null between hands, which playOn() waits for, so ask isPlaying() or isDealtIn() before using
    // it. Don't keep the pointer beyond the hand.
    server::Hand* hand() { return me().table->hand(); }
    bool isPlaying() { return me().table->isPlaying(me()); }

private:
    // Keeps only the pointer, so `path` has to be a string literal or live as long as the phase.
    static std::function<bool()> shows(const char* path) {
        return [path] { return find(path) != nullptr; };
    }

    std::vector<Phase> phasesOfPlay() {
        switch (GetParam()) {
            case GameType::ChinesePoker:
                return {{"arranging", shows("btnRangeDone")},
                        {"rearranged", shows("btnRangeDone"), [this] { swapTwoCards(); }},
                        {"done", shows("btnReRange")},
                        {"comparing", shows("resultStep")}};
            case GameType::Phom:
                return {{"drawing", [this] { return isPlaying() && find(MyHand); }},
                        {"discarding", shows("btnFire")},
                        {"discarded", shows("btnFire"), [this] { discardOne(); }}};
            default: return phasesOfShedding();
        }
    }

    std::vector<Phase> phasesOfShedding() {
        // A fire button without a pass button means that the player leads, and with one that he
        // has a play to answer. "played" and "passed" start from these same states and make the
        // move just before the cut, so that it falls right behind the request.
        std::vector<Phase> all{
            {"leading", [] { return find("btnFire") && !find("btnPassTurn"); }},
            {"answering", shows("btnPassTurn")},
            {"selecting", shows("btnFire"), [this] { selectPlay(); }},
            {"played", [] { return find("btnFire") && !find("btnPassTurn"); }, [this] { takeTurn(); }},
            {"passed", shows("btnPassTurn"), [this] { tap("btnPassTurn"); }},
            {"watching", [this] { return isPlaying() && !find("btnFire") && !cardsIn(OnTable).empty(); }},
            {"result", shows("botGamer/showCards")}};
        // He has no cards left, but the server still counts him as playing while the others go on.
        if (GetParam() == GameType::Thirteen)
            all.push_back({"out", [this] { return isPlaying() && cardCount() == 0; }});
        if (GetParam() == GameType::SamLoc) {
            all.insert(all.begin(), {{"declaring", shows("btnBaoSam")},
                                     {"declined", shows("botGamer/nodeTxtBoSam")},
                                     {"declared", shows("btnBaoSam"), [this] { tap("btnBaoSam"); }}});
        }
        return all;
    }

    std::size_t cardCount() { return server.cardsOf(PlayerName).size(); }

    void discardOne() {
        // A card that is already raised is the one to discard; another tap would change the
        // choice. Otherwise the first card is raised.
        if (raisedIn(MyHand).size() != 1)
            tap(gripOf(cardsIn(MyHand).front()));
        tap("btnFire");
        settle();
        // One of ten cards is gone on the server, and the missing button shows that the client has
        // heard of it too.
        ASSERT_EQ(cardCount(), 9u) << describeScene();
        ASSERT_FALSE(find("btnFire"));
    }

    void swapTwoCards() {
        wait(1);
        const std::vector<Card> before = server.cardsOf(PlayerName);
        drag(myCardsOnScreen().front()->worldPosition(), myCardsOnScreen().back()->worldPosition());
        // The new order must have reached the server before the cut, or the later comparison would
        // be made with the old arrangement.
        ASSERT_NE(server.cardsOf(PlayerName), before);
    }
};

TEST_P(CutConnection, InEveryPhaseThePlayerGetsBackToHisCardsAndPlaysOn) {
    // For Phom, with its seven phases, this makes 7 cuts in the short run and 49 in the full one.
    const std::vector<Timing> timings =
        isFullSize() ? std::vector<Timing>{{0, 0}, {0.3f, 0}, {1, 0}, {0, 3}, {0, 10}, {0, 28}, {0, 70}}
                     : std::vector<Timing>{{0, 0}};
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    ASSERT_NO_FATAL_FAILURE(sitDown(GetParam()));
    int cuts = 0;
    for (const auto [delay, absence] : timings) {
        // The list is built anew for each timing. Every phase gets a hand of its own, since
        // playOn() ends the current one before the next phase is sought.
        for (const Phase& phase : phases()) {
            SCOPED_TRACE(testing::Message()
                         << phase.name << " after " << delay << " s, for " << absence << " s");
            ASSERT_NO_FATAL_FAILURE(playUntil(phase.holds));
            phase.enter();
            wait(delay);
            ASSERT_NO_FATAL_FAILURE(cutAndReturn(absence));
            ASSERT_NO_FATAL_FAILURE(playOn());
            ++cuts;
        }
    }
    std::cout << cuts << " cuts\n";
}

TEST_P(CutConnection, AnOnlookerGetsBackAndIsDealtIntoTheNextHand) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    // The hand begins before the player sits down, which makes him an onlooker; the check below
    // makes sure of it.
    server.table(GetParam(), 1).begin();
    ASSERT_NO_FATAL_FAILURE(sitDown(GetParam()));
    ASSERT_TRUE(hand() && !isDealtIn());
    ASSERT_NO_FATAL_FAILURE(cutAndReturn(0));
    playAHand();
}

TEST_P(CutConnection, AHostGetsBackAndBegins) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    ASSERT_NO_FATAL_FAILURE(sitDown(GetParam()));
    server::Table& table = *me().table;
    // The host is asked for again after every removal, as the role passes on, until it reaches the
    // player.
    while (table.host() != &me())
        table.remove(*table.host());
    ASSERT_NO_FATAL_FAILURE(cutAndReturn(0));
    playAHand();
}

TEST_P(CutConnection, TouchesBeforeTheTableHasRebuiltItselfCostNoButton) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    ASSERT_NO_FATAL_FAILURE(sitDown(GetParam()));
    // The first sends a request, and the second opens a dialog.
    for (const char* target : {"btnBuzz", "topGamer/avatar"}) {
        ASSERT_NO_FATAL_FAILURE(dropOutAndReturn());
        // Nothing may wait between the return and this tap, or the table would have rebuilt itself
        // and the test would miss the moment it is about.
        tap(target);
        wait(2);
        ASSERT_NO_FATAL_FAILURE(clearTheWay());
        EXPECT_TRUE(find("btnReady")) << target;
    }
}

INSTANTIATE_TEST_SUITE_P(At, CutConnection,
                         testing::Values(GameType::Thirteen, GameType::ThirteenCounter,
                                         GameType::ChinesePoker, GameType::SamLoc, GameType::Phom),
                         nameOfGame);

}  // namespace
}  // namespace korvani
