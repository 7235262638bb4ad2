/*
 * Sets the game up on a test stage and clears the state that outlives a test. The constructor
 * points the settings at a scratch profile and opens the store there; a test then calls launch or
 * launchEmpty. TearDown resets the singletons, which the next test in the process would otherwise
 * inherit.
 */
#include "tests/support/client/Client.hpp"

#include "Classes/app/CheatManager.hpp"
#include "Classes/app/Sheets.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/storage/Store.hpp"
#include "engine/ui/ListView.hpp"
#include "platform/SettingsFile.hpp"

namespace korvani::test {
namespace {

// Runs in the initialiser of `services`: `profile` and `standIns` are declared earlier and already
// exist, and `application` is built later, with the settings in place.
platform::desktop::StandIns& useShippedSettings(const ScratchFolder& profile, StandInsForATest& standIns) {
    platform::useShippedSettings();
    platform::settings().profileFolder = profile.path();
    return *standIns;
}

/// The test mode lasts as long as the process: its code switches it off again.
void switchTestModeOff() {
    CheatManager* testMode = CheatManager::getInstance();
    const engine::Size window = engine::windowSize();
    // A touch away from the corners forgets a code half entered.
    testMode->addTouch(window.width / 2, window.height / 2);
    // Entering the code while the mode is off would switch it on.
    if (!testMode->enable(CheatType::TrafficDisplay))
        return;
    const engine::Point corners[] = {
        {1, 1}, {1, window.height - 1}, {window.width - 1, window.height - 1}, {window.width - 1, 1}};
    // A digit picks its corner by number: '3' gives index 2, the point {width - 1, height - 1}.
    // The code may hold only the digits 1 to 4.
    for (const char digit : platform::settings().testModeAccessCode)
        testMode->addTouch(corners[digit - '1'].x, corners[digit - '1'].y);
}

}  // namespace

Client::Client() : services(useShippedSettings(profile, standIns)) {
    engine::store::open(profile.path("store"));
    // The lambda holds `this`; the destructor of `standIns` puts the former opener back, so it
    // does not outlast the client.
    services.launcher.open = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
}

void Client::TearDown() {
    switchTestModeOff();
    Stage::TearDown();
    // The toasts outlast every screen, and those of the next test would wait for them.
    EXPECT_TRUE(waitUntil([] { return NotifySystem::getInstance()->waiting() == 0; }, 60));
    wait(0.5f);
    Stage::TearDown();
    LoginServerManager::getInstance()->updateStatus(false);
    LoginServerManager::getInstance()->setLoggingOut(false);
    GamerInfo* me = AccountManager::getInstance()->getGamerInfo();
    me->clearGamerInfo();
    me->clearSocialInfo();
}

void Client::launch() {
    ASSERT_TRUE(application.onLaunch());
    frame();
}

engine::Scene* Client::launchEmpty() {
    AppDelegate::prepare();
    for (const std::string sheet : SheetNames)
        engine::frames::addList(sheet + ".plist");
    return runEmptyScene();
}

bool Client::comesToSee(std::string_view text, float seconds) {
    return waitUntil([text] { return sees(text); }, seconds);
}

engine::Node* Client::rowOfTable(unsigned number) {
    for (engine::Node* row : find<engine::ListView>()->items()) {
        // Compares the whole first text of the row, so 12 does not match "112".
        if (texts(row).front() == std::to_string(number))
            return row;
    }
    return nullptr;
}

void Client::tapItem(const engine::Node* item) {
    auto* list = find<engine::ListView>();
    const auto place = std::ranges::find(list->items(), item);
    // Also stops here for a null item, such as rowOfTable gives for an unknown number.
    ASSERT_NE(place, list->items().end());
    list->jumpTo(list->offsetOf(place - list->items().begin()));
    tap(item);
}

}  // namespace korvani::test
