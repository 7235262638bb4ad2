/*
 * Feeds game frames to the client and compares the events they raise, then the state they leave on
 * the players and the table. A row holds module, event, JSON and the expected events as one text;
 * an empty text means that the frame raises nothing. The rows of a list run in order, each on the
 * state that the former one left, so a move can depend on the deal or the turn before it. Frames
 * that lack a needed field sit among the good ones, and the checks after the list show that they
 * left no trace.
 */
#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "engine/base/Limits.hpp"
#include "tests/net/ProtocolTest.hpp"

namespace korvani::test {
namespace {

class GameProtocol : public ProtocolTest {
protected:
    // The local player takes the middle seat, so that mixing him up with the first or the last
    // player would show.
    void seatThree(GameType game) {
        server.seat({.game = game, .players = {{1, "an"}, {2, "me"}, {3, "binh"}}});
    }
};

TEST_F(GameProtocol, EveryGameDealsAlike) {
    for (unsigned char module = 35; module <= 39; ++module) {
        seatThree(GameTypeHelper::getTypeByModule(module));
        // Somebody has to be ready beforehand, or the check below that the deal clears the flag
        // would prove nothing.
        server.setReady(3);

        expect({module, 32, R"({@,"cards":[9,4]})",
                "UpdateGamerInfo(an) UpdateGamerInfo(me) UpdateGamerInfo(binh) DealCards"});

        EXPECT_EQ(seated(&GamerInfo::isPlaying), "an me binh");
        // The two lists of names are joined, so this is empty just when both are.
        EXPECT_EQ(seated(&GamerInfo::isReady) + seated(&GamerInfo::isShowControl), "");
        EXPECT_EQ(me().getCards(), cards({9, 4}));
        // The frame carries a single hand, the local player's; nobody else's cards are filled in
        // from it.
        EXPECT_TRUE(gamer("an").getCards().empty());
    }
}

TEST_F(GameProtocol, ARestoreRebuildsTheTableSoThatPlayGoesOn) {
    // Another table is current when the restore arrives, so the game, the room and the table all
    // have to change with it.
    server.seat();

    // Seat 1 is on turn with 9 seconds left, so "an" gets the 9 and the local player stays at 0.
    // The playerCards become the local player's hand, and the onboardCards his last cards.
    expect({38, 41, R"({"zoneId":38,"roomId":2,"tableId":3,"betCoin":700,"timeOut":15,"maxPlayersConfig":4,
        "players":{"1":{"playerId":"an","playing":true},"2":{"playerId":"me","playing":true}},"playersIdxLocked":[4],
        "curentPlayerIdx":1,"timeOutRemaning":9,"playerCards":[5,6],"onboardCards":[2]})",
            "UpdateGamerInfo(an) UpdateGamerInfo(me) ReConect"});

    EXPECT_EQ(GameTypeManager::getInstance()->getType(), GameType::SamLoc);
    EXPECT_EQ(data::MaxGamePlayer.get(GameType::SamLoc), 4);
    EXPECT_EQ(table().getChip(), 700);
    EXPECT_EQ(table().getLookedIndexs(), std::vector{4});
    EXPECT_EQ(seated(&GamerInfo::isPlaying), "an me");
    EXPECT_EQ(seated(&GamerInfo::isDealCardsDone), "an");
    EXPECT_EQ(gamer("an").getCurrentTimeOut(), 9);
    EXPECT_TRUE(gamer("an").getCards().empty());
    EXPECT_EQ(me().getCurrentTimeOut(), 0);
    EXPECT_EQ(me().getCards(), cards({5, 6}));
    EXPECT_EQ(me().getLastCards(), cards({2}));

    // A turn for the same three ids now finds its player at seat 2, which shows that the rebuilt
    // table takes ordinary frames.
    expect({38, 36, R"({"zoneId":38,"roomId":2,"tableId":3,"playerIdx":2})", "ChangeTurn(2,false)"});
    EXPECT_TRUE(me().isInTurn());
}

TEST_F(GameProtocol, ARestoreDuringTheSamPhaseGivesTheLocalPlayerTheTimeLeft) {
    // Seat 3 is named as the current player, yet the 4 seconds go to the local player while
    // onBaoSam is set; in the restore above, the time went to the seat that was named.
    server.restore({.game = GameType::SamLoc}, {{"curentPlayerIdx", 3},
                                                {"timeOutRemaning", 4},
                                                {"onBaoSam", true},
                                                {"playerCards", std::vector{1}}});

    EXPECT_EQ(seated(&GamerInfo::isOnBaoSam), "me binh");
    EXPECT_EQ(me().getCurrentTimeOut(), 4);
}

