/*
 * Drives many client sockets against one server process from a single thread, through one epoll
 * descriptor. Construction starts the server, connects the members and listens until each is
 * seated or has failed, or time runs out; play() then sends ready requests and gathers reply
 * times. An incoming event takes one path: listen() finds the member by its index, hear() reads
 * his frames, and handle() passes each to the step that fits his Stage, which may send the next
 * request. The counts of players come from those stages.
 */
#include "tests/support/SocketCrowd.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <sys/epoll.h>
#include <unistd.h>

#include "Classes/net/Code.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/ModuleType.hpp"
#include "engine/base/Log.hpp"
#include "platform/SettingsFile.hpp"
#include "server/net/Sockets.hpp"
#include "tests/support/RawClient.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/desktop/Process.hpp"

namespace korvani::test {
namespace {

using Select = struct ModuleType::Table::Select;
using Control = struct ModuleType::Table::Other::Control;
// ModuleType::Table gives the names Select and Other both to a type and to a value. Used plainly
// they mean the value; the aliases above need the keyword struct to reach the type.
constexpr unsigned char SelectModule = ModuleType::Table::Select;
constexpr unsigned char TableModule = ModuleType::Table::Other;

constexpr int Zones[] = {ModuleType::Game::Thirteen, ModuleType::Game::ThirteenCounter};

/// Opened at once before the first answers are read, so that the server's queue of new connections holds
/// them all.
constexpr std::size_t ArrivingTogether = 100;
constexpr double SigningUpSeconds = 120;

/// After the ready that quick play gives, which could otherwise be taken for the answer to the first.
constexpr double SettlingSeconds = 3;
/// A person gets ready about this often, far below the 20 requests a second a connection may make.
constexpr double AskingSeconds = 3;
constexpr double DrainingSeconds = 5;
constexpr std::size_t SpreadSteps = 97;

constexpr long long NoSeat = -1;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The number in "ws://127.0.0.1:PORT/".
int portIn(const std::string& url) {
    // The last colon is the one before the port, since the scheme has one too. Reading stops at
    // the slash, so a url ending in :4567/ gives 4567. Without a colon or digits the result is 0,
    // which startServer() takes for failure.
    const std::size_t colon = url.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(url.c_str() + colon + 1);
}

int codeIn(const std::string& json) {
    // Starts from Invalid, so that a reply without a readable code does not count as a success.
    int code = Code::Invalid;
    JsonUtils::parseJsonToVar(json, "code", code);
    return code;
}

long long numberIn(const std::string& json, const std::string& key, long long otherwise) {
    long long number = otherwise;
    JsonUtils::parseJsonToVar(json, key, number);
    return number;
}

/// The seat of `name` in the seats of a join's reply.
long long seatIn(const std::string& body, const std::string& name) {
    for (const auto& [seat, player] : JsonUtils::getMapChildJsonFromJsonByName(body, "players")) {
        std::string id;
        JsonUtils::parseJsonToVar(player, "playerId", id);
        if (id == name)
            return std::atoll(seat.c_str());
    }
    return NoSeat;
}

/// From 0 to 1, so that the players' requests are spread evenly over time.
double spreadOf(std::size_t number) {
    return static_cast<double>(number % SpreadSteps) / SpreadSteps;
}

}  // namespace

// The order matters: countAt() compares stages with >=, so a later stage must stand after the ones
// it includes, and Failed must stay first to be left out of the counts.
enum class SocketCrowd::Stage { Failed, Upgrading, SigningUp, Joining, Seated };

struct SocketCrowd::Member {
    RawClient client;
    std::size_t number;
    std::string name;
    int zone;
    Stage stage = Stage::Upgrading;
    long long tableId = 0;
    long long seat = NoSeat;
    /// Of the request not yet answered, if any.
    double askedAt = -1;
    double nextAsk = 0;
};

SocketCrowd::SocketCrowd(int players) : folder_(std::make_unique<ScratchFolder>()) {
    // Frames are coded as the shipped settings say, and there are as many sockets as the server takes.
    platform::useShippedSettings();
    server::Sockets::raiseFileLimit();
    startServer();
    poller_ = epoll_create1(EPOLL_CLOEXEC);

    members_.reserve(static_cast<std::size_t>(players));
    for (std::size_t index = 0; index < static_cast<std::size_t>(players); ++index) {
        arrive(index);
        if (index % ArrivingTogether == ArrivingTogether - 1)
            listen(0);
    }
    listenWhile([this] { return isAnyoneArriving(); }, SigningUpSeconds);
    checkServer();
}

SocketCrowd::~SocketCrowd() {
    // The clients go before the poller that watches them. The remaining members are then destroyed
    // in reverse order of declaration: the server process before the scratch folder that holds its
    // database.
    members_.clear();
    if (poller_ >= 0)
        close(poller_);
}

void SocketCrowd::play(double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
        listen(1);
        askDueMembers();
    }
    // No new requests go out from here, so the number awaited can only fall, and the wait ends as
    // soon as the last reply is in or its member has failed.
    listenWhile([this] { return isAnyoneAwaitingAReply(); }, DrainingSeconds);
    checkServer();
}

