#pragma once

#include "platform/services/Analytics.hpp"
#include "platform/services/DisplayAds.hpp"
#include "platform/services/GameService.hpp"
#include "platform/services/Launcher.hpp"
#include "platform/services/SocialLogin.hpp"
#include "platform/services/StoreReview.hpp"
#include "platform/services/VideoAds.hpp"

namespace platform {

/// What lies outside the game, apart from its server. Each service calls its listener on the main thread.
struct Services {
    SocialLogin& socialLogin;
    GameService& gameService;
    DisplayAds& displayAds;
    VideoAds& videoAds;
    Analytics& analytics;
    StoreReview& storeReview;
    Launcher& launcher;
};

/// Comes before the first use of `services`. The services must last as long as the process.
void install(const Services& services);

const Services& services();

}  // namespace platform
