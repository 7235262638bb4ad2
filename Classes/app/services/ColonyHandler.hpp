/*
 * Declares the video provider, which AdsUtils drives as an AdsBase and the platform calls back as
 * its listener.
 */
#pragma once

#include "Classes/app/services/AdsBase.hpp"
#include "platform/services/VideoAds.hpp"

namespace korvani {

/// The provider of the rewarded video. Raises `event::VideoStatusEvent` and `event::VideoResult`.
class ColonyHandler : public AdsBase, public platform::VideoAds::Listener {
public:
    static ColonyHandler* getInstance();

    bool isAvaliable(Type type) const override;
    void show(Type type) override;
    void hide(Type type) override;

    void onAdColonyChange(const platform::VideoAds::Info& info, bool available) override;
    void onAdColonyFinished(const platform::VideoAds::Info& info) override;

private:
    ColonyHandler();

    // Bound once in the constructor, so the object keeps the provider installed at that time,
    // unlike AdmobHandler, which looks its own up at each call.
    platform::VideoAds& ads_;
};

}  // namespace korvani
