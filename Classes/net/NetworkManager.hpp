#pragma once

#include <functional>
#include <list>

#include "engine/net/Http.hpp"

namespace korvani {

/// Tells whether the game server, and the internet at all, can be reached.
class NetworkManager {
public:
    using HttpSender = std::function<engine::Subscription(engine::http::Request, engine::http::Callback)>;

    static NetworkManager* getInstance();

    bool isConnect() const;

    /// Asks the probe address of the settings. The answer comes on a later frame, first as
    /// `event::InternetConnection` and then to `callback`, which may be empty.
    void checkInternet(std::function<void(bool)> callback = {});

    /// Sends later probes through `sender` in place of `engine::http::send`.
    void setHttpSender(HttpSender sender) { sender_ = std::move(sender); }

private:
    NetworkManager() = default;

    HttpSender sender_ = engine::http::send;
    std::list<engine::Subscription> probes_;
};

}  // namespace korvani
