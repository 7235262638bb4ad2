/*
 * Relays TCP connections between the game and its server on one thread that polls all the sockets,
 * and records the server's frames as they go by. Bytes are forwarded first and parsed from a copy
 * after, so a frame that is not recorded still reaches the game. The open connections belong to
 * that thread alone, while the recorded frames are shared with callers under a mutex.
 */
#include "bench/ServerTap.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/net/EncryptionUtils.hpp"
#include "platform/SettingsFile.hpp"
#include "tests/support/RawClient.hpp"

namespace bench {
namespace {

constexpr std::string_view EndOfHead = "\r\n\r\n";
/// How long the tap may take to notice that it is to stop.
constexpr int PollMilliseconds = 50;
constexpr int TextFrame = 1;
constexpr int BinaryFrame = 2;

sockaddr_in loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
}

// Reads the digits after the last colon, and atoi stops at whatever follows them: "host:8080/x"
// gives 8080. Without a colon the port is 0.
int portIn(const std::string& url) {
    const std::size_t colon = url.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(url.c_str() + colon + 1);
}

// Binding to port 0 lets the system pick a free port, which `portOf` then reads back for the URL.
int listenOnAFreePort() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(0);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error("the tap has no port");
    return listener;
}

int portOf(int listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool sendAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        // One send may take only a part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed
        // peer an error here, where SIGPIPE would by default end the whole process.
        const ssize_t sent = send(descriptor, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

struct ServerTap::Connection {
    int game;
    int server;
    // What is not parsed yet: a part of the head, or the start of a frame whose rest is still to
    // come.
    std::string fromServer;
    bool isPastTheHead = false;
    bool isWebSocket = false;
};

void ServerTap::closeBoth(const Connection& connection) {
    close(connection.game);
    close(connection.server);
}

ServerTap::ServerTap(const std::string& serverUrl)
    : serverPort_(portIn(serverUrl)),
      listener_(listenOnAFreePort()),
      url_("ws://127.0.0.1:" + std::to_string(portOf(listener_)) + '/') {
    // Frames are coded as the shipped settings say.
    platform::useShippedSettings();
    // Started last, since the thread uses the members and the settings made ready above.
    thread_ = std::thread([this] { run(); });
}

ServerTap::~ServerTap() {
    isStopping_ = true;
    // The thread polls the listener until it ends, so the join has to come before the close.
    thread_.join();
    close(listener_);
}

std::vector<ServerTap::Frame> ServerTap::frames() const {
    const std::scoped_lock lock(mutex_);
    return frames_;
}

void ServerTap::run() {
    std::vector<Connection> connections;
    while (!isStopping_) {
        std::vector<pollfd> waits{{listener_, POLLIN, 0}};
        // After the listener at 0, connection i has its game at 1 + 2i and its server at 2 + 2i:
        // the second connection is at 3 and 4.
        for (const Connection& connection : connections) {
            waits.push_back({connection.game, POLLIN, 0});
            waits.push_back({connection.server, POLLIN, 0});
        }
        if (poll(waits.data(), waits.size(), PollMilliseconds) <= 0)
            continue;
        // From the last, so that a connection that ends leaves the places of those before it.
        for (std::size_t index = connections.size(); index-- > 0;) {
            Connection& connection = connections[index];
            // A hang-up or an error sets revents too. Once no bytes are left, recv gives 0 or -1,
            // `pass` returns false and the connection is dropped.
            const bool isOpen = (waits[1 + 2 * index].revents == 0 || pass(connection, connection.game)) &&
                                (waits[2 + 2 * index].revents == 0 || pass(connection, connection.server));
            if (!isOpen) {
                closeBoth(connection);
                connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
        // New connections wait until after the loop, since they have no entries in `waits` yet and
        // the loop would read past its end.
        if (waits[0].revents != 0)
            accept(connections);
    }
    std::ranges::for_each(connections, closeBoth);
}

bool ServerTap::pass(Connection& connection, int from) {
    std::array<char, 1 << 16> buffer;
    const ssize_t received = recv(from, buffer.data(), buffer.size(), 0);
    const int to = from == connection.game ? connection.server : connection.game;
    if (received <= 0 || !sendAll(to, buffer.data(), static_cast<std::size_t>(received)))
        return false;
    if (from == connection.server)
        hear(connection, std::string(buffer.data(), static_cast<std::size_t>(received)));
    return true;
}

void ServerTap::accept(std::vector<Connection>& connections) const {
    const int game = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (game < 0)
        return;
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(serverPort_);
    if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(game);
        if (server >= 0)
            close(server);
        return;
    }
    connections.push_back({game, server, {}});
}

void ServerTap::hear(Connection& connection, const std::string& bytes) {
    connection.fromServer += bytes;
    if (!connection.isPastTheHead) {
        const std::size_t end = connection.fromServer.find(EndOfHead);
        if (end == std::string::npos)
            return;
        connection.isWebSocket = connection.fromServer.substr(0, end).find(" 101 ") != std::string::npos;
        // Frames may have come in the same read as the head, so only the head is cut off and the
        // rest is parsed below.
        connection.fromServer.erase(0, end + EndOfHead.size());
        connection.isPastTheHead = true;
    }
    if (!connection.isWebSocket)
        return connection.fromServer.clear();
    while (const auto frame = korvani::test::RawClient::takeFrame(connection.fromServer)) {
        const auto& [opcode, payload] = *frame;
        const std::string text = korvani::EncryptionUtils::decode(payload);
        if ((opcode != TextFrame && opcode != BinaryFrame) || text.size() < 2)
            continue;
        const std::scoped_lock lock(mutex_);
        // The first byte is the module, the second the event and the rest the JSON: bytes 35 and
        // 36 give module 35, event 36. Without the unsigned cast, a byte above 127 could come out
        // negative.
        frames_.push_back({std::chrono::steady_clock::now(), static_cast<unsigned char>(text[0]),
                           static_cast<unsigned char>(text[1]), text.substr(2)});
    }
}

}  // namespace bench
