#pragma once

#include <map>
#include <string>
#include <vector>

namespace korvani {

enum class CheatType { None, TrafficDisplay };

namespace CheatTypeCode {

constexpr std::size_t getCodeSize() {
    return 8;
}

/// What the entered digits switch. The access code is a setting.
CheatType getCode(const std::string& entry);

}  // namespace CheatTypeCode

/// The hidden test mode, switched by tapping a code into the corners of any screen: 1 is the bottom left,
/// and on clockwise. Its one feature shows the protocol's traffic as toasts.
class CheatManager {
public:
    static CheatManager* getInstance();

    /// A touch, in world space.
    void addTouch(float x, float y);

    bool enable(CheatType type) const;
    /// Applies the present state of the switch.
    void excute(CheatType type);

    void addMessage(const std::string& text);
    void addMessageUI(const std::string& text) const;

private:
    std::map<CheatType, bool> enabled_;
    std::string entered_;
    std::vector<std::string> messages_;
};

}  // namespace korvani
