// The house rules of docs/server.md, one row each: a scripted deal and its plays, then the chips and the
// experience that the database holds after a restart. A rule of that page that neither a row nor another
// test names fails the last test here.

#include <fstream>
#include <set>
#include <sstream>

#include "Classes/model/types/GameType.hpp"
#include "tests/server/HouseFixture.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace korvani::server {
namespace {

using enum GameType;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using Event = struct ModuleType::Game::SamLoc;
using PhomEvent = struct ModuleType::Game::Phom;
using MauBinhEvent = struct ModuleType::Game::ChinesePoker;

// Declared ahead because a Row holds a function that takes a HouseRules, while HouseRules is
// itself parameterised by Row.
class HouseRules;

struct Row {
    /// Words of docs/server.md (or of docs/protocol.md), as they stand there; the first names the row.
    std::vector<std::string> rules;
    GameType game;

    /// Those who sit at a table of their own from the start, each named "player" with his seat's number.
    int players;
    TableSettings settings;
    // Runs once the players are seated, and before the house is closed and its database read back.
    std::function<void(HouseRules&)> play;

    /// What each player has won in bets, and his experience, read back after a restart.
    std::vector<long long> bets;
    // Must be as long as `bets`, whose length decides how many accounts are read back. That
    // includes people who sign up only during the play, as in the rows that seat nobody or one
    // player.
    std::vector<int> experience;
};

// GoogleTest finds this by its argument type and prints a failing row by its first rule instead of
// as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << '"' << row.rules.front() << '"';
}

// The members of HouseFixture are protected, and the plays are lambdas and free functions outside
// the class, so the using lines open what they need.
class HouseRules : public HouseFixture, public testing::WithParamInterface<Row> {
public:
    using HouseFixture::Bet;
    using HouseFixture::deal;
    using HouseFixture::house;
    using HouseFixture::seat;
    using HouseFixture::signUp;
    using HouseFixture::table;
    using HouseFixture::wait;

    /// Moves such as "1 3s 4s", or "2" for a pass, each told to the table; "!1 4s" is refused.
    void script(const std::vector<std::string>& moves) {
        // Seat 1 is the witness: what the table tells it shows whether a move was accepted, so it
        // must stay at the table throughout. For "!1 4s" the mark is cut off, seat 1 sends the 4s,
        // and the number of PlaceCards frames it has heard must not grow. Without the mark it must
        // grow by exactly one.
        for (const std::string& line : moves) {
            const bool isRefused = line.starts_with('!');
            const std::string move = line.substr(isRefused ? 1 : 0);
            const int number = move[0] - '0';
            const std::size_t before = heardAt(1, eventOf(move)).size();
            // A lone digit is a pass. Otherwise the cards start at index 2, behind the digit and a
            // space, which limits the notation to seats 1 to 9.
            if (move.size() == 1)
                seat(number).move(Event::Pass);
            else
                seat(number).move(Event::PlaceCards, {{"cards", idsOf(cards(move.substr(2)))}});
            wait(2);
            EXPECT_THAT(heardAt(1, eventOf(move)), SizeIs(before + (isRefused ? 0 : 1))) << line;
        }
    }

    void declineSam() {
        // Goes through the connected clients, not the seats, so it suits a row in which everybody
        // who has connected also plays.
        for (int number = 1; number <= std::ssize(clients); ++number)
            seat(number).move(Event::BoSam);
        wait(1);
    }

    /// What the player has heard from the game of his table.
    std::vector<Frame> heardAt(int number, unsigned char event) {
        return seat(number).heard(zoneOf(number), event);
    }
    Frame lastAt(int number, unsigned char event) { return seat(number).last(zoneOf(number), event); }

