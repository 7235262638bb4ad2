/*
 * Numbers the sounds and finds the file of each by using its number as a row in a table.
 */
#pragma once

#include <array>
#include <string>

#include "Classes/model/types/EnumTable.hpp"

namespace korvani {

// The values are row numbers in `Files`, so a sound that is added, moved or removed needs the same
// change there.
enum class SoundId {
    BridgingCards = 0,
    Bubble = 1,
    ButtonClick = 2,
    Buzz = 3,
    Crash = 4,
    DailyBonus = 5,
    PassButton = 6,
    PlayingCards = 7,
    Score = 8,
    SelectCard = 9,
    Chat = 10,
    Lose = 11,
    SwapCard = 12,
    Shuffle = 13,
    Throw = 14,
    NewHand = 15,
};

namespace SoundIdHelper {

/// The file of the sound; empty for an unknown id.
inline std::string getName(SoundId id) {
    // Crash is 4 and so takes the fifth name, "crash.mp3".
    constexpr std::array Files{
        "bridging_cards.mp3", "bubble.mp3",      "button_click.mp3", "buzz.mp3",
        "crash.mp3",          "daily_bonus.mp3", "pass_button.mp3",  "playing_cards.mp3",
        "score.mp3",          "select_card.mp3", "sfx-chat.mp3",     "sfx-lose.mp3",
        "sfx-swapcard.mp3",   "shuffle.mp3",     "throw.mp3",        "sfx-newhand.mp3"};
    return rowOf<const char*>(Files, id, "");
}

}  // namespace SoundIdHelper
}  // namespace korvani
