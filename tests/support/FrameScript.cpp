#include "tests/support/FrameScript.hpp"

#include <algorithm>
#include <charconv>

#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "engine/base/MainLoop.hpp"
#include "tests/support/EventLog.hpp"
#include "tests/support/ScriptedServer.hpp"

namespace korvani::test {
namespace {

std::string_view takeUntil(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

unsigned char codeOf(std::string_view digits) {
    unsigned char code = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return code;
}

/// Reads and sends what a table screen would, from whatever state the frames have left.
void actAsAScreen() {
    PositionManager* const positions = PositionManager::getInstance();
    positions->newGame();
    if (const GamerInfo* const neighbour = positions->getGamerAt(UIPosition::Left)) {
        TaskManager::getInstance()->inviteViaId(neighbour->getUserName());
        TaskManager::getInstance()->kick(neighbour);
    }
    GamePlayManager::getInstance()->requestPlaceCards(GamerManager::getInstance()->me()->getCards());
    GamerManager::getInstance()->requestUpdateMe();
}

}  // namespace

std::vector<std::string> playFrameScript(std::string_view script) {
    ScriptedServer server;
    server.signIn();
    server.seat({.game = GameTypeHelper::getTypeByModule(codeOf(takeUntil('\n', script)))});

    EventLog events;
    std::vector<std::string> raised;
    while (!script.empty()) {
        std::string_view line = takeUntil('\n', script);
        const unsigned char module = codeOf(takeUntil(' ', line));
        const unsigned char event = codeOf(takeUntil(' ', line));
        server.push(module, event, std::string(line));
        raised.push_back(events.take());
    }
    actAsAScreen();
    engine::mainloop::runPending();
    return raised;
}

}  // namespace korvani::test
