/*
 * Runs a WebSocket port on one Asio context, which moves only inside `poll`. `accept` takes a
 * socket, `admit` refuses it or makes it a connection, and the connection reads an HTTP greeting,
 * upgrades it and then goes round between `read` and `deliver`. Outgoing messages and pings share
 * one outbox and leave one at a time. A connection closes in two steps: `cut` closes the socket,
 * and the operations that fail because of it lead to `end`, which forgets the connection and tells
 * the delegate.
 */
#include "server/net/Sockets.hpp"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <sys/resource.h>

#include "engine/base/Limits.hpp"

namespace korvani::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace limits = engine::limits;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Seconds = std::chrono::duration<double>;

// `deadline_` counts this from the connection's creation until the upgrade is done.
constexpr std::chrono::seconds HandshakeTime(10);

/// A peer is pinged after half this time of silence, and dropped after all of it.
constexpr std::chrono::seconds SilenceTime(120);

/// `poll` returns after this many steps, so that a flood cannot stop the clock.
constexpr int StepsPerPoll = 1000;

/// How long the port waits when it cannot accept, as when the process has run out of descriptors.
constexpr std::chrono::milliseconds AcceptPause(100);

/// The descriptors kept for the database, the log and the port itself.
constexpr rlim_t SpareFiles = 16;

// A steady clock, so that setting the system's time cannot make a message look stalled.
double realSeconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The TCP socket, which tells its owner whenever bytes arrive.
class MeteredSocket {
public:
    using executor_type = tcp::socket::executor_type;

    MeteredSocket(tcp::socket socket, std::function<void()> onBytes)
        : socket_(std::move(socket)), onBytes_(std::move(onBytes)) {}

    executor_type get_executor() noexcept { return socket_.get_executor(); }
    tcp::socket& socket() { return socket_; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        // The owner hears of the bytes before the handler runs, so a message's beginning is noted
        // before `deliver` erases it. Capturing `this` relies on a handler that keeps the
        // connection alive, as `Continuation` does.
        socket_.async_read_some(buffers, [this, handler = std::forward<Handler>(handler)](
                                             error_code error, std::size_t size) mutable {
            if (size > 0)
                onBytes_();
            std::move(handler)(error, size);
        });
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        socket_.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // Beast finds this function and the two teardowns below by argument-dependent lookup. A
    // WebSocket stream over a socket type of our own needs them.
    friend void beast_close_socket(MeteredSocket& metered) {
        error_code ignored;
        metered.socket_.close(ignored);
    }

    friend void teardown(beast::role_type role, MeteredSocket& metered, error_code& error) {
        websocket::teardown(role, metered.socket_, error);
    }

    template <class Handler>
    friend void async_teardown(beast::role_type role, MeteredSocket& metered, Handler&& handler) {
        websocket::async_teardown(role, metered.socket_, std::forward<Handler>(handler));
    }

private:
    tcp::socket socket_;
    std::function<void()> onBytes_;
};

}  // namespace

struct Sockets::State {
    State(Delegate& delegate, ConnectionRules rules) : delegate(delegate), rules(std::move(rules)) {}

    void listen(const tcp::endpoint& endpoint);
    void accept();
    void admit(tcp::socket socket);
    bool makeRoom();
    void forget(ConnectionId id);
    void cutStalledMessages();
    // Both the beginning of a message and its age are measured with this, so the two always come
    // from one clock.
    double now() const { return rules.clock ? rules.clock() : realSeconds(); }

    Delegate& delegate;
    ConnectionRules rules;
    // Declared before everything that is built on it, so that it is destroyed after them.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptPause{context};
    // Ids only grow, so the map's order is the order of arrival. `makeRoom` relies on that.
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    std::map<std::string, std::size_t> connectionsFrom;

    /// The connections in the middle of a message, and when it began.
    std::map<ConnectionId, double> messagesBegun;
    ConnectionId lastId = 0;
    std::uint64_t traffic = 0;
};

