#include "engine/net/WebSocket.hpp"

#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <curl/curl.h>

#include "engine/base/Clock.hpp"
#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MainLoop.hpp"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// On the engine's clock. After a time in the background, what the peer sent meanwhile is taken in before
// these are looked at, so the time away does not count as its silence.
constexpr double OpenSeconds = 10;
constexpr double PingSeconds = 5;
constexpr int SilenceSeconds = 15;

/// On the worker's own clock, since nobody waits for it: the socket has reported its close already.
constexpr std::chrono::seconds CloseTimeout{5};

/// The thread that carries every connection.
class Worker {
public:
    static asio::io_context& context() {
        // Stopped at exit but never destroyed: a static object may close its socket later still.
        static Worker& shared = *new Worker;
        [[maybe_unused]] static const int stopsAtExit = std::atexit([] { shared.stop(); });
        return shared.context_;
    }

private:
    void run() {
        const auto keepRunning = asio::make_work_guard(context_);
        context_.run();
    }

    void stop() {
        context_.stop();
        thread_.join();
    }

    asio::io_context context_;
    std::thread thread_{&Worker::run, this};
};

/// A socket that is dropped as soon as the WebSocket on it has ended. A plain one waits for the server
/// to hang up first, and waits for ever if it never does.
struct Transport : Tcp::socket {
    using Tcp::socket::socket;
};

template <class Handler>
void async_teardown(beast::role_type, Transport& transport, Handler&& handler) {
    ErrorCode error;
    transport.close(error);
    asio::post(transport.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), error));
}

struct Address {
    std::string host;
    std::string port;
    std::string target;

    /// The host without the brackets of an IPv6 address.
    std::string bareHost() const { return host.starts_with('[') ? host.substr(1, host.size() - 2) : host; }
};

std::optional<Address> parseAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    const auto part = [&](CURLUPart which, const char* absent = "") {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        std::string value = text ? text : absent;
        curl_free(text);
        return value;
    };
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        part(CURLUPART_SCHEME) != "ws")
        return std::nullopt;
    const std::string query = part(CURLUPART_QUERY);
    return Address{part(CURLUPART_HOST), part(CURLUPART_PORT, "80"),
                   part(CURLUPART_PATH, "/") + (query.empty() ? "" : "?" + query)};
}

}  // namespace

/// The half of a socket that lives on the worker thread, for as long as an operation of it is under way.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::weak_ptr<WebSocket*> owner) : owner_(std::move(owner)) {}

    void start(const std::string& url) {
        const auto address = parseAddress(url);
        if (!address)
            return end("not a ws:// address", Error::BadAddress);
        address_ = *address;
        resolver_.async_resolve(address_.bareHost(), address_.port, then(&Connection::connect));
    }

    void send(std::string text) {
        if (phase_ != Phase::Open)
            return;
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1)
            writeNext();
    }

    void close() {
        if (phase_ != Phase::Open)
            return shutDown();
        phase_ = Phase::Closing;
        dropAfter(CloseTimeout);
        if (outbox_.empty())
            writeNext();
    }

    /// A transport ping, which the peer's WebSocket answers by itself. One at a time: a peer that has not
    /// read the last is not asked again.
    void ping() {
        if (phase_ != Phase::Open || std::exchange(pinging_, true))
            return;
        stream_.async_ping({}, [self = shared_from_this()](ErrorCode) { self->pinging_ = false; });
    }

