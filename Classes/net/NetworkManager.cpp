/*
 * Reports whether the game socket is open, and probes the internet with an HTTP request whose
 * subscription is held in `probes_` until its answer arrives.
 */
#include "Classes/net/NetworkManager.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/net/SocketClient.hpp"
#include "platform/Settings.hpp"

namespace korvani {

NetworkManager* NetworkManager::getInstance() {
    static NetworkManager instance;
    return &instance;
}

bool NetworkManager::isConnect() const {
    return SocketClient::getInstance()->isAvaliable();
}

void NetworkManager::checkInternet(std::function<void(bool)> callback) {
    // The entry is made before sending so that the answer can find and erase it; list iterators
    // stay valid while other probes come and go. A sender must return before it answers, since its
    // result is assigned to this entry.
    const auto probe = probes_.emplace(probes_.end());
    const auto onAnswer = [this, probe,
                           callback = std::move(callback)](const engine::http::Response& answer) {
        // Dropping the subscription may free this very function, so that comes last.
        const engine::Subscription finished = std::move(*probe);
        probes_.erase(probe);
        event::InternetConnection.dispatch(answer.succeeded);
        if (callback)
            callback(answer.succeeded);
    };
    *probe = sender_({.url = platform::settings().probeUrl, .method = engine::http::Method::Post}, onAnswer);
}

}  // namespace korvani
