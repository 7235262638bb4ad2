/*
 * Plays through the life of a table by sending requests as clients and reading the codes and
 * frames that come back: joining, settings, chat, invitations, kicks, computer players and
 * reconnecting. The fixture's clock moves when a test waits, so timeouts and whole hands are
 * reached by calling `wait` between requests. Many tests also check the silent side, that a
 * refused request changed nothing or that a frame left something out.
 */
#include "tests/server/HouseFixture.hpp"

namespace korvani::server {
namespace {

using enum GameType;
using ModuleType::Chat;
using ModuleType::Invite;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Common = ModuleType::Game::Common;

class Tables : public HouseFixture {
protected:
    // Names a game and a room but no table, and returns the result code; the house picks the
    // table.
    static int quickJoin(Client& client, GameType game, RoomIndex room = RoomIndex::Common) {
        return client.ask(SelectModule, Select::QuickJoin,
                          {{"zoneId", GameTypeHelper::getModuleByType(game)}, {"roomId", room}});
    }

    // `seat` is the target's place at the table, counted from 1, and not an index into the
    // clients.
    static void throwEgg(Client& client, int seat, int item = 1) {
        client.askTable(Chat, Chat::Throw, {{"thingToThrough", item}, {"toPlayerIdx", seat}});
    }

    static void say(Client& client, const std::string& message) {
        client.askTable(Chat, Chat::Send, {{"message", message}});
    }
};

TEST_F(Tables, RequestsAreRefusedWithTheirCodes) {
    Table& here = gather(Thirteen, 3);
    Client& host = seat(1);
    Client& guest = seat(2);
    Client& pauper = seat(3);
    Client& outsider = signUp("outsider");
    // The two balances sit at the edges that the cases test: 999 chips are too few to get ready,
    // while the 1'000 set further down are enough to be dealt in.
    host.player().chips = 10'000;
    pauper.player().chips = 999;
    // Takes a 64-bit number so that one can be sent that would look right if cut. For example 1 +
    // 2^32 is 4294967297, whose low 32 bits are 1, the number of a real table.
    const auto joinNumber = [&](long long id) {
        return outsider.ask(SelectModule, Select::Join, joined({{"tableId", id}}, here.address()));
    };

    // Each request is wrapped in a function, so nothing is sent until the loop runs, after the
    // listing has been recorded. The cases share one table and run in order, which works because
    // none of them may change it.
    const std::pair<std::function<int()>, int> cases[] = {
        {[&] { return joinNumber(0); }, Code::NoMatchTable},
        {[&] { return joinNumber(1 + (1LL << 32)); }, Code::NoMatchTable},
        {[&] { return outsider.join(table(Thirteen, 4), "654321"); }, Code::WrongTBPassword},
        {[&] { return outsider.join(table(Thirteen, 5)); }, Code::TableMaxPlayer},
        {[&] { return outsider.join(table(Thirteen, 1, RoomIndex::SuperRich)); }, Code::CoinSmallerBet},
        {[&] { return quickJoin(outsider, Thirteen, RoomIndex::SuperRich); }, Code::NoMatchTable},
        {[&] { return quickJoin(outsider, XiTo); }, Code::NoMatchTable},
        {[&] { return outsider.ask(TableModule, Control::Ready, here.address()); }, Code::NoPermission},
        {[&] {
             // Even the host is refused when his request names a room that is not his table's.
             return host.askTable(TableModule, Control::Begin, {{"roomId", 1}});
         },
         Code::NoPermission},
        {[&] { return host.setReady(); }, Code::NoPermission},
        {[&] { return pauper.setReady(); }, Code::CoinSmallerBet},
        {[&] { return guest.begin(); }, Code::NoPermission},
        {[&] { return host.begin(); }, Code::PlayersNotReady},
        {[&] { return guest.set(Setting::Time, 10); }, Code::NoPermission},
        {[&] { return host.set(Setting::BetChip, 99); }, Code::BetCointOutLimit},
        {[&] { return host.set(Setting::BetChip, 2'001); }, Code::BetCointOutLimit},
        {[&] { return host.set(Setting::BetChip, 1'001); }, Code::CoinSmallerBet},
        {[&] { return host.set(Setting::MaxPlayer, 2); }, Code::MaxPlayerRequire},
        {[&] { return host.set(Setting::MaxPlayer, 5); }, Code::InCorrectFormat},
        {[&] { return host.set(Setting::Time, 20); }, Code::InCorrectFormat},
        {[&] { return host.set(Setting::Pass, "a b"); }, Code::InCorrectFormat},
        {[&] { return host.set(Setting::Ace, true); }, Code::InCorrectFormat},
        {[&] { return host.set(9, 1); }, Code::InCorrectFormat},
    };
    const engine::ValueMap listing = here.listing();
    // The loop variable has to be a reference, since the case number in the message is its
    // distance from the start of the array.
    for (const auto& refusal : cases)
        EXPECT_EQ(refusal.first(), refusal.second) << "case " << &refusal - cases;
    // Comparing the listing shows that a refused setting was not applied before its code was sent.
    EXPECT_EQ(here.listing(), listing);

    // From here a hand is on, and requests that were refused for other reasons, or allowed, now
    // give `TableOnPlaying`. The outsider is not in the hand, so he may still sit down elsewhere,
    // where he is alone and cannot begin.
    pauper.player().chips = 1'000;
    deal();
    EXPECT_EQ(host.begin(), Code::TableOnPlaying);
    EXPECT_EQ(host.set(Setting::Time, 10), Code::TableOnPlaying);
    EXPECT_EQ(guest.setReady(), Code::TableOnPlaying);
    EXPECT_EQ(guest.join(table(Thirteen, 3)), Code::TableOnPlaying);
    EXPECT_EQ(outsider.join(table(Thirteen, 3)), Code::Success);
    EXPECT_EQ(outsider.begin(), Code::WaitPlayers);
}

TEST_F(Tables, RequestsWithoutACodeAreIgnoredWhenTheyAreWrong) {
    gather(Thirteen, 2);
    // One chip short of the price, so the throw from seat 2 has to fail for want of money.
    seat(2).player().chips = config.throwCost - 1;
    seat(1).inbox.clear();

    seat(2).kick(1);
    throwEgg(seat(2), 1);
    // Out of range on both sides, the sender's own seat and an empty one.
    for (const int target : {-1, 0, 1, 3, 5}) {
        seat(1).kick(target);
        throwEgg(seat(1), target);
    }
    // The item is wrong here and the target right, the reverse of the loop above.
    throwEgg(seat(1), 2, 2);
    say(seat(1), "");
    say(seat(1), std::string(201, 'a'));
    seat(1).move(ModuleType::Game::Thirteen::Pass);
    // Tries all 256 module numbers with an event of 200 and JSON that breaks off, handed straight
    // to the house. None may throw, and none may send an answer.
    for (int module = 0; module < 256; ++module)
        house->receive(seat(1).connection, {static_cast<unsigned char>(module), 200, "[{"});
    // Seat 1's inbox is enough to look at: a throw or a message that had been accepted would have
    // reached the whole table.
    EXPECT_THAT(seat(1).inbox, IsEmpty());
}

TEST_F(Tables, ChatAndThrownItemsReachTheWholeTable) {
    gather(Thirteen, 2);
    say(seat(2), "MESSAGE:BUZZ");
    throwEgg(seat(2), 1);
    for (const Client& client : clients) {
        EXPECT_EQ(at(client.last(Chat, Chat::Send), "message"), "MESSAGE:BUZZ");
        EXPECT_EQ(at(client.last(Chat, Chat::Send), "playerIdx"), 2);
        EXPECT_EQ(at(client.last(Chat, Chat::Throw), "toPlayerIdx"), 1);
        // The notice must already carry the lowered balance, so the price has to be taken before
        // the frame is built.
        EXPECT_EQ(at(client.last(Chat, Chat::Throw), "fromPlayer.coin"),
                  config.startingChips - config.throwCost);
    }
}

TEST_F(Tables, ANumberWithAFractionIsRefusedAndNeverCutToAWholeOne) {
    const Table& here = gather(Thirteen, 2);
    Client& host = seat(1);
    // Cut to a whole number, 3.5 would become 3 and 200.5 would become 200, which could pass as
    // ordinary settings; the fraction has to be noticed first.
    EXPECT_EQ(host.set(Setting::MaxPlayer, 3.5), Code::InCorrectFormat);
    EXPECT_EQ(host.set(Setting::BetChip, 200.5), Code::BetCointOutLimit);
    EXPECT_EQ(host.set(Setting::Time, 15.0), Code::Success) << "a whole number with a point is still whole";
    EXPECT_EQ(here.settings().maxPlayers, 4);
    EXPECT_EQ(here.settings().bet, Bet);

    // Sends item 0.5 at seat 2, then item 1 at seat 2.5. The second would hit seat 2 if it were
    // cut.
    for (const auto& [item, target] : {std::pair{0.5, 1.0}, {1.0, 1.5}})
        host.askTable(Chat, Chat::Throw, {{"thingToThrough", item}, {"toPlayerIdx", target + 1}});
    EXPECT_THAT(host.heard(Chat, Chat::Throw), IsEmpty());
    // An unchanged balance shows that the refused throws were not charged for either.
    EXPECT_EQ(host.player().chips, config.startingChips);
}

// The bet is changed last on purpose. The guest is still ready after the other four settings, so
// losing that state can be put down to the bet alone.
TEST_F(Tables, AllFiveSettingsReachTheGuestsAndANewBetUnreadiesThem) {
    Table& here = gather(ChinesePoker, 3);
    // With three seated the limit could not go down to 2. Now seats 1 and 3 are taken, and 2 and 4
    // are the ones that get locked.
    seat(2).leave();
    seat(3).setReady();
    seat(1).set(Setting::Time, 60);
    seat(1).set(Setting::Pass, "bi_mat");
    seat(1).set(Setting::Ace, true);
    seat(1).set(Setting::MaxPlayer, 2);
    EXPECT_TRUE(here.isReady(seat(3).player()));
    seat(1).set(Setting::BetChip, 500);

    const Frame notice = seat(3).last(TableModule, Control::Setting);
    // Compares the whole frame as bytes, so a member that is missing, added, renamed or out of
    // order fails as well as a wrong value.
    EXPECT_EQ(notice.bytes(),
              R"("#{"body":{"action":0,"betCoin":500,"chiAt":true,"curentPlayers":2,"maxPlayers":2,)"
              R"("password":"bi_mat","playersIdxLocked":[2,4],"roomId":0,"secure":true,"tableId":1,)"
              R"("timeOut":60,"zoneId":37},"code":0})");
    EXPECT_EQ(at(seat(3).last(TableModule, Control::Ready), "body.ready"), false);
    // The password is right, so it is the lowered limit that keeps him out.
    EXPECT_EQ(seat(2).join(here, "bi_mat"), Code::TableMaxPlayer);
}

TEST_F(Tables, APasswordIsToldOnlyByAnInvitation) {
    Table& here = gather(Thirteen, 1, {.password = "bi_mat"});
    Client& friendly = signUp("tran_binh");
    // Looks at the listing and tries to join without the password, the two ways in which an
    // outsider gets frames about the table. Neither may give the password away.
    friendly.ask(SelectModule, Select::Data, here.address());
    friendly.join(here);
    for (const Frame& frame : friendly.inbox)
        EXPECT_THAT(frame.bytes(), Not(HasSubstr("bi_mat")));

    seat(1).ask(Invite, Invite::Get);
    const std::string invitable = seat(1).last(Invite, Invite::Get).bytes();
    EXPECT_THAT(invitable, HasSubstr("tran_binh"));
    EXPECT_THAT(invitable, Not(HasSubstr("id of")));

    seat(1).askTable(Invite, Invite::Send, {{"invitePlayerId", "tran_binh"}});
    const Frame invitation = friendly.last(Invite, Invite::Received);
    EXPECT_EQ(at(invitation, "invitePlayer.playerId"), "player1");
    EXPECT_EQ(at(invitation, "password"), "bi_mat");
}

TEST_F(Tables, AKickTakesEffectAtOnceOrAfterTheHand) {
    Table& here = gather(Thirteen, 3);
    deal();
    Client& onlooker = signUp("onlooker");
    onlooker.join(here);
    // Seat 4 came during the hand and has no cards, so he goes at once. Seat 2 is playing and
    // stays until the hand is over, which is why three players are still counted below.
    seat(1).kick(4);
    seat(1).kick(2);
    EXPECT_THAT(seat(1).heard(Chat, Chat::Kick), SizeIs(2));
    EXPECT_EQ(at(onlooker.last(Chat, Chat::KickedOut), "playerIdx"), 4);
    EXPECT_THAT(here.players(), SizeIs(3));

    wait(3600);
    EXPECT_EQ(at(seat(2).last(Chat, Chat::KickedOut), "playerIdx"), 2);
    EXPECT_THAT(here.players(), ElementsAre(&seat(1).player(), &seat(3).player()));
}

TEST_F(Tables, APersonInheritsTheTableWhichIsResetWhenTheLastHasGone) {
    Table& here = table(Thirteen, 3);
    const engine::ValueMap listing = here.listing();
    Client& first = signUp("nguyen_an");
    Client& second = signUp("tran_binh");
    first.join(here);
    first.set(Setting::Time, 60);
    wait(60);
    // Three of four seats are filled, so the next person still finds a place, which is seat 4.
    EXPECT_THAT(here.players(), SizeIs(3)) << "computer players come, but leave a seat";
    second.join(here);

    first.leave();
    wait(2);
    EXPECT_EQ(at(first.last(TableModule, Control::Left), "playerIdx"), 1);
    // Seats 2 and 3 hold computer players, yet the table passes to seat 4: a person comes before
    // them, whatever the order of seats.
    EXPECT_EQ(at(second.last(TableModule, Control::ChangeAdmin), "playerIdx"), 4);
    second.leave();
    // The listing is the one from before anybody came, so the time of 60 seconds was undone along
    // with the seating.
    EXPECT_EQ(here.listing(), listing);
}

TEST_F(Tables, QuickPlayDealsWithinSecondsInEveryGameAndBringsPeopleTogether) {
    for (const GameType game : {Thirteen, ThirteenCounter, ChinesePoker, SamLoc}) {
        Client& client = signUp("lone_" + GameTypeHelper::getGameNameByType(game));
        ASSERT_EQ(quickJoin(client, game), Code::Success);
        // The time that a game spends dealing is taken off the ten seconds, so each game has its
        // own limit. Exactly one deal must have been heard by then.
        wait(10 - termsOf(game).dealSeconds);
        EXPECT_THAT(client.heard(GameTypeHelper::getModuleByType(game), Common::DealCards), SizeIs(1));
    }

    Client& waiting = signUp("waiting");
    Client& coming = signUp("coming");
    // He sits alone and never gets ready. Quick play must still choose his table for the next
    // person over one without people.
    waiting.join(table(Thirteen, 8));
    quickJoin(coming, Thirteen);
    EXPECT_EQ(coming.player().table, waiting.player().table);

    wait(40);
    EXPECT_THAT(waiting.heard(Chat, Chat::KickedOut), SizeIs(1)) << "he never got ready";
    // The idle one loses his seat without holding up the other, who is in a hand by now.
    EXPECT_TRUE(coming.player().table->isPlaying(coming.player()));
}

TEST_F(Tables, QuickPlaySeatsEverybodyWhoCanPayByOpeningTables) {
    // Kept as a reference, so `room.tables` shows the tables that are added while players arrive;
    // `shipped` remembers how many there were before.
    const Room& room = house->lobby().room(Thirteen, RoomIndex::Common);
    const std::size_t shipped = room.tables.size();
    std::set<const Table*> used;
    for (int number = 0; number < 300; ++number) {
        Client& client = signUp("player_" + std::to_string(number));
        ASSERT_EQ(quickJoin(client, Thirteen), Code::Success) << number;
        // The table is noted at the moment of joining, because a player may have been moved off it
        // by the end of the loop.
        used.insert(client.player().table);
        wait(0.1);
    }
    EXPECT_GT(used.size(), 24u);
    for (const Table* table : used)
        EXPECT_LE(std::ssize(table->players()), table->settings().maxPlayers);
    // Starts at `shipped`, so it looks at the tables opened during the run and not at those that
    // were there before.
    for (std::size_t opened = shipped; opened < room.tables.size(); ++opened)
        EXPECT_EQ(room.tables[opened]->settings().bet, room.lowestBet) << "the room's lowest bet";

    const std::size_t count = room.tables.size();
    Client& pauper = signUp("pauper");
    // Too poor for the lowest bet, so a new table would not help him and opening one would leave
    // it empty.
    pauper.player().chips = 999;
    EXPECT_EQ(quickJoin(pauper, Thirteen), Code::NoMatchTable);
    EXPECT_EQ(room.tables.size(), count) << "nobody opens tables that he cannot sit at";

    Client& latecomer = signUp("latecomer");
    ASSERT_EQ(quickJoin(latecomer, Thirteen), Code::Success);
    latecomer.ask(SelectModule, Select::Data, room.describe());
    const Frame list = latecomer.last(SelectModule, Select::Data);
    EXPECT_EQ(at(list, "body.tables").getIf<engine::ValueVector>()->size(), room.tables.size());
}

TEST_F(Tables, ComputerPlayersInviteAndAccept) {
    // Has to be set before the restart, and so does the house that `gather` uses come after it.
    config.invitationSeconds = 60;
    restart();
    Table& here = gather(SamLoc, 1, {.password = "bi_mat"});
    Client& idler = signUp("idler");
    // Invites the first idle computer player by name. The table has a password, so he can get in
    // only through what the invitation tells him.
    seat(1).askTable(Invite, Invite::Send,
                     {{"invitePlayerId", house->venue().roster.idleComputers().at(0)->name}});
    wait(60);
    // Success here means that the invited player not only came but also got ready; otherwise the
    // code would be one of the refusals.
    EXPECT_EQ(seat(1).begin(), Code::Success);
    EXPECT_THAT(here.players(), SizeIs(2));
    EXPECT_THAT(seat(1).heard(Invite, Invite::Received), IsEmpty());

    const Frame invitation = idler.last(Invite, Invite::Received);
    EXPECT_THAT(idler.heard(SelectModule, Select::Data), SizeIs(1)) << "the room comes before its table";
    // The invitation's own members are sent back unchanged as the request to join, so they must
    // hold both the table's address and its password.
    EXPECT_EQ(idler.ask(SelectModule, Select::Join, invitation.members), Code::Success);
}

TEST_F(Tables, AnOnlookerSeesTheHandAndIsDealtIntoTheNext) {
    Table& here = table(SamLoc, 1);
    here.begin();
    Client& onlooker = signUp("onlooker");
    onlooker.join(here);
    const Frame welcome = onlooker.last(SelectModule, Select::Join);
    EXPECT_EQ(at(welcome, "body.players.1.playing"), true);
    EXPECT_EQ(at(welcome, "body.players.4.playing"), false);
    // The shortened word matches both "cards" and "Cards", so no member about cards may appear in
    // what an onlooker is sent.
    EXPECT_THAT(welcome.bytes(), Not(HasSubstr("ards")));

    // He gets ready while the others play. That has to last until the next hand, as he does not
    // ask again.
    onlooker.setReady();
    while (onlooker.heard(TableModule, Control::NewGame).empty())
        wait(1);
    EXPECT_THAT(onlooker.heard(here.zone(), ModuleType::Game::SamLoc::StartBaoSam), IsEmpty());
    EXPECT_THAT(onlooker.heard(TableModule, Control::Ready), Not(SizeIs(1)))
        << "he is told again that he is ready";
    wait(5);
    EXPECT_TRUE(here.isPlaying(onlooker.player()));
}

TEST_F(Tables, ASeatWaitsForItsPlayerButNotForEver) {
    Table& here = gather(Thirteen, 3);
    seat(2).setReady();
    // Both lose their connections but keep their seats for now. Being ready does not survive it,
    // since a hand must not begin with somebody who is away.
    house->disconnect(seat(2).connection);
    house->disconnect(seat(3).connection);
    EXPECT_FALSE(here.isReady(seat(2).player()));
    wait(100);

    // A new connection that signs in to the same account after 100 seconds still finds its seat.
    // The other player never returns, and his seat is given up by the end.
    Client& back = connect("player2");
    back.signIn(ModuleType::Author::Login);
    wait(1);
    EXPECT_EQ(at(back.last(here.zone(), Common::ReConect), "players.2.playerId"), "player2");
    say(seat(1), "MESSAGE:BUZZ");
    // The chat message is held back and not dropped: the reconnect frame is still the last one
    // here, and the message is counted once after the next wait.
    EXPECT_EQ(back.inbox.back().event, Common::ReConect) << "nothing follows while the table opens";

    wait(100);
    EXPECT_THAT(back.heard(TableModule, Control::NewGame), SizeIs(1));
    EXPECT_THAT(back.heard(Chat, Chat::Send), SizeIs(1));
    EXPECT_THAT(here.players(), ElementsAre(&seat(1).player(), &back.player()));
}

}  // namespace
}  // namespace korvani::server
