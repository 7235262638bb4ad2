#include "server/Server.hpp"

#include "Classes/net/EncryptionUtils.hpp"

namespace korvani::server {

Server::Server(const Config& config)
    : address_(config.address),
      sockets_(config.address, config.port, *this),
      house_(config, [this](ConnectionId connection, const Frame& frame) {
          sockets_.send(connection, EncryptionUtils::encode(frame.bytes()));
      }) {}

std::string Server::url() const {
    const bool isIpv6 = address_.find(':') != std::string::npos;
    return "ws://" + (isIpv6 ? "[" + address_ + "]" : address_) + ":" + std::to_string(sockets_.port()) + "/";
}

void Server::onMessage(ConnectionId connection, const std::string& message) {
    if (message.size() < 2)
        return;
    const std::string frame = EncryptionUtils::decode(message);
    house_.receive(connection, {static_cast<unsigned char>(frame[0]), static_cast<unsigned char>(frame[1]),
                                frame.substr(2)});
}

}  // namespace korvani::server
