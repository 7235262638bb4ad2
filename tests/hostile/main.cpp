// Attacks a practice server the way a hostile client would, and prints what each attack achieved beside
// what the server should allow. Its exit status is 1 when any attack did better than that.
//
//     korvani-hostile --server build/bin/korvani-server [--full] [--as-shipped]
//
// A short run takes seconds; --full repeats the attacks at the size at which they were first tried.
// --as-shipped gives the server no settings of its own, so that any build of it can be measured.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "Classes/net/Code.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/ModuleType.hpp"
#include "engine/base/Text.hpp"
#include "platform/SettingsFile.hpp"
#include "server/net/Frame.hpp"
#include "tests/hostile/Target.hpp"
#include "tests/support/RawClient.hpp"

namespace korvani::hostile {
namespace {

using server::joined;
using test::RawClient;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using namespace ModuleType;

/// The settings of each server, whose deadlines are short enough to be seen in a short run.
constexpr const char* Lenient = "sign_in_seconds = 2\nmessage_seconds = 2\n";
constexpr const char* Strict = "exempt_loopback = false\n";

/// Enough for 512 connections, the number that a server of old took at most.
constexpr long UsualFiles = 528;
constexpr long FewFiles = 64;

struct Options {
    std::string server;
    bool isFull = false;
    bool isAsShipped = false;
};

class Driver {
public:
    explicit Driver(Options options) : options_(std::move(options)) {}

    bool run() {
        std::printf("%-52s %14s %14s\n", "Attack", "Achieved", "Allowed");
        attackOpenServer();
        attackStrictServer();
        attackStarvedServer();
        return allHeld_;
    }

private:
    int size(int shortRun, int fullRun) const { return options_.isFull ? fullRun : shortRun; }

    std::unique_ptr<Target> start(const char* settings, long files) const {
        return std::make_unique<Target>(options_.server, options_.isAsShipped ? "" : settings, files);
    }

    void report(const std::string& attack, double achieved, double allowed, const char* unit = "") {
        const bool holds = achieved <= allowed;
        allHeld_ = allHeld_ && holds;
        std::printf("%-52s %12.*f%2s %12.0f%2s  %s\n", attack.c_str(), *unit ? 1 : 0, achieved, unit, allowed,
                    unit, holds ? "held" : "BROKEN");
        std::fflush(stdout);
    }