private:
    enum class Phase { Connecting, Open, Closing, Ended };

    /// A completion handler that goes on with `step` if the operation succeeded.
    template <class... Results>
    std::function<void(ErrorCode, Results...)> then(void (Connection::*step)(Results...)) {
        return [self = shared_from_this(), step](ErrorCode error, Results... results) {
            if (error)
                self->end(error.message());
            else if (self->phase_ != Phase::Ended)
                (*self.*step)(results...);
        };
    }

    void connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(stream_.next_layer(), endpoints, then(&Connection::shakeHands));
    }

    void shakeHands(const Tcp::endpoint&) {
        ErrorCode ignored;
        stream_.next_layer().set_option(Tcp::no_delay(true), ignored);
        stream_.read_message_max(limits::MessageBytes);
        stream_.auto_fragment(false);
        // A pong, or any other frame from the peer, shows that it is still there.
        stream_.control_callback([this](beast::websocket::frame_type, beast::string_view) { tellHeard(); });
        stream_.async_handshake(address_.host + ':' + address_.port, address_.target,
                                then(&Connection::opened));
    }

    void opened() {
        phase_ = Phase::Open;
        notify([](WebSocket& socket) { socket.opened(); });
        readNext();
    }

    void readNext() { stream_.async_read(inbox_, then(&Connection::received)); }

    void received(std::size_t size) {
        notify([data = beast::buffers_to_string(inbox_.data())](WebSocket& socket) {
            socket.heard();
            socket.delegate_.onMessage(socket, data);
        });
        inbox_.consume(size);
        readNext();
    }

    void writeNext() {
        if (!outbox_.empty())
            stream_.async_write(asio::buffer(outbox_.front()), then(&Connection::written));
        else if (phase_ == Phase::Closing)
            stream_.async_close(beast::websocket::close_code::normal, then(&Connection::shutDown));
    }

    void written(std::size_t) {
        outbox_.pop_front();
        writeNext();
    }

    void dropAfter(std::chrono::seconds timeout) {
        deadline_.expires_after(timeout);
        deadline_.async_wait([self = shared_from_this()](ErrorCode cancelled) {
            if (!cancelled)
                self->shutDown();
        });
    }

    void tellHeard() const {
        notify([](WebSocket& socket) { socket.heard(); });
    }

    void end(const std::string& reason, Error error = Error::ConnectionFailed) {
        if (phase_ == Phase::Ended)
            return;
        shutDown();
        notify([reason, error](WebSocket& socket) {
            if (socket.state_ != State::Open)
                return socket.fail(reason, error);
            log::warning("WebSocket: " + reason);
            socket.close();
        });
    }

    void shutDown() {
        phase_ = Phase::Ended;
        deadline_.cancel();
        resolver_.cancel();
        ErrorCode ignored;
        stream_.next_layer().close(ignored);
    }

    /// Runs `notice` on the main thread, unless the socket has been closed or destroyed by then.
    void notify(std::function<void(WebSocket&)> notice) const {
        mainloop::post([owner = owner_, notice = std::move(notice)] {
            if (const auto socket = owner.lock())
                notice(**socket);
        });
    }

    std::weak_ptr<WebSocket*> owner_;
    Address address_;
    Phase phase_ = Phase::Connecting;
    Tcp::resolver resolver_{Worker::context()};
    asio::steady_timer deadline_{Worker::context()};
    beast::websocket::stream<Transport, false> stream_{Worker::context()};
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;  ///< The first is being written.
    bool pinging_ = false;
};

WebSocket::WebSocket(Delegate& delegate, const std::string& url)
    : delegate_(delegate),
      handle_(std::make_shared<WebSocket*>(this)),
      connection_(std::make_shared<Connection>(handle_)) {
    asio::post(Worker::context(), [connection = connection_, url] { connection->start(url); });
    after(OpenSeconds, [](WebSocket& socket) {
        if (socket.state_ == State::Connecting)
            socket.fail("no answer in time", Error::TimedOut);
    });
}

// NOLINTNEXTLINE(bugprone-exception-escape): only when memory has run out
WebSocket::~WebSocket() {
    if (state_ != State::Closed)
        disconnect();
}

void WebSocket::send(std::string text) {
    if (state_ != State::Open)
        return;
    asio::post(Worker::context(), [connection = connection_, text = std::move(text)]() mutable {
        connection->send(std::move(text));
    });
}

void WebSocket::close() {
    if (state_ == State::Closed)
        return;
    disconnect();
    delegate_.onClose(*this);
}

void WebSocket::opened() {
    state_ = State::Open;
    keepAlive();
    delegate_.onOpen(*this);
}

void WebSocket::heard() {
    unansweredSince_.reset();
}

void WebSocket::keepAlive() {
    after(PingSeconds, [](WebSocket& socket) {
        if (socket.state_ != State::Open)
            return;
        if (socket.unansweredSince_ &&
            clock::now() - *socket.unansweredSince_ >= SilenceSeconds * 1'000'000LL) {
            log::warning("WebSocket: no answer for " + std::to_string(SilenceSeconds) + " s");
            return socket.close();
        }
        socket.unansweredSince_ = socket.unansweredSince_.value_or(clock::now());
        asio::post(Worker::context(), [connection = socket.connection_] { connection->ping(); });
        socket.keepAlive();
    });
}

void WebSocket::fail(const std::string& reason, Error error) {
    log::warning("WebSocket: " + reason);
    disconnect();
    delegate_.onError(*this, error);
}

void WebSocket::after(double seconds, std::function<void(WebSocket&)> step) {
    mainloop::postAfter(seconds, [handle = std::weak_ptr(handle_), step = std::move(step)] {
        if (const auto socket = handle.lock())
            step(**socket);
    });
}

void WebSocket::disconnect() {
    state_ = State::Closed;
    handle_.reset();
    asio::post(Worker::context(), [connection = std::move(connection_)] { connection->close(); });
}

}  // namespace engine
