#include <map>

#include "Classes/table/effects/ScoreItem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace test;
using namespace testing;
using Codes = struct ModuleType::Game::Thirteen;

struct Board : AtTable {
    Board() {
        sit();
        deal("3d 7s 2s");
    }

    static bool shakes() { return engine::director().runningScene()->position() != engine::Point(); }

    static std::vector<long long> amounts() {
        std::vector<long long> shown;
        for (engine::Node* node : shownNodes()) {
            if (const auto* item = dynamic_cast<ScoreItem*>(node))
                shown.push_back(item->getScore());
        }
        return shown;
    }

    void announce(unsigned char event, const std::vector<test::Player>& players, int winner = -1) {
        server.play(event, {{"players", test::seatMap(players)}, {"winPlayerIdx", winner}});
        settle();
    }
};

TEST_F(Board, TheHiddenTestButtonsActOutAHandWithNoServer) {
    const auto press = [this](const std::string& trial) {
        const std::string name = "btnTest" + trial;
        EXPECT_FALSE(find(name));
        for (engine::Node* node : UIUtils::getDescendants(engine::director().runningScene())) {
            if (node->name().starts_with("btnTest"))
                node->setVisible(node->name() == name);
        }
        tap(name);
        wait(3);
    };
    press("InTurn");
    EXPECT_TRUE(find("btnFire") && find("btnPassTurn"));
    press("PassTurn");
    EXPECT_FALSE(find("btnFire"));
    press("NewRound");
    EXPECT_TRUE(find("btnFire") && !find("btnPassTurn"));
    press("Damage");
    press("EndGame");
    EXPECT_EQ(cardsIn("botGamer/showCards"), cards("3d 7s 2s"));
    press("Win");
    EXPECT_TRUE(find("botGamer/rankNode"));
    press("NewGame");
    EXPECT_FALSE(find("botGamer/rankNode") || find(MyHand));
    press("DealCard");
    EXPECT_EQ(cardsIn(MyHand), cards("3d 7s 2s"));
    press("PlaceCard");
    EXPECT_THAT(cardsIn(OnTable), IsSubsetOf(cards("3d 7s 2s")));
    press("InstantWin");
    EXPECT_TRUE(find("botGamer/winSprite"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Board, ThePlayBeforeIsGreyedAndLiftedAndOlderOnesGo) {
    play(Left, "4h 4s");
    play(Top, "5s 5h");
    play(Right, "6s 6h");
    EXPECT_EQ(cardsIn(OnTable), cards("5s 5h 6s 6h"));
    EXPECT_EQ(raisedIn(OnTable), cards("5s 5h"));
    EXPECT_EQ(brightIn(OnTable), cards("6s 6h"));

    newRound(Right);
    EXPECT_THAT(cardsIn(OnTable), IsEmpty());
    play(Right, "6s 6h");
    EXPECT_EQ(cardsIn(OnTable), cards("6s 6h")) << "the same cards, as another hand may bring";
}

TEST_F(Board, PlaysThatComeTogetherAreStackedAsIfTheyHadComeApart) {
    // As when the window comes back, and the plays made meanwhile are all handled in one frame.
    const auto playAtOnce = [this](const std::vector<std::pair<int, const char*>>& plays) {
        for (const auto& [seat, played] : plays)
            server.play(Codes::PlaceCards, {{"playerIdx", seat}, {"cards", ids(played)}});
        settle();
    };
    playAtOnce({{Left, "4h"}, {Top, "6d"}});
    EXPECT_EQ(cardsIn(OnTable), cards("4h 6d"));
    EXPECT_EQ(raisedIn(OnTable), cards("4h"));
    EXPECT_EQ(brightIn(OnTable), cards("6d"));

    playAtOnce({{Right, "7s 7c"}, {Left, "8s 8c"}, {Top, "9s 9c"}});
    EXPECT_EQ(cardsIn(OnTable), cards("8s 8c 9s 9c"));
    EXPECT_EQ(raisedIn(OnTable), cards("8s 8c"));

    server.play(Codes::PlaceCards, {{"playerIdx", Left}, {"cards", ids("Ts")}});
    newRound(Left);
    playAtOnce({{Left, "Js"}});
    EXPECT_EQ(cardsIn(OnTable), cards("Js"));
    EXPECT_THAT(raisedIn(OnTable), IsEmpty());
}

TEST_F(Board, ARoundThatEndsUnderAFlyingCardIsStillCleared) {
    server.play(Codes::PlaceCards, {{"playerIdx", Left}, {"cards", ids("9s")}});
    newRound(Left);
    settle();
    EXPECT_THAT(cardsIn(OnTable), IsEmpty());
}

TEST_F(Board, AnOwnPlayThatFliesNothingHoldsNoCardBackFromLaterPlays) {
    // Told of an own play of cards that the hand does not hold, as after a lost refresh of the hand.
    play(Me, "4h 5h");
    play(Left, "6h");
    EXPECT_EQ(brightIn(OnTable), cards("6h"));
    play(Top, "4h");
    EXPECT_EQ(brightIn(OnTable), cards("4h"));

    newRound(Top);
    play(Top, "5h");
    EXPECT_EQ(cardsIn(OnTable), cards("5h"));
    server.newGame();
    deal("3d 7s 2s");
    play(Left, "4h");
    EXPECT_EQ(cardsIn(OnTable), cards("4h")) << "the next hand";
}

TEST_F(Board, APlayThatCannotBeLeavesTheTableAsItWas) {
    play(Left, "9s");
    play(99, "Ts");
    play(Top, "3s 3c 3h 4s 4c 4h 5s 5c 5h 6s 6c 6h 8s 8c");
    EXPECT_EQ(brightIn(OnTable), cards("9s"));
    EXPECT_THAT(cardsIn("topGamer/handCards"), IsEmpty());

    server.play(Codes::PlaceCards, {{"playerIdx", Right}, {"cards", std::vector{-7, 52, 1 << 30}}});
    giveTurn(Me);
    settle();
    EXPECT_EQ(cardsIn(MyHand), cards("3d 7s 2s"));
}

TEST_F(Board, EveryPlayIsHeardAndWhatIsNoPlayIsNot) {
    sounds.clear();
    play(Left, "9s");
    play(Top, "Ts");
    EXPECT_THAT(sounds, ElementsAre("playing_cards.mp3", "playing_cards.mp3"));
    sounds.clear();
    play(99, "Js");
    play(Right, "3s 3c 3h 4s 4c 4h 5s 5c 5h 6s 6c 6h 8s 8c");
    EXPECT_THAT(sounds, IsEmpty()) << "nobody there, and more cards than a hand holds";
}

TEST_F(Board, ABannerStandsForASecondAndThenGrowsAndFadesAway) {
    server.play(Codes::PlaceCards, {{"playerIdx", Left}, {"cards", ids("9s 9c 9d 9h")}});
    const engine::Node* banner = find("foakSprite");
    ASSERT_TRUE(banner);
    wait(0.35f);
    EXPECT_FLOAT_EQ(banner->scale().x, 1);
    wait(0.95f);
    EXPECT_TRUE(find("foakSprite"));
    EXPECT_EQ(banner->opacity(), engine::Opaque);
    EXPECT_FLOAT_EQ(banner->scale().x, 1) << "still, after a second";
    wait(0.25f);
    EXPECT_LT(banner->opacity(), engine::Opaque);
    EXPECT_GT(banner->scale().x, 1);
    wait(0.3f);
    EXPECT_FALSE(find("foakSprite")) << "gone by itself, with no play after it";
}

TEST_F(Board, StrongPlaysShakeTheTableAndTheStrongestHaveABanner) {
    const std::tuple<const char*, bool, std::string> plays[] = {
        {"As", false, ""},
        {"2c", true, ""},
        {"2c 2h", true, ""},
        {"4s 4c 5s 5c 6s 6c", true, "3DSSprite"},
        {"9s 9c 9d 9h", true, "foakSprite"},
        {"Ts Tc Js Jc Qs Qc Ks Kc", true, "4DSSprite"},
        {"Ts Tc Js Jc Qs Qc Ks Kc As Ac", true, "instantSprite"},
    };
    for (const auto& [cards, quake, banner] : plays) {
        server.play(Codes::PlaceCards, {{"playerIdx", Left}, {"cards", ids(cards)}});
        wait(0.1f);
        EXPECT_EQ(shakes(), quake) << cards;
        for (const char* name : {"3DSSprite", "4DSSprite", "foakSprite", "instantSprite"})
            EXPECT_EQ(find(name) != nullptr, name == banner) << cards;
        EXPECT_EQ(find("explosion") != nullptr, !banner.empty()) << cards;
        wait(1);
        EXPECT_FALSE(shakes()) << cards;
    }
}

TEST_F(Board, TheEndFansOutWhatIsLeftWithItsBombsAndTwosBright) {
    rank(Top, WinnerRank::First);
    rank(Me, WinnerRank::Dead);
    announce(
        Codes::End,
        {{Me, "me", {{"cards", ids("3d 7s 2s")}, {"rank", -1}, {"winCoin", -4000}}},
         {Left, "an", {{"cards", ids("9s 9c 9d 9h Ts Tc Js Jc Ah 2h")}, {"rank", 4}, {"winCoin", -1000}}},
         {Top, "binh", {{"rank", 1}, {"winCoin", 5000}}}});
    EXPECT_TRUE(find("topGamer/1stSprite") && find("botGamer/deadSprite") && !find(MyHand));
    EXPECT_EQ(brightIn("botGamer/showCards"), cards("2s"));
    EXPECT_EQ(brightIn("leftGamer/showCards"), cards("9s 9c 9d 9h 2h"))
        << "the run of pairs needs two of the 9s";
    EXPECT_EQ(spritesIn("botGamer/showCards").front()->rotation(), -20);
    EXPECT_FLOAT_EQ(spritesIn("leftGamer/showCards").back()->rotation(), 60.75);
    EXPECT_THAT(sounds, Contains("sfx-lose.mp3"));
    wait(4);
    EXPECT_THAT(amounts(), ElementsAre(-4000, -1000, 5000));

    server.newGame();
    EXPECT_THAT(amounts(), IsEmpty());
    EXPECT_FALSE(find("showCards") || find("rankNode"));
}

TEST_F(Board, ChipsThatChangeHandsInPlayPileUpOnScreenForThreeSeconds) {
    announce(Codes::Damage, {{Right, "chi", {{"winCoin", 2000}}}});
    const engine::Node* first = find<ScoreItem>();
    announce(Codes::Damage, {{Right, "chi", {{"winCoin", -123456789}}}});
    EXPECT_THAT(amounts(), ElementsAre(2000, -123456789));
    EXPECT_NEAR(first->position().y, 1.5 * first->size().height, 0.01);
    EXPECT_NEAR(find<ScoreItem>()->worldBounds().right(), engine::windowSize().width - 20, 0.01);
    wait(2.7f);
    EXPECT_THAT(amounts(), IsEmpty());
}

TEST_F(Board, TheOwnResultIsReadableAboveTheTurnButtons) {
    giveTurn(Me);
    settle();
    announce(Codes::Damage, {{Me, "me", {{"winCoin", 2000}}}, {Right, "chi", {{"winCoin", -2000}}}});
    wait(0.2f);
    ASSERT_TRUE(find("btnFire") && find("btnPassTurn"));
    EXPECT_THAT(amounts(), ElementsAre(2000, -2000));
    for (engine::Node* item : shownNodes()) {
        if (!dynamic_cast<ScoreItem*>(item))
            continue;
        for (const char* button : {"btnFire", "btnPassTurn", "timerNode"})
            EXPECT_FALSE(item->worldBounds().overlaps(find(button)->worldBounds())) << button;
    }
}

/// Where each amount on screen stands.
std::map<long long, engine::Rect> placesOfAmounts() {
    std::map<long long, engine::Rect> boxes;
    for (engine::Node* node : Stage::shownNodes()) {
        if (const auto* item = dynamic_cast<ScoreItem*>(node))
            boxes[item->getScore()] = item->worldBounds();
    }
    return boxes;
}

TEST_F(Board, TheOwnResultStandsByTheOwnCardsAndApartFromEveryOpponentsAtTheEnd) {
    play(Right, "4h 5h 6h");
    announce(Codes::End,
             {{Me, "me", {{"cards", ids("3d 7s 2s")}, {"rank", 4}, {"winCoin", -900}}},
              {Left, "an", {{"cards", ids("4s 5s 6s 7c 8c 9c Tc")}, {"rank", 2}, {"winCoin", -100}}},
              {Top, "binh", {{"cards", ids("4c 5c 6c 7d 8d 9d")}, {"rank", 3}, {"winCoin", -700}}},
              {Right, "chi", {{"cards", ids("4d 5d")}, {"rank", 1}, {"winCoin", 1700}}}});
    rank(Me, WinnerRank::Fourth);
    wait(1);
    screenshot("zz-result");
    const auto boxes = placesOfAmounts();
    ASSERT_EQ(boxes.size(), 4);
    // Over the own cards, clear of the others' and lower than their amounts.
    const engine::Rect own = boxes.at(-900);
    const auto ownCards = spritesIn("botGamer/showCards");
    ASSERT_EQ(ownCards.size(), 3);
    EXPECT_GT(own.centre().x, ownCards.front()->worldBounds().left());
    EXPECT_LT(own.centre().x, ownCards.back()->worldBounds().right());
    for (const auto& [seat, amount] :
         {std::pair{"leftGamer", -100}, {"topGamer", -700}, {"rightGamer", 1700}}) {
        EXPECT_LT(own.top(), boxes.at(amount).bottom()) << seat;
        for (const CardSprite* card : spritesIn(std::string(seat) + "/showCards"))
            EXPECT_FALSE(own.overlaps(card->worldBounds())) << seat;
    }
    for (const CardSprite* card : spritesIn(OnTable))
        EXPECT_FALSE(own.overlaps(card->worldBounds()));
    EXPECT_FALSE(own.overlaps(find("botGamer/4thSprite")->worldBounds()));
}

TEST_F(Board, AnInstantWinLaysDownItsCardsAndEndsTheHand) {
    const std::pair<const char*, const char*> hands[] = {
        {"2s 2c 2d 2h 5s", "2s 2c 2d 2h"},
        {"3s 3c 4s 4c 5s 5c 6s 6c 9h", "3s 3c 4s 4c 5s 5c 6s 6c"},
        {"9h 3s 3c 4s 4c 5s 5c", ""},
    };
    for (const auto& [hand, laid] : hands) {
        server.newGame();
        deal("3d 7s");
        announce(Codes::InstantWin, {{Left, "an", {{"cards", ids(hand)}, {"winCoin", 9000}}}}, Left);
        EXPECT_EQ(cardsIn(OnTable), cards(laid));
        EXPECT_EQ(cardsIn("leftGamer/showCards").size(), cards(hand).size() - cards(laid).size());
        EXPECT_TRUE(find("instantSprite") && find("leftGamer/winSprite"));
        EXPECT_EQ(findAll("4thSprite").size(), 3);
        EXPECT_THAT(amounts(), Contains(9000));
    }
}

}  // namespace
}  // namespace korvani
