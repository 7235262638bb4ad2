/*
 * Lets the local player throw things at one gamer or, as host, ask for a kick. The avatar node
 * holds the gamer, and each action reads him from there, so openDialog sets him before the caller
 * shows the dialog and onEnter judges the kick button. Requests go out through TaskManager, while
 * the kick events update or close the popup.
 */
#include "Classes/table/dialogs/GamerInfoDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/table/avatars/SimpleAvatar.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

// The header only declares this class, which keeps the layout's nodes and the handlers out of the
// public interface.
class GamerInfoDialog::Impl final : public GamerInfoDialog {
public:
    void setGamer(GamerInfo* gamer) {
        avatar_->setGamer(gamer);
        avatar_->updateUI();
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("avatar", avatar_);
        members.bind("btnClose", btnClose_);
        members.bind("btnKick", btnKick_);
        members.bind("btnThrowEgg", btnThrowEgg_);
        members.bind("btnThrowTomato", btnThrowTomato_);
        members.bind("kickSprite", kickSprite_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onKickClicked", this, &Impl::onKickClicked);
        selectors.bind("onThrowClicked", this, &Impl::onThrowClicked);
        selectors.bind("onCloseClicked", this, &Impl::onCloseClicked);
    }

    void onEnter() override {
        GamerInfoDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("GamerInfoDialog");
        UIUtils::correctButtonsSize({btnClose_, btnKick_, btnThrowEgg_, btnThrowTomato_});
        updateKickButton();
        event::OnGameKick.listen(this, &Impl::onKickAccepted);
        event::OnGameKickImpl.listen(this, [this] { hide(); });
    }

    // The button and kickSprite_ take turns: the sprite shows when the local player is not the
    // host, or when this gamer is already in his kicked list. For a host with an empty list the
    // count is 0, so the button shows.
    void updateKickButton() {
        const GamerInfo* me = GamerManager::getInstance()->me();
        const bool kickable =
            me->isAdmin() && std::ranges::count(me->getKickedList(), avatar_->getGamer()) == 0;
        btnKick_->setVisible(kickable);
        kickSprite_->setVisible(!kickable);
    }

    // The button is judged again from the kicked list. The toast, which says that the kick waits
    // for the end of the hand, appears only while the gamer is playing.
    void onKickAccepted(const GamerInfo* kicked) {
        updateKickButton();
        if (avatar_->getGamer()->isPlaying())
            toast(format("%s sẽ bị kick khi hết ván", UIUtils::shownName(*kicked).c_str()));
    }

    void onKickClicked() {
        // A refused tap returns before the sound, the log and the request, so none of them is
        // doubled.
        if (!RepeatGate::pass("Kick"))
            return;
        playSound(SoundId::ButtonClick);
        AnalyticHandler::getInstance()->logGamePlay("Kick", "", 1);
        TaskManager::getInstance()->kick(avatar_->getGamer());
    }

    void onThrowClicked(const ControlButton* sender) {
        // Both throw buttons share this handler, and a sender other than the egg button counts as
        // a tomato. They share one mark as well, so an egg and a tomato thrown in quick succession
        // meet the same gate.
        const ThrowableItem item = sender == btnThrowEgg_ ? ThrowableItem::Egg : ThrowableItem::Tomato;
        if (RepeatGate::pass("Throw"))
            TaskManager::getInstance()->throwItem(item, avatar_->getGamer());
    }

    AvatarNode::Simple* avatar_ = nullptr;
    ControlButton* btnClose_ = nullptr;
    ControlButton* btnKick_ = nullptr;
    ControlButton* btnThrowEgg_ = nullptr;
    ControlButton* btnThrowTomato_ = nullptr;
    Sprite* kickSprite_ = nullptr;
};

GamerInfoDialog* GamerInfoDialog::create() {
    return make<Impl>();
}

GamerInfoDialog* GamerInfoDialog::openDialog(GamerInfo* gamer) {
    auto* dialog = GReaderUtils::openNode<Impl>("dialog/GamerInfoDialog");
    if (dialog)
        dialog->setGamer(gamer);
    return dialog;
}

}  // namespace korvani
