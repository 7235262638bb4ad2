#pragma once

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/app/services/AnalyticHandler.hpp"

namespace korvani {

inline void logWatchVideo() {
    AnalyticHandler::getInstance()->logNoneGamePlay("Watch-Video", "", 1);
}

/// Starts a video, and then reports it, as the offers of chips do. Its chips come from the server, once
/// it has been watched to the end.
inline void watchRewardedVideo() {
    AdsUtils::getInstance()->showVideo();
    logWatchVideo();
}

}  // namespace korvani
