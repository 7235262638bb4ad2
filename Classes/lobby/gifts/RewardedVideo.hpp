#pragma once

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/app/services/AnalyticHandler.hpp"

namespace korvani {

/// Starts a video. Its chips come from the server, once it has been watched to the end.
inline void watchRewardedVideo() {
    AdsUtils::getInstance()->showVideo();
    AnalyticHandler::getInstance()->logNoneGamePlay("Watch-Video", "", 1);
}

}  // namespace korvani
