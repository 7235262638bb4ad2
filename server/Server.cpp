/*
 * Joins the sockets to the house. An incoming message is decoded, split into a request, put before
 * the guard and then given to the house; frames from the house go back encoded through the same
 * sockets. The guard also keeps count of registrations and of clients still to give a name, which
 * is worked out by looking at the connection's player before and after the house has acted.
 */
#include "server/Server.hpp"

#include "Classes/net/Code.hpp"
#include "Classes/net/EncryptionUtils.hpp"
#include "Classes/net/ModuleType.hpp"

namespace korvani::server {
namespace {

/// How long a stop lets the waiting results wait for the file, and then the clients read what they have been
/// sent.
constexpr double StoringSeconds = 10;
constexpr double ReadingSeconds = 3;

}  // namespace

// Members are built in the order of their declaration. The clock given to the sockets reads
// `house_`, which does not exist yet, so it must not be called during construction. The guard
// comes last because it is handed parts of the house.
Server::Server(const Config& config)
    : address_(config.address),
      sockets_(config.address, config.port, *this,
               {.connections = config.connections,
                .connectionsPerAddress = static_cast<std::size_t>(config.connectionsPerAddress),
                .exemptsLoopback = config.exemptsLoopback,
                .messageSeconds = static_cast<double>(config.messageSeconds),
                .clock = [this] { return house_.venue().timeline.now(); }}),
      house_(config, [this](ConnectionId connection, const Frame& frame) { send(connection, frame); }),
      guard_(house_.venue().config, house_.venue().timeline, house_.sessions(),
             [this](ConnectionId connection) { sockets_.cut(connection); }) {}

std::string Server::url() const {
    const bool isIpv6 = address_.find(':') != std::string::npos;
    return "ws://" + (isIpv6 ? "[" + address_ + "]" : address_) + ":" + std::to_string(sockets_.port()) + "/";
}

void Server::stop() {
    // The house closes first, so that the results it shows are among what the clients are given
    // time to read.
    house_.close(StoringSeconds);
    sockets_.settle(ReadingSeconds);
}

void Server::onOpen(ConnectionId connection, const std::string& address) {
    guard_.open(connection, address);
}

void Server::onMessage(ConnectionId connection, const std::string& message) {
    if (message.size() < 2)
        return;
    const std::string frame = EncryptionUtils::decode(message);
    // The first byte is the module, the second the action, and the rest the body, which may be
    // empty.
    const Request request{static_cast<unsigned char>(frame[0]), static_cast<unsigned char>(frame[1]),
                          frame.substr(2)};
    if (!guard_.admits(connection, request))
        return;

    const bool isAuthor = request.module == ModuleType::Author;
    const bool registers = isAuthor && request.action == ModuleType::Author::Register;
    // Refused with a reply before the house sees it, whereas a request that the guard does not
    // admit is dropped in silence.
    if (registers && !guard_.mayRegister(connection))
        return send(connection, request.reply(Code::FailRegister));

    const Player* before = house_.sessions().playerOn(connection);
    house_.receive(connection, request);
    const Player* after = house_.sessions().playerOn(connection);
    // Counts only a registration that put a different player on the connection; a failed one
    // leaves `after` null or equal to `before`.
    if (registers && after && after != before)
        guard_.noteRegistration(connection);
    // A check that does not sign in has the client ask its player for a name.
    if (isAuthor && request.action == ModuleType::Author::CheckRegister && !after)
        guard_.awaitName(connection);
}

void Server::onClose(ConnectionId connection) {
    guard_.close(connection);
    house_.disconnect(connection);
}

void Server::send(ConnectionId connection, const Frame& frame) {
    sockets_.send(connection, EncryptionUtils::encode(frame.bytes()));
}

}  // namespace korvani::server
