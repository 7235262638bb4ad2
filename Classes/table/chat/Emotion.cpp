/*
 * Fades an icon and its shadow in and out together while the icon alone bobs, then hides the node.
 */
#include "Classes/table/chat/Emotion.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float BobSeconds = 1.5f;
constexpr float BobHeight = 10;
constexpr float ShownSeconds = 6;

}  // namespace

void Emotion::onAssignMember(Members& members) {
    members.bind("emotion", emotion_);
    members.bind("emotionShadow", emotionShadow_);
}

void Emotion::runAnimation(SpriteFrame* frame) {
    for (Sprite* part : {emotion_, emotionShadow_}) {
        part->stopActions();
        // The fade is over after 1.5 + 3 + 0.9 = 5.4 s, before the node is hidden at 6 s.
        part->run(act::sequence({act::fadeIn(1.5f), act::delay(3), act::fadeOut(0.9f)}));
    }
    // The bob moves relative to where it starts, so one cut short would otherwise shift the next.
    emotion_->setPosition({});
    emotion_->setFrame(frame);
    emotion_->run(act::repeat(
        act::sequence({act::moveBy(BobSeconds, {0, BobHeight}), act::moveBy(BobSeconds, {0, -BobHeight})}),
        2));
    setVisible(true);
    emotion_->after(ShownSeconds, [this] { setVisible(false); });
}

}  // namespace korvani
