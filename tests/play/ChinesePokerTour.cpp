/*
 * Plays two hands of ChinesePoker through the real screens against the test server. For each hand
 * the deck is stacked, the cards are dragged into three rows, the rounds of the comparison are
 * watched, and the result on the screen is held against the chips that the server has paid. The
 * second hand adds a reconnection and the aces setting. The helpers use ASSERT, which ends only
 * the helper itself, so the calls that later steps rely on are wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "Classes/net/ModuleType.hpp"
#include "server/table/Table.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/client/TableTour.hpp"

namespace korvani {
namespace {

using namespace engine;

constexpr int MySeat = 4;
// The longest wait for a round to show, long enough for other players to finish arranging.
constexpr float ArrangingSeconds = 60;

struct ChinesePokerTour : test::TableTour {
    /// From the top row down.
    static CardSprites places() {
        CardSprites all;
        for (const char* row : {"botGamer/top", "botGamer/mid", "botGamer/bot"}) {
            CardSprites sprites = test::spritesIn(row);
            // Sorts by name so that an index always means the same place: 0 to 2 in the top row, 3
            // to 7 in the middle and 8 to 12 at the bottom.
            std::ranges::sort(sprites, {}, &Node::name);
            all.insert(all.end(), sprites.begin(), sprites.end());
        }
        return all;
    }

    static std::vector<Card> shownHand() {
        std::vector<Card> hand;
        for (const CardSprite* place : places())
            hand.push_back(place->getCard());
        return hand;
    }

    void getDealt(const std::string& hand) {
        // The deck has to be stacked before the player is ready, since that can start the deal.
        server.stackDeck({{MySeat, hand}});
        ASSERT_NO_FATAL_FAILURE(getReady());
        ASSERT_TRUE(comesToShow("btnRangeDone"));
        settle();
        ASSERT_EQ(shownHand(), cards(hand));
    }

    /// Drags each card that is out of place to where `hand` has it.
    void arrange(const std::string& hand) {
        const std::vector<Card> wanted = cards(hand);
        // Works from the first place to the last, so the places before `index` already hold their
        // cards. For the first hand 3s lies in place 4 and is dragged to place 0.
        for (std::size_t index = 0; index < wanted.size(); ++index) {
            // Read again for each card, because the last drag has changed what the places hold.
            const CardSprites all = places();
            // `hand` must consist of the very cards that are shown; a card that is not there would
            // leave nothing to point at.
            const CardSprite* source = *std::ranges::find(all, wanted[index], &CardSprite::getCard);
            if (source != all[index])
                drag(source->worldPosition(), all[index]->worldPosition());
            wait(0.15f);
        }
        // The server knows the new order before btnRangeDone is tapped.
        EXPECT_EQ(server.cardsOf(me().name), wanted);
    }

    void watchRound(const std::string& title) {
        ASSERT_TRUE(comesToShow("resultStep/" + title, ArrangingSeconds));
        wait(1);
    }

    /// The last round tells the whole gain or loss, which the server has paid.
    void watchTheEnd(long long chipsBefore) {
        ASSERT_NO_FATAL_FAILURE(watchRound("roundEnd"));
        // The gain is counted in bets: 600 more chips at a bet of 100 are 6 chi. A loss keeps its
        // minus sign in the text, and no change counts as a win of 0.
        const long long chi = (me().chips - chipsBefore) / me().table->settings().bet;
        EXPECT_TRUE(sees((chi < 0 ? "Thua " : "Thắng ") + std::to_string(chi) + " chi"));
        EXPECT_EQ(findAll("handCards/bot").size(), 4);
    }
};

TEST_F(ChinesePokerTour, TwoHandsWithAReconnectionAndTheAces) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::ChinesePoker, 1));

    long long chips = me().chips;
    // The top row has a pair of kings while the middle has no pair, so the rows are out of order
    // and the warning shows. The arrangement below has a pair, a straight and a full house, rising
    // from top to bottom.
    ASSERT_NO_FATAL_FAILURE(getDealt("Ks Kc 9h  7d 3s 8c Qd 5s  Kd Tc 6d 3h Qh"));
    EXPECT_TRUE(find("botGamer/badGroup"));
    screenshot("chinesepoker-out-of-order");
    arrange("3s 3h 5s  6d 7d 8c 9h Tc  Ks Kc Kd Qd Qh");
    EXPECT_FALSE(find("botGamer/badGroup"));
    screenshot("chinesepoker-arrange");
    tap("btnRangeDone");
    watchRound("round2");
    screenshot("chinesepoker-compare");
    watchTheEnd(chips);
    screenshot("chinesepoker-end");

    ASSERT_TRUE(comesToShow("btnReady"));
    expectChipsAsOnServer();
    using TableControl = ModuleType::Table::Other::Control;
    // The host switches the aces on between the two hands, so that the second one has the extra
    // round.
    server.act(*me().table->host(), ModuleType::Table::Other, TableControl::Setting,
               {{"action", TableControl::Setting::Ace}, {"value", true}});

    // Read again because the first hand has changed the chips.
    chips = me().chips;
    const std::string second = "As 8d 4c  Js Jc 6h 6s 3d  2h 5h 9h Qh Ah";
    ASSERT_NO_FATAL_FAILURE(getDealt("Ah 6s 4c  2h Js 9h 8d 3d  Jc 5h 6h Qh As"));
    arrange(second);
    ASSERT_NO_FATAL_FAILURE(reconnect());
    ASSERT_EQ(shownHand(), cards(second));
    // Only the bottom row changes, from rising to falling, which shows that cards can still be
    // moved after the reconnection.
    arrange("As 8d 4c  Js Jc 6h 6s 3d  Ah Qh 9h 5h 2h");
    tap("btnRangeDone");
    watchRound("roundAce");
    // In the round of the aces just the aces stay bright: As in the top row and Ah at the bottom.
    EXPECT_EQ(test::brightIn("botGamer/top"), cards("As"));
    EXPECT_EQ(test::brightIn("botGamer/bot"), cards("Ah"));
    screenshot("chinesepoker-aces");
    watchTheEnd(chips);
    ASSERT_TRUE(comesToShow("btnReady"));
    expectChipsAsOnServer();
}

}  // namespace
}  // namespace korvani
