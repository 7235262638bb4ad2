#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.hpp"

namespace korvani::test {

/// A client of the practice server spoken byte by byte over a loopback socket, which can do what no real
/// client would. It never blocks: `pump` moves what can be moved, so that the server may run in the same
/// thread.
class RawClient {
public:
    /// A frame from the server, decoded.
    struct Heard {
        int module = -1;
        int event = -1;
        std::string json;
    };

    explicit RawClient(int port);
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&& other) noexcept;
    ~RawClient();

    /// Asks for the WebSocket upgrade. The answer is skipped by `pump`.
    void upgrade();

    /// One request as the real client would send it, or any bytes at all.
    void send(unsigned char module, unsigned char action, const engine::ValueMap& members = {});
    void sendBytes(const std::string& bytes);

    /// The frame of `send`, for a test that sends it in pieces.
    static std::string frameOf(unsigned char module, unsigned char action, const engine::ValueMap& members);

    /// A WebSocket frame as the server sends it: never masked.
    struct Frame {
        int opcode = 0;
        std::string payload;
    };
    /// Takes the first whole frame off the front of `input`; nothing while it is still incomplete.
    static std::optional<Frame> takeFrame(std::string& input);

    /// Writes what is pending and reads what has come, unless `isReading` is false. False once the server
    /// has closed the connection.
    bool pump();
    bool isOpen() const { return descriptor_ >= 0 && !isClosed_; }
    bool isUpgraded() const { return isUpgraded_; }
    /// For a client that waits on many sockets at once.
    int descriptor() const { return descriptor_; }

    /// A client that pauses reading leaves what it is sent with the server.
    bool isReading = true;

    std::vector<Heard> heard;

    /// The frames heard with these codes.
    std::vector<Heard> heardOf(int module, int event) const;

private:
    void read();
    void takeFrames();
    void write();

    int descriptor_ = -1;
    bool isUpgraded_ = false;
    bool isClosed_ = false;
    std::string input_;
    std::string output_;
};

}  // namespace korvani::test
