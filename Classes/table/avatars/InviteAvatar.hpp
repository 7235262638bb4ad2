#pragma once

#include <functional>

#include "Classes/table/avatars/SimpleAvatar.hpp"

namespace korvani {

/// A player who can be invited, with the button that does it.
class AvatarNode::Simple::Invite final : public Simple {
public:
    static Invite* create() { return engine::make<Invite>(); }

    void setClickCallback(std::function<void()> callback) { clickCallback_ = std::move(callback); }

private:
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    std::string shownName() const override { return shortName(); }
    void onInviteClicked();

    std::function<void()> clickCallback_;
    engine::ControlButton* btnInvite_ = nullptr;
};

}  // namespace korvani
