#include "engine/net/Http.hpp"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MainLoop.hpp"

namespace engine::http {
namespace {

constexpr long ConnectTimeoutSeconds = 10;
constexpr long MostRedirects = 5;
constexpr const char* Protocols = "http,https";

/// Loopback, and whatever the user's environment exempts.
std::string hostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* more = std::getenv(variable);
        if (more && *more)
            return more == std::string("*") ? more : hosts + ',' + more;
    }
    return hosts;
}

class Transfer {
public:
    Transfer(Request request, std::weak_ptr<Callback> callback)
        : request_(std::move(request)), callback_(std::move(callback)) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, Protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MostRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        set(CURLOPT_TIMEOUT_MS, std::lround(request_.timeoutSeconds * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up on a transfer must not wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::append);
        set(CURLOPT_WRITEDATA, &body_);
        if (request_.method == Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.c_str());
        }
    }

    CURL* handle() const { return handle_.get(); }
    bool isCancelled() const { return callback_.expired(); }

    void finish(CURLcode result) {
        Response response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
            response = {status / 100 == 2, static_cast<int>(status), std::move(body_)};
        }
        mainloop::post([weak = callback_, result, response = std::move(response)] {
            const auto callback = weak.lock();
            if (!callback || !*callback)
                return;
            if (result != CURLE_OK)
                log::warning(std::string("HTTP: ") + curl_easy_strerror(result));
            std::exchange(*callback, {})(response);
        });
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    /// Taking fewer bytes than offered fails the transfer.
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        if (body.size() + count > limits::HttpBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    Request request_;
    std::weak_ptr<Callback> callback_;
    std::string body_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

/// The thread that carries every transfer.
class Worker {
public:
    static Worker& shared() {
        // Stopped at exit but never destroyed: a static object may cancel its request later still.
        static Worker& worker = *new Worker;
        [[maybe_unused]] static const int stopsAtExit = std::atexit([] { worker.stop(); });
        return worker;
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        wake();
    }

    void wake() { curl_multi_wakeup(multi_); }

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread(&Worker::run, this);
    }

    void stop() {
        stopping_ = true;
        wake();
        thread_.join();
    }

    void run() {
        constexpr int LongestSleepMilliseconds = 60'000;
        while (!stopping_) {
            startWaiting();
            dropCancelled();
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            reportFinished();
            curl_multi_poll(multi_, nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK)
                running_.emplace(handle, std::move(transfer));
            else
                transfer->finish(CURLE_FAILED_INIT);
        }
    }

    void dropCancelled() {
        for (auto next = running_.begin(); next != running_.end();) {
            const auto& [handle, transfer] = *next++;
            if (transfer->isCancelled())
                drop(handle);
        }
    }

    void reportFinished() {
        int left = 0;
        while (const CURLMsg* done = curl_multi_info_read(multi_, &left)) {
            running_.at(done->easy_handle)->finish(done->data.result);
            drop(done->easy_handle);
        }
    }

    void drop(CURL* handle) {
        curl_multi_remove_handle(multi_, handle);
        running_.erase(handle);
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::mutex mutex_;  ///< Guards `waiting_`.
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

Subscription send(Request request, Callback callback) {
    Worker& worker = Worker::shared();
    auto held = std::make_shared<Callback>(std::move(callback));
    worker.add(std::make_unique<Transfer>(std::move(request), held));
    return Subscription([&worker, held = std::move(held)]() mutable {
        held.reset();
        worker.wake();
    });
}

}  // namespace engine::http
