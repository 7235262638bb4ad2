#pragma once

#include <functional>
#include <utility>

namespace engine {

/// The handle of a listener or of a pending request. Dropping it ends the calls.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    ~Subscription() { cancel(); }

    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        cancel_ = std::exchange(other.cancel_, {});
        return *this;
    }

    void cancel() {
        if (cancel_)
            std::exchange(cancel_, {})();
    }

private:
    std::function<void()> cancel_;
};

}  // namespace engine