// One peer, from its greeting to its end. The map in `State` and each pending operation share its
// ownership, so it can be forgotten while operations are still to complete.
class Sockets::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& owner, ConnectionId id, tcp::socket socket, std::string address)
        : owner_(owner),
          id_(id),
          address_(std::move(address)),
          stream_(std::move(socket), [this] { noteBytes(); }),
          deadline_(owner.context, HandshakeTime) {}

    bool isOpen() const { return open_; }
    bool owesPong() const { return owesPong_; }
    const std::string& address() const { return address_; }

    void start() {
        error_code ignored;
        stream_.next_layer().socket().set_option(tcp::no_delay(true), ignored);
        // Running out of time cuts the connection. The other branch is the cancelled timer, which
        // is no failure of the connection and so must not lead to `end`.
        deadline_.async_wait(then(&Connection::cut, &Connection::ignore));
        greeting_.body_limit(limits::RequestBytes);
        http::async_read(stream_.next_layer(), input_, greeting_, then(&Connection::answerGreeting));
    }

    void send(std::string message) {
        unsentBytes_ += message.size();
        // The new message counts too. If the limit were 1000 bytes, 900 unsent and 200 new would
        // make 1100, and the peer would be cut without queueing the message.
        if (unsentBytes_ > limits::UnsentBytes)
            return cut();
        enqueue(std::move(message));
    }

    /// The pong shows that the peer has read everything before it.
    void ping() {
        owesPong_ = true;
        enqueue(std::nullopt);
    }

    /// Whatever is pending then fails, which leads to `end`.
    void cut() {
        error_code ignored;
        stream_.next_layer().socket().close(ignored);
    }

private:
    using Step = void (Connection::*)();

    /// The completion of an operation. It keeps the connection alive until it has run.
    struct Continuation {
        std::shared_ptr<Connection> connection;
        Step next;
        Step onFailure;

        void operator()(error_code error, std::size_t = 0) const {
            (*connection.*(error ? onFailure : next))();
        }
    };

    // Needs a `shared_ptr` that already owns the connection, so no operation can be started from
    // the constructor. That is why `start` is separate.
    Continuation then(Step next, Step onFailure = &Connection::end) {
        return {shared_from_this(), next, onFailure};
    }

    void ignore() {}

    void answerGreeting() {
        // The default response has status 200. The connection ends after it, whether or not the
        // write succeeds.
        if (!websocket::is_upgrade(greeting_.get())) {
            probeAnswer_.keep_alive(false);
            probeAnswer_.prepare_payload();
            return http::async_write(stream_.next_layer(), probeAnswer_, then(&Connection::end));
        }
        // A longer message fails the read, which leads to `end`.
        stream_.read_message_max(limits::RequestBytes);
        stream_.set_option(websocket::stream_base::timeout{HandshakeTime, SilenceTime, true});
        // `noteBytes` cannot tell a control frame from a message. Without the erasing here, a lone
        // pong would pass for a message that never becomes whole, and its sender would be cut.
        stream_.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type == websocket::frame_type::pong)
                owesPong_ = false;
            // A control frame may come between the parts of a message, which has then not ended.
            if (stream_.is_message_done())
                owner_.messagesBegun.erase(id_);
        });
        stream_.async_accept(greeting_.get(), then(&Connection::opened));
    }

    void opened() {
        // From here on `end` owes the delegate an `onClose`. A connection that fails before this
        // is never announced.
        open_ = true;
        deadline_.cancel();
        owner_.delegate.onOpen(id_, address_);
        read();
    }

    /// Bytes that arrive after a whole message begin the next one.
    void noteBytes() {
        // `try_emplace` keeps the first time, so sending a message in small parts gains no time:
        // begun at 5, with more bytes at 9, it still counts from 5.
        if (open_)
            owner_.messagesBegun.try_emplace(id_, owner_.now());
    }

    void read() {
        // Beast appends to the buffer, so the last message has to go first.
        input_.clear();
        stream_.async_read(input_, then(&Connection::deliver));
    }

    void deliver() {
        // A read can succeed from Beast's buffer after a failed write has ended the connection.
        if (!open_)
            return;
        ++owner_.traffic;
        owner_.messagesBegun.erase(id_);
        owner_.delegate.onMessage(id_, beast::buffers_to_string(input_.data()));
        // This is also needed when `onMessage` has cut the connection, since a failing operation
        // is what brings it to `end`.
        read();
    }

    void enqueue(std::optional<std::string> message) {
        // An entry stays in the outbox until it is written, so a size of 1 means that nothing was
        // under way. Beast allows only one write at a time, and the single queue also keeps a ping
        // behind the messages before it.
        outbox_.push_back(std::move(message));
        if (outbox_.size() == 1)
            write();
    }

    void write() {
        // The buffer only points at the string in the outbox. Adding to the end of a deque does
        // not move it.
        if (const auto& message = outbox_.front())
            stream_.async_write(asio::buffer(*message), then(&Connection::written));
        else
            stream_.async_ping({}, then(&Connection::written));
    }

    void written() {
        // Pings were never counted, so only a message is taken off, and before `pop_front`
        // destroys it.
        if (const auto& message = outbox_.front())
            unsentBytes_ -= message->size();
        outbox_.pop_front();
        if (!outbox_.empty())
            write();
    }

    // Can run twice, as a read and a write may both fail. The second time `forget` finds nothing,
    // and the exchange lets `onClose` through only once.
    void end() {
        cut();
        deadline_.cancel();
        owner_.forget(id_);
        if (std::exchange(open_, false))
            owner_.delegate.onClose(id_);
    }

    State& owner_;
    ConnectionId id_;
    std::string address_;
    websocket::stream<MeteredSocket, false> stream_;
    asio::steady_timer deadline_;
    beast::flat_buffer input_;
    http::request_parser<http::string_body> greeting_;
    http::response<http::empty_body> probeAnswer_;

    /// An entry without a message is a ping.
    std::deque<std::optional<std::string>> outbox_;
    // The bytes of all messages in the outbox, including the one being written.
    std::size_t unsentBytes_ = 0;
    bool open_ = false;
    bool owesPong_ = false;
};