TEST_F(GameProtocol, ARestoreKeepsTheLockedTablesPasswordAsTheJoinDoes) {
    // Once for a table that the client hears of first by the restore, once for one that it knows unchanged.
    for (const std::string password : {"pw", "new"}) {
        // The password differs on the second pass, so one left over from the first would fail the
        // check.
        server.restore({.game = GameType::SamLoc}, {{"secure", true}, {"password", password}});
        EXPECT_EQ(table().getPassword(), password);
    }
}

TEST_F(GameProtocol, ARestoreThatNamesNoTableRaisesNothing) {
    // The missing tableId stops the frame before its players are read: "an" is listed, but not
    // even UpdateGamerInfo is raised.
    expect({35, 41, R"({"zoneId":35,"roomId":0,"players":{"1":{"playerId":"an"}}})", ""});
    EXPECT_EQ(TableManager::getInstance()->getCurrentTable(), nullptr);
}

/// Tien len, Tien len dem la and Sam loc.
class SheddingProtocol : public GameProtocol, public testing::WithParamInterface<int> {
protected:
    // The body may use module, since a member's initializer runs before the constructor's body.
    SheddingProtocol() {
        seatThree(GameTypeHelper::getTypeByModule(module));
        server.deal({0, 4, 8});
    }

    const unsigned char module = GetParam();
};
// Modules 37 and 39 have moves of their own and are tested separately below.
INSTANTIATE_TEST_SUITE_P(Module, SheddingProtocol, testing::Values(35, 36, 38),
                         testing::PrintToStringParamName());

TEST_P(SheddingProtocol, ARoundIsLedPlayedAndPassed) {
    // The leader has to play card 0, which is kept as his required card until he plays.
    expect({module, 34, R"({@,"playerIdx":2,"firstCard":0})", "NewRound(2)"});
    EXPECT_EQ(seated(&GamerInfo::isInTurn), "me");
    EXPECT_EQ(me().getRequireCards(), cards({0}));

    // The first row replaces the hand by handCards, in the order sent. The second plays no cards,
    // so it is dropped whole and its handCards [1] are not taken over. The rows without a
    // playerIdx are dropped too, as no seat can be told.
    expectEach({
        {module, 37, R"({@,"playerIdx":2,"cards":[0],"handCards":[8,4]})", "PlayCards(2)"},
        {module, 37, R"({@,"playerIdx":2,"cards":[],"handCards":[1]})", ""},
        {module, 37, R"({@,"cards":[1]})", ""},
        {module, 36, R"({@,"playerIdx":3})", "ChangeTurn(3,false)"},
        {module, 36, "{@}", ""},
        {module, 35, R"({@,"playerIdx":3})", "OnPassTurn(3)"},
        {module, 35, "{@}", ""},
    });
    EXPECT_EQ(seated(&GamerInfo::isInTurn), "binh");
    EXPECT_EQ(me().getCards(), cards({8, 4}));
    EXPECT_TRUE(me().getRequireCards().empty());

    // A firstCard of 52 requires nothing: the new leader's list stays empty and the table keeps
    // card 0 from the round before. The leader no longer has last cards, while the other two still
    // have the 0.
    expect({module, 34, R"({@,"playerIdx":1,"firstCard":52})", "NewRound(1)"});
    EXPECT_EQ(seated([](const GamerInfo& each) { return each.getLastCards() == cards({0}); }), "me binh");
    EXPECT_TRUE(gamer("an").getRequireCards().empty());
    EXPECT_EQ(table().getRequireCards(), cards({0}));

    // A round without a seat is still raised, with -1, and takes the turn from everybody.
    expect({module, 34, "{@}", "NewRound(-1)"});
    EXPECT_EQ(seated(&GamerInfo::isInTurn), "");
}

