/*
 * Turns the control messages that reach the table into sounds and events, hands out buzz lines,
 * and flies a thrown item across the running scene. An incoming text is compared with the buzz
 * message first and then looked up in a table made from the chat pictures. A throw raises no
 * event: it adds a sprite to the scene, and the sprite takes itself away when its actions end.
 */
#include "Classes/table/scene/TableTalk.hpp"

#include <map>

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/table/chat/ChatFrames.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::array BuzzPhrases{
    "Nhanh đi ba.....",
    "Làm gì mà chậm như rùa vậy!",
    "Lục đục cái gì không biết.",
    "Nhanh gọn lẹ dùm cái...",
    "Nhanh lên má ơi...",
    "Chờ dài cả cổ rồi lẹ lên đi.",
    "Thời gian là vàng bạc...!",
    "Nhanh lên paaa..!",
    "Lâu vãi...!",
    "Nhanh lên, không em nghỉ chơi à...!",
    "Con lại bố, nhanh lên...!",
    "Trời ơi, nhanh lên...!",
    "Tao lại mày, nhanh lên...!",
    "Làm gì lâu thế...!",
    "Lẹ đi...lẹ đi...!",
    "Đậu xanh nhanh lên...!",
};

constexpr int ItemZOrder = 1000;
constexpr float LobSeconds = 1.5f;
constexpr float LobHeight = 200;
constexpr float LobSpin = 300;
constexpr float DripSeconds = 2;
constexpr Point Drip{0, -10};

struct Bubble {
    const zk::ZKEvent<GamerInfo*, int>* event;
    int number;
};

/// One message for each picture that the sheets hold.
std::map<std::string, Bubble> findBubbles() {
    std::map<std::string, Bubble> bubbles;
    // The numbers run from 0 until the sheet gives no frame, so a gap ends the list: with pictures
    // 0, 1 and 3, only 0 and 1 get a message.
    for (int i = 0; emotionFrame(i); ++i)
        bubbles[format("MESSAGE:EMOTION:%d", i)] = {&event::OnEmotion, i};
    for (int i = 0; chatTextFrame(i); ++i)
        bubbles[format("MESSAGE:CHATTEXT:%d", i)] = {&event::OnChatText, i};
    return bubbles;
}

}  // namespace

void TableTalk::route(GamerInfo* sender, const std::string& text) {
    // Built on the first call and then kept, so what the sheets hold at that moment decides which
    // messages are known.
    static const std::map<std::string, Bubble> bubbles = findBubbles();
    if (text == "MESSAGE:BUZZ") {
        playSound(SoundId::Buzz);
        event::OnBuzz.dispatch(sender);
    } else if (const auto found = bubbles.find(text); found != bubbles.end()) {
        playSound(SoundId::Chat);
        found->second.event->dispatch(sender, found->second.number);
    }
}

const char* TableTalk::pickBuzzPhrase() {
    return random::pick(BuzzPhrases);
}

void TableTalk::throwItem(ThrowableItem item, Point from, Point to) {
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    AnalyticHandler::getInstance()->logNoneGamePlay("ThrowItem", ThrowableItemHelper::getName(item), 1);

    Sprite* sprite = make<zk::Unpausable<Sprite>>(ThrowableItemHelper::getFrameName(item));
    // The sprite runs this as one of its own actions, which is why the plain pointer can be
    // captured.
    const auto smash = [sprite, item] {
        playSound(SoundId::Crash);
        sprite->setFrame(ThrowableItemHelper::getSmashFrameName(item));
    };
    // A child's position is in the scene's own space, so the world points are converted before
    // use.
    const Point start = scene->toLocal(from);
    const Point end = scene->toLocal(to);
    // The bend lies three quarters of the way across and 200 above the middle height: from (0, 0)
    // to (400, 100) it is at (300, 250).
    const Point crest{mix(start.x, end.x, 0.75f), mix(start.y, end.y, 0.5f) + LobHeight};
    scene->addChild(sprite, ItemZOrder);
    sprite->setPosition(start);
    // Flight takes 1.5 seconds, then the frame changes to the smashed one, which sinks by 10 while
    // it fades for 2 seconds. The removal has to stay last, as it ends the sprite.
    sprite->run(act::sequence(
        {act::together({act::rotateBy(LobSeconds, LobSpin), act::curveTo(LobSeconds, start, crest, end)}),
         act::call(smash), act::together({act::fadeOut(DripSeconds), act::moveBy(DripSeconds, Drip)}),
         act::removeSelf()}));
}

}  // namespace korvani
