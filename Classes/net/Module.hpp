#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Value.hpp"

namespace korvani {

class GamerInfo;
class ServerMessage;
class TableInfo;

/// One subject of the protocol: the actions that the client sends under its code, and the events that
/// it receives. A module holds no state. Its handlers update the model first and raise their
/// application events last.
class Module {
public:
    class Account;
    class Author;
    class Chat;
    class Game;
    class Gift;
    class Invite;
    class Table;
    class Task;

    template <class Concrete>
    static std::unique_ptr<Module> create() {
        std::unique_ptr<Module> module = std::make_unique<Concrete>();
        module->init();
        return module;
    }

    virtual ~Module() = default;

    unsigned char getCode() const { return code_; }
    const std::string& getName() const { return name_; }

    /// The frame of an action.
    std::string buildAction(unsigned char action, const std::string& json) const;

    /// These two ignore a code that has no handler.
    void excuteAction(unsigned char action, const engine::ValueMap& params, const GamerInfo* gamer) const;
    void onEvent(unsigned char event, const std::string& json) const;

protected:
    /// Gives the JSON text of an action. Nothing is sent for an empty one.
    using ActionWriter = std::function<std::string(const engine::ValueMap&, const GamerInfo*)>;
    using EventHandler = std::function<void(const ServerMessage&)>;
    using TableEventHandler = std::function<void(const ServerMessage&, TableInfo&)>;

    Module(unsigned char code, std::string name) : code_(code), name_(std::move(name)) {}

    /// Binds the actions and the events.
    virtual void init() = 0;

    /// Actions that send the caller's parameters as they are.
    void bindActions(std::initializer_list<unsigned char> actions);
    /// Actions that send the login request of the caller's player.
    void bindGamerActions(std::initializer_list<unsigned char> actions);
    void bindAction(unsigned char action, ActionWriter writer);

    void bindEvent(unsigned char event, EventHandler handler);
    /// An event that is dropped unless it is about the current table.
    void bindTableEvent(unsigned char event, TableEventHandler handler);

private:
    unsigned char code_;
    std::string name_;
    std::map<unsigned char, ActionWriter> actions_;
    std::map<unsigned char, EventHandler> events_;
};

}  // namespace korvani
