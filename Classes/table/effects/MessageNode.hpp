#pragma once

#include <string>

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// The banner of a buzz: who sent it and a phrase, shaken and then hidden.
class MessageNode final : public zk::Unpausable<engine::Node> {
public:
    static MessageNode* create() { return engine::make<MessageNode>(); }

    void runAnimation(const std::string& name, const std::string& message);

private:
    void onAssignMember(engine::Members& members) override;

    engine::Label* nameLabel_ = nullptr;
    engine::Label* messageLabel_ = nullptr;
};

}  // namespace korvani
