/*
 * Simulates a crowd of players against one house. A tick notes the real time, advances the house
 * by a fixed step and lets each member act whose next move is due. Requests go in through send,
 * and the house's frames come back through hear, which sets the flags and times that the next act
 * reads. Moves are timed by the house's timeline, answers by the real clock.
 */
#include "tests/support/Crowd.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/games/Hand.hpp"
#include "server/table/Table.hpp"

namespace korvani::test {
namespace {

using Event = struct ModuleType::Game::Thirteen;
using Select = struct ModuleType::Table::Select;
using Control = struct ModuleType::Table::Other::Control;
constexpr unsigned char SelectModule = ModuleType::Table::Select;
constexpr unsigned char TableModule = ModuleType::Table::Other;

/// The longest that a timer of the real server can be late.
constexpr double TickSeconds = 0.02;

constexpr double ShortestThought = 0.3;
constexpr double LongestThought = 1.5;
constexpr double BetweenHands = 1;
constexpr double AbsenceSeconds = 10;

constexpr GameType Games[] = {GameType::Thirteen, GameType::ThirteenCounter};

// Serves only to measure replies. The clock is steady, so a change of the system's time cannot
// spoil a difference.
double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The state that hear and act share. nextMove is a time on the house's timeline; leads has a
// meaning only while hasTurn is set or being used up.
struct Crowd::Member {
    server::ConnectionId connection;
    std::string name;
    GameType game;
    double nextMove = 0;
    bool isSignedIn = false;
    bool isConnected = true;
    bool hasTurn = false;
    bool leads = false;
};

Crowd::Crowd(int players, const std::string& database) {
    server::Config config;
    config.readShipped();
    config.database = database;
    config.invitationSeconds = 0;
    // Connection ids start at 1, so id 1 belongs to members_[0]. The callback looks members up by
    // place because the vector is still empty here.
    house_ = std::make_unique<server::House>(
        config, [this](server::ConnectionId connection, const server::Frame& frame) {
            hear(members_.at(connection - 1), frame);
        });
    // Wraps the shuffled deal only to count the hands.
    house_->venue().dealer = [this](const server::Table& table) {
        ++handsDealt_;
        return server::dealShuffled(table);
    };

    server::Chance& chance = house_->venue().chance;
    for (int number = 0; number < players; ++number) {
        // Member 0 gets connection 1 and the first game, member 1 connection 2 and the second, and
        // so on in turn. The random first move spreads the sign-ins over 1.5 seconds instead of
        // one tick.
        members_.push_back({.connection = static_cast<server::ConnectionId>(number + 1),
                            .name = "crowd_" + std::to_string(number),
                            .game = Games[number % std::size(Games)],
                            .nextMove = chance.seconds(0, LongestThought)});
    }
}

// Defined here because destroying members_ needs the complete Member, which the header only
// declares.
Crowd::~Crowd() = default;

// Time passes only in ticks, so play can run past its end by part of one.
void Crowd::play(double seconds) {
    const double end = house_->venue().timeline.now() + seconds;
    while (house_->venue().timeline.now() < end)
        tick();
}

// Picks may repeat, and a pick that is already gone still counts, so fewer than `count` may leave.
void Crowd::dropSome(int count) {
    server::Chance& chance = house_->venue().chance;
    for (int dropped = 0; dropped < count; ++dropped) {
        Member& member = members_.at(chance.between(0, static_cast<int>(members_.size()) - 1));
        if (!member.isConnected)
            continue;
        house_->disconnect(member.connection);
        // Cleared after the disconnect, so that no frame raised by it can leave a turn or an early
        // move behind.
        member.isConnected = member.isSignedIn = member.hasTurn = false;
        member.nextMove = house_->venue().timeline.now() + AbsenceSeconds;
    }
}

// The flag stays set, so later play starts no hands either. The wait is the default time of twenty
// turns.
void Crowd::finishHands() {
    isWindingDown_ = true;
    play(server::TableSettings().turnSeconds * 20);
}

std::size_t Crowd::seated() const {
    return std::ranges::count_if(members_, [this](const Member& member) {
        const server::Player* player = house_->venue().roster.find(member.name);
        return player && player->table;
    });
}

// Walks the histogram until more than the wanted share is counted. With 4 replies and a fraction
// of 0.5, it stops at the bucket that holds the third. A fraction of 1, or no replies at all, runs
// on to the last bucket and gives 10 seconds.
double Crowd::replySeconds(double fraction) const {
    const auto wanted = static_cast<std::size_t>(fraction * static_cast<double>(replyCount_));
    std::size_t counted = 0;
    std::size_t bucket = 0;
    while (bucket < ReplyBuckets - 1 && (counted += replies_[bucket]) <= wanted)
        ++bucket;
    // The upper end of the bucket.
    return bucket < FineBuckets ? static_cast<double>(bucket + 1) * 1e-6
                                : static_cast<double>(bucket - FineBuckets + 1) * 1e-3;
}

// Both go together, since replyCount_ must stay the sum of the buckets.
void Crowd::forgetReplies() {
    std::ranges::fill(replies_, 0);
    replyCount_ = 0;
}

void Crowd::tick() {
    // What arrives during the timers' work waits for it.
    tickStart_ = realSeconds();
    house_->advance(TickSeconds);
    const double now = house_->venue().timeline.now();
    for (Member& member : members_) {
        if (member.nextMove <= now)
            act(member);
    }
}

void Crowd::act(Member& member) {
    server::Venue& venue = house_->venue();
    // Set before any request, because the answer arrives inside send and hear may choose another
    // time, which must not be overwritten.
    member.nextMove = venue.timeline.now() + BetweenHands;
    // Comes before signing in, or hear would drop the answer.
    member.isConnected = true;
    server::Player* player = venue.roster.find(member.name);
    // A player whom the roster already knows logs in; the others register first.
    if (!member.isSignedIn)
        return signIn(member, player != nullptr);
    if (!player->table)
        return send(member, SelectModule, Select::QuickJoin,
                    {{"zoneId", GameTypeHelper::getModuleByType(member.game)}, {"roomId", 0}});
    // The turn is used up before the move is sent, since the frames that answer it may already
    // bring the next one.
    if (std::exchange(member.hasTurn, false))
        return move(member, *player);
    if (!player->table->hand() && !isWindingDown_)
        prepare(member, *player);
}

void Crowd::signIn(Member& member, bool hasAccount) {
    const engine::ValueMap identity{{"playerId", member.name},
                                    {"socialId", "id of " + member.name},
                                    {"playerType", "Google"},
                                    {"avatar", "7"}};
    send(member, ModuleType::Author, hasAccount ? ModuleType::Author::Login : ModuleType::Author::Register,
         identity);
}

void Crowd::move(Member& member, const server::Player& player) {
    const server::Table& table = *player.table;
    // The hand may have ended during the moment's thought, or the player may have no part in it;
    // then the turn lapses.
    const server::Entrant* entrant = table.hand() ? table.hand()->entrantOf(player) : nullptr;
    if (!entrant || entrant->cards.empty())
        return;
    if (!member.leads)
        return send(member, table.zone(), Event::Pass, table.address());
    // The lowest id means the lowest rank, then the lowest suit.
    const Card lowest = std::ranges::min(entrant->cards, {}, &Card::getIndex);
    send(member, table.zone(), Event::PlaceCards,
         server::joined(table.address(), {{"cards", std::vector{lowest.getIndex()}}}));
}

/// Between two hands.
void Crowd::prepare(Member& member, const server::Player& player) {
    const server::Table& table = *player.table;
    // Sent again about every second until a hand starts, as act sets the next move BetweenHands
    // ahead.
    if (table.host() == &player)
        send(member, TableModule, Control::Begin, table.address());
    else if (!table.isReady(player))
        send(member, TableModule, Control::Ready, server::joined(table.address(), {{"ready", true}}));
}

void Crowd::send(Member& member, unsigned char module, unsigned char action,
                 const engine::ValueMap& members) {
    house_->receive(member.connection, {module, action, JsonUtils::parseFormat(members)});

    // The house answers at once, so this is when the answer leaves.
    const auto micros = static_cast<std::size_t>((realSeconds() - tickStart_) * 1e6);
    // 4,200 microseconds go to bucket 4200 and 25,000 to 10000 + 25 = 10025, which replySeconds
    // reports as 26 ms.
    const std::size_t bucket = micros < FineBuckets ? micros : FineBuckets + micros / 1000;
    ++replies_[std::min(bucket, ReplyBuckets - 1)];
    ++replyCount_;
}

void Crowd::hear(Member& member, const server::Frame& frame) {
    // A socket would carry it.
    const std::string bytes = frame.bytes();
    // While a member is away, nothing may sign him in or give him a turn.
    if (!member.isConnected)
        return;

    const double now = house_->venue().timeline.now();
    // Code 0 signs the member in. Another code leaves him signed out, and as he is due at once, he
    // tries again in the next tick.
    if (frame.module == ModuleType::Author && frame.members.contains("code")) {
        member.isSignedIn =
            frame.members.at("code").getIf<long long>() && *frame.members.at("code").getIf<long long>() == 0;
        member.nextMove = now;
    }
    const server::Player* player = house_->venue().roster.find(member.name);
    const bool isTurn = frame.event == Event::NewRound || frame.event == Event::Change;
    // An event number tells of a turn only together with the module of the player's own table.
    if (player && player->table && frame.module == player->table->zone() && isTurn) {
        const auto* seat =
            frame.members.contains("playerIdx") ? frame.members.at("playerIdx").getIf<long long>() : nullptr;
        // The frame names the seat whose turn it is, and the other players ignore it. A new round
        // lets him lead; a change makes him pass.
        if (seat && *seat == player->table->seatOf(*player)) {
            member.hasTurn = true;
            member.leads = frame.event == Event::NewRound;
            member.nextMove = now + house_->venue().chance.seconds(ShortestThought, LongestThought);
        }
    }
}

}  // namespace korvani::test
