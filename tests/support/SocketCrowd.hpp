#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvani::test {

class Process;
class ScratchFolder;

/// Many players of the real server program over loopback sockets, in real time and on one thread. Each signs
/// up with an account of his own, asks for quick play, and then gets ready every few seconds, as a person
/// might, timing each reply from the write of the request to the frame that answers it.
class SocketCrowd {
public:
    /// Starts the server built beside this program, with its accounts in a scratch file, and returns once
    /// each player is seated or has failed to be.
    explicit SocketCrowd(int players);
    ~SocketCrowd();

    /// Asks and listens for that many seconds.
    void play(double seconds);

    std::size_t connected() const;
    std::size_t signedIn() const;
    std::size_t seated() const;
    std::size_t asked() const { return asked_; }
    std::size_t answered() const { return replies_.size(); }
    /// Of the replies heard so far; nothing before the first.
    std::optional<double> replySeconds(double fraction) const;

    /// The server's resident memory, unless it cannot be read.
    std::optional<double> serverBytes() const;

private:
    struct Member;
    enum class Stage;

    void startServer();
    void checkServer();
    void arrive(std::size_t index);
    void listen(int milliseconds);
    void listenWhile(const std::function<bool()>& condition, double seconds);
    bool isAnyoneArriving() const;
    bool isAnyoneAwaitingAReply() const;
    void hear(Member& member);
    void handle(Member& member, int module, int event, const std::string& json);
    void signedUp(Member& member, const std::string& json);
    void joined(Member& member, const std::string& json);
    void heardReady(Member& member, const std::string& json);
    void askDueMembers();
    std::size_t countAt(Stage least) const;

    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<Process> server_;
    int port_ = 0;
    int poller_ = -1;
    std::vector<Member> members_;
    std::size_t asked_ = 0;
    std::vector<double> replies_;
};

}  // namespace korvani::test
