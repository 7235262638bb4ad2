/*
 * Passes web and mail addresses to the desktop through xdg-open. Each public method checks the
 * form of the address and then calls the replaceable opener. The default opener starts the program
 * and leaves a detached thread to collect its exit, so that no zombie process remains.
 */
#include "platform/desktop/services/DesktopLauncher.hpp"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.hpp"
#include "platform/SettingForms.hpp"

namespace platform::desktop {

bool openWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    // posix_spawnp takes pointers to mutable characters, hence the copies.
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::log::warning("xdg-open cannot be started for " + url);
        return false;
    }
    // It may last as long as the browser does, so the game cannot wait for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says only that xdg-open has started, not that it could open the address.
    return true;
}

bool DesktopLauncher::openUrl(const std::string& url) {
    return isWebUrl(url) && open(url);
}

bool DesktopLauncher::composeMail(const std::string& address) {
    return isMailAddress(address) && open("mailto:" + address);
}

}  // namespace platform::desktop
