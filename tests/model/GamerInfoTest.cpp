/*
 * Covers a player's record read from JSON, the manager that finds records by name, and the account
 * that saves the local player. Updates arrive as JSON text and change the fields they validly
 * name. GamerManager returns the same record for the same name, with the local player as a special
 * record that can change its name. AccountManager writes the local player to the stored JSON, from
 * which the manager builds that record again at the start.
 */
#include <set>

#include <gtest/gtest.h>

#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "tests/support/EventLog.hpp"

namespace korvani::test {
namespace {

std::vector<Card> cards(const std::vector<int>& ids) {
    // The braces choose the vector's range constructor, which builds one Card from each number.
    return {ids.begin(), ids.end()};
}

TEST(GamerInfo, EachMemberFollowsItsAliasRule) {
    // When both names are given, _userName is the one used. In the next case playerId is a number
    // and not a text, so id is used in its place.
    EXPECT_EQ(GamerInfo(R"({"playerId":"b","_userName":"a"})").getUserName(), "a");
    EXPECT_EQ(GamerInfo(R"({"playerId":5,"id":"c"})").getUserName(), "c");
    // A _chip of the wrong kind still shuts out the valid coin beside it: the result is 0 and not
    // 5.
    EXPECT_EQ(GamerInfo(R"({"_chip":"x","coin":5})").getChip(), 0);
    EXPECT_EQ(GamerInfo(R"({"playerCoin":5000000000})").getChip(), 5000000000);
    EXPECT_FALSE(GamerInfo(R"({"admin":1})").isAdmin());
    EXPECT_EQ(GamerInfo(R"({"_type":1,"playerType":2})").getType(), AccountType::Google);
    // A playerType that is no whole number within range leaves the type given by _type. The last
    // value is 2^32 + 2, which would pass for 2, Google, if it were cut to 32 bits.
    for (const std::string other : {R"("Google")", "true", "2.0", "4294967298"})
        EXPECT_EQ(GamerInfo(R"({"_type":1,"playerType":)" + other + "}").getType(), AccountType::GameCenter)
            << other;

    // winStatus goes before rank, and its code is judged by the current game: -2 means nothing
    // until the game is SamLoc, and the valid rank 1 does not step in.
    EXPECT_EQ(GamerInfo(R"({"rank":1,"winStatus":-2})").getRank(), WinnerRank::None);
    GameTypeManager::getInstance()->setType(GameType::SamLoc);
    EXPECT_EQ(GamerInfo(R"({"rank":1,"winStatus":-2})").getRank(), WinnerRank::DenLang);
}

TEST(GamerInfo, EmptyListsAndBrokenTextsChangeNothing) {
    // The text among the cards is skipped, while the second 3 is kept: a hand may hold the same
    // number twice.
    GamerInfo gamer(R"({"cards":[3,"x",1,3],"handCards":[2],"eatCards":[4],"card":7,"chiPoints":[1,-2]})");

    // A list of lists goes to a separate store and leaves the flat cards alone. The null takes no
    // place, so [7,8] is found at index 1 and index 2 is empty.
    gamer.update(R"({"cards":[[5],null,[7,8]]})");
    gamer.update(R"({"cards":[],"handCards":[],"eatCards":9,"card":-1,"chiPoints":[]})");
    // The closing brace is missing, so the text is refused as a whole and its 9 never reaches the
    // cards.
    gamer.update(R"({"cards":[9])");

    EXPECT_EQ(gamer.getCards(), cards({3, 1, 3}));
    EXPECT_EQ(gamer.getHandCards(), cards({2}));
    EXPECT_EQ(gamer.getEatCards(), cards({4}));
    EXPECT_EQ(gamer.getHandleCard(), Card(7));
    EXPECT_EQ(gamer.getCardsArrAt(1), cards({7, 8}));
    EXPECT_EQ(gamer.getCardsArrAt(2), cards({}));
    EXPECT_EQ(gamer.getChiPointAt(1), -2);
    EXPECT_EQ(gamer.getChiPointAt(-1), 0);

    // Removes both copies of 3 and passes over 40, which the player does not hold.
    gamer.removeCards(cards({3, 40}));
    EXPECT_EQ(gamer.getCards(), cards({1}));
}

TEST(GamerInfo, CopiesLeaveTheStandingAtTheTableBehind) {
    const GamerInfo source(R"({"id":"an","star":3,"admin":true,"cards":[1]})");

    // Copy construction and assignment differ: the new copy starts without cards, while the
    // assignment below brings them along. Assignment in turn leaves out the admin flag and keeps
    // the target's own ready flag.
    const GamerInfo copy(source);
    GamerInfo assigned(R"({"ready":true})");
    assigned = source;

    EXPECT_EQ(copy.getUserName(), "an");
    EXPECT_TRUE(copy.getCards().empty());
    EXPECT_EQ(assigned.getCards(), cards({1}));
    EXPECT_EQ(assigned.getStar(), 3u);
    EXPECT_FALSE(assigned.isAdmin());
    EXPECT_TRUE(assigned.isReady());
}

TEST(GamerInfo, ForgettingTheAccountKeepsTheCardsAndTheStanding) {
    GamerInfo gamer(R"({"id":"an","coin":9,"ready":true,"isInTurn":true,"cards":[1],"card":7})");
    // Clears the name, the chips and the turn, but not the ready flag or the cards, so it does not
    // give a blank record.
    gamer.init();

    EXPECT_EQ(gamer.getUserName(), "");
    EXPECT_EQ(gamer.getChip(), 0);
    EXPECT_FALSE(gamer.isInTurn());
    EXPECT_TRUE(gamer.isReady());
    EXPECT_EQ(gamer.getCards(), cards({1}));
    EXPECT_EQ(gamer.getHandleCard(), Card(7));
}

TEST(GamerInfo, ChipsAtTheEndOfTheirRangeWrapAround) {
    GamerInfo gamer(R"({"coin":9223372036854775807})");
    // The sum passes the largest value and becomes negative; taking 5 away crosses back, which
    // ends at 2 below the largest.
    gamer += 3;
    gamer -= 5;
    EXPECT_EQ(gamer.getChip(), 9223372036854775805);
}

TEST(Gamers, TheLocalPlayerStartsAsTheStoredCopy) {
    const std::string stored = R"({"_userName":"lan","_thirdPartyId":"s","_imgUrl":"4","_email":"l@x",)"
                               R"("_chip":5000000000,"_xp":6,"_type":2,"_token":"t"})";
    // Has to be stored before the manager is first asked for, as the local player is built from
    // it.
    data::GamerInfoJson.set(stored);

    const GamerManager* const gamers = GamerManager::getInstance();

    // Despite its name, parse() gives the record out as text. The comparison is exact, so the
    // order of the fields counts too.
    EXPECT_EQ(gamers->me()->parse(), stored);
    EXPECT_EQ(gamers->getGamer("lan"), gamers->me());
    // Looking up an unknown name creates no record.
    EXPECT_EQ(gamers->getGamer("hoa"), nullptr);
}

TEST(Gamers, ANameKeepsItsRecordForGood) {
    GamerManager* const gamers = GamerManager::getInstance();
    EventLog events;
    const GamerInfo* const an =
        gamers->updateGamer(R"({"id":"an","rank":1,"winCoin":5,"coin":9})", false, false);
    // Adds enough records that a container holding them by value would probably have moved them,
    // which would leave the pointer taken above dangling.
    for (int other = 0; other < 100; ++other)
        gamers->updateGamer(R"({"id":")" + std::to_string(other) + R"("})", false, false);

    // With both flags set, the rank is reset although the text does not mention it, the chips stay
    // at 9, and one event is raised. The updates with both flags off raise none.
    EXPECT_EQ(gamers->updateGamer(R"({"id":"an","winCoin":7})", true, true), an);
    // Without a name there is no record to find, so the result is null, and no event follows
    // although the last flag asks for one.
    EXPECT_EQ(gamers->updateGamer(R"({"coin":1})", false, true), nullptr);

    EXPECT_EQ(an->getRank(), WinnerRank::None);
    EXPECT_EQ(an->getWinChip(), 7);
    EXPECT_EQ(an->getChip(), 9);
    EXPECT_EQ(events.take(), "UpdateGamerInfo(an)");
}

TEST(Gamers, AFormerNameOfTheLocalPlayerMeansSomebodyElse) {
    GamerManager* const gamers = GamerManager::getInstance();
    gamers->updateMe(R"({"playerId":"first"})");
    gamers->updateMe(R"({"playerId":"second","coin":5})");

    // The account signed out of here may be playing elsewhere, at this player's table.
    EXPECT_NE(gamers->updateGamer(R"({"playerId":"first","coin":9})", false, false), gamers->me());
    // The new name leads to the local player's record, and an update without coins leaves its 5
    // chips alone.
    EXPECT_EQ(gamers->updateGamer(R"({"playerId":"second"})", false, false), gamers->me());
    EXPECT_EQ(gamers->me()->getUserName(), "second");
    EXPECT_EQ(gamers->me()->getChip(), 5);

    // Clearing the record also gives up its name, so the next "second" is another player and the 9
    // coins go to that one.
    gamers->me()->clearGamerInfo();
    EXPECT_NE(gamers->updateGamer(R"({"playerId":"second","coin":9})", false, false), gamers->me());
    EXPECT_EQ(gamers->me()->getChip(), 0);
}

TEST(Account, ASignInIsSavedAndRegistersOnceTheServerGivesAName) {
    AccountManager* const account = AccountManager::getInstance();
    // Reads the saved text anew at each call, so the checks see what was stored and not what is
    // merely held in memory.
    const auto stored = [] { return GamerInfo(data::GamerInfoJson.get()); };

    account->updateGamerInfoViaFB({"fb-1", "l@x"});
    EXPECT_EQ(stored().getEmail(), "l@x");
    EXPECT_FALSE(LoginServerManager::getInstance()->isRegister());

    std::set<int> avatars;
    // Each sign-in without a server name draws a picture from 1 to 30. With even draws, 500 of
    // them miss one of the two ends about once in ten million runs.
    for (int draw = 0; draw < 500; ++draw) {
        account->updateGamerInfoVia(AccountType::Google, "g-1");
        avatars.insert(std::stoi(stored().getImgUrl()));
    }
    EXPECT_EQ(*avatars.begin(), 1);
    EXPECT_EQ(*avatars.rbegin(), 30);
    // The address came with the earlier Facebook sign-in and must not be carried over to the
    // Google account.
    EXPECT_EQ(stored().getEmail(), "");
    EXPECT_EQ(stored().getType(), AccountType::Google);

    account->updateGamerInfoVia(AccountType::Google, "g-1", "t-1");
    // The name from the server is what turns the sign-in into a registered one. The update is
    // merged into the record, so fields it lacks keep their values.
    account->updateGamerInfoByJsonFromServer(R"({"playerId":"lan"})");
    EXPECT_EQ(stored().getUserName(), "lan");
    EXPECT_EQ(stored().getToken(), "t-1") << "the server's copy of the player has no token";
    EXPECT_TRUE(LoginServerManager::getInstance()->isRegister());

    account->getGamerInfo()->clearSocialInfo();
    EXPECT_FALSE(LoginServerManager::getInstance()->isRegister());
}

}  // namespace
}  // namespace korvani::test
