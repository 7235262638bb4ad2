/*
 * Replays scripts of server frames against a signed-in client at a table and collects the events
 * that each frame raises. The parsing helpers cut the script at newlines and spaces and reject
 * nothing, so malformed text still becomes frames. After the last frame, the client's state is
 * read and used as a screen would.
 */
#include "tests/support/FrameScript.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/EventLog.hpp"
#include "tests/support/ScriptedServer.hpp"

namespace korvani::test {
namespace {

// Cuts the first piece off `text`, along with its separator: "13 5 {}" gives "13" and leaves "5
// {}". Without a separator it takes everything, and the min keeps the removal within the text.
std::string_view takeUntil(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

// Text without leading digits, or a number above 255, leaves the code 0; "12x" gives 12.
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

std::vector<std::string> fuzzSeeds() {
    using Folder = std::filesystem::directory_iterator;
    // A directory is listed in no particular order, so the set sorts the paths.
    const std::set<std::filesystem::path> paths(Folder(engine::files::assetFolder() + "/../fuzz-seeds"),
                                                Folder());
    std::vector<std::string> scripts;
    for (const auto& path : paths)
        scripts.push_back(engine::files::read(path).value());
    // Otherwise a test that loops over the seeds would pass without trying one.
    if (scripts.empty())
        throw std::runtime_error("there are no fuzz seeds");
    return scripts;
}

GameType gameOf(std::string_view script) {
    return GameTypeHelper::getTypeByModule(codeOf(takeUntil('\n', script)));
}

std::vector<RawFrame> framesOf(std::string_view script) {
    std::vector<RawFrame> frames;
    // Skips the line that gameOf reads; each function cuts its own copy of the view.
    takeUntil('\n', script);
    while (!script.empty()) {
        std::string_view line = takeUntil('\n', script);
        // Braces evaluate from left to right, so the first cut is the module, the second the
        // event, and the rest of the line the JSON, spaces included.
        frames.push_back({codeOf(takeUntil(' ', line)), codeOf(takeUntil(' ', line)), std::string(line)});
    }
    return frames;
}

std::vector<std::string> playFrameScript(std::string_view script) {
    ScriptedServer server;
    server.signIn();
    server.seat({.game = gameOf(script)});

    // Created after seating, so the events of signing in don't count towards the first frame.
    EventLog events;
    std::vector<std::string> raised;
    for (const RawFrame& frame : framesOf(script)) {
        server.push(frame.module, frame.event, frame.json);
        // One entry for each frame, empty if it raised nothing, so that the places match those of
        // framesOf.
        raised.push_back(events.take());
    }
    actAsAScreen();
    // Runs the work still queued while the server and the log exist; its events are not returned.
    engine::mainloop::runPending();
    return raised;
}

}  // namespace korvani::test