std::size_t SocketCrowd::connected() const {
    return countAt(Stage::SigningUp);
}

std::size_t SocketCrowd::signedIn() const {
    return countAt(Stage::Joining);
}

std::size_t SocketCrowd::seated() const {
    return countAt(Stage::Seated);
}

std::optional<double> SocketCrowd::replySeconds(double fraction) const {
    if (replies_.empty())
        return std::nullopt;
    std::vector<double> sorted = replies_;
    // Rounds down to a rank counted from 0: with 10 replies, a fraction of 0.5 gives 4.5, thus
    // rank 4, the fifth shortest. The fraction has to lie between 0 and 1 to stay inside the list.
    const auto rank = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(sorted.size() - 1));
    std::ranges::nth_element(sorted, sorted.begin() + rank);
    return sorted[static_cast<std::size_t>(rank)];
}

std::optional<double> SocketCrowd::serverBytes() const {
    std::ifstream status("/proc/" + std::to_string(server_->id()) + "/status");
    // Goes word by word until VmRSS: turns up, whose number counts units of 1024 bytes: 2048 gives
    // 2097152. If the process is gone, the words run out and nothing is returned.
    for (std::string key; status >> key;) {
        double kibibytes = 0;
        if (key == "VmRSS:" && status >> kibibytes && kibibytes > 0)
            return kibibytes * 1024;
    }
    return std::nullopt;
}

void SocketCrowd::startServer() {
    server_ = std::make_unique<Process>(std::vector<std::string>{
        builtProgram("korvani-server"), "--port", "0", "--database", folder_->path("accounts.sqlite")});
    if (const auto url = server_->lineAfter("listening on "))
        port_ = portIn(*url);
    if (port_ == 0)
        throw std::runtime_error("korvani-server did not start: " + server_->output());
}

/// A server that has gone explains every figure after it.
void SocketCrowd::checkServer() {
    if (!server_->isRunning())
        engine::log::error("korvani-server ended under load, having said: " + server_->output());
}

void SocketCrowd::arrive(std::size_t index) {
    Member& member = members_.emplace_back(
        Member{RawClient(port_), index, "socket_" + std::to_string(index), Zones[index % std::size(Zones)]});
    // The event carries the index, not the member's address, which a growing vector could change.
    // Members must therefore keep their places while the poller is in use.
    epoll_event interest{EPOLLIN, {.u64 = index}};
    if (!member.client.isOpen() ||
        epoll_ctl(poller_, EPOLL_CTL_ADD, member.client.descriptor(), &interest) != 0) {
        member.stage = Stage::Failed;
        return;
    }
    member.client.upgrade();
}

void SocketCrowd::listen(int milliseconds) {
    std::array<epoll_event, 256> ready;
    // A failed or interrupted wait returns -1 and the loop below does nothing. Readiness is
    // level-triggered, so sockets beyond the 256 that fit, or with data left unread, are reported
    // again by the next call.
    const int count = epoll_wait(poller_, ready.data(), static_cast<int>(ready.size()), milliseconds);
    for (int event = 0; event < count; ++event)
        hear(members_[ready[static_cast<std::size_t>(event)].data.u64]);
}

void SocketCrowd::listenWhile(const std::function<bool()>& condition, double seconds) {
    const double end = now() + seconds;
    while (now() < end && condition())
        listen(1);
}

