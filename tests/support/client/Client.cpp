#include "tests/support/client/Client.hpp"

#include "Classes/app/Sheets.hpp"
#include "engine/render/FrameCache.hpp"
#include "platform/SettingsFile.hpp"

namespace support {
namespace {

platform::desktop::StandIns& installServices(const ScratchFolder& profile) {
    platform::useShippedSettings();
    platform::settings().profileFolder = profile.path();
    return platform::desktop::installStandIns();
}

}  // namespace

Client::Client() : services(installServices(profile)) {
    services.launcher.open = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
}

void Client::launch() {
    ASSERT_TRUE(application.onLaunch());
    frame();
}

engine::Scene* Client::launchEmpty() {
    korvani::AppDelegate::prepare();
    for (const std::string sheet : korvani::SheetNames)
        engine::frames::addList(sheet + ".plist");
    return runEmptyScene();
}

bool Client::comesToSee(std::string_view text, float seconds) {
    return waitUntil([text] { return sees(text); }, seconds);
}

}  // namespace support
