/*
 * Shows a red badge with the mail count, which followCounter reads at entering and then keeps up
 * to date. A click here only plays the sound.
 */
#include "Classes/lobby/menus/MailButton.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/SoundManager.hpp"

namespace korvani {

class MailButton::Impl final : public MailButton {
    void onClicked() override { playSound(SoundId::ButtonClick); }

    void onEnter() override {
        MailButton::onEnter();
        followCounter(event::MailCounterEvent, data::CurrentMailCounterNotify, Red);
    }
};

MailButton* MailButton::create() {
    return engine::make<Impl>();
}

}  // namespace korvani
