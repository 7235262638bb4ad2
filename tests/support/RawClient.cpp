/*
 * Speaks the client's side of the WebSocket protocol on a plain socket, with one buffer for each
 * direction. Outgoing bytes queue in `output_` and leave as far as the socket takes them; incoming
 * ones gather in `input_`, from which `takeFrames` first removes the HTTP answer and then cuts
 * whole frames, decoding them into `heard`. After the constructor nothing waits, so a test has to
 * call `pump` repeatedly and let the server run in between. A failed connection or a socket error
 * shows as `isOpen()` being false, not as an exception.
 */
#include "tests/support/RawClient.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/net/EncryptionUtils.hpp"
#include "Classes/net/JsonUtils.hpp"

namespace korvani::test {
namespace {

constexpr const char* Greeting =
    "GET / HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";
constexpr std::string_view EndOfHead = "\r\n\r\n";

/// A whole text frame under a mask of zeros, as a client must send it.
std::string maskedText(const std::string& payload) {
    // The final-fragment bit 0x80 together with opcode 1, text.
    std::string frame{'\x81'};
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        // The mask bit with 126, which announces a length of two bytes, high byte first: 300
        // becomes 0x01 0x2c. A payload may therefore have at most 65535 bytes.
        frame += '\xfe';
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    }
    return frame + std::string(4, '\0') + payload;
}

}  // namespace

// Connects while the socket still blocks, so the outcome is known on return; only then is it made
// non-blocking.
RawClient::RawClient(int port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    if (descriptor_ < 0 ||
        connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        isClosed_ = true;
    else
        fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) | O_NONBLOCK);

    // Each frame leaves at once, as a real client's does.
    const int noDelay = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
}

// The swap leaves `other` with the default descriptor -1, so its destructor closes nothing.
RawClient::RawClient(RawClient&& other) noexcept {
    *this = std::move(other);
}

// The connection held until now passes to `other` and is closed when that is destroyed.
RawClient& RawClient::operator=(RawClient&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(isUpgraded_, other.isUpgraded_);
    std::swap(isClosed_, other.isClosed_);
    std::swap(input_, other.input_);
    std::swap(output_, other.output_);
    std::swap(isReading, other.isReading);
    std::swap(heard, other.heard);
    return *this;
}

RawClient::~RawClient() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

void RawClient::upgrade() {
    sendBytes(Greeting);
}

void RawClient::send(unsigned char module, unsigned char action, const engine::ValueMap& members) {
    sendBytes(frameOf(module, action, members));
}

// New bytes go behind any left over from a partial send, which keeps frames whole and in order.
// What the socket does not take now waits for the next `pump`.
void RawClient::sendBytes(const std::string& bytes) {
    output_ += bytes;
    write();
}

std::string RawClient::frameOf(unsigned char module, unsigned char action, const engine::ValueMap& members) {
    const std::string text =
        std::string{static_cast<char>(module), static_cast<char>(action)} + JsonUtils::parseFormat(members);
    return maskedText(EncryptionUtils::encode(text));
}

bool RawClient::pump() {
    write();
    if (isReading)
        read();
    return isOpen();
}

std::vector<RawClient::Heard> RawClient::heardOf(int module, int event) const {
    std::vector<Heard> found;
    std::ranges::copy_if(heard, std::back_inserter(found),
                         [&](const Heard& frame) { return frame.module == module && frame.event == event; });
    return found;
}

// Empties the socket until it would block or has ended. Frames that came before the end are still
// taken afterwards.
void RawClient::read() {
    std::array<char, 1 << 16> buffer;
    while (isOpen()) {
        const ssize_t received = recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received > 0)
            input_.append(buffer.data(), static_cast<std::size_t>(received));
        else if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            isClosed_ = true;
        else
            break;
    }
    takeFrames();
}

// Leaves `input` untouched until the frame is complete. A length field of 126 or 127 means that
// the length follows in 2 or 8 bytes: after 126, the bytes 0x01 0x2c give 300, the payload starts
// at 4, and 304 bytes are needed.
std::optional<RawClient::Frame> RawClient::takeFrame(std::string& input) {
    if (input.size() < 2)
        return std::nullopt;
    std::size_t length = static_cast<unsigned char>(input[1]) & 0x7f;
    std::size_t start = 2;
    if (length >= 126) {
        const std::size_t bytes = length == 126 ? 2 : 8;
        if (input.size() < 2 + bytes)
            return std::nullopt;
        length = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            length = length << 8 | static_cast<unsigned char>(input[2 + i]);
        start += bytes;
    }
    if (input.size() < start + length)
        return std::nullopt;
    Frame frame{input[0] & 0x0f, input.substr(start, length)};
    input.erase(0, start + length);
    return frame;
}

void RawClient::takeFrames() {
    if (!isUpgraded_) {
        const std::size_t end = input_.find(EndOfHead);
        if (end == std::string::npos)
            return;
        // Frames that arrived in one piece with the head stay in the buffer for the loop below.
        input_.erase(0, end + EndOfHead.size());
        isUpgraded_ = true;
    }
    while (const std::optional<Frame> frame = takeFrame(input_)) {
        if (frame->opcode == 1 || frame->opcode == 2) {
            const std::string text = EncryptionUtils::decode(frame->payload);
            // The first two bytes are the codes, cast to unsigned so that 0xc8 is heard as 200 and
            // not as a negative number. Shorter texts are dropped.
            if (text.size() >= 2)
                heard.push_back({static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1]),
                                 text.substr(2)});
        } else if (frame->opcode == 9) {
            // An empty pong: final bit and opcode 10, then the mask bit with length 0, then the
            // four mask bytes.
            sendBytes(std::string{'\x8a', '\x80', 0, 0, 0, 0});
        }
    }
}

void RawClient::write() {
    while (isOpen() && !output_.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and could end the whole test program.
        const ssize_t sent = ::send(descriptor_, output_.data(), output_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent > 0)
            output_.erase(0, static_cast<std::size_t>(sent));
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        else
            isClosed_ = true;
    }
}

}  // namespace korvani::test
