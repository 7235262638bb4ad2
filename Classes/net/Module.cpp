/*
 * Turns actions into frames and received events into handler calls, by way of two tables that a
 * concrete module fills in `init`. An outgoing action finds its writer, gets its JSON text and
 * goes to SocketClient behind two code bytes. An incoming event finds its handler, which receives
 * the text parsed as a ServerMessage.
 */
#include "Classes/net/Module.hpp"

#include "Classes/model/GamerInfo.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/SocketClient.hpp"

namespace korvani {
namespace {

std::string writeParams(const engine::ValueMap& params, const GamerInfo*) {
    return JsonUtils::parseFormat(params);
}

// Without a player the text is empty, which makes `excuteAction` send nothing.
std::string writeGamer(const engine::ValueMap&, const GamerInfo* gamer) {
    return gamer ? gamer->parseLoginRequest() : std::string();
}

}  // namespace

// `Author::Logout` gives the bytes 32 and 35, then the text. The text ends before its first NUL;
// if it has none, `find` gives `npos` and the whole text is kept.
std::string Module::buildAction(unsigned char action, const std::string& json) const {
    return std::string{static_cast<char>(code_), static_cast<char>(action)} + json.substr(0, json.find('\0'));
}

void Module::excuteAction(unsigned char action, const engine::ValueMap& params,
                          const GamerInfo* gamer) const {
    const auto writer = actions_.find(action);
    if (writer == actions_.end())
        return;
    if (const std::string json = writer->second(params, gamer); !json.empty())
        SocketClient::getInstance()->send(buildAction(action, json));
}

void Module::onEvent(unsigned char event, const std::string& json) const {
    if (const auto handler = events_.find(event); handler != events_.end())
        handler->second(ServerMessage(json));
}

void Module::bindActions(std::initializer_list<unsigned char> actions) {
    for (const unsigned char action : actions)
        bindAction(action, writeParams);
}

void Module::bindGamerActions(std::initializer_list<unsigned char> actions) {
    for (const unsigned char action : actions)
        bindAction(action, writeGamer);
}

// Binding a code again replaces its earlier writer.
void Module::bindAction(unsigned char action, ActionWriter writer) {
    actions_[action] = std::move(writer);
}

void Module::bindEvent(unsigned char event, EventHandler handler) {
    events_[event] = std::move(handler);
}

// The current table is looked up when the event arrives, not when it is bound, so the handler gets
// the table of that moment and never a null one.
void Module::bindTableEvent(unsigned char event, TableEventHandler handler) {
    bindEvent(event, [handler = std::move(handler)](const ServerMessage& message) {
        if (TableInfo* const table = message.currentTable())
            handler(message, *table);
    });
}

}  // namespace korvani
