#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace korvani::test {

/// Runs the main loop until `done` holds. False if ten seconds of real time pass first.
[[nodiscard]] bool runMainLoopUntil(const std::function<bool()>& done);

/// The far end of one connection, played by the test line by line. A read gives up after ten seconds and
/// returns what it has.
class PeerConnection {
public:
    enum class Opcode { None = -1, Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    struct Frame {
        Opcode opcode = Opcode::None;
        std::string payload;

        bool operator==(const Frame&) const = default;
    };

    explicit PeerConnection(int descriptor) : descriptor_(descriptor) {}
    PeerConnection(PeerConnection&& other) noexcept;
    ~PeerConnection() { hangUp(); }

    std::string read(std::size_t size);
    void write(const std::string& bytes);
    void hangUp();

    /// Skips what the client sends and tells whether it then hung up.
    bool clientHangsUp();

    /// An HTTP request up to its body.
    std::string readRequestHead();
    /// `headers` are whole lines, each ending in "\r\n".
    void respond(int status, const std::string& body = "", const std::string& headers = "");

    /// Answers the WebSocket handshake, and returns the client's half of it.
    std::string upgrade();
    Frame readFrame();
    void writeFrame(Opcode opcode, const std::string& payload, bool isLast = true);

private:
    int descriptor_;
};

/// Listens on a free port of 127.0.0.1.
class LoopbackPeer {
public:
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    /// Such as "ws://127.0.0.1:40123/".
    std::string url(const std::string& scheme) const;

    PeerConnection accept();

    /// Connections are refused from now on.
    void stopListening();

private:
    int descriptor_;
    int port_ = 0;
};

}  // namespace korvani::test
