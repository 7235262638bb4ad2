/*
 * Shows a banner with a name and a message, shakes it for 0.3 seconds and hides it 1.5 seconds
 * after the call.
 */
#include "Classes/table/effects/MessageNode.hpp"

#include "Classes/table/effects/EarthQuake.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/base/Limits.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float ShakeSeconds = 0.3f;
constexpr float ShakeStrength = 8;
constexpr float ShownSeconds = 1.5f;

}  // namespace

void MessageNode::onAssignMember(Members& members) {
    members.bind("nameLabel", nameLabel_);
    members.bind("messageLabel", messageLabel_);
}

void MessageNode::runAnimation(const std::string& name, const std::string& message) {
    setVisible(true);
    // Ends a shake left from an earlier call, so that two never move the node at once.
    stopActions();
    // The name alone is cut to a limit; the length of the message is up to the caller.
    nameLabel_->setText(shortened(name, limits::NameCharacters));
    messageLabel_->setText(message);
    run(EarthQuake::create(ShakeSeconds, ShakeStrength));
    after(ShownSeconds, [this] { setVisible(false); });
}

}  // namespace korvani
