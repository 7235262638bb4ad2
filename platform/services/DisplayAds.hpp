/*
 * An interface for showing and hiding advertisements by name, with a listener that hears what
 * becomes of them.
 */
#pragma once

#include <string>

namespace platform {

/// Banners and interstitials, each known by a name.
class DisplayAds {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // These have empty bodies rather than being pure, so a listener overrides just the news it
        // needs.
        virtual void adViewDidReceiveAd() {}
        virtual void adViewDidFailToReceiveAdWithError() {}
        virtual void adViewWillPresentScreen() {}
        virtual void adViewDidDismissScreen() {}
        virtual void adViewWillDismissScreen() {}
        virtual void adViewWillLeaveApplication() {}
    };

    virtual ~DisplayAds() = default;
    virtual void start(Listener& listener) = 0;
    virtual bool isAvailable(const std::string& name) const = 0;
    virtual void show(const std::string& name) = 0;
    virtual void hide(const std::string& name) = 0;
};

}  // namespace platform
