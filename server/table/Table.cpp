/*
 * Seats players at a table, keeps its host and settings, and takes it from one hand to the next.
 * `begin` deals a hand, which stays in `hand_` even when it is over, until `clear` removes it.
 * Players who were kicked or whose seat has lapsed while dealt in leave only then. Most changes
 * end in `review`, which sets the table up anew once its last person has left. A seat's single
 * `reminder` serves a lapsing seat, a coming restore and a quick ready alike.
 */
#include "server/table/Table.hpp"

#include <algorithm>

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/Venue.hpp"
#include "server/games/Hand.hpp"

namespace korvani::server {
namespace {

using Control = struct ModuleType::Table::Other::Control;
constexpr unsigned char TableModule = ModuleType::Table::Other;

/// The client's table takes this long to open and to rebuild itself.
constexpr double OpeningSeconds = 1.2;

/// After a sign-in the client slides to its home screen, which a restore must not interrupt.
constexpr double BeforeRestore = 0.8;

constexpr double BeforeQuickReady = 2;
constexpr double SeatKeptSeconds = 120;

/// A setting of no kind changes the client's table without a toast.
constexpr int NoSetting = -1;

}  // namespace

Table::Table(Venue& venue, const Room& room, int id) : venue_(venue), room_(room), id_(id) {}

Table::~Table() = default;

// Taken by value, since `review` passes `plan_` itself. Whoever is still seated loses his place
// without a notice.
void Table::arrange(TablePlan plan) {
    for (Player* computer : players())
        computer->table = nullptr;
    seats_ = {};
    host_ = nullptr;
    lastWinner_ = nullptr;
    hasHadPeople_ = false;

    plan_ = std::move(plan);
    settings_ = plan_.settings;
    lockSpareSeats();
    regulars_.takeSeats(plan_.computers);
}

std::vector<Player*> Table::players() const {
    std::vector<Player*> seated;
    for (const Seat& place : seats_) {
        if (place.player)
            seated.push_back(place.player);
    }
    return seated;
}

Player* Table::playerAt(long long seat) const {
    // Seats count from 1 for the client, so 0 and anything above `SeatCount` give null.
    return seat >= 1 && seat <= SeatCount ? seats_[seat - 1].player : nullptr;
}

int Table::seatOf(const Player& player) const {
    // A player who does not sit here gives `SeatCount + 1`.
    return static_cast<int>(std::ranges::find(seats_, &player, &Seat::player) - seats_.begin()) + 1;
}

bool Table::hasFreeSeat() const {
    return std::ranges::any_of(seats_, &Seat::isFree);
}

bool Table::hasPeople() const {
    // An empty table has no people either.
    return !std::ranges::all_of(players(), &Player::isComputer);
}

long long Table::chipsToPlay() const {
    // With a bet of 100 and 3 bets to play, a player needs 300 chips.
    return settings_.bet * termsOf(game()).betsToPlay;
}

void Table::add(Player& player) {
    // Listed before the newcomer sits down, so that he is not told of his own arrival.
    const std::vector<Player*> others = players();
    // There must be a free seat: the result of the search is used unchecked.
    std::ranges::find_if(seats_, &Seat::isFree)->player = &player;
    player.table = this;
    hasHadPeople_ |= !player.isComputer();
    if (!host_)
        host_ = &player;

    // Built after seating, as the notice needs the newcomer's seat number.
    const Frame joinNotice = notice(TableModule, ModuleType::Table::Other::Notify::Join,
                                    {{"playerIdx", seatOf(player)}, {"player", describe(player)}});
    for (const Player* other : others)
        send(*other, joinNotice);
    review();
}

void Table::welcome(Player& player, const Request& request) {
    player.send(request.reply(Code::Success, joined(describeSettings(), {{"players", describePlayers()}})));

    // From a join the client takes neither the number of seats nor the ace round, and its list may be old.
    player.send(settingsNotice(NoSetting));
    // The two frames above go straight to the player. What the table sends through his seat from
    // now on waits until his client has opened.
    seat(player).arrive(venue_.timeline, OpeningSeconds);
}

void Table::remove(Player& player) {
    vacate(player, TableModule, Control::Left);
    review();
}

void Table::kick(Player& player) {
    // The mark outlasts this call for a player in a hand, and `clear` acts on it.
    seat(player).isKicked = true;
    if (isDealtIn(player))
        return;
    vacate(player, ModuleType::Chat, ModuleType::Chat::KickedOut);
    review();
}

void Table::dropOut(Player& player) {
    Seat& place = seat(player);
    place.isAway = true;
    // The seat is already marked away, so the frames it held are discarded, not sent.
    place.releaseFrames();
    place.reminder = venue_.timeline.after(SeatKeptSeconds, [this, &player] {
        // If he is dealt in, the mark alone stays, and `clear` frees the seat after the hand.
        seat(player).isAbandoned = true;
        if (!isDealtIn(player))
            remove(player);
    });
    if (place.isReady)
        setReady(player, false);
    if (hand_)
        hand_->dropOut(player);
}

void Table::bringBack(Player& player) {
    Seat& place = seat(player);
    // He stays away until `restore`, which gives him the whole state, so frames sent before it are
    // not needed.
    place.isAway = true;
    place.isAbandoned = false;
    place.reminder = venue_.timeline.after(BeforeRestore, [this, &player] { restore(player); });
}

void Table::setReady(Player& player, bool ready) {
    seat(player).isReady = ready;
    broadcast(readyNotice(player));
    review();
}

void Table::readySoon(Player& player) {
    seat(player).reminder = venue_.timeline.after(BeforeQuickReady, [this, &player] {
        // Checked when the time is up, since the host, the hand and his chips may have changed in
        // those two seconds.
        if (&player != host_ && !isDealtIn(player) && player.chips >= chipsToPlay())
            setReady(player, true);
    });
}

void Table::changeSettings(TableSettings settings, int kind) {
    const bool isNewBet = settings.bet != settings_.bet;
    settings_ = std::move(settings);
    // Uses the new number of players, so it follows the assignment and precedes the notice, which
    // lists the locked seats.
    lockSpareSeats();
    broadcast(settingsNotice(kind));

    // Nobody is held to a bet that he did not agree to.
    for (Player* player : players()) {
        if (isNewBet && isReady(*player))
            setReady(*player, false);
    }
    review();
}

bool Table::isDealtIn(const Player& player) const {
    return hand_ && hand_->entrantOf(player);
}

bool Table::isPlaying(const Player& player) const {
    // A hand that is over still counts its entrants as dealt in until `clear`, but no longer as
    // playing.
    return isDealtIn(player) && !hand_->isOver();
}

int Table::verdictOnBeginning() const {
    const std::vector<Player*> seated = players();
    if (hand_)
        return Code::TableOnPlaying;
    // Comes before the look at the host, because an empty table has none.
    if (seated.size() < FewestPlayers)
        return Code::WaitPlayers;
    if (host_->chips < chipsToPlay())
        return Code::CoinSmallerBet;
    // The host is never asked to be ready, as beginning is up to him.
    const auto isSet = [this](const Player* player) { return player == host_ || isReady(*player); };
    return std::ranges::all_of(seated, isSet) ? Code::Success : Code::PlayersNotReady;
}

void Table::begin() {
    // Readiness holds for one hand only.
    for (Seat& place : seats_)
        place.isReady = false;
    hand_ = Hand::deal(*this);
    review();
}

void Table::clearAfter(double seconds) {
    // `clear` uses `hand_` unchecked, so there must still be a hand when the time is up.
    clearing_ = venue_.timeline.after(seconds, [this] { clear(); });
}

engine::ValueMap Table::address() const {
    return {{"zoneId", zone()}, {"roomId", room_.index}, {"tableId", id_}};
}

engine::ValueMap Table::listing() const {
    return {{"tableId", id_},
            {"maxPlayers", settings_.maxPlayers},
            {"curentPlayers", players().size()},
            {"betCoin", settings_.bet},
            {"timeOut", settings_.turnSeconds},
            {"secure", !settings_.password.empty()},
            {"chiAt", settings_.countsAces}};
}

engine::ValueMap Table::describe(const Player& player) const {
    const engine::ValueMap atTable{
        {"admin", &player == host_}, {"ready", isReady(player)}, {"playing", false}};
    return joined(hand_ ? hand_->describe(player) : engine::ValueMap(), joined(atTable, player.describe()));
}

engine::ValueMap Table::describePlayers() const {
    engine::ValueMap bySeat;
    for (const Player* player : players())
        bySeat[std::to_string(seatOf(*player))] = describe(*player);
    return bySeat;
}

Frame Table::notice(unsigned char module, unsigned char event, engine::ValueMap members) const {
    return {module, event, joined(std::move(members), address())};
}

void Table::broadcast(const Frame& frame) {
    // Each seat decides for itself: an empty or away one drops the frame, and one that is opening
    // holds it.
    for (Seat& place : seats_)
        place.send(frame);
}

void Table::stopHolding(const Player& player) {
    // A restored client waits out its whole opening time.
    if (!seat(player).wasRestored)
        seat(player).releaseFrames();
}

void Table::lockSpareSeats() {
    int spare = SeatCount - settings_.maxPlayers;
    // Goes from the last seat backwards and passes over taken ones without counting them. With two
    // to spare and the last seat taken, the two empty seats before it are locked.
    for (auto place = seats_.rbegin(); place != seats_.rend(); ++place)
        place->isLocked = !place->player && spare-- > 0;
}

void Table::vacate(Player& player, unsigned char module, unsigned char event) {
    // The order matters. The leaver gets his held frames and then the notice while he still has a
    // seat, and the host is chosen only after the seat is empty, so that it cannot be him again.
    seat(player).releaseFrames();
    broadcast(notice(module, event, {{"playerIdx", seatOf(player)}}));
    seat(player) = {};
    player.table = nullptr;
    if (&player == lastWinner_)
        lastWinner_ = nullptr;
    if (&player == host_)
        chooseHost();
    if (hand_)
        hand_->remove(player);
}

void Table::chooseHost() {
    const std::vector<Player*> seated = players();
    host_ = nullptr;
    if (seated.empty())
        return;

    // False sorts before true, so a person who is present comes first, then a computer who is
    // present, then a person who is away. Among equals the lowest seat wins.
    host_ = std::ranges::min(seated, {}, [this](const Player* player) {
        return std::pair(seat(*player).isAway, player->isComputer());
    });
    seat(*host_).isReady = false;
    // Kicks that were still waiting for the end of the hand lapse with the old host.
    for (Seat& place : seats_)
        place.isKicked = false;
    broadcast(notice(TableModule, Control::ChangeAdmin, {{"playerIdx", seatOf(*host_)}}));
}

void Table::restore(Player& player) {
    engine::ValueMap state = joined(describeSettings(), room_.describe());
    state["players"] = describePlayers();
    if (hand_)
        state.merge(hand_->restoreState(player));
    room_.introduceTo(player);
    player.send({zone(), ModuleType::Game::Common::ReConect, state});
    seat(player).wasRestored = true;

    // Also ends his being away, and must follow the state, on which the held frames build.
    seat(player).arrive(venue_.timeline, OpeningSeconds);

    // A restored client shows its Ready or Begin button only after a new game.
    if (hand_)
        hand_->resume(player);
    else
        sendNewGame(player);
}

void Table::clear() {
    // The winner and whether he is still dealt in must be read before the hand is gone.
    const Player* winner = hand_->winner();
    lastWinner_ = winner && isDealtIn(*winner) ? winner : nullptr;
    hand_.reset();

    // Goes through a copy of the list, so seats can be vacated on the way. With `hand_` already
    // empty, `vacate` does not touch the old hand.
    for (Player* player : players()) {
        if (seat(*player).isKicked)
            vacate(*player, ModuleType::Chat, ModuleType::Chat::KickedOut);
        else if (seat(*player).isAbandoned)
            vacate(*player, TableModule, Control::Left);
    }
    // Listed anew, so that those who have just left get no new game.
    for (const Player* player : players())
        sendNewGame(*player);
    review();
}

void Table::review() {
    // Waits for the hand to be cleared. `arrange` resets `hasHadPeople_`, so a table of computers
    // alone is not set up again at every review.
    if (hasHadPeople_ && !hasPeople() && !hand_)
        arrange(plan_);
    regulars_.review();
}

engine::ValueMap Table::describeSettings() const {
    std::vector<int> locked;
    for (int number = 1; number <= SeatCount; ++number) {
        if (seats_[number - 1].isLocked)
            locked.push_back(number);
    }
    // `listing` only tells whether there is a password; the password itself is added here.
    return joined(joined(listing(), address()),
                  {{"password", settings_.password}, {"playersIdxLocked", locked}});
}

Frame Table::settingsNotice(int kind) const {
    return {TableModule,
            Control::Setting,
            {{"code", Code::Success}, {"body", joined(describeSettings(), {{"action", kind}})}}};
}

Frame Table::readyNotice(const Player& player) const {
    const engine::ValueMap body =
        joined(address(), {{"playerIdx", seatOf(player)}, {"ready", isReady(player)}});
    return {TableModule, Control::Ready, {{"code", Code::Success}, {"body", body}}};
}

void Table::sendNewGame(const Player& player) {
    send(player, notice(TableModule, Control::NewGame, {}));

    // That frame makes the client forget who is ready.
    for (const Player* other : players()) {
        if (isReady(*other))
            send(player, readyNotice(*other));
    }
}

}  // namespace korvani::server
