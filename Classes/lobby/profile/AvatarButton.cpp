/*
 * Shows the local player's avatar and name on a button that opens the profile dialog. Loading
 * gives the avatar its gamer, and everything shown later is read back from the avatar, so the
 * picture and the name belong to the same player.
 */
#include "Classes/lobby/profile/AvatarButton.hpp"

#include "Classes/lobby/profile/MeInfoDialog.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/table/avatars/AvatarNode.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class AvatarButton::Impl final : public AvatarButton {
public:
    void onClicked() override {
        playSound(SoundId::ButtonClick);
        MeInfoDialog::openDialog()->show();
    }

private:
    void onAssignMember(Members& members) override {
        AvatarButton::onAssignMember(members);
        members.bind("usernameLabel", username_);
        members.bind("avatarNode", avatar_);
        members.bind("btnEx", btnEx_);
    }

    void onLoaded() override {
        addOverlay(username_);
        addOverlay(avatar_);
        // This has to come before entering, where showName dereferences the gamer.
        avatar_->setGamer(AccountManager::getInstance()->getGamerInfo());
    }

    void onEnter() override {
        AvatarButton::onEnter();
        showName();
        // A notice about the gamer renews only the name; the picture is refreshed at each
        // entering.
        event::GamerInfoNotifyEvent.listen(this, &Impl::showName);
        avatar_->updateUI();
    }

    void showName() { username_->setText(UIUtils::shownName(*avatar_->getGamer())); }

    Label* username_ = nullptr;
    AvatarNode* avatar_ = nullptr;
    ControlButton* btnEx_ = nullptr;
};

AvatarButton* AvatarButton::create() {
    return make<Impl>();
}

}  // namespace korvani
