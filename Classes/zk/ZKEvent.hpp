#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/base/Subscription.hpp"

namespace zk {
namespace detail {

/// The untyped half of an event: its name on the engine's event bus.
class ZKEventBase {
public:
    explicit ZKEventBase(std::string key);
    ZKEventBase(const ZKEventBase&) = delete;
    ZKEventBase& operator=(const ZKEventBase&) = delete;

    const std::string& getKey() const { return key_; }

    /// Removes every listener, whoever added it.
    void removeListeners() const;

protected:
    engine::Subscription addListenerHelper(std::function<void(const void*)> listener) const;
    void dispatchHelper(const void* arguments) const;

private:
    /// The id comes first, so two events never share a name even where their keys repeat.
    std::string engineName() const;

    static inline int counter = 0;

    int id_;
    std::string key_;
};

}  // namespace detail

/// An application event that carries `Args`. Every listener has run when `dispatch` returns.
template <class... Args>
class ZKEvent : public detail::ZKEventBase {
public:
    using Listener = std::function<void(Args...)>;
    using ZKEventBase::ZKEventBase;

    /// The listener is called for as long as the result is kept.
    engine::Subscription addListener(Listener listener) const {
        return addListenerHelper([listener = std::move(listener)](const void* arguments) {
            std::apply(listener, *static_cast<const std::tuple<Args...>*>(arguments));
        });
    }

    /// Listens until `node` leaves the scene. A listener that needs no argument may take none.
    template <class Node, class Function>
    void listen(Node* node, Function function) const {
        if constexpr (std::is_member_function_pointer_v<Function>)
            node->keepUntilExit(addListener(dropUnwanted(std::bind_front(function, node))));
        else
            node->keepUntilExit(addListener(dropUnwanted(std::move(function))));
    }

    void dispatch(Args... args) const {
        const std::tuple<Args...> arguments(std::move(args)...);
        dispatchHelper(&arguments);
    }

private:
    template <class Function>
    static Listener dropUnwanted(Function function) {
        if constexpr (std::is_invocable_v<Function, Args...>)
            return function;
        else
            return [function = std::move(function)](const Args&...) { function(); };
    }
};

}  // namespace zk