void Sockets::State::listen(const tcp::endpoint& endpoint) {
    acceptor.open(endpoint.protocol());
    // Must come before `bind`. Without it a restarted server could be refused the port while old
    // connections linger there.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
}

void Sockets::State::accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        // The next accept starts only after this socket is dealt with, so one is pending at a
        // time.
        if (!error)
            return admit(std::move(socket)), accept();

        // Trying again at once would spin while the cause lasts.
        acceptPause.expires_after(AcceptPause);
        acceptPause.async_wait([this](error_code paused) {
            if (!paused)
                accept();
        });
    });
}

/// A newcomer is refused only when his address has all that it may have, or when everybody has signed in.
void Sockets::State::admit(tcp::socket socket) {
    error_code error;
    // The peer may have left already. That shows in `error`, and he is refused below.
    const asio::ip::address peer = socket.remote_endpoint(error).address();
    const std::string address = peer.to_string();
    const bool isCapped = rules.connectionsPerAddress > 0 && !(rules.exemptsLoopback && peer.is_loopback());
    // Returning destroys the socket and so closes it. With a cap of 2, the third connection from
    // an address ends here.
    if (error || (isCapped && connectionsFrom[address] >= rules.connectionsPerAddress))
        return;
    // Comes after the cap, so that an address that has used up its share cannot push others out.
    if (connections.size() >= rules.connections && !makeRoom())
        return;

    const ConnectionId id = ++lastId;
    auto connection = std::make_shared<Connection>(*this, id, std::move(socket), address);
    connections[id] = connection;
    ++connectionsFrom[address];
    connection->start();
}

bool Sockets::State::makeRoom() {
    // The first match has the lowest id. With 4, 7 and 9 connected and only 4 signed in, 7 has to
    // go.
    const auto oldest = std::ranges::find_if(
        connections, [this](const auto& entry) { return !delegate.isSignedIn(entry.first); });
    if (oldest == connections.end())
        return false;
    // Keeps the connection alive while `forget` erases the map's pointer to it. Its place is free
    // at once; its `onClose`, if it was open, follows when its operations fail.
    const std::shared_ptr<Connection> leaving = oldest->second;
    forget(oldest->first);
    leaving->cut();
    return true;
}

void Sockets::State::forget(ConnectionId id) {
    messagesBegun.erase(id);
    const auto found = connections.find(id);
    // Not an error: `end` comes here again for a connection that `makeRoom` has already forgotten.
    if (found == connections.end())
        return;
    // The address belongs to the connection, so the map's entry is erased last.
    if (--connectionsFrom[found->second->address()] == 0)
        connectionsFrom.erase(found->second->address());
    connections.erase(found);
}

