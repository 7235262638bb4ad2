/*
 * Builds the desktop's set of services and registers it for the process.
 */
#include "platform/desktop/services/StandIns.hpp"

#include "platform/services/Services.hpp"

namespace platform::desktop {

StandIns& installStandIns() {
    // Static because `install` is given references to these members.
    static StandIns all;
    install({all.socialLogin, all.gameService, all.displayAds, all.videoAds, all.analytics, all.storeReview,
             all.launcher});
    return all;
}

}  // namespace platform::desktop
