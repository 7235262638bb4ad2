#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"
#include "tests/support/RawClient.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/desktop/Process.hpp"

namespace korvani::test {
namespace {

/// A socket that listens on a port of 127.0.0.1, a free one for 0, or holds nothing when the port is taken.
class Listener {
public:
    explicit Listener(int port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int yes = 1;
        setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = loopback(port);
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        if (bind(descriptor_, name, size) == 0 && listen(descriptor_, SOMAXCONN) == 0 &&
            getsockname(descriptor_, name, &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    Listener(const Listener&) = delete;
    ~Listener() { close(descriptor_); }

    bool isListening() const { return port_ != 0; }
    int port() const { return port_; }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    int descriptor_;
    int port_ = 0;
};

/// Whether a server on `port` answers a WebSocket upgrade: it does so only once it has told the script where
/// it listens.
bool serves(int port) {
    RawClient client(port);
    client.upgrade();
    eventually([&client] { return !client.pump() || client.isUpgraded(); }, 5);
    return client.isUpgraded();
}

std::string firstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

/// The script that run.sh ends in, with the real game drawing offscreen. No display is needed.
struct PlayScript : testing::Test {
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// A free port, held as by a server of another player's, for the script to find taken.
    std::string heldPort() {
        if (!held.isListening())
            throw std::runtime_error("no free port");
        setenv("KORVANI_PORT", std::to_string(held.port()).c_str(), 1);
        return std::to_string(held.port());
    }

    void TearDown() override {
        if (HasFailure())
            std::cout << script.output();
    }

    /// The script's child that runs `program`, if there is one.
    std::optional<int> child(const std::string& program) const {
        const std::string self = std::to_string(script.id());
        std::ifstream children("/proc/" + self + "/task/" + self + "/children");
        for (int id = 0; children >> id;) {
            if (firstLine("/proc/" + std::to_string(id) + "/comm") == program)
                return id;
        }
        return std::nullopt;
    }

    /// The port in the command line of `game`, "--server ws://127.0.0.1:PORT/", or 0 while it has none.
    static int portOf(int game) {
        const auto line = engine::files::read("/proc/" + std::to_string(game) + "/cmdline").value_or("");
        const std::size_t colon = line.find(':', line.find("127.0.0.1"));
        return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    }

    std::size_t timesSaid(const std::string& line) const {
        std::size_t count = 0;
        const std::string output = script.output();
        for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1))
            ++count;
        return count;
    }

    Listener held{0};
    const std::string heldPortText = heldPort();
    ScratchFolder folder;
    Process script{{builtProgram("play.sh"),
                    std::filesystem::path(builtProgram("korvani")).parent_path().string(), "--profile",
                    folder.path("profile")}};
    /// The game, once the program has started with its whole command line.
    int game = [this] {
        int id = 0;
        eventually([&] { return (id = child("korvani").value_or(0)) != 0 && portOf(id) != 0; });
        return id;
    }();
};

TEST_F(PlayScript, AServerThatStopsStartsAgainOnItsPortAndOneThatCannotLeavesTheGameRunning) {
    ASSERT_TRUE(script.prints("Port " + heldPortText + " is taken, so the practice server uses a free one."));
    ASSERT_NE(game, 0);
    const int port = portOf(game);
    ASSERT_NE(port, held.port());
    ASSERT_TRUE(eventually([&] { return serves(port); }));

    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const int server = child("korvani-server").value_or(0);
        ASSERT_NE(server, 0);
        kill(server, signal);
        ASSERT_TRUE(script.prints("The practice server has stopped, so it starts again."));
        EXPECT_TRUE(eventually([&] {
            const auto again = child("korvani-server");
            return again && *again != server && serves(port);
        }));
    }

    // The script waits a second before it starts the server again, and the port is taken meanwhile.
    const int last = child("korvani-server").value_or(0);
    ASSERT_NE(last, 0);
    kill(last, SIGKILL);
    std::optional<Listener> squatter;
    ASSERT_TRUE(eventually([&] { return squatter.emplace(port).isListening(); }, 1));
    ASSERT_TRUE(script.prints("cannot listen on 127.0.0.1 port " + std::to_string(port)));
    ASSERT_TRUE(script.prints("The practice server cannot start again, so the game goes on without it."));
    // Long enough for two more attempts, had it made them.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(timesSaid("starts again"), 3U);
    EXPECT_EQ(child("korvani-server"), std::nullopt);
    EXPECT_EQ(child("korvani"), game);

    // The game still ends the script.
    kill(game, SIGTERM);
    EXPECT_TRUE(script.succeeds());
}

}  // namespace
}  // namespace korvani::test
