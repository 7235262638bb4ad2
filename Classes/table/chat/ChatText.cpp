#include "Classes/table/chat/ChatText.hpp"

#include "Classes/ui/Widget.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

/// A bubble beyond this share of the window's width opens to the left.
constexpr float MirroredBeyond = 0.55f;
constexpr float PopSeconds = 0.2f;
constexpr float ShownSeconds = 4;

}  // namespace

void ChatText::onAssignMember(Members& members) {
    members.bind("text", text_);
    members.bind("textBg", textBg_);
}

void ChatText::runAnimation(SpriteFrame* frame) {
    const float side = worldPosition().x > MirroredBeyond * windowSize().width ? -1 : 1;
    // The text lies inside the background, so its own mirroring makes it readable again.
    for (Sprite* part : {textBg_, text_}) {
        part->stopActions();
        part->setScale(0);
        part->run(act::scaleTo(PopSeconds, {side, 1}));
    }
    textBg_->setPosition({});
    text_->setFrame(frame);
    setVisible(true);
    text_->after(ShownSeconds, [this] { setVisible(false); });
}

}  // namespace korvani