bool SocketCrowd::isAnyoneArriving() const {
    return std::ranges::any_of(members_, [](const Member& member) {
        return member.stage != Stage::Seated && member.stage != Stage::Failed;
    });
}

bool SocketCrowd::isAnyoneAwaitingAReply() const {
    return std::ranges::any_of(members_, [](const Member& member) { return member.askedAt >= 0; });
}

void SocketCrowd::hear(Member& member) {
    member.client.pump();
    if (member.stage == Stage::Upgrading && member.client.isUpgraded()) {
        member.stage = Stage::SigningUp;
        member.client.send(ModuleType::Author, ModuleType::Author::Register,
                           {{"playerId", member.name},
                            {"socialId", "id of " + member.name},
                            {"playerType", "Google"},
                            {"avatar", "7"},
                            {"token", "token of " + member.name}});
    }
    // Frames are handled before the check for a closed socket, so an answer that arrived just
    // ahead of the hang-up still counts.
    for (const RawClient::Heard& frame : member.client.heard)
        handle(member, frame.module, frame.event, frame.json);
    member.client.heard.clear();
    if (!member.client.isOpen()) {
        epoll_ctl(poller_, EPOLL_CTL_DEL, member.client.descriptor(), nullptr);
        member.stage = Stage::Failed;
        // Otherwise play() would wait out its whole draining time for a member who can no longer
        // answer.
        member.askedAt = -1;
    }
}

// Frames that do not fit the member's stage are dropped, such as ready notices that come when he
// has no request open.
void SocketCrowd::handle(Member& member, int module, int event, const std::string& json) {
    const bool isSignUp = module == ModuleType::Author && event == ModuleType::Author::Register;
    const bool isQuickJoin = module == SelectModule && event == Select::QuickJoin;
    const bool isReady = module == TableModule && event == Control::Ready;
    if (member.stage == Stage::SigningUp && isSignUp)
        signedUp(member, json);
    else if (member.stage == Stage::Joining && isQuickJoin)
        joined(member, json);
    else if (member.askedAt >= 0 && isReady)
        heardReady(member, json);
}

void SocketCrowd::signedUp(Member& member, const std::string& json) {
    member.stage = codeIn(json) == Code::Success ? Stage::Joining : Stage::Failed;
    if (member.stage == Stage::Joining)
        member.client.send(SelectModule, Select::QuickJoin, {{"zoneId", member.zone}, {"roomId", 0}});
}

void SocketCrowd::joined(Member& member, const std::string& json) {
    const std::string body = JsonUtils::getJsonFromJsonByName(json, "body");
    member.stage = codeIn(json) == Code::Success ? Stage::Seated : Stage::Failed;
    member.tableId = numberIn(body, "tableId", 0);
    member.seat = seatIn(body, member.name);
    // For member 48 the spread is 48/97, so he first asks about 3 + 3 * 0.495 = 4.5 seconds after
    // joining. Member 97 has the same spread as member 0.
    member.nextAsk = now() + SettlingSeconds + AskingSeconds * spreadOf(member.number);
}

/// A refusal names no seat; a success is told to the whole table, and names the player's.
void SocketCrowd::heardReady(Member& member, const std::string& json) {
    // A missing playerIdx falls back to the member's own seat, so a refusal passes this check,
    // while the notice that a neighbour got ready does not and leaves the timer running.
    if (numberIn(JsonUtils::getJsonFromJsonByName(json, "body"), "playerIdx", member.seat) != member.seat)
        return;
    replies_.push_back(now() - member.askedAt);
    member.askedAt = -1;
}

void SocketCrowd::askDueMembers() {
    const double time = now();
    for (Member& member : members_) {
        if (member.stage != Stage::Seated || member.nextAsk > time)
            continue;
        // Moves on from the due time, not from the present, so a late pass does not shift the
        // whole schedule.
        member.nextAsk += AskingSeconds;
        // One still unanswered by now stays unanswered in the count.
        member.askedAt = now();
        member.client.send(
            TableModule, Control::Ready,
            {{"zoneId", member.zone}, {"roomId", 0}, {"tableId", member.tableId}, {"ready", true}});
        ++asked_;
    }
}

std::size_t SocketCrowd::countAt(Stage least) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(members_, [least](const Member& member) { return member.stage >= least; }));
}

}  // namespace korvani::test
