/*
 * Hooks a burst of chip particles and a sound to the end of a dialog's show animation, so it must
 * be called before the dialog is shown.
 */
#include "Classes/lobby/gifts/ChipBurst.hpp"

#include "Classes/ui/SoundManager.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/zk/ZKDialog.hpp"
#include "engine/base/Random.hpp"

namespace korvani {
namespace {

constexpr int FewestChips = 5;
constexpr int MostChips = 15;

}  // namespace

void burstChipsWhenShown(zk::ZKDialog* dialog) {
    dialog->addShowEndedCallback([dialog] {
        // Each frame draws its own count, so the four together give from 20 to 60 chips.
        for (const char* frame : {"chip0.png", "chip1.png", "chip2.png", "chip3.png"})
            UIUtils::showParticle(dialog, engine::random::between(FewestChips, MostChips), frame);
        playSound(SoundId::DailyBonus);
    });
}

}  // namespace korvani
