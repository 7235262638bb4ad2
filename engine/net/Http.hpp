#pragma once

#include <functional>
#include <string>

#include "engine/base/Subscription.hpp"

/// The HTTP client. It speaks http and https only, also where it is redirected.
namespace engine::http {

enum class Method { Get, Post };

struct Request {
    std::string url;
    Method method = Method::Get;
    std::string body;
    /// For the whole transfer, in real time.
    double timeoutSeconds = 30;
};

struct Response {
    /// A whole answer arrived and its status is one of the 200s.
    bool succeeded = false;
    /// 0 when no whole answer arrived: no connection, a time-out, a body over `limits::HttpBodyBytes`.
    int status = 0;
    std::string body;
};

using Callback = std::function<void(const Response&)>;

/// Starts the transfer on a worker thread. `callback` runs once, on a later turn of the main loop,
/// unless the result has been dropped by then. Main thread only.
Subscription send(Request request, Callback callback);

}  // namespace engine::http
