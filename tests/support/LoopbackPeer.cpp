/*
 * Plays the server's part in HTTP and WebSocket exchanges over real loopback sockets. A
 * LoopbackPeer listens, and accept yields a PeerConnection that handles raw bytes, an HTTP request
 * and its answer, or, after upgrade, WebSocket frames. The sockets have a time limit, so a silent
 * client leads to a short or empty read instead of an endless wait.
 */
#include "tests/support/LoopbackPeer.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/MainLoop.hpp"

namespace korvani::test {
namespace {

constexpr int PatienceSeconds = 10;

// The first two bytes of a WebSocket frame.
constexpr int LastFrameBit = 0x80;
constexpr int OpcodeBits = 0x0F;
constexpr int LengthBits = 0x7F;
// These two values of the length field are no lengths themselves but say how many bytes of length
// follow.
constexpr std::size_t LengthInTwoBytes = 126;
constexpr std::size_t LengthInEightBytes = 127;

// The bytes 01 2C give 1 * 256 + 44 = 300; no bytes give 0.
std::size_t fromBigEndian(const std::string& bytes) {
    std::size_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

std::string toBigEndian(std::size_t number, int byteCount) {
    std::string bytes;
    // The count has already dropped when the shift uses it, so two bytes of 300 are 300 >> 8 = 1,
    // then the low byte, 2C.
    while (byteCount-- > 0)
        bytes += static_cast<char>(number >> 8 * byteCount);
    return bytes;
}

// A length of 125 takes one byte, 300 becomes 7E 01 2C, and 65,536 needs 7F and eight bytes. The
// top bit stays clear because a server sends its frames unmasked.
std::string encodeLength(std::size_t length) {
    if (length < LengthInTwoBytes)
        return toBigEndian(length, 1);
    if (length <= 0xFFFF)
        return toBigEndian(LengthInTwoBytes, 1) + toBigEndian(length, 2);
    return toBigEndian(LengthInEightBytes, 1) + toBigEndian(length, 8);
}

/// The answer to a client's key, by RFC 6455.
std::string acceptValue(const std::string& key) {
    const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    // The 20 bytes of the digest become 28 characters and a closing zero, which the returned size
    // leaves out.
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> text{};
    const int size = EVP_EncodeBlock(text.data(), digest.data(), digest.size());
    return {text.begin(), text.begin() + size};
}

}  // namespace

bool runMainLoopUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PatienceSeconds);
    // Pending work runs before each check, so `done` sees its effects, even at the first one.
    for (engine::mainloop::runPending(); !done(); engine::mainloop::runPending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The source keeps -1, which hangUp takes as nothing to close, so the descriptor has one owner.
PeerConnection::PeerConnection(PeerConnection&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

// Waits for all `size` bytes. Fewer come back if the client closes or the time runs out, and none
// if the call fails.
std::string PeerConnection::read(std::size_t size) {
    std::string bytes(size, '\0');
    const ssize_t received = size > 0 ? recv(descriptor_, bytes.data(), size, MSG_WAITALL) : 0;
    bytes.resize(std::max<ssize_t>(received, 0));
    return bytes;
}

void PeerConnection::write(const std::string& bytes) {
    // With MSG_NOSIGNAL a write to a client that has gone fails quietly instead of ending the test
    // process by SIGPIPE.
    send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void PeerConnection::hangUp() {
    if (descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
}

// Skips whatever the client still sends. An orderly close and a reset both count as hanging up;
// running out of time does not.
bool PeerConnection::clientHangsUp() {
    std::array<char, 4096> skipped;
    ssize_t received = 1;
    while (received > 0)
        received = recv(descriptor_, skipped.data(), skipped.size(), 0);
    return received == 0 || errno == ECONNRESET;
}

std::string PeerConnection::readRequestHead() {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        // Read byte by byte, so that nothing after the blank line is taken; it belongs to the body
        // or the first frame.
        const std::string next = read(1);
        if (next.empty())
            break;
        head += next;
    }
    return head;
}

// Each line in `headers` must bring its own "\r\n", since the blank line that ends the head
// follows directly.
void PeerConnection::respond(int status, const std::string& body, const std::string& headers) {
    write("HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\nContent-Length: " +
          std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body);
}

std::string PeerConnection::upgrade() {
    const std::string head = readRequestHead();
    const std::string field = "Sec-WebSocket-Key: ";
    // The key runs from behind the field's name to the end of its line. The name must be spelled
    // exactly like this in the request.
    const std::string rest = head.substr(head.find(field) + field.size());
    write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        acceptValue(rest.substr(0, rest.find('\r'))) + "\r\n\r\n");
    return head;
}

PeerConnection::Frame PeerConnection::readFrame() {
    const std::string head = read(2);
    // The client has closed or stayed silent, so there is no frame to decode.
    if (head.size() < 2)
        return {};
    std::size_t length = head[1] & LengthBits;
    if (length >= LengthInTwoBytes)
        length = fromBigEndian(read(length == LengthInTwoBytes ? 2 : 8));

    // A client masks its frames: the four bytes after the length are XORed over the payload in
    // turn, and doing so again restores it.
    const std::string mask = read(4);
    std::string payload = read(length);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] ^= mask[i % mask.size()];
    return {static_cast<Opcode>(head[0] & OpcodeBits), payload};
}

// With `isLast` false the final bit stays clear, so a test can send one message in several frames.
void PeerConnection::writeFrame(Opcode opcode, const std::string& payload, bool isLast) {
    const int first = static_cast<int>(opcode) | (isLast ? LastFrameBit : 0);
    write(toBigEndian(first, 1) + encodeLength(payload.size()) + payload);
}

LoopbackPeer::LoopbackPeer() : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The accepted connections inherit these.
    const timeval patience{.tv_sec = PatienceSeconds};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(descriptor_, SOL_SOCKET, option, &patience, sizeof patience);

    // The port is left 0, so the system picks a free one, and getsockname then writes it into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(descriptor_, generic, size) != 0 || listen(descriptor_, SOMAXCONN) != 0 ||
        getsockname(descriptor_, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    close(descriptor_);
}

std::string LoopbackPeer::url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + "/";
}

// If nobody connects in time, or listening has stopped, the connection holds -1 and its reads come
// back empty.
PeerConnection LoopbackPeer::accept() {
    return PeerConnection(::accept(descriptor_, nullptr, nullptr));
}

void LoopbackPeer::stopListening() {
    // Wakes a thread that waits in accept. The descriptor itself stays open until the destructor,
    // so its number cannot be reused meanwhile.
    shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace korvani::test
