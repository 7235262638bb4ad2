/*
 * Turns taps in the screen's corners into an eight-digit entry and flips the switch which that
 * entry stands for. A touch goes from addTouch to cornerDigitAt, and a full entry goes on through
 * CheatTypeCode::getCode to the switch map and excute. While the traffic display is on, the tracer
 * handed to ModuleManager feeds addMessage, which stores the line and toasts it.
 */
#include "Classes/app/CheatManager.hpp"

#include <optional>

#include "Classes/net/ModuleManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "engine/scene/Director.hpp"
#include "platform/Settings.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr Size Corner{100, 100};

std::optional<char> cornerDigitAt(Point touch) {
    const float right = windowSize().width - Corner.width;
    const float top = windowSize().height - Corner.height;
    char digit = '1';
    // The order of the origins sets the digits. In a window of 1000 by 600, a touch at (950, 40)
    // misses the first three squares and lies in the one at (900, 0), so it gives 4.
    for (const Point origin : {Point{0, 0}, Point{0, top}, Point{right, top}, Point{right, 0}}) {
        if (Rect{origin, Corner}.contains(touch))
            return digit;
        ++digit;
    }
    return std::nullopt;
}

}  // namespace

CheatType CheatTypeCode::getCode(const std::string& entry) {
    return entry == platform::settings().testModeAccessCode ? CheatType::TrafficDisplay : CheatType::None;
}

CheatManager* CheatManager::getInstance() {
    static CheatManager manager;
    return &manager;
}

void CheatManager::addTouch(float x, float y) {
    const auto digit = cornerDigitAt({x, y});
    // A touch outside the corners drops the digits gathered so far, so a code has to be tapped in
    // one unbroken run.
    if (!digit)
        return entered_.clear();
    entered_ += *digit;
    if (entered_.size() < CheatTypeCode::getCodeSize())
        return;
    // The exchange empties the entry whether or not it matches, so the ninth tap starts a new one.
    const CheatType type = CheatTypeCode::getCode(std::exchange(entered_, {}));
    enabled_[type] = !enable(type);
    excute(type);
}

bool CheatManager::enable(CheatType type) const {
    const auto found = enabled_.find(type);
    return found != enabled_.end() && found->second;
}

void CheatManager::excute(CheatType type) {
    if (type != CheatType::TrafficDisplay)
        return;
    if (!enable(type)) {
        // An empty tracer takes the place of the one that captures this object, so no more lines
        // arrive by that way once the stored ones are dropped.
        ModuleManager::getInstance()->setTracer({});
        return messages_.clear();
    }
    ModuleManager::getInstance()->setTracer([this](const std::string& line) { addMessage(line); });
    for (const std::string& message : messages_)
        addMessageUI(message);
}

void CheatManager::addMessage(const std::string& text) {
    messages_.push_back(text);
    if (enable(CheatType::TrafficDisplay))
        addMessageUI(text);
}

void CheatManager::addMessageUI(const std::string& text) const {
    toast(text);
}

}  // namespace korvani
