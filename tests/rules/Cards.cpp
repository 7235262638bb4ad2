/*
 * Checks a game's logic against tables of cards in short notation. Each helper reads the text into
 * groups, asks the logic and names the cards in the failure message, so that one bad row can be
 * found among many.
 */
#include "tests/rules/Cards.hpp"

#include <gtest/gtest.h>

namespace korvani {

void expectTypes(const Logic& logic, const std::vector<Named>& cases) {
    for (const auto& [text, type] : cases)
        EXPECT_EQ(logic.parseType(group(text)), type) << text;
}

void expectFinds(const Logic& logic, const std::vector<Found>& cases) {
    for (const auto& [type, hand, groups] : cases)
        EXPECT_EQ(spell(logic.getGroups(type, group(hand))), groups) << hand;
}

void expectAscending(const Logic& logic, const std::vector<const char*>& plays) {
    for (std::size_t onTable = 0; onTable < plays.size(); ++onTable) {
        // Tries every pair in both directions and each play against itself: three plays make nine
        // checks, of which three must be true.
        for (std::size_t played = 0; played < plays.size(); ++played) {
            EXPECT_EQ(logic.canBeat(group(plays[onTable]), group(plays[played])), played > onTable)
                << plays[played] << " over " << plays[onTable];
        }
    }
}

// Covers plays of equal worth and plays that cannot meet.
void expectNeitherBeats(const Logic& logic, const char* one, const char* other) {
    EXPECT_FALSE(logic.canBeat(group(one), group(other))) << other << " over " << one;
    EXPECT_FALSE(logic.canBeat(group(other), group(one))) << one << " over " << other;
}

}  // namespace korvani
