/*
 * Supplies the emotion kind of `PickerDetail`: a number with a picture gets a button, and a tap on
 * it sends that number through the `TaskManager`.
 */
#include "Classes/table/chat/EmotionButton.hpp"

#include "Classes/net/TaskManager.hpp"
#include "Classes/table/chat/ChatFrames.hpp"
#include "Classes/table/chat/PickerDetail.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {
namespace {

class EmotionDetail final : public PickerDetail {
public:
    static EmotionDetail* create() { return engine::make<EmotionDetail>(); }

private:
    engine::SpriteFrame* frameOf(int number) const override { return emotionFrame(number); }
    void send(int number) const override { TaskManager::getInstance()->emotion(number); }
};

}  // namespace

EmotionButton* EmotionButton::create() {
    // Registered before the button exists, so the panel's class is known by this name when it
    // unfolds.
    zk::registerLoader<EmotionDetail>("EmotionDetail");
    return engine::make<EmotionButton>();
}

}  // namespace korvani
