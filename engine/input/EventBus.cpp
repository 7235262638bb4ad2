#include "engine/input/EventBus.hpp"

#include <unordered_map>

#include "engine/base/Signal.hpp"

namespace engine::events {
namespace {

Signal<const void*>& signalNamed(const std::string& name) {
    // Never destroyed: nodes may still raise events while the process ends.
    static auto& signals = *new std::unordered_map<std::string, Signal<const void*>>;
    return signals[name];
}

}  // namespace

Subscription subscribe(const std::string& name, std::function<void(const void*)> listener) {
    return signalNamed(name).subscribe(std::move(listener));
}

void dispatch(const std::string& name, const void* payload) {
    signalNamed(name).emit(payload);
}

void clear(const std::string& name) {
    signalNamed(name).clear();
}

}  // namespace engine::events
