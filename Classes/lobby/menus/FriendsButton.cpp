/*
 * Shows a green badge with the friends count, which followCounter reads at entering and then keeps
 * up to date. A click does no more here than play the sound.
 */
#include "Classes/lobby/menus/FriendsButton.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/SoundManager.hpp"

namespace korvani {

class FriendsButton::Impl final : public FriendsButton {
    void onClicked() override { playSound(SoundId::ButtonClick); }

    void onEnter() override {
        FriendsButton::onEnter();
        followCounter(event::FriendsCounterNotifyEvent, data::CurrenFriendsCounterNotify, Green);
    }
};

FriendsButton* FriendsButton::create() {
    return engine::make<Impl>();
}

}  // namespace korvani
