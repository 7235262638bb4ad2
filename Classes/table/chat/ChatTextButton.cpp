/*
 * Supplies the quick-chat kind of `PickerDetail`, which asks `frameOf` for the picture of each
 * number and hands a tapped number to `send`.
 */
#include "Classes/table/chat/ChatTextButton.hpp"

#include "Classes/net/TaskManager.hpp"
#include "Classes/table/chat/ChatFrames.hpp"
#include "Classes/table/chat/PickerDetail.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {
namespace {

class ChatTextDetail final : public PickerDetail {
public:
    static ChatTextDetail* create() { return engine::make<ChatTextDetail>(); }

private:
    engine::SpriteFrame* frameOf(int number) const override { return chatTextFrame(number); }
    void send(int number) const override { TaskManager::getInstance()->chatText(number); }
};

}  // namespace

ChatTextButton* ChatTextButton::create() {
    // Registered before the button exists, so the panel's class is known by this name when it
    // unfolds.
    zk::registerLoader<ChatTextDetail>("ChatTextDetail");
    return engine::make<ChatTextButton>();
}

}  // namespace korvani
