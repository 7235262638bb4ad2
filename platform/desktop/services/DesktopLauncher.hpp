#pragma once

#include <functional>

#include "platform/services/Launcher.hpp"

namespace platform::desktop {

/// Starts xdg-open on `url`, with no shell in between.
bool openWithDesktop(const std::string& url);

/// Opens web and mail addresses, and nothing else: never a file or a program.
class DesktopLauncher : public Launcher {
public:
    using Opener = std::function<bool(const std::string& url)>;

    bool openUrl(const std::string& url) override;
    bool composeMail(const std::string& address) override;

    Opener open = openWithDesktop;
};

}  // namespace platform::desktop
