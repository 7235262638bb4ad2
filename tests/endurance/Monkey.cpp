/*
 * Turns random numbers into input, one act() at a time: perhaps some typing or a turn of the
 * wheel, then a single gesture chosen by a roll of 0 to 99. Gestures get their places from aim(),
 * which prefers the centres of usable controls and cards. All chance comes from the engine's
 * generator, so its seed settles the choices as long as the screens are the same.
 */
#include "tests/endurance/Monkey.hpp"

#include <array>

#include "Classes/table/cards/CardSprite.hpp"
#include "engine/base/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Director.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/ItemButton.hpp"
#include "engine/ui/TextField.hpp"

namespace korvani::test {

using namespace engine;

namespace {

constexpr std::array Words{"QUELNY", "123456", "khi_con", "%s%n", "Tiến lên 🂡", "0", " "};
constexpr std::array Keys{Key::Enter, Key::Backspace, Key::Delete, Key::Left,
                          Key::Right, Key::Home,      Key::End};

Point anywhere() {
    return windowSize().at({random::real(0, 1), random::real(0, 1)});
}

bool invitesATouch(const Node* node) {
    const bool isControl = dynamic_cast<const ControlButton*>(node) ||
                           dynamic_cast<const ItemButton*>(node) || dynamic_cast<const TextField*>(node);
    const bool isCard = dynamic_cast<const CardSprite*>(node) != nullptr;
    // aim() touches the centre, so a node whose centre lies outside the window is no target.
    return (isControl || isCard) && !node->isPaused() &&
           Rect{{}, windowSize()}.contains(node->worldBounds().centre());
}

}  // namespace

void Monkey::act() {
    useKeyboardAndWheel();
    const int roll = random::between(0, 99);
    // Rolls 0 to 4 press back, but for a monkey that stays on screen they fall through to the
    // drag, which then has 15 chances in a hundred instead of 10.
    if (roll < 5 && !manner_.staysOnScreen) {
        stage_.pressBack();
    } else if (roll < 15) {
        // Drawn before the call, because C++ leaves the order of arguments open and the same seed
        // should give the same drag.
        const Point from = aim();
        stage_.drag(from, aim(), 4 * stage_.frameSeconds);
    } else if (roll < 20) {
        // The finger stays down through whatever comes next.
        input().beginTouch(aim());
        stage_.frame();
    } else if (roll < 30) {
        // Quicker than a frame, so that the next touch meets the very same screen.
        const Point place = aim();
        input().beginTouch(place);
        input().endTouch(place);
    } else {
        stage_.tap(aim());
    }
}

Point Monkey::aim() const {
    std::vector<Node*> targets = Stage::shownNodes();
    std::erase_if(targets, [this](const Node* node) {
        const bool leaves = node->name() == "btnBack" || node->name() == "btnLogout";
        return !invitesATouch(node) || (leaves && manner_.staysOnScreen);
    });
    // One touch in five goes anywhere even when there are targets. The test for none comes first,
    // as pick needs something to choose from.
    if (targets.empty() || random::between(0, 4) == 0)
        return anywhere();
    return random::pick(targets)->worldBounds().centre();
}

void Monkey::useKeyboardAndWheel() {
    if (input().focus() && random::between(0, 1) == 0)
        input().typeText(random::pick(Words));
    // Focus is asked for again, since the typing above may have ended it.
    if (input().focus() && random::between(0, 3) == 0)
        input().pressKey(random::pick(Keys));
    if (random::between(0, 29) == 0) {
        const Point place = anywhere();
        input().turnWheel(place, random::real(-5, 5));
    }
}

}  // namespace korvani::test