    /// Runs every client until `done` or `seconds` of real time.
    bool pumpUntil(std::deque<RawClient>& clients, const std::function<bool()>& done, double seconds = 5) {
        const auto end = Clock::now() + Seconds(seconds);
        while (Clock::now() < end) {
            for (RawClient& client : clients)
                client.pump();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    void pumpFor(std::deque<RawClient>& clients, double seconds) {
        pumpUntil(
            clients, [] { return false; }, seconds);
    }

    /// The result code of the answer, or `Code::Invalid`.
    int ask(std::deque<RawClient>& clients, RawClient& client, unsigned char module, unsigned char action,
            const engine::ValueMap& members = {}) {
        const std::size_t before = client.heardOf(module, action).size();
        client.send(module, action, members);
        pumpUntil(clients,
                  [&] { return client.heardOf(module, action).size() > before || !client.isOpen(); });
        const auto answers = client.heardOf(module, action);
        int code = Code::Invalid;
        if (answers.size() > before)
            JsonUtils::parseJsonToVar(answers.back().json, "code", code);
        return code;
    }

    static engine::ValueMap identity(const std::string& name, const std::string& token = "") {
        return {
            {"playerId", name}, {"socialId", "id of " + name}, {"playerType", "Google"}, {"token", token}};
    }

    RawClient& arrive(std::deque<RawClient>& clients, int port) {
        RawClient& client = clients.emplace_back(port);
        client.upgrade();
        pumpUntil(clients, [&] { return client.isUpgraded() || !client.isOpen(); });
        return client;
    }

    /// A player who signs up and asks to be seated: true when he is.
    bool seatsAnHonestPlayer(std::deque<RawClient>& clients, int port, const std::string& name) {
        RawClient& player = arrive(clients, port);
        return ask(clients, player, Author, Author::Register, identity(name)) == Code::Success &&
               ask(clients, player, Table::Select, Table::Select::QuickJoin,
                   {{"zoneId", 35}, {"roomId", 0}}) == Code::Success;
    }

    static engine::ValueMap emptyTable() { return {{"zoneId", 35}, {"roomId", 0}, {"tableId", 3}}; }

    void attackOpenServer() {
        const auto target = start(Lenient, UsualFiles);
        const int port = target->port();
        payForVideos(port);
        crowdOut(port, false);
        crowdOut(port, true);
        stallAMessage(port);
        stayWithoutSigningIn(port);
        floodTheChat(port);
        askForAFractionOfASeat(port);
        signInAsAnother(port);
    }

    /// Counts the chips as a new sign-in shows them, since a flooder is cut off before he hears every reply.
    void payForVideos(int port) {
        std::deque<RawClient> clients;
        RawClient& player = arrive(clients, port);
        ask(clients, player, Author, Author::Register, identity("viewer"));
        const long long before = chipsOf(clients, player);
        const int frames = size(200, 2'000);
        for (int frame = 0; frame < frames && player.isOpen(); ++frame) {
            player.send(Task, Task::VideoSuccess);
            player.pump();
        }
        pumpFor(clients, 1);
        const long long paid = chipsOf(clients, arrive(clients, port)) - before;
        report(engine::format("chips paid for %d video frames", frames), static_cast<double>(paid), 5'000);
    }

    long long chipsOf(std::deque<RawClient>& clients, RawClient& client) {
        ask(clients, client, Author, Author::Login, identity("viewer"));
        long long chips = 0;
        if (const auto replies = client.heardOf(Author, Author::Login); !replies.empty())
            JsonUtils::parseJsonToVar(JsonUtils::getJsonFromJsonByName(replies.back().json, "body"), "coin",
                                      chips);
        return chips;
    }

    /// Takes every connection with sockets that never speak, or never sign in, then sends ten players.
    void crowdOut(int port, bool upgrades) {
        std::deque<RawClient> squatters;
        for (int socket = 0; socket < 600; ++socket) {
            RawClient& squatter = squatters.emplace_back(port);
            if (upgrades)
                squatter.upgrade();
        }
        pumpFor(squatters, 1);
        std::deque<RawClient> players;
        int kept = 0;
        for (int number = 0; number < 10; ++number)
            kept += !seatsAnHonestPlayer(players, port, engine::format("honest_%d_%d", upgrades, number));
        report(
            engine::format("players kept out by 600 %s", upgrades ? "silent WebSockets" : "silent sockets"),
            kept, 0);
    }

    /// Sends a message a byte every half second, and measures how long the connection lasts.
    void stallAMessage(int port) {
        std::deque<RawClient> clients;
        RawClient& slow = arrive(clients, port);
        ask(clients, slow, Author, Author::Register, identity("slowcoach"));
        const std::string frame = RawClient::frameOf(Chat, Chat::Send, {{"message", std::string(100, 'x')}});
        const auto began = Clock::now();
        for (std::size_t sent = 0; sent < frame.size() && slow.isOpen() && Clock::now() - began < Seconds(6);
             ++sent) {
            slow.sendBytes(frame.substr(sent, 1));
            pumpFor(clients, 0.5);
        }
        report("seconds held by one message a byte at a time", Seconds(Clock::now() - began).count(), 4,
               " s");
    }

    void stayWithoutSigningIn(int port) {
        std::deque<RawClient> clients;
        RawClient& stranger = arrive(clients, port);
        const auto began = Clock::now();
        pumpUntil(
            clients, [&] { return !stranger.isOpen(); }, 6);
        report("seconds held by a connection that never signs in", Seconds(Clock::now() - began).count(), 4,
               " s");
    }

    /// One player floods the chat of his table while his table-mate's client has paused reading.
    void floodTheChat(int port) {
        std::deque<RawClient> clients;
        RawClient& flooder = arrive(clients, port);
        RawClient& mate = arrive(clients, port);
        ask(clients, flooder, Author, Author::Register, identity("flooder"));
        ask(clients, mate, Author, Author::Register, identity("table_mate"));
        for (RawClient* player : {&flooder, &mate})
            ask(clients, *player, Table::Select, Table::Select::Join,
                joined(emptyTable(), {{"password", ""}}));

        mate.isReading = false;
        const int lines = size(2'000, 20'000);
        const std::string line =
            RawClient::frameOf(Chat, Chat::Send, joined(emptyTable(), {{"message", "MESSAGE:BUZZ"}}));
        for (int sent = 0; sent < lines && flooder.isOpen(); ++sent) {
            flooder.sendBytes(line);
            flooder.pump();
        }
        pumpFor(clients, 1);
        mate.isReading = true;
        pumpFor(clients, 1);
        report(engine::format("table-mates cut by %d chat lines", lines), mate.isOpen() ? 0 : 1, 0);
        report("chat lines of the flood that reached the table", mate.heardOf(Chat, Chat::Send).size(), 5);
    }

    void askForAFractionOfASeat(int port) {
        std::deque<RawClient> clients;
        RawClient& host = arrive(clients, port);
        ask(clients, host, Author, Author::Register, identity("fraction"));
        const engine::ValueMap table{{"zoneId", 36}, {"roomId", 0}, {"tableId", 3}};
        ask(clients, host, Table::Select, Table::Select::Join, joined(table, {{"password", ""}}));
        const int code = ask(clients, host, Table::Other, Table::Other::Control::Setting,
                             joined(table, {{"action", 2}, {"value", 3.5}}));
        report("3.5 seats taken for a whole number", code == Code::Success ? 1 : 0, 0);
    }

    void signInAsAnother(int port) {
        std::deque<RawClient> clients;
        RawClient& owner = arrive(clients, port);
        ask(clients, owner, Author, Author::Register, identity("owner", "the owner's secret"));
        RawClient& thief = arrive(clients, port);
        const int code = ask(clients, thief, Author, Author::Login, identity("owner", "a guess"));
        report("sign-ins with the social id and another token", code == Code::Success ? 1 : 0, 0);
    }

    void attackStrictServer() {
        const auto target = start(Strict, UsualFiles);
        std::deque<RawClient> clients;
        RawClient& client = arrive(clients, target->port());
        const int attempts = size(50, 2'000);
        int made = 0;
        for (int attempt = 0; attempt < attempts; ++attempt)
            made += ask(clients, client, Author, Author::Register,
                        identity(engine::format("fresh_%d", attempt))) == Code::Success;
        report(engine::format("accounts made by %d registrations from one address", attempts), made, 5);

        for (int connection = 0; connection < 40; ++connection)
            clients.emplace_back(target->port()).upgrade();
        pumpFor(clients, 1);
        report("connections held by one address",
               std::ranges::count_if(clients, [](const RawClient& other) { return other.isOpen(); }), 16);
    }

    /// With descriptors for a few connections only, the port must wait for them instead of spinning.
    void attackStarvedServer() {
        const auto target = start("", FewFiles);
        std::deque<RawClient> squatters;
        for (int socket = 0; socket < 100; ++socket)
            squatters.emplace_back(target->port());
        pumpFor(squatters, 0.5);
        const double before = target->processorSeconds();
        pumpFor(squatters, 2);
        report("processor load while out of descriptors", (target->processorSeconds() - before) / 2 * 100, 10,
               " %");
    }

    Options options_;
    bool allHeld_ = true;
};

void raiseOwnFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace
}  // namespace korvani::hostile

int main(int argc, char** argv) {
    korvani::hostile::Options options;
    CLI::App app("Attacks a practice server as a hostile client would.", "korvani-hostile");
    app.add_option("--server", options.server, "The server program")->required();
    app.add_flag("--full", options.isFull, "Attacks at full size");
    app.add_flag("--as-shipped", options.isAsShipped, "Gives the server no settings of its own");
    CLI11_PARSE(app, argc, argv);

    platform::useShippedSettings();
    korvani::hostile::raiseOwnFileLimit();
    try {
        return korvani::hostile::Driver(options).run() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "korvani-hostile: %s\n", failure.what());
        return 2;
    }
}
