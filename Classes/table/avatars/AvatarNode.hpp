#pragma once

#include <map>

#include "engine/scene/Node.hpp"

namespace korvani {

class ChatText;
class Emotion;
class GamerInfo;
class StarsNode;

/// One player's round picture and stars. While on stage it follows the changes of that player's record.
class AvatarNode : public engine::Node {
public:
    class Advance;
    class Select;
    class Simple;

    static AvatarNode* create() { return engine::make<AvatarNode>(); }

    GamerInfo* getGamer() const { return gamer_; }
    /// Nothing is redrawn until `updateUI`.
    void setGamer(GamerInfo* gamer) { gamer_ = gamer; }
    virtual void updateUI();

    void setAvatar(engine::SpriteFrame* frame);

    /// Takes every part to `percent` of the opacity that the layout gave it.
    void fadeTo(float seconds, float percent, bool stopActions);

    // Only a seat has bubbles, and marks to clear.

    virtual Emotion* getEmotion() const { return nullptr; }
    virtual ChatText* getChatText() const { return nullptr; }
    virtual void reset() {}
    virtual void resetUI() {}

protected:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;

    // These need a player.

    void updateStars();
    /// The user name, cut short enough for a plate.
    std::string shortName() const;

    /// `fadeTo` leaves `part` and all below it alone.
    void exemptFromFading(engine::Node* part);

private:
    void updatePicture();
    void makeClipper();
    void setBrightness(float percent);

    engine::Sprite* avatarSprite_ = nullptr;
    engine::Sprite* borderSprite_ = nullptr;
    engine::Node* avatarSize_ = nullptr;
    engine::Node* clipper_ = nullptr;
    StarsNode* starsNode_ = nullptr;
    GamerInfo* gamer_ = nullptr;

    std::map<engine::Node*, int> opacities_;
    float brightness_ = 100;
    engine::Ptr<engine::Action> fade_;
};

}  // namespace korvani
