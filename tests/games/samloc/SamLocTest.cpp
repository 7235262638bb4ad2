#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace test;
using namespace testing;
using Codes = struct ModuleType::Game::SamLoc;

struct SamLoc : AtTable {
    void startHand(const std::string& cards = "3s 4s 9h") {
        sit({.game = GameType::SamLoc});
        deal(cards);
    }

    void tell(unsigned char event, int seat) {
        server.play(event, {{"playerIdx", seat}, {"baoSamPlayerIdx", seat}});
    }

    void reconnectAs(int status, bool declaring) {
        reconnect({.game = GameType::SamLoc,
                   .players = {{Me, "me", {{"baoSamStatus", status}}},
                               {Left, "an", {{"baoSamStatus", 1}}},
                               {Top, "binh", {{"baoSamStatus", 2}}}}},
                  {{"playerCards", ids("4d")},
                   {"onboardCards", ids("3d")},
                   {"curentPlayerIdx", Me},
                   {"timeOutRemaning", 7},
                   {"onBaoSam", declaring}});
    }
};

TEST_F(SamLoc, TenCardsAtMostAreShownAndARunReadsInItsOwnOrder) {
    startHand("2h As 7c 7s 3d Kc 4d 4h 9s Jd 2s");
    EXPECT_EQ(spritesIn(MyHand).size(), 10);
    EXPECT_FALSE(find("botGamer/dealCards"));

    for (const std::string shown : {"As 2h 3d", "2c 3s 4h", "Qd Kc Ah", "7s 7c", "3d Kc As 2h"}) {
        std::vector<int> sent = ids(shown);
        std::ranges::sort(sent, std::greater());
        newRound(Left);
        server.play(Codes::PlaceCards, {{"playerIdx", Left}, {"cards", sent}});
        settle();
        EXPECT_EQ(cardsIn(OnTable), cards(shown));
    }
    EXPECT_EQ(spritesIn("leftGamer/dealCards").size(), 10);
}

TEST_F(SamLoc, ASuitDoesNotBeatItsRank) {
    startHand();
    play(Right, "9s");
    giveTurn(Me);
    select("9h");
    EXPECT_FALSE(canFire());
}

TEST_F(SamLoc, MyDeclarationIsSentShownAndThenBlocked) {
    startHand();
    server.play(Codes::StartBaoSam);
    EXPECT_THAT(buttons(), ElementsAre("Huỷ sâm", "Báo sâm"));
    tell(Codes::BoSam, Left);
    tap("btnBaoSam");
    EXPECT_THAT(server.takeRequests(), ElementsAre(server.move(Codes::BaoSam)));
    tell(Codes::BaoSam, Me);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_TRUE(find("timerNode") && find("leftGamer/nodeTxtBoSam"));

    tell(Codes::EndBaoSam, Me);
    EXPECT_FALSE(find("timerNode") || find("nodeTxtBoSam"));
    EXPECT_EQ(findAll("nodeTxtBaoSam"), std::vector{find("botGamer/nodeTxtBaoSam")});

    play(Me, "3s", "4s 9h");
    EXPECT_FALSE(find("chanSamSprite"));
    play(Left, "5s");
    EXPECT_TRUE(find("chanSamSprite") && find("explosion"));
    rank(Me, WinnerRank::DenLang);
    server.play(Codes::End);
    EXPECT_TRUE(find("botGamer/denLangSprite") && !find("nodeTxtBaoSam"));
}

TEST_F(SamLoc, WithNoDeclarerTheQuestionStandsUntilTheFirstTurn) {
    startHand();
    server.play(Codes::StartBaoSam);
    tap("btnHuySam");
    EXPECT_THAT(server.takeRequests(), ElementsAre(server.move(Codes::BoSam)));
    tell(Codes::EndBaoSam, -1);
    EXPECT_EQ(buttons().size(), 2);
    newRound(Left);
    EXPECT_THAT(buttons(), IsEmpty());
}

TEST_F(SamLoc, TheLastCardIsCalledForAllButTheDeclarerAndACallLeavesWithItsPlayer) {
    startHand();
    tell(Codes::EndBaoSam, Top);
    tell(Codes::BaoMot, Top);
    tell(Codes::BaoMot, Right);
    EXPECT_EQ(findAll("nodeTxtBaoMot"), std::vector{find("rightGamer/nodeTxtBaoMot")});
    server.leave(Right);
    EXPECT_FALSE(find("nodeTxtBaoMot"));
    server.arrive({Right, "dung"});
    server.newGame();
    EXPECT_FALSE(find("rightGamer/nodeTxtBaoMot")) << "the newcomer has called nothing";
}

TEST_F(SamLoc, AnInstantWinFreezesTheOthers) {
    startHand("3s 3c 3d 3h 9s 2s");
    const std::vector<test::Player> winner{{Left, "an", {{"cards", ids("4s 4c 5s 5c 7s 7c 9d 9c Js Jc")}}}};
    server.play(Codes::InstantWin, {{"winPlayerIdx", Left}, {"players", test::seatMap(winner)}});
    settle();
    EXPECT_EQ(cardsIn(OnTable).size(), 10);
    EXPECT_EQ(findAll("deadSprite").size(), 3);
    EXPECT_EQ(brightIn("botGamer/showCards"), cards("3s 3c 3d 3h 2s"));
}

TEST_F(SamLoc, TheTableIsClearedThreeSecondsAfterEachEndWhateverCameSince) {
    startHand();
    play(Left, "5s");
    server.play(Codes::End);
    wait(2.9f);
    EXPECT_EQ(cardsIn(OnTable), cards("5s"));
    wait(0.3f);
    EXPECT_THAT(cardsIn(OnTable), IsEmpty());

    server.play(Codes::End);
    wait(1);
    server.play(Codes::End);
    play(Top, "6s");
    wait(2.2f);
    EXPECT_THAT(cardsIn(OnTable), IsEmpty());
}

TEST_F(SamLoc, AReconnectionInTheDeclarationAsksOnlyTheUndecidedAndUsesTheTimeLeftOnce) {
    reconnectAs(2, true);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_TRUE(find("timerNode"));

    reconnectAs(0, true);
    EXPECT_THAT(buttons(), ElementsAre("Huỷ sâm", "Báo sâm"));
    EXPECT_TRUE(find("leftGamer/nodeTxtBaoSam") && find("topGamer/nodeTxtBoSam"));
    EXPECT_NEAR(timeTurnBar(), 7, 0.1);
    giveTurn(Me);
    EXPECT_NEAR(timeTurnBar(), 30, 0.1);
}

TEST_F(SamLoc, AReconnectionInATurnOffersItWhateverMyAnswerWas) {
    for (const int status : {1, 2}) {
        reconnectAs(status, false);
        EXPECT_THAT(buttons(), ElementsAre("Bỏ lượt", "Đánh")) << status;
        EXPECT_TRUE(find("leftGamer/nodeTxtBaoSam") && !find("nodeTxtBoSam")) << status;
    }
    // Once the question is closed the server reports every answer; one still open belongs to the question.
    reconnectAs(0, false);
    EXPECT_THAT(buttons(), IsEmpty());
}

}  // namespace
}  // namespace korvani
