#pragma once

#include "platform/desktop/services/CountdownVideo.hpp"
#include "platform/desktop/services/DesktopLauncher.hpp"
#include "platform/desktop/services/LocalSignIn.hpp"
#include "platform/desktop/services/LoggedAnalytics.hpp"
#include "platform/desktop/services/NoDisplayAds.hpp"
#include "platform/desktop/services/StorePageReview.hpp"

namespace platform::desktop {

/// What takes the place of the outside services on the desktop.
struct StandIns {
    LocalSocialLogin socialLogin;
    LocalGameService gameService;
    NoDisplayAds displayAds;
    CountdownVideo videoAds;
    LoggedAnalytics analytics;
    StorePageReview storeReview;
    DesktopLauncher launcher;
};

/// Makes the stand-ins the services of this process. A test keeps the result to make them fail, and gives
/// `launcher.open` a function of its own so that no browser starts.
StandIns& installStandIns();

}  // namespace platform::desktop