    /// Seats the row's players, plays the row, and reads back from the database what it has left them.
    void run(const Row& row) {
        // The database has to be named before the restart, because the house opened by the
        // fixture's constructor does not know this file.
        config.database = folder.path("accounts.sqlite");
        restart();
        gather(row.game, row.players, row.settings);
        row.play(*this);
        // Gives a hand that the play has finished time to show its result and settle before the
        // house closes.
        wait(30);

        // The second restart throws away the players held in memory, so the numbers compared below
        // come from the file.
        restart();
        std::vector<long long> bets;
        std::vector<int> experience;
        for (int number = 1; number <= std::ssize(row.bets); ++number) {
            // player() looks the account up by its name, so nobody has to sign in.
            const Player& player = connect("player" + std::to_string(number)).player();
            bets.push_back((player.chips - config.startingChips) / Bet);
            experience.push_back(player.experience);
        }
        EXPECT_THAT(bets, ElementsAreArray(row.bets)) << "bets won";
        EXPECT_THAT(experience, ElementsAreArray(row.experience)) << "experience";
    }

private:
    // Only for a player who sits at a table. A row in which somebody leaves reads his frames
    // through last() with the module given, not through heardAt() or lastAt().
    unsigned char zoneOf(int number) { return seat(number).player().table->zone(); }

    static unsigned char eventOf(const std::string& move) {
        return move.size() == 1 ? Event::Pass : Event::PlaceCards;
    }

    test::ScratchFolder folder;
};

// Hands of Tien len in which the first player goes out in four plays, after the second has played a card.
constexpr const char* GoesOut = "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks 2h 2d";
// Once the 4c is played this hand holds neither a 2, nor four of a kind, nor pairs in a run, so it
// costs its holder nothing beyond his place.
constexpr const char* NoPenalty = "4c 5c 6c 7c 8c 9c Tc Jc Qc Kc 3c 3d 3h";
// The second player passes on both 2s, so the four aces are still in his hand at the end and are
// paid for.
constexpr const char* FourAces = "4c 5c 6c 7c 8c 9c Tc Jc Qc Ac Ad Ah As";
// The first try is refused because the opening play must contain the 3s, the lowest card. The two
// red 2s then each win a round, which leaves the ten cards of the last play.
const std::vector<std::string> GoingOut = {"!1 4s", "1 3s", "2 4c", "1 2h", "2", "1 2d", "2"};
// Kept apart from GoingOut so that a row can act between this play and the showing of the result.
constexpr const char* LastPlay = "1 4s 5s 6s 7s 8s 9s Ts Js Qs Ks";

void goOut(HouseRules& t) {
    t.script(GoingOut);
    t.script({LastPlay});
}

/// Neither the host nor a guest is dealt in with a chip less than that many bets.
std::function<void(HouseRules&)> needsBets(int bets) {
    return [bets](HouseRules& t) {
        // Both start one chip short: for 10 bets of 100 that is 999. The guest is refused and then
        // passes at exactly 1,000, while the host is still short, so each refusal can be put down
        // to one player.
        for (int number : {1, 2})
            t.seat(number).player().chips = bets * HouseRules::Bet - 1;
        EXPECT_EQ(t.seat(2).setReady(), Code::CoinSmallerBet);
        t.seat(2).player().chips = bets * HouseRules::Bet;
        EXPECT_EQ(t.seat(2).setReady(), Code::Success);
        EXPECT_EQ(t.seat(1).begin(), Code::CoinSmallerBet);
        t.seat(1).player().chips = bets * HouseRules::Bet;
        EXPECT_EQ(t.seat(1).begin(), Code::Success);
    };
}

// Two hands of Mau binh, from the top row down, the first better in every row.
constexpr const char* Strong = "Ks Kc 2s  As Ac 3s 4s 6c  9s 9c 9d 5s 7c";
// Queen high, a pair of tens and two pairs lose to the pair of kings, the pair of aces and the
// three nines of Strong. Both hands grow stronger from top to bottom, so neither is foul.
constexpr const char* Middling = "Qs Jc 2c  Ts Tc 3c 4c 6d  8s 8c 7d 7h Ad";

void arrange(HouseRules& t, int number, const char* text) {
    t.seat(number).move(MauBinhEvent::Done, {{"cards", idsOf(cards(text))}, {"ready", true}});
}

void draw(HouseRules& t, int number) {
    t.seat(number).move(PhomEvent::PlayerGetCard);
}

/// The player's own draw, which he alone is shown.
Frame drawnBy(HouseRules& t, int number) {
    // The draws of the others are heard under the same event, so the frame is picked by the
    // player's name.
    for (const Frame& frame : t.heardAt(number, PhomEvent::PlayerGetCard)) {
        if (at(frame, "body.playerId") == t.seat(number).name)
            return frame;
    }
    ADD_FAILURE() << "player" << number << " has drawn no card";
    return {};
}

