#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Subscription.hpp"

namespace engine {

/// A list of listeners, called in the order added. A listener may add, remove and emit: one added
/// during an emission waits for the next, and one removed is not called any more.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return Subscription([weak = std::weak_ptr(slots_.back())] {
            if (const auto slot = weak.lock())
                slot->live = false;
        });
    }

    void emit(Args... args) const {
        for (const auto& slot : std::vector(slots_)) {
            if (slot->live)
                slot->listener(args...);
        }
    }

    void clear() {
        for (const auto& slot : std::exchange(slots_, {}))
            slot->live = false;
    }

private:
    struct Slot {
        Listener listener;
        bool live = true;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
