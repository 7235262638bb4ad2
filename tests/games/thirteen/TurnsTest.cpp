#include "Classes/ui/UIUtils.hpp"
#include "engine/ui/ControlButton.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace test;
using namespace testing;
using Codes = struct ModuleType::Game::Thirteen;

struct Turns : AtTable {
    static bool isDimmed(const std::string& seat) {
        const bool stack = find(seat + "/dealCards")->opacity() == 100;
        EXPECT_EQ(stack, spritesIn(seat + "/dealCards").back()->opacity() == 100) << seat;
        EXPECT_EQ(stack, find(seat + "/nameLabel")->opacity() < 200) << seat;
        return stack;
    }

    /// Fire, shown or not.
    static const engine::ControlButton* fireButton() {
        for (engine::Node* node : UIUtils::getDescendants(engine::director().runningScene())) {
            if (node->name() == "btnFire")
                return dynamic_cast<engine::ControlButton*>(node);
        }
        return nullptr;
    }

    bool canFireWith(const std::string& cards) {
        select(cards);
        const bool can = canFire();
        select(cards);
        return can;
    }
};

TEST_F(Turns, WhoLeadsMustPlayAValidGroupWithTheRequiredCard) {
    sit();
    deal("3s 3h 4d 5c 9s");
    newRound(Me, "3s");
    EXPECT_THAT(buttons(), ElementsAre("Đánh"));
    const std::pair<const char*, bool> selections[] = {
        {"", false}, {"9s", false}, {"3s 9s", false}, {"3h 4d 5c", false}, {"3s", true}, {"3s 4d 5c", true}};
    for (const auto& [cards, allowed] : selections)
        EXPECT_EQ(canFireWith(cards), allowed) << cards;

    select("3s 3h");
    tap("btnFire");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(server.move(Codes::PlaceCards, {{"cards", ids("3s 3h")}})));
    play(Me, "3s 3h", "4d 5c 9s");
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_FALSE(fireButton()->isEnabled()) << "put away disabled";
}

TEST_F(Turns, WhoFollowsMustBeatTheTableOrPass) {
    sit();
    deal("8s 8h 9s 9h Ks");
    select("9h");
    play(Right, "9d");
    giveTurn(Me);
    EXPECT_TRUE(canFire()) << "a selection made beforehand counts";
    select("9h");
    for (const char* cards : {"8h", "9s", "9s 9h"})
        EXPECT_FALSE(canFireWith(cards)) << cards;

    giveTurn(99);
    tap("btnPassTurn");
    EXPECT_THAT(server.takeRequests(), ElementsAre(server.move(Codes::Pass)));
    pass(Me);
    giveTurn(Left);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_FALSE(find("timerNode"));
}

TEST_F(Turns, OnlyMyOwnTurnChimes) {
    sit();
    deal("3s 4s");
    sounds.clear();
    giveTurn(Left);
    pass(Left);
    newRound(Top);
    wait(0.2f);
    EXPECT_THAT(sounds, IsEmpty());
    giveTurn(Me);
    wait(0.2f);
    EXPECT_THAT(sounds, ElementsAre("sfx-newhand.mp3"));
    newRound(Me);
    wait(0.2f);
    EXPECT_THAT(sounds, ElementsAre("sfx-newhand.mp3", "sfx-newhand.mp3")) << "when I lead as well";
}

TEST_F(Turns, APassDimsTheSeatUntilTheNextRound) {
    sit();
    deal("3s");
    giveTurn(Left);
    EXPECT_TRUE(find("leftGamer/inTurnState"));
    pass(Left);
    giveTurn(Top);
    EXPECT_TRUE(isDimmed("leftGamer") && !isDimmed("topGamer"));
    EXPECT_EQ(findAll("inTurnState"), findAll("topGamer/inTurnState"));

    newRound(Right);
    EXPECT_FALSE(isDimmed("leftGamer"));
}

TEST_F(Turns, APassLeavesNoDimBehindForTheNextToSitThere) {
    sit();
    deal("3s");
    pass(Right);
    ASSERT_TRUE(isDimmed("rightGamer"));
    server.leave(Right);
    server.newGame();
    server.arrive({Right, "dan"});
    server.play(ModuleType::Game::Common::DealCards, {{"cards", ids("3s")}, {"handCards", ids("3s")}});
    wait(0.1f);
    EXPECT_FALSE(isDimmed("rightGamer")) << "as soon as the deal starts";
}

TEST_F(Turns, AReconnectionInMyTurnRestoresTheCardsTheButtonsAndTheTimeLeft) {
    reconnect({}, {{"playerCards", ids("Ks 4d Kh")},
                   {"onboardCards", ids("9h 9s")},
                   {"curentPlayerIdx", Me},
                   {"timeOutRemaning", 7}});
    EXPECT_EQ(cardsIn(MyHand), cards("4d Ks Kh"));
    EXPECT_EQ(cardsIn(OnTable), cards("9s 9h"));
    EXPECT_THAT(buttons(), ElementsAre("Bỏ lượt", "Đánh"));
    EXPECT_NEAR(timeTurnBar(), 7, 0.1);
    EXPECT_TRUE(canFireWith("Ks Kh"));

    giveTurn(Me);
    EXPECT_NEAR(timeTurnBar(), 30, 0.1);
}

TEST_F(Turns, AReconnectionInAnothersTurnLightsThatSeatAlone) {
    reconnect({.players = {{Me, "me"},
                           {Left, "an"},
                           {Top, "binh", {{"isInTurn", true}}},
                           {Right, "chi", {{"rank", 1}}}}},
              {{"playerCards", ids("4d")}, {"curentPlayerIdx", Top}, {"timeOutRemaning", 7}});
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_FALSE(find("timerNode"));
    EXPECT_TRUE(isDimmed("leftGamer") && !isDimmed("topGamer") && find("topGamer/inTurnState"));
    EXPECT_TRUE(find("rightGamer/1stSprite") && !find("rightGamer/dealCards"));
}

}  // namespace
}  // namespace korvani
