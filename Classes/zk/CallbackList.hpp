#pragma once

#include <functional>
#include <map>

namespace zk {

/// Callbacks that run by ascending order and, within one order, as they were added.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    void add(Callback callback, int order) { callbacks_.emplace(order, std::move(callback)); }
    void clear() { callbacks_.clear(); }

    /// The list stays as it is. A callback may change it, which takes effect at the next call.
    void invoke(Args... args) const {
        for (const auto& [order, callback] : std::multimap(callbacks_))
            callback(args...);
    }

private:
    std::multimap<int, Callback> callbacks_;
};

}  // namespace zk
