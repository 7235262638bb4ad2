/*
 * Forwards the game's requests for mail, web pages and version details to the platform layer, and
 * returns its answers unchanged.
 */
#include "Classes/app/services/GameUtils.hpp"

#include "platform/Version.hpp"
#include "platform/services/Services.hpp"

namespace korvani::GameUtils {

bool sendEmail(const std::string& address) {
    return platform::services().launcher.composeMail(address);
}

bool openUrl(const std::string& url) {
    return platform::services().launcher.openUrl(url);
}

std::string getVersion() {
    return platform::applicationVersion();
}

std::string getBuildCode() {
    return platform::buildCode();
}

}  // namespace korvani::GameUtils
