#include "Classes/ui/dialogs/DialogBase.hpp"

#include "Classes/ui/SoundManager.hpp"

namespace korvani {

using namespace engine;

void DialogBase::show(int zOrder) {
    closing_ = false;
    ZKDialog::show(zOrder);
}

void DialogBase::hide() {
    closing_ = true;
    ZKDialog::hide();
}

DialogBase* DialogBase::addListener(Subscription listener) {
    keepUntilExit(std::move(listener));
    return this;
}

void DialogBase::onCloseClicked() {
    playSound(SoundId::ButtonClick);
    hide();
}

/// A touch inside is left to the dialog's own controls.
Claim DialogBase::onTouchBegan(const Touch& touch) {
    if (closing_ || !closeWhenTouchOut() || contains(touch.location))
        return Claim::None;
    hide();
    return Claim::Swallow;
}

}  // namespace korvani
