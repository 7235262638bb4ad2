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

/// The dialog's own controls lie above it and have been asked already.
Claim DialogBase::onTouchBegan(const Touch& touch) {
    if (closing_ || !closeWhenTouchOut())
        return Claim::None;
    if (!contains(touch.location))
        hide();
    return Claim::Swallow;
}

}  // namespace korvani
