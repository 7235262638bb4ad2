/*
 * Declares the display ads provider as both an AdsBase, through which AdsUtils reaches it, and the
 * platform's listener, with a private constructor so that getInstance makes the one object.
 */
#pragma once

#include "Classes/app/services/AdsBase.hpp"
#include "platform/services/DisplayAds.hpp"

namespace korvani {

/// The provider of banners and interstitials.
class AdmobHandler : public AdsBase, public platform::DisplayAds::Listener {
public:
    static AdmobHandler* getInstance();

    bool isAvaliable(Type type) const override;
    void show(Type type) override;
    void hide(Type type) override;

private:
    AdmobHandler();

    static platform::DisplayAds& ads();
};

}  // namespace korvani
