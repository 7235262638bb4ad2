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

constexpr std::chrono::seconds HandshakeTime(10);

/// A peer is pinged after half this time of silence, and dropped after all of it.
constexpr std::chrono::seconds SilenceTime(120);

/// `poll` returns after this many steps, so that a flood cannot stop the clock.
constexpr int StepsPerPoll = 1000;

}  // namespace

struct Sockets::State {
    explicit State(Delegate& delegate) : delegate(delegate) {}

    void listen(const tcp::endpoint& endpoint);
    void accept();

    Delegate& delegate;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId lastId = 0;
    std::uint64_t traffic = 0;
};

class Sockets::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& owner, ConnectionId id, tcp::socket socket)
        : owner_(owner), id_(id), stream_(std::move(socket)), deadline_(owner.context, HandshakeTime) {}

    bool isOpen() const { return open_; }
    bool owesPong() const { return owesPong_; }

    void start() {
        error_code ignored;
        stream_.next_layer().set_option(tcp::no_delay(true), ignored);
        deadline_.async_wait(then(&Connection::cut, &Connection::ignore));
        greeting_.body_limit(limits::RequestBytes);
        http::async_read(stream_.next_layer(), input_, greeting_, then(&Connection::answerGreeting));
    }

    void send(std::string message) {
        unsentBytes_ += message.size();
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
        stream_.next_layer().close(ignored);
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

    Continuation then(Step next, Step onFailure = &Connection::end) {
        return {shared_from_this(), next, onFailure};
    }

    void ignore() {}

    void answerGreeting() {
        if (!websocket::is_upgrade(greeting_.get())) {
            probeAnswer_.keep_alive(false);
            probeAnswer_.prepare_payload();
            return http::async_write(stream_.next_layer(), probeAnswer_, then(&Connection::end));
        }
        stream_.read_message_max(limits::RequestBytes);
        stream_.set_option(websocket::stream_base::timeout{HandshakeTime, SilenceTime, true});
        stream_.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type == websocket::frame_type::pong)
                owesPong_ = false;
        });
        stream_.async_accept(greeting_.get(), then(&Connection::opened));
    }

    void opened() {
        open_ = true;
        deadline_.cancel();
        read();
    }

    void read() {
        input_.clear();
        stream_.async_read(input_, then(&Connection::deliver));
    }

    void deliver() {
        // A read can succeed from Beast's buffer after a failed write has ended the connection.
        if (!open_)
            return;
        ++owner_.traffic;
        owner_.delegate.onMessage(id_, beast::buffers_to_string(input_.data()));
        read();
    }

    void enqueue(std::optional<std::string> message) {
        outbox_.push_back(std::move(message));
        if (outbox_.size() == 1)
            write();
    }

    void write() {
        if (const auto& message = outbox_.front())
            stream_.async_write(asio::buffer(*message), then(&Connection::written));
        else
            stream_.async_ping({}, then(&Connection::written));
    }

    void written() {
        if (const auto& message = outbox_.front())
            unsentBytes_ -= message->size();
        outbox_.pop_front();
        if (!outbox_.empty())
            write();
    }

    void end() {
        cut();
        deadline_.cancel();
        owner_.connections.erase(id_);
        if (std::exchange(open_, false))
            owner_.delegate.onClose(id_);
    }

    State& owner_;
    ConnectionId id_;
    websocket::stream<tcp::socket, false> stream_;
    asio::steady_timer deadline_;
    beast::flat_buffer input_;
    http::request_parser<http::string_body> greeting_;
    http::response<http::empty_body> probeAnswer_;

    /// An entry without a message is a ping.
    std::deque<std::optional<std::string>> outbox_;
    std::size_t unsentBytes_ = 0;
    bool open_ = false;
    bool owesPong_ = false;
};

void Sockets::State::listen(const tcp::endpoint& endpoint) {
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
}

void Sockets::State::accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (!error && connections.size() < limits::Connections) {
            const ConnectionId id = ++lastId;
            connections[id] = std::make_shared<Connection>(*this, id, std::move(socket));
            connections[id]->start();
        }
        accept();
    });
}

Sockets::Sockets(const std::string& address, int port, Delegate& delegate)
    : state_(std::make_unique<State>(delegate)) {
    try {
        state_->listen({asio::ip::make_address(address), static_cast<unsigned short>(port)});
    } catch (const boost::system::system_error& failure) {
        throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) + ": " +
                                 failure.code().message());
    }
    state_->accept();
}

Sockets::~Sockets() = default;

bool Sockets::isLoopback(const std::string& address) {
    error_code error;
    return asio::ip::make_address(address, error).is_loopback();
}

int Sockets::port() const {
    return state_->acceptor.local_endpoint().port();
}

std::uint64_t Sockets::traffic() const {
    return state_->traffic;
}

void Sockets::poll(double seconds) {
    if (seconds > 0)
        state_->context.run_one_for(std::chrono::ceil<std::chrono::microseconds>(Seconds(seconds)));
    for (int step = 0; step < StepsPerPoll; ++step) {
        if (state_->context.poll_one() == 0)
            break;
    }
}

void Sockets::send(ConnectionId connection, std::string message) {
    if (const auto found = state_->connections.find(connection); found != state_->connections.end()) {
        ++state_->traffic;
        found->second->send(std::move(message));
    }
}

void Sockets::cut(ConnectionId connection) {
    if (const auto found = state_->connections.find(connection); found != state_->connections.end())
        found->second->cut();
}

bool Sockets::settle(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + Seconds(seconds);
    const auto owesPong = [](const auto& entry) { return entry.second->owesPong(); };

    // A pong may overtake what its sender still has queued, so only a round without traffic counts.
    std::uint64_t trafficBefore = 0;
    do {
        poll(0);
        trafficBefore = state_->traffic;
        for (const auto& [id, connection] : state_->connections) {
            if (connection->isOpen())
                connection->ping();
        }
        while (std::ranges::any_of(state_->connections, owesPong)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            poll(0.01);
        }
    } while (state_->traffic != trafficBefore);
    return true;
}

}  // namespace korvani::server
