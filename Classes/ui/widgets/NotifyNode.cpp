/*
 * Fits a plate to a line of text, adds the node to the running scene and runs one action sequence
 * that moves it and finally removes it. The label and plate must be bound before the text is set.
 */
#include "Classes/ui/widgets/NotifyNode.hpp"

#include "Classes/ui/Widget.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int AboveDialogs = 1000;
constexpr float WidestText = 0.95f;
constexpr float PlatePadding = 14;

}  // namespace

class NotifyNode::Impl final : public NotifyNode {
public:
    void show(const std::string& text, float seconds) override {
        setText(text);
        const Size window = windowSize();
        // `height` is a fraction of the window and `share` one of the whole time. The shares add
        // up to 1: with 2 seconds the steps last 0.8, 0.8 and 0.4.
        const auto riseTo = [&](float height, float share) {
            return act::moveTo(share * seconds, window.at({0.5f, height}));
        };
        director().runningScene()->addChild(this, AboveDialogs);
        setPosition(window.at({0.5f, 0}));
        run(act::sequence(
            {riseTo(0.25f, 0.4f), riseTo(0.35f, 0.4f), riseTo(0.38f, 0.2f), act::removeSelf()}));
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("message", message_);
        members.bind("plate", plate_);
    }

    void setText(const std::string& text) {
        message_->setText(text);
        const float room = size().width * WidestText;
        // Text is only shrunk, never enlarged: a node 400 wide leaves 380, so text 475 wide gets
        // scale 0.8.
        if (message_->size().width > room)
            message_->setScale(room / message_->size().width);
        plate_->setSize({message_->bounds().size.width + 2 * PlatePadding, plate_->size().height});
    }

    Label* message_ = nullptr;
    NineSlice* plate_ = nullptr;
};

NotifyNode* NotifyNode::create() {
    return make<Impl>();
}

NotifyNode* NotifyNode::openNode() {
    return GReaderUtils::openNode<NotifyNode>("node/NotifyNode");
}

}  // namespace korvani
