/*
 * Owns one module for each protocol code and passes traffic to it: `exuteAction` on the way out,
 * `onEvent` when SocketClient has taken a frame apart. The modules are created and bound on the
 * first `getInstance`, so later calls find the table filled.
 */
#include "Classes/net/ModuleManager.hpp"

#include "Classes/net/modules/Modules.hpp"
#include "engine/base/Text.hpp"

namespace korvani {

ModuleManager* ModuleManager::getInstance() {
    static ModuleManager instance;
    return &instance;
}

ModuleManager::ModuleManager() {
    using Table = Module::Table;
    using Game = Module::Game;
    add<Module::Author, Module::Account, Table::Select, Table::Other, Module::Chat, Module::Gift,
        Module::Task, Module::Invite, Game::Thirteen, Game::Thirteen::Counter, Game::ChinesePoker,
        Game::SamLoc, Game::Phom>();
}

// The braced list creates the modules in the order of the template arguments. They are stored
// under the code that each reports, so two with the same code would leave just the later one.
template <class... Modules>
void ModuleManager::add() {
    std::unique_ptr<Module> created[] = {Module::create<Modules>()...};
    for (auto& module : created) {
        const unsigned char code = module->getCode();
        modules_[code] = std::move(module);
    }
}

const Module* ModuleManager::getModule(unsigned char code) const {
    const auto found = modules_.find(code);
    return found == modules_.end() ? nullptr : found->second.get();
}

// The trace line comes before the module acts, so it precedes the lines of whatever the action
// sets off. An action for an unknown module leaves no line.
void ModuleManager::exuteAction(unsigned char module, unsigned char action, const engine::ValueMap& params,
                                const GamerInfo* gamer) const {
    const Module* const sender = getModule(module);
    if (!sender)
        return;
    if (tracer_) {
        tracer_(engine::format("------ SEND - [Module - %s] - [Action - %d] ------",
                               sender->getName().c_str(), action));
    }
    sender->excuteAction(action, params, gamer);
}

// Tracing first keeps the log in order when a handler answers at once with an action: RECIEVE,
// then SEND.
void ModuleManager::onEvent(unsigned char module, unsigned char event, const std::string& json) const {
    const Module* const receiver = getModule(module);
    if (!receiver)
        return;
    if (tracer_) {
        tracer_(engine::format("------ RECIEVE - [Module - %s] - [Event - %d] ------",
                               receiver->getName().c_str(), event));
    }
    receiver->onEvent(event, json);
}

}  // namespace korvani
