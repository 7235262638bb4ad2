/*
 * Keeps a player's stars and round picture in step with the record, and fades the parts of the
 * avatar together. onLoaded notes the opacity of each part, and fades are computed from these
 * notes. onEnter listens for changes of the record and answers with updateUI. A picture comes at
 * once from a known frame or later from a download, and both ways end in setAvatar, which builds
 * the round clipper on first use.
 */
#include "Classes/table/avatars/AvatarNode.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/table/effects/StarsNode.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/render/ClippingNode.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::size_t LongestName = 10;
constexpr int CircleSegments = 100;

}  // namespace

void AvatarNode::onAssignMember(Members& members) {
    members.bind("avatarSprite", avatarSprite_);
    members.bind("borderSprite", borderSprite_);
    members.bind("starsNode", starsNode_);
    members.bind("avatarSize", avatarSize_);
}

void AvatarNode::onLoaded() {
    for (Node* part : UIUtils::getDescendants(this))
        opacities_[part] = part->opacity();
}

void AvatarNode::onEnter() {
    event::UpdateGamerInfo.listen(this, [this](const GamerInfo* changed) {
        // A free seat holds null, so a null in the event must not count as a match.
        if (changed && changed == gamer_)
            updateUI();
    });
}

void AvatarNode::updateUI() {
    if (!gamer_)
        return;
    updateStars();
    updatePicture();
}

void AvatarNode::updateStars() {
    starsNode_->updateStars(static_cast<ExperienceType>(gamer_->getStar()));
}

void AvatarNode::updatePicture() {
    const std::string& reference = gamer_->getImgUrl();
    if (SpriteFrame* frame = UIUtils::getSpriteFrame(reference))
        return setAvatar(frame);
    // The lambda keeps its own copy of the reference. Comparing it on arrival also drops a picture
    // that the same player has replaced meanwhile.
    const auto onArrived = [this, reference](SpriteFrame* frame) {
        // Somebody else may have taken the seat meanwhile.
        if (gamer_ && gamer_->getImgUrl() == reference)
            setAvatar(frame);
    };
    UIUtils::dowloadImage(reference, onArrived, this);
}

std::string AvatarNode::shortName() const {
    return shortened(gamer_->getUserName(), LongestName);
}

void AvatarNode::setAvatar(SpriteFrame* frame) {
    if (!clipper_)
        makeClipper();
    avatarSprite_->setFrame(frame);
    // Fits by width: a clipper 80 wide and a picture 160 wide give a scale of 0.5.
    avatarSprite_->setScale(clipper_->size().width / avatarSprite_->size().width);
}

/// Moves the layout's picture into a circle in the place of `avatarSize_`.
void AvatarNode::makeClipper() {
    const float radius = avatarSize_->size().width / 2;
    auto* clipper = make<ClippingNode>();
    clipper->setSize(avatarSize_->size());
    clipper->setAnchor(avatarSize_->anchor());
    clipper->setPosition(avatarSize_->position());
    // The circle is given in the clipper's own coordinates, and the picture is centred on the same
    // point below.
    clipper->setCircle({radius, radius}, radius, CircleSegments);
    avatarSize_->parent()->addChild(clipper, -1);
    clipper_ = clipper;

    avatarSprite_->removeFromParent();
    avatarSprite_->setAnchor(avatarSize_->anchor());
    avatarSprite_->setPosition({radius, radius});
    clipper->addChild(avatarSprite_);
}

void AvatarNode::fadeTo(float seconds, float percent, bool stopActions) {
    const float goal = std::clamp(percent, 0.0f, 100.0f);
    if (stopActions) {
        for (const auto& [part, opacity] : opacities_)
            part->stopActions();
    }
    if (seconds == 0)
        return setBrightness(goal);
    // Two running fades would both write the brightness, so the older one ends first.
    if (fade_)
        fade_->end();
    fade_ = run(act::tween(seconds, [this, goal](Node&) {
        // The starting brightness is read when the tween asks for its step function, not when
        // fadeTo is called.
        return [this, goal, from = brightness_](float progress) { setBrightness(mix(from, goal, progress)); };
    }));
}

void AvatarNode::setBrightness(float percent) {
    brightness_ = percent;
    // Working from the layout's opacity keeps fades from adding up: a part of 200 goes to 80 at 40
    // percent and back to 200 at 100.
    for (const auto& [part, opacity] : opacities_)
        part->setOpacity(static_cast<int>(percent / 100 * opacity));
}

void AvatarNode::exemptFromFading(Node* part) {
    for (Node* node : UIUtils::getDescendants(part))
        opacities_.erase(node);
}

}  // namespace korvani
