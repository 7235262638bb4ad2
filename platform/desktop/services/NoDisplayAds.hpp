#pragma once

#include "platform/services/DisplayAds.hpp"

namespace platform::desktop {

/// The desktop has no banners and no interstitials.
class NoDisplayAds : public DisplayAds {
public:
    void start(Listener&) override {}
    bool isAvailable(const std::string&) const override { return false; }
    void show(const std::string&) override {}
    void hide(const std::string&) override {}
};

}  // namespace platform::desktop
