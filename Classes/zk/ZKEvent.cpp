/*
 * Gives each event object a bus name built from a running counter and its key, and uses that name
 * to subscribe, dispatch and clear.
 */
#include "Classes/zk/ZKEvent.hpp"

#include "Classes/zk/ToString.hpp"
#include "engine/input/EventBus.hpp"

namespace zk::detail {

ZKEventBase::ZKEventBase(std::string key) : id_(counter++), key_(std::move(key)) {}

void ZKEventBase::removeListeners() const {
    engine::events::clear(engineName());
}

engine::Subscription ZKEventBase::addListenerHelper(std::function<void(const void*)> listener) const {
    return engine::events::subscribe(engineName(), std::move(listener));
}

// `arguments` points to a local of the typed `dispatch`, so a listener must not keep it.
void ZKEventBase::dispatchHelper(const void* arguments) const {
    engine::events::dispatch(engineName(), arguments);
}

std::string ZKEventBase::engineName() const {
    return toString(id_, key_);
}

}  // namespace zk::detail
