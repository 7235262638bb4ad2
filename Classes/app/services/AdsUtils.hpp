#pragma once

#include <array>

#include "Classes/app/services/AdsBase.hpp"

namespace korvani {

/// How the screens reach the ads, whoever provides them.
class AdsUtils {
public:
    static AdsUtils* getInstance();

    void showBanner() { show(Type::Banner); }
    void showVideo() { show(Type::Video); }

    /// Does nothing during the minute that follows its first call.
    void showInterstitial();

    void hideBanner() { hide(Type::Banner); }
    void hideInterstitial() { hide(Type::Interstitial); }
    void hideVideo() { hide(Type::Video); }

    bool isAvaliableBanner() const { return isAvaliable(Type::Banner); }
    bool isAvaliableInterstitial() const { return isAvaliable(Type::Interstitial); }
    bool isAvaliableVideo() const { return isAvaliable(Type::Video); }

private:
    using Type = AdsBase::Type;

    AdsUtils();
    void show(Type type);
    void hide(Type type);
    bool isAvaliable(Type type) const;

    std::array<AdsBase*, 2> providers_;
    bool interstitialAsked_ = false;
};

}  // namespace korvani
