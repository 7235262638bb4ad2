#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// Stands between the game and its server on a loopback port of its own. It passes every byte on both ways,
/// and keeps each frame that the server sent, decoded, with the moment it passed.
class ServerTap {
public:
    struct Frame {
        std::chrono::steady_clock::time_point time;
        int module;
        int event;
        std::string json;
    };

    /// `serverUrl` names a loopback port. Throws when no port is free for the tap.
    explicit ServerTap(const std::string& serverUrl);
    ServerTap(const ServerTap&) = delete;
    ~ServerTap();

    /// Where the game is to go in place of the server.
    const std::string& url() const { return url_; }

    std::vector<Frame> frames() const;

private:
    struct Connection;

    void run();
    void accept(std::vector<Connection>& connections) const;
    /// Moves what has come from one side to the other. False once either side has closed.
    bool pass(Connection& connection, int from);
    void hear(Connection& connection, const std::string& bytes);
    static void closeBoth(const Connection& connection);

    int serverPort_;
    int listener_;
    std::string url_;
    std::atomic<bool> isStopping_ = false;
    mutable std::mutex mutex_;
    std::vector<Frame> frames_;
    std::thread thread_;
};

}  // namespace bench