// Works only after the player's own draw, since the hand is taken from the frame of that draw.
void discardFirst(HouseRules& t, int number) {
    const Cards hand = cardsAt(drawnBy(t, number), "body.cards");
    // A missing draw gives an empty hand. The assertion then leaves this helper before front() is
    // called, but the row goes on.
    ASSERT_FALSE(hand.empty());
    t.seat(number).move(PhomEvent::PlayerPlaceCard, {{"card", hand.front().getIndex()}});
}

// Used twice: as the parameters of the suite, and by the last test for the words that each row
// quotes.
std::vector<Row> houseRules() {
    return {
        {{"The last pays the first 2 (1 if only two were placed)",
          "A hand earns 1 experience, or 3 to whoever ends it with more chips than he began"},
         Thirteen,
         2,
         {},
         [](HouseRules& t) {
             // With two players the loser is last and only second, so he pays 1 and not 2, and
             // nothing is added for his cards.
             t.deal({{1, GoesOut}, {2, NoPenalty}});
             goOut(t);
         },
         {1, -1},
         {3, 1}},

        {{"4 for four of a kind", "and his penalties to the one just ahead of him"},
         Thirteen,
         2,
         {},
         [](HouseRules& t) {
             // The place costs 1 and the four aces 4, so 5 bets change hands.
             t.deal({{1, GoesOut}, {2, FourAces}});
             goOut(t);
         },
         {1 + 4, -1 - 4},
         {3, 1}},

        {{"Of four, the third pays the second 1", "**Tien len** goes on until one player is left"},
         Thirteen,
         4,
         {},
         [](HouseRules& t) {
             t.deal({{1, "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s"},
                     {2, "3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2c"},
                     {3, "3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad 2d"},
                     {4, "3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2h"}});
             // Seats 1, 3 and 4 go out in that order, and seat 2 is left with the 2c. He pays 2 to
             // seat 1, and 1 for the black 2 to seat 4, who was just ahead of him. Seat 4 pays 1
             // to seat 3 and ends even, so he earns 1 experience and not 3.
             t.script({"1 3s", "2 3c", "3 3d", "4 3h", "1 2s", "2", "3", "4",
                       "1 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", "2 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac",
                       "3 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad", "4", "2", "3 2d", "4", "2",
                       "4 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah", "2", "4 2h"});
         },
         {2, -2 - 1, 1, 1 - 1},
         {3, 1, 3, 1}},

        {{"5 for four pairs"},
         Thirteen,
         2,
         {},
         [](HouseRules& t) {
             // The 4c that this hand plays early is no part of the pairs, so 5, 6, 7 and 8 are
             // still paired at the end.
             t.deal({{1, GoesOut}, {2, "4c 5c 5d 6c 6d 7c 7d 8c 8h Tc Jc Qc Ac"}});
             goOut(t);
         },
         {1 + 5, -1 - 5},
         {3, 1}},

        {{"Whoever is chopped pays the penalty of all that has been chopped in that round, at once"},
         Thirteen,
         2,
         {},
         [](HouseRules& t) {
             // The four fives chop the 2c, which brings seat 1 one bet. The four kings then chop
             // the fives, and seat 1 pays for the whole round: 1 for the 2c and 4 for the fives.
             // He also loses the hand for 1, so he ends at 1 - 5 - 1 = -5.
             t.deal({{1, "3s 4d 5s 5c 5d 5h 6d 8d 9d Td Jd Qd Ad"},
                     {2, "2c Ks Kc Kd Kh 6c 7c 8c 9c Tc Jc Qc Ac"}});
             t.script({"1 3s", "2 2c", "1 5s 5c 5d 5h"});
             // Read between the plays, as the chop is paid at once and not at the end of the hand.
             EXPECT_EQ(numberAt(t.lastAt(2, Event::Damage), "players.1.winCoin"), 1 * HouseRules::Bet);
             t.script({"2 Ks Kc Kd Kh"});
             EXPECT_EQ(numberAt(t.lastAt(2, Event::Damage), "players.1.winCoin"), -5 * HouseRules::Bet)
                 << "the black 2 and the four of a kind";
             t.script({"1", "2 6c 7c 8c 9c Tc Jc Qc", "1", "2 Ac"});
         },
         {1 - 5 - 1, -1 + 5 + 1},
         {1, 3}},

        {{"penalties count", "**Dem la** and **Sam loc** end with the first player out"},
         ThirteenCounter,
         2,
         {},
         [](HouseRules& t) {
             // The same cards as in Tien len cost more here: 12 cards are left at 1 each, and the
             // 4 for the aces counts three times, 24 in all.
             t.deal({{1, GoesOut}, {2, FourAces}});
             goOut(t);
         },
         {12 + 3 * 4, -12 - 3 * 4},
         {3, 1}},

        {{"The last winner leads, or else the lowest card, which in Tien len and Dem la must be played",
          "who takes 1 for each card left, and the penalties"},
         SamLoc,
         2,
         {},
         [](HouseRules& t) {
             // The 3s gives seat 1 the lead, yet he opens with the 5d, which Sam loc allows. Seat
             // 2 plays the Js and the 6s and keeps 8 of his 10 cards, among them four aces and a
             // black 2: 8 + 3 * (4 + 1) = 23.
             t.deal({{1, "3s 4d 5c 6h 7s 8c 9d Th Jd 5d"}, {2, "Ac Ad Ah As 2c 6s 8s Js Qs Qd"}});
             t.declineSam();
             t.script({"1 5d", "2 Js", "1", "2 6s", "1 Jd", "2", "1 3s 4d 5c 6h 7s 8c 9d Th"});
         },
         {8 + 3 * (4 + 1), -8 - 3 * (4 + 1)},
         {3, 1}},

        {{"The first to declare leads", "If he goes out unbeaten, everybody pays him a blow"},
         SamLoc,
         2,
         {},
         [](HouseRules& t) {
             // Seat 1 holds the 3s and would lead, but seat 2 declares and leads instead. Seat 1
             // never beats him, so the result is the blow of 20 alone, whatever else seat 1 was
             // dealt.
             t.deal({{1, "3s"}, {2, "4c 5d 6h 7s 8c 9d Th Js Qs As"}});
             t.seat(2).move(Event::BaoSam);
             t.wait(2);
             t.script({"2 4c 5d 6h 7s 8c 9d Th Js Qs", "1", "2 As"});
         },
         {-20, 20},
         {1, 3}},

        {{"silence on Sam", "is *frozen*, and pays that player a blow and the penalties in his hand"},
         SamLoc,
         2,
         {},
         [](HouseRules& t) {
             t.deal({{1, "3s 4c 5d 6h 7s 8c 9d Th Js Ks"}, {2, "4s 4d 6s 6d 8s Ts Qs Qd As 2h"}});
             // With the connection gone seat 2 cannot answer, so the declarations must end without
             // him.
             t.house->disconnect(t.seat(2).connection);
             t.seat(1).move(Event::BoSam);
             t.wait(5);
             // -1 means that nobody has declared.
             EXPECT_EQ(at(t.lastAt(1, Event::EndBaoSam), "baoSamPlayerIdx"), -1);
             t.script({"1 3s 4c 5d 6h 7s 8c 9d Th Js"});
             // Time for the house to pass in place of the absent player, without which seat 1
             // could not lead again. Seat 2 never plays a card, so he pays the blow of 20 and
             // three times the 2 for his red 2.
             t.wait(3);
             t.script({"1 Ks"});
         },
         {20 + 3 * 2, -20 - 3 * 2},
         {3, 1}},

        {{"his last arrangement", "and a foul hand loses them all"},
         ChinesePoker,
         2,
         {.turnSeconds = ArrangingSeconds},
         [](HouseRules& t) {
             // The cards of Strong with its aces and kings exchanged: the pair of aces on top
             // beats the pair of kings below it, which makes the hand foul.
             constexpr const char* Foul = "As Ac 2s  Ks Kc 3s 4s 6c  9s 9c 9d 5s 7c";
             t.deal({{1, Strong}, {2, Middling}});
             // Seat 1 sends this arrangement without saying that he is done and then drops out, so
             // it is what gets compared. Foul, it loses three rows at 1 each and 3 more for the
             // sweep.
             t.seat(1).move(MauBinhEvent::SwapCards, {{"cards", idsOf(cards(Foul))}});
             t.house->disconnect(t.seat(1).connection);
             arrange(t, 2, Middling);
             t.wait(5);
             EXPECT_EQ(at(t.lastAt(2, MauBinhEvent::Compare), "players.1.rank"),
                       static_cast<int>(WinnerRank::Fourth));
         },
         {-3 - 3, 3 + 3},
         {1, 3}},

        {{"Winning all three rows adds 3"},
         ChinesePoker,
         2,
         {.turnSeconds = ArrangingSeconds},
         [](HouseRules& t) {
             // Three rows won at 1 each and 3 for winning them all make 6.
             t.deal({{1, Strong}, {2, Middling}});
             arrange(t, 1, Strong);
             arrange(t, 2, Middling);
             t.wait(2);
             const Frame comparison = t.lastAt(1, MauBinhEvent::Compare);
             EXPECT_EQ(at(comparison, "players.1.rank"), static_cast<int>(WinnerRank::First));
             EXPECT_EQ(at(comparison, "players.2.rank"), static_cast<int>(WinnerRank::Third))
                 << "swept by one of one, not by all";
         },
         {3 + 3, -3 - 3},
         {3, 1}},

        {{"needed to be dealt in"}, Thirteen, 2, {}, needsBets(10), {0, 0}, {0, 0}},
        {{"needed to be dealt in"}, ThirteenCounter, 2, {}, needsBets(30), {0, 0}, {0, 0}},
        {{"needed to be dealt in"}, SamLoc, 2, {}, needsBets(20), {0, 0}, {0, 0}},
        {{"needed to be dealt in"}, ChinesePoker, 2, {}, needsBets(20), {0, 0}, {0, 0}},

        {{"Leaving a hand costs a blow to each opponent still in it", "a *blow*",
          "one left before its end earns none"},
         Thirteen,
         3,
         {},
         [](HouseRules& t) {
             // Seat 3 leaves first and pays a blow of 4 to each of the other two. Seat 2 then
             // loses the hand for 1 but still ends 3 ahead, which earns him 3 experience like the
             // winner. The cards of seat 3 are left open, as he plays none.
             t.deal({{1, GoesOut}, {2, NoPenalty}});
             t.seat(3).leave();
             t.wait(1);
             goOut(t);
         },
         {4 + 1, 4 - 1, -8},
         {3, 3, 0}},

        {{"Whoever leaves a hand that is over before its result is shown is sent his chips"},
         Thirteen,
         2,
         {},
         [](HouseRules& t) {
             t.deal({{1, GoesOut}, {2, NoPenalty}});
             t.script(GoingOut);
             // Sent directly and not through script(), which would wait two seconds: seat 2 has to
             // leave before the result is shown.
             t.seat(1).move(Event::PlaceCards, {{"cards", idsOf(cards(std::string(LastPlay).substr(2)))}});
             t.seat(2).leave();
             // Seat 2 has no table any more, so the frame is looked up by its module. He pays the
             // 1 for his place and no blow, because the hand was already over.
             const Frame update = t.seat(2).last(ModuleType::Account, ModuleType::Account::Update);
             EXPECT_EQ(numberAt(update, "body.coin"), t.seat(2).player().chips);
             t.wait(2);
             EXPECT_THAT(t.heardAt(1, Event::End), SizeIs(1));
         },
         {1, -1},
         {3, 1}},

        {{"**Phom** is reached by an invitation"},
         Phom,
         1,
         {},
         [](HouseRules& t) {
             // Named "player2" so that run() finds the account again by its number.
             Client& guest = t.signUp("player2");
             t.seat(1).askTable(ModuleType::Invite, ModuleType::Invite::Send,
                                {{"invitePlayerId", guest.name}});
             const Frame invitation = guest.last(ModuleType::Invite, ModuleType::Invite::Received);
             EXPECT_EQ(at(invitation, "zoneId"), ModuleType::Game::Phom);
             // The members of the invitation serve unchanged as the request to join, which shows
             // that they hold what Join needs.
             EXPECT_EQ(guest.ask(SelectModule, Select::Join, invitation.members), Code::Success);
             EXPECT_EQ(guest.player().table, t.seat(1).player().table);
         },
         {0, 0},
         {0, 0}},

        {{"draws the next card of the pile and discards one, for no chips"},
         Phom,
         2,
         {},
         [](HouseRules& t) {
             // The pile is given in the order of drawing, not of seats: seat 2 draws first and
             // gets the 5h.
             t.deal({{test::StackedDealer::Pile, "5h 6h"}});
             draw(t, 2);
             draw(t, 1);
             EXPECT_EQ(at(drawnBy(t, 2), "body.card"), card("5h").getIndex());
             EXPECT_EQ(at(drawnBy(t, 1), "body.card"), card("6h").getIndex());
             // The hand ends once both have drawn and discarded, and with no chips at stake each
             // earns 1 experience.
             discardFirst(t, 1);
             discardFirst(t, 2);
             t.wait(2);
             EXPECT_THAT(t.heardAt(1, PhomEvent::NormalWinEnd), SizeIs(1));
         },
         {0, 0},
         {1, 1}},

        {{"After twice the table's time the hand ends, whoever has not moved"},
         Phom,
         2,
         {.turnSeconds = 20},
         [](HouseRules& t) {
             t.deal();
             draw(t, 1);
             discardFirst(t, 1);
             // Seat 2 never moves. Twice 20 seconds make 40, so at 39 the hand must still be
             // running, and at 42 it must have ended.
             t.wait(2 * 20 - 1);
             EXPECT_THAT(t.heardAt(1, PhomEvent::NormalWinEnd), IsEmpty()) << "too soon";
             t.wait(3);
             EXPECT_THAT(t.heardAt(1, PhomEvent::NormalWinEnd), SizeIs(1));
         },
         {0, 0},
         {1, 1}},

        {{"The three rooms take bets of 100 to 2,000, 2,000 to 40,000 and 50,000 to 1,000,000"},
         Thirteen,
         0,
         {},
         [](HouseRules& t) {
             Client& host = t.signUp("player1");
             // Enough chips for the highest bet. This changes the player in memory, and the 0 that
             // the row expects after the restart holds only as long as nothing stores it.
             host.player().chips = 1'000'000'000;
             const std::tuple<RoomIndex, long long, long long> rooms[] = {
                 {RoomIndex::Common, 100, 2'000},
                 {RoomIndex::Rich, 2'000, 40'000},
                 {RoomIndex::SuperRich, 50'000, 1'000'000}};
             for (const auto& [room, lowest, highest] : rooms) {
                 SCOPED_TRACE(static_cast<int>(room));
                 ASSERT_EQ(host.join(t.table(Thirteen, 3, room)), Code::Success);
                 // Both limits are inclusive: in the first room 99 and 2,001 are refused, while
                 // 2,000 and 100 are taken.
                 EXPECT_EQ(host.set(Setting::BetChip, lowest - 1), Code::BetCointOutLimit);
                 EXPECT_EQ(host.set(Setting::BetChip, highest + 1), Code::BetCointOutLimit);
                 EXPECT_EQ(host.set(Setting::BetChip, highest), Code::Success);
                 EXPECT_EQ(host.set(Setting::BetChip, lowest), Code::Success);
                 // The host has to give up his seat before he joins a table in the next room.
                 host.leave();
             }
         },
         {0},
         {0}},

        {{"as hosts they kick a guest who keeps another waiting for 30 seconds"},
         Thirteen,
         0,
         {},
         [](HouseRules& t) {
             const Table& hosted = t.table(Thirteen, 2);
             Client& keen = t.signUp("player1");
             Client& dawdler = t.signUp("player2");
             ASSERT_EQ(keen.join(hosted), Code::Success);
             ASSERT_EQ(dawdler.join(hosted), Code::Success);
             ASSERT_TRUE(hosted.host()->isComputer());
             t.wait(2);
             // The 30 seconds start here, when one guest is ready and the other keeps him waiting.
             // After 29.5 the dawdler must still sit there, and 5 seconds later he must be gone.
             ASSERT_EQ(keen.setReady(), Code::Success);
             t.wait(29.5);
             EXPECT_EQ(dawdler.player().table, &hosted) << "too soon";
             t.wait(5);
             EXPECT_EQ(at(dawdler.last(ModuleType::Chat, ModuleType::Chat::KickedOut), "playerIdx"), 4);
             EXPECT_EQ(dawdler.player().table, nullptr);
             EXPECT_EQ(keen.player().table, &hosted);
         },
         {0, 0},
         {0, 0}},

        {{"first sends a setting with `action` -1, which silently brings the seats and the ace round up to "
          "date"},
         ChinesePoker,
         2,
         {.turnSeconds = ArrangingSeconds, .maxPlayers = 3, .countsAces = true},
         [](HouseRules& t) {
             const Frame notice = t.seat(2).last(TableModule, Control::Setting);
             EXPECT_EQ(at(notice, "body.action"), -1);
             EXPECT_EQ(at(notice, "body.maxPlayers"), 3);
             EXPECT_EQ(at(notice, "body.chiAt"), true);
             // With a limit of 3 players the fourth seat is the one locked.
             EXPECT_EQ(at(notice, "body.playersIdxLocked"), std::vector{4});
         },
         {0, 0},
         {0, 0}},
    };
}

TEST_P(HouseRules, Hold) {
    run(GetParam());
}

// GoogleTest wants names that are unique and made of letters, digits and underscores. The game in
// front tells apart the four rows that share the rule "needed to be dealt in". Two rows of one
// game need different first rules.
std::string nameOf(const testing::TestParamInfo<Row>& info) {
    std::string name = std::string(GameTypeHelper::getGameNameByType(info.param.game)) + "_";
    bool startsWord = true;
    for (const char letter : info.param.rules.front()) {
        // Other characters are dropped and start a new word: "4 for four of a kind" becomes
        // "4ForFourOfAKind". The casts matter because std::isalnum is undefined for negative
        // values.
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        startsWord = !std::isalnum(static_cast<unsigned char>(letter));
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, HouseRules, testing::ValuesIn(houseRules()), nameOf);

/// The rules that other tests prove, each with the name of one of them.
const std::map<std::string, std::string> ProvedElsewhere = {
    {"The daily gift is 10,000 chips a day", "Accounts.GiftsAreGivenOnceAndSurviveARestart"},
    {"A video seen pays 5,000 chips",
     "Accounts.AVideoPaysAtMostOnceInFiveMinutesAndTenTimesADayEvenAfterARestart"},
    {"Amounts are in bets", "Shedding.TienLenPaysByPlacesAndItsWinnerLeadsTheNextHand"},
    {"Nobody pays more than he has", "Shedding.AnInstantWinEndsTheHandAndNobodyPaysMoreThanHeHas"},
    {"the house takes nothing but the price of a thrown item", "Tables.ChatAndThrownItemsReachTheWholeTable"},
    {"The host begins once all guests are ready", "Tables.RequestsAreRefusedWithTheirCodes"},
    {"quick play makes you ready for the first hand",
     "Tables.QuickPlayDealsWithinSecondsInEveryGameAndBringsPeopleTogether"},
    {"A new bet makes the guests unready", "Tables.AllFiveSettingsReachTheGuestsAndANewBetUnreadiesThem"},
    {"A player who drops out keeps the seat for two minutes", "Tables.ASeatWaitsForItsPlayerButNotForEver"},
    {"the house moves for him", "Shedding.NoGameWaitsForPlayersWhoseConnectionsHaveGone"},
    {"When no table has a seat for a quick player", "Tables.QuickPlaySeatsEverybodyWhoCanPayByOpeningTables"},
    {"Computer players fill all seats but one at an unlocked table",
     "Tables.APersonInheritsTheTableWhichIsResetWhenTheLastHasGone"},
    {"A pass lasts the round", "Shedding.ATimeOutPassesOrLeadsTheLowestCardAndAPassLastsTheRound"},
    {"A time-out passes, or leads the lowest card",
     "Shedding.ATimeOutPassesOrLeadsTheLowestCardAndAPassLastsTheRound"},
    {"An instant win takes a blow from everybody",
     "Shedding.AnInstantWinEndsTheHandAndNobodyPaysMoreThanHeHas"},
    {"3 for three pairs in a run", "Shedding.AChopIsPaidAtOnceAndPassesOnToWhoeverIsChoppedInTurn"},
    {"**Sam loc** begins with the declarations; silence declines",
     "Shedding.ARestoreDuringTheDeclarationsKeepsTheAnswersAndSilenceDeclines"},
    {"If he is beaten once", "Shedding.ABlockedSamEndsTheHandAndPaysEverybody"},
    {"Every two hands are compared, at 1 a chi", "MauBinh.ComparesOnceAllAreDoneAndLeavesTimeForEveryRound"},
    {"A row is worth 1", "Arrangements.AreWorthTheChiOfTheHouseRules"},
    {"The ace round pays the difference in aces", "MauBinh.ComparesOnceAllAreDoneAndLeavesTimeForEveryRound"},
    {"A special hand takes", "Arrangements.AreWorthTheChiOfTheHouseRules"},
    {"After 60 seconds the last arrangement counts",
     "MauBinh.ATimeOutTakesTheLastSwapAndArrangesAnUntouchedHand"},
};

// Turns line breaks and runs of spaces into single spaces, so that a quotation is found even where
// the page wraps its line.
std::string squeezed(const std::string& text) {
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;)
        result += (result.empty() ? "" : " ") + word;
    return result;
}

std::string page(const std::string& name) {
    std::ifstream file(std::string(DOCS_FOLDER) + "/" + name);
    // A page that cannot be opened fails here and then reads as empty.
    EXPECT_TRUE(file) << name;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// Each sentence of the section on house rules, and the first cell of each line of its table.
std::vector<std::string> rulesOf(const std::string& text) {
    const std::size_t start = text.find("## House rules");
    // Runs to the next heading of the same level, or to the end of the page if none follows. The
    // heading itself must exist, because substr() throws when find() has found nothing.
    std::istringstream section(text.substr(start, text.find("\n## ", start + 1) - start));
    std::vector<std::string> rules;
    std::string prose;
    std::string line;
    std::getline(section, line);
    while (std::getline(section, line)) {
        if (!line.starts_with("|")) {
            // Each line is followed by a space, so a sentence that wraps stays whole, and the full
            // stop at the end of the last line is found below as well.
            prose += line.starts_with("- ") ? line.substr(2) + " " : line + " ";
            continue;
        }
        // Takes what stands between the first two bars: "| A rule | 2 |" gives "A rule".
        const std::string first = squeezed(line.substr(1, line.find('|', 1) - 1));
        // Leaves out the line that separates the table's head from its body, and lines whose first
        // cell is empty.
        if (!first.empty() && !first.starts_with("---"))
            rules.push_back(first);
    }
    std::size_t from = 0;
    for (std::size_t end = prose.find(". "); end != std::string::npos; end = prose.find(". ", from)) {
        // Cuts behind each full stop that a space follows: in "A b. C d. " the stop at index 3
        // gives "A b.", and the search goes on at 5. An abbreviation such as "e.g. " would cut a
        // sentence in two, and words behind the last full stop are not counted as a rule.
        rules.push_back(squeezed(prose.substr(from, end + 1 - from)));
        from = end + 2;
    }
    return rules;
}

// Asks GoogleTest for the tests of this program, including those that a filter leaves out, so
// running a single test does not make the others seem to be missing.
std::set<std::string> registeredTests() {
    std::set<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
        const testing::TestSuite& tests = *all.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test)
            names.insert(std::string(tests.name()) + "." + tests.GetTestInfo(test)->name());
    }
    return names;
}

TEST(HouseRulesPage, HasNoRuleWithoutATest) {
    std::vector<std::string> cited;
    for (const Row& row : houseRules())
        cited.insert(cited.end(), row.rules.begin(), row.rules.end());
    const std::set<std::string> tests = registeredTests();
    for (const auto& [rule, test] : ProvedElsewhere) {
        cited.push_back(rule);
        // Catches a test that has been renamed or removed while the map still names it.
        EXPECT_TRUE(tests.contains(test)) << test << " is no test, for \"" << rule << '"';
    }

    const std::string server = page("server.md");
    // Quotations may come from either page, so they are looked up in both.
    const std::string docs = squeezed(server + " " + page("protocol.md"));
    for (const std::string& rule : cited)
        EXPECT_NE(docs.find(rule), std::string::npos) << "the pages no longer say \"" << rule << '"';

    const std::vector<std::string> rules = rulesOf(server);
    // Without this a section that could not be split into rules would pass, as the loop below
    // would have nothing to check.
    EXPECT_THAT(rules, SizeIs(testing::Gt(30u)));
    for (const std::string& rule : rules) {
        // A quotation covers each rule that contains its words, so it must lie within one sentence
        // or table cell to count. Very short words may cover more rules than were meant.
        const auto isCited = [&](const std::string& words) { return rule.find(words) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(cited, isCited)) << "no test names the rule \"" << rule << '"';
    }
}

}  // namespace
}  // namespace korvani::server