TEST_P(SheddingProtocol, AHandIsWonAndSettled) {
    // In module 38 the settlement also reports a player who has won no rank, here seat 3, with
    // rank 0.
    const std::string unranked = module == 38 ? " OnWin(3,0)" : "";
    // Set by hand, so that the end of the hand has a turn to take away.
    me().setInTurn(true);

    // An instant win without its winner is dropped along with its players. Rank 7 and the empty
    // seat 4 raise nothing. The settlement lists seat 3 before seat 2, but events follow the seat
    // numbers, and the entry without an id is skipped; binh has no winCoin and his chip event is
    // raised all the same.
    expectEach({
        {module, 33, R"({@,"winPlayerIdx":1,"players":{"1":{"id":"an"}}})",
         "UpdateGamerInfo(an) InstantWin(1)"},
        {module, 33, R"({@,"players":{"1":{"id":"an"}}})", ""},
        {module, 40, R"({@,"players":{"1":{"id":"an","winCoin":-5}}})",
         "UpdateGamerInfo(an) ShowEarnChip(an)"},
        {module, 37, R"({@,"playerIdx":2,"cards":[0,4,8],"handCards":[]})", "PlayCards(2)"},
        {module, 38, R"({@,"playerIdx":2,"rank":1})", "OnWin(2,1)"},
        {module, 38, R"({@,"playerIdx":1,"rank":7})", ""},
        {module, 38, R"({@,"playerIdx":4,"rank":2})", ""},
        {module, 39, R"({@,"players":{"3":{"id":"binh"},"2":{"id":"me","winCoin":90},"4":{}}})",
         "UpdateGamerInfo(me) ShowEarnChip(me) UpdateGamerInfo(binh) ShowEarnChip(binh)" + unranked +
             " OnEndGame"},
    });

    // The settlement does not list "an", and he is the one still marked as playing.
    EXPECT_EQ(seated(&GamerInfo::isPlaying), "an");
    EXPECT_EQ(me().getRank(), WinnerRank::First);
    EXPECT_EQ(me().getWinChip(), 90);
    EXPECT_FALSE(me().isInTurn());
    EXPECT_TRUE(me().getCards().empty());
}

TEST_F(GameProtocol, ASamIsDeclaredAndBrokenByAnotherPlayersCards) {
    seatThree(GameType::SamLoc);
    // Set beforehand, so that the check after EndRaiseSam can see it cleared.
    me().setIsOnBaoSam(true);
    const auto with = [](int status) {
        return seated([status](const GamerInfo& each) { return each.getStatusBaoSam() == status; });
    };

    // The first frame gives the turn to both players it lists, and binh is not among them. A
    // baoSamStatus of 2 reads as SamDeclined for the local player; the last row would do the same
    // to binh, but has no playerIdx and is dropped.
    expectEach({
        {38, 42, R"({@,"players":{"1":{"id":"an"},"2":{"id":"me"}}})", "StartRaiseSam"},
        {38, 44, R"({@,"playerIdx":2,"players":{"2":{"id":"me","baoSamStatus":2}}})", "PlayerSubmitBoSam(2)"},
        {38, 43, R"({@,"playerIdx":1})", "PlayerSubmitBaoSam(1)"},
        {38, 43, R"({@,"players":{"3":{"id":"binh","baoSamStatus":2}}})", ""},
    });
    EXPECT_EQ(seated(&GamerInfo::isInTurn), "an me");
    EXPECT_EQ(with(GamerInfo::SamDeclined), "me");

    // Once seat 1 has declared, his own cards raise nothing more, while cards from seat 3 break
    // the declaration and add PlayerChanSam.
    expectEach({
        {38, 45, R"({@,"baoSamPlayerIdx":1})", "EndRaiseSam(1)"},
        {38, 37, R"({@,"playerIdx":1,"cards":[3]})", "PlayCards(1)"},
        {38, 37, R"({@,"playerIdx":3,"cards":[7]})", "PlayCards(3) PlayerChanSam"},
        {38, 46, R"({@,"playerIdx":3})", "PlayerBaoMot(3)"},
        {38, 46, "{@}", ""},
    });
    EXPECT_EQ(with(GamerInfo::SamDeclared), "an");
    EXPECT_FALSE(me().isOnBaoSam());

    // Without a seat nobody has declared: the event carries -1 and every player at the table, the
    // earlier declarer included, becomes SamDeclined.
    expect({38, 45, "{@}", "EndRaiseSam(-1)"});
    EXPECT_EQ(with(GamerInfo::SamDeclined), "an me binh");
}

TEST_F(GameProtocol, MauBinhHandsAreDeclaredDoneAndCompared) {
    seatThree(GameType::ChinesePoker);

    // The empty list that comes with ready false withdraws the local player's mark but leaves his
    // hand at 7 and 3. Seat 4 is empty and raises nothing, and the last row, event 33 with a
    // single card, does not replace the hand either.
    expectEach({
        {37, 34, R"({@,"playerIdx":1,"ready":true})", "OnRangeDone(an)"},
        {37, 34, R"({@,"playerIdx":2,"ready":true,"cards":[7,3]})", "OnRangeDone(me)"},
        {37, 34, R"({@,"playerIdx":2,"ready":false,"cards":[]})", "OnRangeDone(me)"},
        {37, 34, R"({@,"playerIdx":4,"ready":true})", ""},
        {37, 33, R"({@,"playerIdx":2,"cards":[1]})", ""},
    });
    EXPECT_EQ(seated(&GamerInfo::isBinhDone), "an");
    EXPECT_EQ(me().getCards(), cards({7, 3}));

    // Being compared counts as done: binh is marked so although his entry says false.
    expect(
        {37, 35, R"({@,"players":{"3":{"id":"binh","binhDone":false,"cards":[[1],[2,3]]}}})", "OnCompare"});
    EXPECT_EQ(seated(&GamerInfo::isBinhDone), "an binh");
    EXPECT_EQ(gamer("binh").getCardsArrAt(1), cards({2, 3}));
}