void Sockets::State::cutStalledMessages() {
    if (rules.messageSeconds <= 0)
        return;
    // At 30 with 10 seconds allowed, a message begun at 19 is cut and one begun at 20 is not.
    const double tooEarly = now() - rules.messageSeconds;
    for (auto entry = messagesBegun.begin(); entry != messagesBegun.end();) {
        const auto found = connections.find(entry->first);
        // Bytes may still be reported for a connection between its removal by `makeRoom` and its
        // `end`.
        if (found == connections.end()) {
            entry = messagesBegun.erase(entry);
            continue;
        }
        // `cut` only closes the socket. `end` runs in a later step, so the map does not change
        // under this loop.
        if (entry->second < tooEarly)
            found->second->cut();
        ++entry;
    }
}

Sockets::Sockets(const std::string& address, int port, Delegate& delegate, ConnectionRules rules)
    : state_(std::make_unique<State>(delegate, std::move(rules))) {
    // An address that cannot be parsed and a port that is taken both come out as the same kind of
    // error.
    try {
        state_->listen({asio::ip::make_address(address), static_cast<unsigned short>(port)});
    } catch (const boost::system::system_error& failure) {
        throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) + ": " +
                                 failure.code().message());
    }
    state_->accept();
}

// Defined here because `unique_ptr` can delete a `State` only where the type is complete.
Sockets::~Sockets() = default;

bool Sockets::isLoopback(const std::string& address) {
    error_code error;
    // Text that is no address gives false, since `make_address` then returns an unspecified
    // address.
    return asio::ip::make_address(address, error).is_loopback();
}

std::size_t Sockets::raiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return limits::Connections;
    const rlim_t wanted = limits::Connections + SpareFiles;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = files.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        // Read back, because raising the limit may have failed.
        getrlimit(RLIMIT_NOFILE, &files);
    }
    // If 256 files are allowed, 240 connections fit, unless `limits::Connections` is lower. The
    // test also keeps the unsigned subtraction from wrapping: 16 files or fewer give 1.
    return files.rlim_cur > SpareFiles
               ? std::min<std::size_t>(files.rlim_cur - SpareFiles, limits::Connections)
               : 1;
}

int Sockets::port() const {
    // When the constructor was given port 0, this is the one that the system chose.
    return state_->acceptor.local_endpoint().port();
}

std::uint64_t Sockets::traffic() const {
    return state_->traffic;
}

void Sockets::poll(double seconds) {
    // Waits for one handler at most, and the loop below runs whatever else is ready. Rounding up
    // keeps a very short wait from becoming none.
    if (seconds > 0)
        state_->context.run_one_for(std::chrono::ceil<std::chrono::microseconds>(Seconds(seconds)));
    for (int step = 0; step < StepsPerPoll; ++step) {
        if (state_->context.poll_one() == 0)
            break;
    }
    // Comes last, so that a message whose final part was handled just now is not cut.
    state_->cutStalledMessages();
}

void Sockets::send(ConnectionId connection, std::string message) {
    // The connection may have ended since the caller learned its id. The message is then dropped.
    if (const auto found = state_->connections.find(connection); found != state_->connections.end()) {
        ++state_->traffic;
        found->second->send(std::move(message));
    }
}

void Sockets::cut(ConnectionId connection) {
    if (const auto found = state_->connections.find(connection); found != state_->connections.end())
        found->second->cut();
}

std::size_t Sockets::size() const {
    return state_->connections.size();
}

bool Sockets::settle(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + Seconds(seconds);
    const auto owesPong = [](const auto& entry) { return entry.second->owesPong(); };

    // A pong may overtake what its sender still has queued, so only a round without traffic counts.
    std::uint64_t trafficBefore = 0;
    // If the count is 8 when the pings go out and a message makes it 9 before the last pong, there
    // is another round. Pings themselves are not counted.
    do {
        poll(0);
        trafficBefore = state_->traffic;
        for (const auto& [id, connection] : state_->connections) {
            if (connection->isOpen())
                connection->ping();
        }
        // A connection that ends without its pong leaves the map, so it cannot hold this up.
        while (std::ranges::any_of(state_->connections, owesPong)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            poll(0.01);
        }
    } while (state_->traffic != trafficBefore);
    return true;
}

}  // namespace korvani::server
