#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.hpp"

namespace engine {

/// The nodes of a layout, by the names it gives them, that are still to be claimed. A node is offered those
/// below it; inner widgets choose first, and of two with one name the one nearer the top is taken.
class Names {
public:
    struct Entry {
        std::string_view name;
        Node* node;
        int depth;
    };

    /// Told the name and the place in the code of each binding that the layout cannot serve.
    using Complaint = std::function<void(std::string_view name, const std::source_location&)>;

    Names(std::vector<Entry>& entries, const Complaint& complaint)
        : entries_(entries), complaint_(complaint) {}

protected:
    Node* take(std::string_view name);
    void complain(std::string_view name, const std::source_location& where) const { complaint_(name, where); }

private:
    std::vector<Entry>& entries_;
    const Complaint& complaint_;
};

/// Offers the nodes that have a `name`.
class Members : public Names {
public:
    using Names::Names;

    /// A member that is missing or of another class is complained of, and the file is not built.
    template <class T>
    void bind(std::string_view name, T*& field,
              const std::source_location& where = std::source_location::current()) {
        field = dynamic_cast<T*>(take(name));
        if (!field)
            complain(name, where);
    }
};

/// Offers the buttons that have an `onClick`.
class Selectors : public Names {
public:
    using Names::Names;

    /// Makes `handler` the click handler of every button that names it. It may take the button or nothing.
    template <class Handler>
    void bind(std::string_view name, Handler handler,
              const std::source_location& where = std::source_location::current()) {
        if constexpr (std::is_invocable_v<Handler, ControlButton*>)
            bindAll(name, std::move(handler), where);
        else
            bindAll(
                name, [handler = std::move(handler)](ControlButton*) { handler(); }, where);
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void bind(std::string_view name, Owner* owner, Method method,
              const std::source_location& where = std::source_location::current()) {
        bind(name, std::bind_front(method, owner), where);
    }

private:
    void bindAll(std::string_view name, const std::function<void(ControlButton*)>& handler,
                 const std::source_location& where);
};

}  // namespace engine
