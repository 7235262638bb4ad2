#pragma once

#include "Classes/app/services/GameUtils.hpp"
#include "Classes/ui/SoundManager.hpp"
#include "platform/Settings.hpp"

namespace korvani {

/// The click of every menu item that the fan page answers.
inline void openFanPage() {
    playSound(SoundId::ButtonClick);
    GameUtils::openUrl(platform::settings().fanPageUrl);
}

}  // namespace korvani
