/*
 * Turns short card names into ids and ids back into names for the tests. An id is four times the
 * rank letter's place plus the suit letter's place; lists and groups are read word by word through
 * the function for one card.
 */
#include "tests/support/CardNotation.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace korvani {
namespace {

constexpr std::string_view RankLetters = "3456789TJQKA2";
constexpr std::string_view SuitLetters = "scdh";

std::string spell(Card card) {
    if (!card.isValid())
        return "#" + std::to_string(card.getIndex());
    return {RankLetters[card.getIndex() / 4], SuitLetters[card.getIndex() % 4]};
}

}  // namespace

Card card(const std::string& text) {
    // "Tc" gives 7 * 4 + 1 = 29.
    const Card named(static_cast<int>(RankLetters.find(text.at(0)) * 4 + SuitLetters.find(text.at(1))));
    // An unknown suit letter counts as -1, so "4x" becomes id 3, is spelled "3h" and fails here.
    EXPECT_EQ(spell(named), text) << "is no card";
    return named;
}

std::vector<Card> cards(const std::string& text) {
    std::istringstream words(text);
    std::vector<Card> list;
    for (std::string word; words >> word;)
        list.push_back(card(word));
    return list;
}

Group group(const std::string& text) {
    return Group(cards(text));
}

std::string spell(const std::vector<Group>& groups) {
    std::string text;
    for (const Group& each : groups) {
        text += " |";
        for (const Card member : each)
            text += " " + spell(member);
    }
    // Each group begins with " |" and each card with a space, so the first three characters go; an
    // empty list stays empty.
    return text.erase(0, text.size() > 2 ? 3 : 0);
}

void PrintTo(Card card, std::ostream* out) {
    *out << spell(card);
}

}  // namespace korvani
