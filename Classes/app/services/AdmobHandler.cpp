/*
 * Passes requests for banners and interstitials to the platform's display ads. The type is first
 * turned into the name that the platform knows, and a type without a name stops there, so asking
 * for a video does nothing and reports it as unavailable.
 */
#include "Classes/app/services/AdmobHandler.hpp"

#include "platform/services/Services.hpp"

namespace korvani {
namespace {

const char* adName(AdsBase::Type type) {
    switch (type) {
        case AdsBase::Type::Banner: return "banner";
        case AdsBase::Type::Interstitial: return "interstitial";
        // A null name marks a type that this provider does not have, and the callers test for it
        // before they reach the platform.
        default: return nullptr;
    }
}

}  // namespace

AdmobHandler* AdmobHandler::getInstance() {
    static AdmobHandler instance;
    return &instance;
}

AdmobHandler::AdmobHandler() {
    // The object hands itself over as the listener, which works because the single instance lives
    // until the process exits.
    ads().start(*this);
}

/// Looked up at each call, so that it is always the provider installed last.
platform::DisplayAds& AdmobHandler::ads() {
    return platform::services().displayAds;
}

bool AdmobHandler::isAvaliable(Type type) const {
    const char* name = adName(type);
    return name && ads().isAvailable(name);
}

void AdmobHandler::show(Type type) {
    if (const char* name = adName(type))
        ads().show(name);
}

void AdmobHandler::hide(Type type) {
    if (const char* name = adName(type))
        ads().hide(name);
}

}  // namespace korvani
