/*
 * Shows the local player in an avatar and leads on to the choice of another picture. The layout's
 * nodes and clicks are bound by name, the loaded hook then fills the avatar, and the update button
 * opens AvatarDialog. Closing is handled by the method inherited from the base.
 */
#include "Classes/lobby/profile/MeInfoDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/lobby/profile/AvatarDialog.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/table/avatars/SimpleAvatar.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class MeInfoDialog::Impl final : public MeInfoDialog {
    void onAssignMember(Members& members) override {
        members.bind("btnUpdate", btnUpdate_);
        members.bind("btnClose", btnClose_);
        members.bind("avatar", avatar_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onUpdateClicked", &Impl::onUpdateClicked);
        selectors.bind("onCloseClicked", this, &Impl::onCloseClicked);
    }

    void onLoaded() override {
        // The gamer goes in before updateUI, so that the refresh has a player to draw. This
        // happens on load, so entering again does not refresh the avatar.
        avatar_->setGamer(GamerManager::getInstance()->me());
        avatar_->updateUI();
    }

    void onEnter() override {
        MeInfoDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("MeInfoDialog");
    }

    static void onUpdateClicked() {
        playSound(SoundId::ButtonClick);
        AvatarDialog::openDialog()->show();
    }

    ControlButton* btnUpdate_ = nullptr;
    ControlButton* btnClose_ = nullptr;
    AvatarNode::Simple* avatar_ = nullptr;
};

MeInfoDialog* MeInfoDialog::create() {
    return make<Impl>();
}

MeInfoDialog* MeInfoDialog::openDialog() {
    return GReaderUtils::requireNode<MeInfoDialog>("dialog/MeInfoDialog");
}

}  // namespace korvani
