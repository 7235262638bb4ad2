/*
 * Tests single cards, their order and pictures, the shuffle and the card groups on which the rules
 * of all games rest. Cards compare by the current game, a setting of the whole process, while
 * forGame gives the rules of a named game whatever the current one is. Several tests use both ways
 * and expect the same answer. The fixture notes the game and the style before each test and
 * restores them after it, so the order of the tests does not matter.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Classes/model/GameTypeManager.hpp"
#include "Classes/rules/CardHelper.hpp"
#include "Classes/rules/CardUtils.hpp"
#include "Classes/rules/DeckUtils.hpp"
#include "engine/base/Random.hpp"
#include "engine/storage/Store.hpp"
#include "tests/rules/Cards.hpp"

namespace korvani {
namespace {

void enter(GameType game) {
    GameTypeManager::getInstance()->setType(game);
}

/// Tests that change the current game or the face style of the cards, which the process keeps, put them back.
struct Cards : testing::Test {
    ~Cards() override {
        enter(game);
        CardHelper::getInstance()->setType(style);
    }

    // Read while the fixture is built, before the test body can change anything. The destructor
    // runs even when a test has failed, so the old values come back in that case too.
    const GameType game = GameTypeManager::getInstance()->getType();
    const CardUIType style = CardHelper::getInstance()->getType();
};
using Groups = Cards;

TEST_F(Cards, AnIdOutsideTheDeckIsInvalidAndWorthNothing) {
    // An index is the rank's place, counted from Three, times four plus the suit's place: Two of
    // hearts is 12 * 4 + 3 = 51. Backwards, 31 is 7 * 4 + 3, the Ten of hearts.
    EXPECT_EQ(Card(RankType::Two, SuitType::Heart).getIndex(), 51);
    EXPECT_EQ(Card(31).getName(), "10Cơ");
    for (const Card stray : {Card(), Card(52), Card(-5)}) {
        EXPECT_FALSE(stray.isValid());
        EXPECT_EQ(CardHelper::forGame(GameType::Phom).cardValue(stray.getIndex()), 0);
    }
}

TEST_F(Cards, TheirOrderFollowsTheCurrentGame) {
    const struct {
        GameType game;
        const char* ascending;
        bool suitsCount;
    } orders[] = {
        {GameType::Thirteen, "3h 4s Kd Ac 2s", true},
        {GameType::ThirteenCounter, "3h 4s Kd Ac 2s", true},
        {GameType::ChinesePoker, "2s 3h 4s Kd Ac", false},
        {GameType::SamLoc, "3h 4s Kd Ac 2s", false},
        {GameType::Phom, "Ac 2s 3h 4s Kd", false},
        {GameType::XiTo, "3h 4s Kd Ac 2s", true},
    };
    for (const auto& [game, ascending, suitsCount] : orders) {
        SCOPED_TRACE(GameTypeHelper::getGameNameByType(game));
        auto forServer = cards("Kd 2s 3h Ac 4s");
        auto forPlayer = forServer;
        // Runs before enter, while the game of the round before is still current, so it shows that
        // the helper passed in decides the order and not the current game.
        DeckUtils::sortCards(forServer, CardHelper::forGame(game));
        enter(game);
        DeckUtils::sortCards(forPlayer);
        EXPECT_EQ(forPlayer, cards(ascending));
        EXPECT_EQ(forServer, cards(ascending));
        EXPECT_TRUE(forPlayer.front().getRank() < forPlayer.back().getRank());

        EXPECT_EQ(card("9s") < card("9h"), suitsCount);
        // Where suits do not count, neither nine is less than the other, so <= holds, yet they
        // remain two different cards.
        EXPECT_TRUE(card("9s") <= card("9h") && card("9s") != card("9h"));
        // If suits do not count the two nines are level, and the one with the lower id, 9s, is
        // returned.
        EXPECT_EQ(group("9h 9s").getBiggestCard(), card(suitsCount ? "9h" : "9s"));
    }
}

TEST_F(Cards, TheFaceStyleIsStoredForAllGames) {
    EXPECT_EQ(CardHelper::getInstance()->getType(), CardUIType::Style0);
    CardHelper::getInstance()->setType(CardUIType::Style1);
    EXPECT_EQ(engine::store::get("CurrentCardType", 0), 1);
    EXPECT_EQ(CardHelper::forGame(GameType::Phom).getType(), CardUIType::Style1);
}

TEST_F(Cards, TheirPicturesAreNamedByRankSuitAndStyle) {
    using enum CardUIType;
    EXPECT_EQ(CardUtils::getCardRankSpriteFrame(card("As"), Style0), "A_spade_0.png");
    EXPECT_EQ(CardUtils::getCardRankSpriteFrame(card("Td"), Style1), "10_diamond_1.png");
    // Values outside the range still give a name. The invalid card reads as a 3 with an empty
    // suit, and style 2 below leaves the style part empty, whereas card back 8 yields no name at
    // all.
    EXPECT_EQ(CardUtils::getCardRankSpriteFrame(Card(), Style0), "3__0.png");
    EXPECT_EQ(CardUtils::getCardItemSpriteFrame(card("Kh"), Style1), "King_heart_1.png");
    EXPECT_EQ(CardUtils::getCardItemSpriteFrame(card("2c"), Style0), "big_club_0.png");
    EXPECT_EQ(CardUtils::getCardSuitSpriteFrame(card("2c"), CardUIType{2}), "medium_club_.png");
    EXPECT_EQ(CardUtils::getCardDownSpriteFrame(CardDownUIType{7}), "card-background-7.png");
    EXPECT_EQ(CardUtils::getCardDownSpriteFrame(CardDownUIType{8}), "");
}

TEST(Deck, AShuffleKeepsEveryCardAndMakesEveryOrderAsLikely) {
    auto deck = DeckUtils::getDeckCards();
    DeckUtils::shuffCards(deck);
    // A group sorts its cards by id and drops doubles, so a lost or repeated card would show up
    // here as a difference.
    EXPECT_EQ(Group(deck).getCards(), DeckUtils::getDeckCards());
    EXPECT_EQ(Group(deck).getSize(), 52);

    std::map<std::string, int> orders;
    for (int deal = 0; deal < 6000; ++deal) {
        auto three = cards("3s 4s 5s");
        DeckUtils::shuffCards(three);
        // The first two of three cards settle the third, so they are enough to name each of the 6
        // orders. Each is expected 6000 / 6 = 1000 times, and the 90 allowed is about three
        // standard deviations of 29.
        ++orders[three[0].getName() + three[1].getName()];
    }
    EXPECT_EQ(orders.size(), 6U);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 90) << order;
}

TEST_F(Groups, HoldEachCardOnceInIdOrder) {
    Group hand = group("7h 4c 4c");
    hand.add(card("7h"));
    hand.add(group("2s 3s 4c"));
    EXPECT_EQ(hand.getCards(), cards("3s 4c 7h 2s"));
    // The map's key is the card's id. Twos come last in id order, from 48 on, which is why 2s
    // stands behind 7h above.
    EXPECT_EQ(hand.getMapCards().at(48), card("2s"));
    EXPECT_TRUE(hand.contain(group("3s 2s")) && hand.contain(Group()));
    EXPECT_FALSE(hand.contain(group("3s 2h")));

    // 9d is not in the hand and is passed over without an effect.
    hand.remove(group("4c 9d"));
    EXPECT_EQ(hand.getCards(), cards("3s 7h 2s"));
    // The argument is the group being changed, so remove must cope with its own cards vanishing
    // while it works through them.
    hand.remove(hand);
    EXPECT_TRUE(hand.empty());
    EXPECT_FALSE(hand.getBiggestCard().isValid());
}

// The left side is the play on the table, and low < high means that high may be played over it.
// Even == is false for a group and itself. In SamLoc suits do not count, so 9h no longer beats 9s;
// XiTo has no valid groups here, so nothing beats anything.
TEST_F(Groups, CompareByTheRulesOfTheCurrentGameAndNeverTie) {
    const Group low = group("9s"), high = group("9h");
    EXPECT_TRUE(low < high && high > low);
    EXPECT_FALSE(low > high || low == low);
    enter(GameType::SamLoc);
    EXPECT_FALSE(low < high);
    EXPECT_TRUE(Logic::forGame(GameType::ThirteenCounter).canBeat(low, high));
    enter(GameType::XiTo);
    EXPECT_FALSE(low < high);
    EXPECT_EQ(Logic::getInstance()->parseType(low), GroupType::Invalid);
}

TEST_F(Groups, OfStrayIdsCrashNoGameAndYieldOnlyTheirOwnCards) {
    for (int round = 0; round < 2000; ++round) {
        Group hand;
        for (int left = engine::random::between(0, 15); left > 0; --left)
            hand.add(Card(engine::random::between(-8, round % 2 ? 60 : 8)));
        // Even rounds draw ids from -8 to 8, which crowds a few low ranks and so makes sets
        // likely. Odd rounds go up to 60, past the end of the deck. Ids below 0 or above 51 are
        // strays.
        const Logic& logic = Logic::forGame(engine::random::pick(GameTypeHelper::getTypes()));
        EXPECT_FALSE(logic.canBeat(hand, hand));
        for (const GroupType type : {GroupType::Instant, GroupType::Sequence3, GroupType::PhomGroup}) {
            for (const Group& found : logic.getGroups(type, hand))
                EXPECT_TRUE(!found.empty() && hand.contain(found));
        }
    }
}

}  // namespace
}  // namespace korvani
