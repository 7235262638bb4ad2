#pragma once

#include "Classes/table/avatars/AvatarNode.hpp"

namespace korvani {

/// An avatar with the player's name, chips and experience.
class AvatarNode::Simple : public AvatarNode {
public:
    class Invite;

    static Simple* create() { return engine::make<Simple>(); }

    void updateUI() override;

protected:
    void onAssignMember(engine::Members& members) override;

    virtual std::string shownName() const;

private:
    engine::Label* nameLabel_ = nullptr;
    engine::Label* moneyLabel_ = nullptr;
    engine::Label* xpLabel_ = nullptr;
};

}  // namespace korvani
