#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace test;
using namespace testing;
using Codes = struct ModuleType::Game::Phom;

constexpr const char* Dealt = "As 2s 3s 5c 7d 9h Js Qc Kd";

struct Phom : AtTable {
    Phom() { sit({.game = GameType::Phom}); }

    void moved(unsigned char event, const test::Player& player) {
        server.reply(ModuleType::Game::Phom, event, Code::Success, server.atTable(player.toJson()));
    }
};

TEST_F(Phom, TheDealBringsOutThePileAndOnlyAsManyCardsAsIHold) {
    EXPECT_FALSE(find("btnPlayCard"));
    server.deal(ids(Dealt));
    wait(1);
    EXPECT_EQ(spritesIn("botGamer/dealCards").size(), 9);
    EXPECT_EQ(spritesIn("leftGamer/dealCards").size(), 10);
    wait(3);
    EXPECT_EQ(cardsIn(MyHand), cards(Dealt));

    server.newGame();
    tap("btnPlayCard");
    tap("btnPlayCard");
    EXPECT_THAT(server.takeRequests(), AllOf(SizeIs(2), Each(server.move(Codes::PlayerGetCard))));
}

TEST_F(Phom, ADrawnCardFliesFromThePileToWhoeverDrewIt) {
    deal(Dealt);
    const engine::Rect pile = find("playCardNode/cardSprite")->worldBounds();
    moved(Codes::PlayerGetCard, {Left, "an"});
    ASSERT_EQ(spritesIn("leftGamer/dealCards").size(), 2);
    EXPECT_NEAR(spritesIn("leftGamer/dealCards").back()->worldBounds().left(), pile.left(), 0.01);

    select("5c");
    moved(Codes::PlayerGetCard, {Me, "me", {{"card", card("4h").getIndex()}}});
    settle();
    EXPECT_GT(gripOf(card("4h")).x, gripOf(card("Kd")).x + 40);
    std::vector<Card> row = cardsIn(MyHand);
    std::erase(row, card("4h"));
    EXPECT_EQ(row, cards(Dealt)) << "the touch before the draw must not turn the row round";
    select("4h");
    EXPECT_EQ(raisedIn(MyHand), cards("5c"));
    EXPECT_THAT(cardsIn(MyHand), Contains(card("4h")).Times(1));
}

TEST_F(Phom, ADrawLeavesTheCardsOfOneRankWhereTheyAre) {
    deal("3s 3h 4s 4c 6c 6d 9d Tc Qd");
    const std::vector<Card> before = cardsIn(MyHand);
    moved(Codes::PlayerGetCard, {Me, "me", {{"card", card("Kh").getIndex()}}});
    wait(0.15f);
    select("6c");
    std::vector<Card> after = cardsIn(MyHand);
    std::erase(after, card("Kh"));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(std::ranges::is_sorted(after, {}, [](Card held) { return gripOf(held).x; }));
}

TEST_F(Phom, FireDiscardsExactlyOneCardWhenTheServerAsksMeAndItsAnswerTakesTheCardAway) {
    const std::string left = "As 2s 3s 5c 7d 9h Js Qc 4h";
    for (int hand = 1; hand <= 2; ++hand) {
        SCOPED_TRACE(hand);
        server.newGame();
        deal(Dealt);
        moved(Codes::PlayerGetCard, {Me, "me", {{"card", card("4h").getIndex()}}});
        server.play(Codes::StartPlaceCard, {{"playerIdx", Left}});
        EXPECT_THAT(buttons(), IsEmpty());
        server.play(Codes::StartPlaceCard, {{"playerIdx", Me}});
        EXPECT_THAT(buttons(), ElementsAre("Đánh"));
        EXPECT_TRUE(find("timerNode") && !canFire());

        select("9h Kd");
        EXPECT_FALSE(canFire());
        select("9h");
        tap("btnFire");
        EXPECT_THAT(server.takeRequests(),
                    ElementsAre(server.move(Codes::PlayerPlaceCard, {{"card", card("Kd").getIndex()}})));

        moved(Codes::PlayerPlaceCard, {Left, "an", {{"card", card("4d").getIndex()}}});
        EXPECT_THAT(buttons(), ElementsAre("Đánh"));
        moved(Codes::PlayerPlaceCard, {Me, "me", {{"card", card("Kd").getIndex()}, {"cards", ids(left)}}});
        settle();
        EXPECT_THAT(buttons(), IsEmpty());
        EXPECT_FALSE(find("timerNode"));
        EXPECT_THAT(cardsIn(MyHand), UnorderedElementsAreArray(cards(left)));
        const std::vector<Card> row = cards("As 2s 3s 4h 5c 7d 9h Js Qc");
        EXPECT_TRUE(std::ranges::is_sorted(row, {}, [](Card held) { return gripOf(held).x; }));
        EXPECT_THAT(raisedIn(MyHand), IsEmpty());
        select("4h");
        EXPECT_EQ(raisedIn(MyHand), cards("4h")) << "the drawn card has joined the row";
    }
}

}  // namespace
}  // namespace korvani
