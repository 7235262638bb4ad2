/*
 * Spreads each request for an ad over the providers, so that screens need not know which of them
 * has it. Showing asks each provider first, while hiding goes to both unasked, since a provider
 * ignores types it does not have.
 */
#include "Classes/app/services/AdsUtils.hpp"

#include <algorithm>
#include <utility>

#include "Classes/app/services/AdmobHandler.hpp"
#include "Classes/app/services/ColonyHandler.hpp"
#include "Classes/model/TimeUtils.hpp"

namespace korvani {
namespace {

constexpr long long QuietMicroseconds = 60'000'000;

}  // namespace

AdsUtils* AdsUtils::getInstance() {
    static AdsUtils instance;
    return &instance;
}

// Creating this object creates both handlers, whose constructors start their ad services.
AdsUtils::AdsUtils() : providers_{AdmobHandler::getInstance(), ColonyHandler::getInstance()} {}

void AdsUtils::showInterstitial() {
    const long long sinceFirstCall = TimeUtils::getDeltaMicroseconds("showInterstitial", false);
    // The minute runs from the first call, not from the last ad shown. With calls at 0, 30 and 70
    // seconds, the first and third pass and the second is dropped.
    const bool first = !std::exchange(interstitialAsked_, true);
    if (first || sinceFirstCall >= QuietMicroseconds)
        show(Type::Interstitial);
}

void AdsUtils::show(Type type) {
    for (AdsBase* provider : providers_) {
        if (provider->isAvaliable(type))
            provider->show(type);
    }
}

void AdsUtils::hide(Type type) {
    for (AdsBase* provider : providers_)
        provider->hide(type);
}

bool AdsUtils::isAvaliable(Type type) const {
    return std::ranges::any_of(providers_,
                               [type](const AdsBase* provider) { return provider->isAvaliable(type); });
}

}  // namespace korvani
