/*
 * Shows the built-in picture named by the cell's tag and, on a tap, writes that name into the
 * player's record and requests the update. The tag has to be set before updateUI, as AvatarsNode
 * does.
 */
#include "Classes/table/avatars/SelectAvatar.hpp"

#include "Classes/model/GamerManager.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class AvatarNode::Select::Impl final : public Select {
public:
    // Does not call the base version, which would load the picture from the player's record. The
    // picture here appears even without a player.
    void updateUI() override {
        if (getGamer())
            updateStars();
        if (SpriteFrame* frame = UIUtils::getSpriteFrame(std::to_string(tag())))
            setAvatar(frame);
    }

private:
    void onAssignMember(Members& members) override {
        Select::onAssignMember(members);
        members.bind("btnSelect", btnSelect_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onSelectClicked", this, &Impl::onSelectClicked);
    }

    void onSelectClicked() {
        playSound(SoundId::ButtonClick);
        if (GamerInfo* gamer = getGamer()) {
            // A cell with tag 3 stores "3", the same name that updateUI looks up.
            gamer->setImgUrl(std::to_string(tag()));
            GamerManager::getInstance()->requestUpdate(gamer);
        }
    }

    ControlButton* btnSelect_ = nullptr;
};

AvatarNode::Select* AvatarNode::Select::create() {
    return make<Impl>();
}

}  // namespace korvani
