/*
 * Runs the client's managers against a practice server, with no screens in between. The fixture's
 * listeners note the login, the deal and the end of the hand, and clear the turn flag once a play
 * or pass is announced. Tests move the clock through waitUntil, and playToTheEnd alternates
 * between waiting for a turn and playing one, comparing the client's hand with the server's before
 * each move.
 */
#include <gmock/gmock.h>

#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "platform/SettingsFile.hpp"
#include "server/computers/SheddingTactics.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/PracticeServer.hpp"

namespace korvani::test {
namespace {

using testing::UnorderedElementsAreArray;

constexpr const char* Name = "nguyen_an";

/// The client's protocol layer, with this fixture in the place of its screens.
class RealClient : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::useShippedSettings(); }

    RealClient() {
        on(event::LoginServerResult, [this](int code, const std::string& body) {
            loginCode = code;
            AccountManager::getInstance()->updateGamerInfoByJsonFromServer(body);
        });
        on(event::JoinTableSuccess, [](auto) { PositionManager::getInstance()->newGame(); });
        on(event::ReConect, [] { PositionManager::getInstance()->newGame(); });
        on(event::DealCards, [this] { isDealt = true; });
        on(event::OnEndGame, [this] { isOver = true; });
        // playTurn relies on this listener and the next: the flag drops when the play or pass is
        // announced, not when it is requested.
        on(event::PlayCards, [this](int) { me->setInTurn(false); });
        on(event::OnPassTurn, [this](int) { me->setInTurn(false); });
    }

    template <class Event, class Listener>
    void on(const Event& event, Listener listener) {
        listeners.push_back(event.addListener(listener));
    }

    void connect() {
        SocketClient::getInstance()->reconect();
        server.settle();
    }

    void signUp() {
        connect();
        AccountManager::getInstance()->updateGamerInfoVia(AccountType::Google, "g-1");
        AccountManager::getInstance()->setInputUsername(Name);
        LoginServerManager::getInstance()->registerAccount();
        server.settle();
    }

    // The condition is checked before each step, so one already met costs no time, and once more
    // after the last step. Six seconds allow at most 24 steps of 0.25.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        for (; !done() && seconds > 0; seconds -= 0.25)
            server.advance(0.25);
        return done();
    }

    void playTurn() {
        const std::vector<Card> required = me->getRequireCards();
        // With no card required, a blank Card is handed over instead; an empty choice is sent as a
        // pass.
        const Group choice = server::tactics::choosePlay(*Logic::getInstance(),
                                                         {Group(me->getCards()), Group(me->getLastCards()),
                                                          required.empty() ? Card() : required.front(), 13});
        if (choice.empty())
            GamePlayManager::getInstance()->requestPassTurn();
        else
            GamePlayManager::getInstance()->requestPlaceCards(choice.getCards());
        server.settle();
        ASSERT_FALSE(me->isInTurn()) << "the server ignored " << spell({choice});
    }

    void playToTheEnd() {
        // waitUntil is true for a turn as well as for the end, so isOver is tested again. Running
        // out of the 200 seconds also leaves the loop, and then the assertion after it fails.
        while (waitUntil([this] { return isOver || me->isInTurn(); }, 200) && !isOver) {
            ASSERT_THAT(me->getCards(), UnorderedElementsAreArray(server.cardsOf(Name)));
            // A fatal assertion returns from playTurn alone; this macro is what ends the loop as
            // well.
            ASSERT_NO_FATAL_FAILURE(playTurn());
        }
        ASSERT_TRUE(isOver);
    }

    // Declared first, so it exists before me is looked up and is destroyed after the
    // subscriptions.
    PracticeServer server;
    std::vector<engine::Subscription> listeners;
    GamerInfo* me = GamerManager::getInstance()->me();
    int loginCode = Code::Invalid;
    bool isDealt = false;
    bool isOver = false;
};

TEST_F(RealClient, FindsTheNetworkUpThroughTheServersPort) {
    bool isUp = false;
    NetworkManager::getInstance()->checkInternet([&](bool answer) { isUp = answer; });
    server.settle();
    EXPECT_TRUE(isUp);
}

TEST_F(RealClient, RegistersHoldsCardsWithinTenSecondsOfQuickPlayAndPlaysTheHandOut) {
    signUp();
    ASSERT_EQ(loginCode, Code::Success);

    // Six seconds for the deal and four for the animation make up the ten in the test's name.
    TableManager::getInstance()->requestQuickJoin(GameType::Thirteen, RoomIndex::Common);
    // The client's deal animation takes the last four of them.
    ASSERT_TRUE(waitUntil([this] { return isDealt; }, 6));
    EXPECT_EQ(me->getCards().size(), 13u);
    playToTheEnd();

    EXPECT_NE(me->getRank(), WinnerRank::None);
    EXPECT_NE(me->getChip(), server.house().venue().config.startingChips);
    // The client's balances must agree with the server's for the whole table, opponents included.
    for (const GamerInfo* gamer : TableManager::getInstance()->getCurrentTable()->getGamers())
        EXPECT_EQ(gamer->getChip(), server.player(gamer->getUserName()).chips) << gamer->getUserName();
}

TEST_F(RealClient, ComesBackToItsTurnAfterTheConnectionIsCut) {
    signUp();
    // The 3s is expected below as this player's required card, so it can't be left to the shuffle.
    server.stackDeck({{4, "3s"}});
    TableManager::getInstance()->requestQuickJoin(GameType::ThirteenCounter, RoomIndex::Common);
    ASSERT_TRUE(waitUntil([this] { return me->isInTurn(); }, 10));

    // Back within the moment before the house moves for an absent player.
    server.cutConnection(Name);
    TableManager::getInstance()->leftTable();
    server.advance(0.5);
    connect();
    LoginServerManager::getInstance()->login();
    ASSERT_TRUE(waitUntil([this] { return me->isInTurn(); }, 2));
    // Any reading from 28 to 30 seconds is accepted.
    EXPECT_NEAR(me->getCurrentTimeOut(), 29, 1);

    // Still owing the 3s shows that no lead was made for the player while it was away.
    EXPECT_TRUE(waitUntil([this] { return me->getRequireCards() == cards("3s"); }, 2));
    playToTheEnd();
}

}  // namespace
}  // namespace korvani::test
