#pragma once

#include <string>

namespace platform {

/// Hands over to the player's browser and mail program. Each call says whether one was started.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool composeMail(const std::string& address) = 0;
};

}  // namespace platform