TEST_F(GameProtocol, PhomMovesBecomeEvents) {
    seatThree(GameType::Phom);

    // Where a row has a code, its fields are read from the body, and code 6 drops the frame. An
    // absent player or an empty seat becomes null and an absent eatCard -1, but PlayerWin and
    // PlayerSendCardsToPhom need a playerIdx. Events 45 to 49 give WinEnded their distance from
    // 45, so 47 gives 2.
    expectEach({
        {39, 33, R"({@,"playerIdx":1})", "StartPlaceCard(an)"},
        {39, 33, "{@}", ""},
        {39, 34, R"({"code":0,"body":{@,"playerId":"an"}})", "PlayerPlaceCard(an)"},
        {39, 34, R"({"code":0,"body":{@}})", "PlayerPlaceCard(null)"},
        {39, 34, R"({"code":0,"body":{"playerId":"an"}})", ""},
        {39, 35, R"({@,"playerIdx":2,"eatFromPlayerIdx":1,"eatCard":9})", "StartEatOrGetCard(me,an,9)"},
        {39, 35, R"({@,"playerIdx":2,"eatFromPlayerIdx":4})", "StartEatOrGetCard(me,null,-1)"},
        {39, 36, R"({"code":0,"body":{@,"playerId":"me"}})", "PlayerEatCard(me)"},
        {39, 37, R"({"code":0,"body":{@,"playerId":"me","card":11}})", "PlayerGetCard(me)"},
        {39, 37, R"({"code":6,"body":{@,"playerId":"me","card":12}})", ""},
        {39, 38, R"({@,"playerIdx":1,"playerId":"an"})", "UpdateGamerInfo(an) PlayerWin(an)"},
        {39, 38, R"({@,"playerId":"an"})", ""},
        {39, 39, R"({@,"players":{"1":{"id":"an","beatCards":[4]}}})", "SwapCards"},
        {39, 40, R"({@,"playerIdx":1,"playerId":"an"})", "StartHaPhom(an)"},
        {39, 42, R"({"code":0,"body":{@,"playerId":"an"}})", "PlayerHaPhom(an)"},
        {39, 43, R"({@,"playerId":"binh"})", "StartSendCardsToPhom(binh)"},
        {39, 44, R"({"code":0,"body":{@,"playerIdx":3,"players":{"1":{"id":"an","phomCards":[[1,2,3]]}}}})",
         "PlayerSendCardsToPhom(binh)"},
        {39, 44, R"({"code":0,"body":{@,"players":{"1":{"id":"an","phomCards":[[9]]}}}})", ""},
        {39, 45, "{@}", "WinEnded(0)"},
        {39, 46, "{@}", "WinEnded(1)"},
        {39, 47, R"({@,"players":{"1":{"id":"an"}}})", "UpdateGamerInfo(an) WinEnded(2)"},
        {39, 48, "{@}", "WinEnded(3)"},
        {39, 49, "{@}", "WinEnded(4)"},
    });

    // Card 12 came with code 6, so the 11 drawn before it stays.
    EXPECT_EQ(me().getHandleCard(), Card(11));
    EXPECT_EQ(gamer("an").getBeatCards(), cards({4}));
    // The later [[9]] came without a playerIdx and has not replaced these.
    EXPECT_EQ(gamer("an").getPhomCardsAt(0), cards({1, 2, 3}));
}

TEST_F(GameProtocol, AFloodOfSeatsAndCardsIsCutShort) {
    Table crowded;
    // Adds 995 players behind the seats that the table has by default.
    for (int seat = 5; seat < 1000; ++seat)
        crowded.players.push_back({seat, std::to_string(seat)});

    // The same card a thousand times: repeats are not merged, so the length of the list is what
    // gets limited.
    server.restore(crowded, {{"onboardCards", std::vector(1000, 3)}});

    EXPECT_EQ(table().getGamerCount(), engine::limits::ShortListEntries);
    EXPECT_EQ(me().getLastCards().size(), engine::limits::ShortListEntries);

    // A deal is held to the same limit as a restore.
    server.deal(std::vector(1000, 3));
    EXPECT_EQ(me().getCards().size(), engine::limits::ShortListEntries);
}

}  // namespace
}  // namespace korvani::test
