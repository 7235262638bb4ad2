/*
 * Sorts groups of cards into types and, the other way round, lists the groups of a type that a
 * hand can form. The constructor registers the types with the base class, parseType goes from
 * cards to type and getGroups from type to cards. Both bound a run by longestRun_, which the
 * derived game passes in.
 */
#include "Classes/rules/SheddingLogic.hpp"

#include <algorithm>

namespace korvani {
namespace {

bool holdsTwo(const Group& group) {
    return group.count(RankType::Two) > 0;
}

std::vector<Group> onlyTwos(std::vector<Group> groups) {
    std::erase_if(groups, [](const Group& group) { return !holdsTwo(group); });
    return groups;
}

std::vector<Group> withoutTwos(std::vector<Group> groups) {
    std::erase_if(groups, holdsTwo);
    return groups;
}

}  // namespace

SheddingLogic::SheddingLogic(GameType game, std::vector<RankType> rankTypes, int longestRun)
    : Logic(game, std::move(rankTypes)), longestRun_(longestRun) {
    using enum GroupType;
    // STwo, CTwo and Foak get no entry of their own here. Thirteen adds them in its constructor.
    add(SNormal, {SNormal, STwo});
    add(CNormal, {CNormal, CTwo});
    add(Triple, Triple);
    // The bound is inclusive, and a run type is listed just with itself, so lengths do not mix.
    for (int length = ShortestRun; length <= longestRun; ++length)
        add(sequenceType(length), sequenceType(length));
}

// Single and Couple are never the answer for one card or a pair: the 2 decides between the finer
// types. Triples are not split that way.
GroupType SheddingLogic::parseType(const Group& group) const {
    using enum GroupType;
    if (isSingle(group))
        return holdsTwo(group) ? STwo : SNormal;
    if (isCouple(group))
        return holdsTwo(group) ? CTwo : CNormal;
    if (isTriple(group))
        return Triple;
    if (isFoak(group))
        return holdsTwo(group) ? FoakOfTwo : Foak;
    if (group.getSize() <= longestRun_ && isSequence(group))
        return sequenceType(group.getSize());
    return Invalid;
}

std::vector<Group> SheddingLogic::getGroups(GroupType type, const Group& hand) const {
    // Trying each length turns a run type back into the length that getSequences needs.
    for (int length = ShortestRun; length <= longestRun_; ++length) {
        if (type == sequenceType(length))
            return getSequences(hand, length);
    }
    switch (type) {
        case GroupType::Single: return getSingles(hand);
        case GroupType::STwo: return onlyTwos(getSingles(hand));
        case GroupType::SNormal: return withoutTwos(getSingles(hand));
        case GroupType::Couple: return getCouples(hand);
        case GroupType::CTwo: return onlyTwos(getCouples(hand));
        case GroupType::CNormal: return withoutTwos(getCouples(hand));
        case GroupType::Triple: return getTriples(hand);
        case GroupType::Foak: return getFoaks(hand);
        case GroupType::Instant: return getInstants(hand);
        // FoakOfTwo ends here with an empty list. Four 2s are looked up through findFourTwos.
        default: return {};
    }
}

std::optional<Group> SheddingLogic::findFourTwos(const Group& hand) const {
    const auto fours = onlyTwos(getFoaks(hand));
    return fours.empty() ? std::nullopt : std::optional(fours.front());
}

// Pairs that share a card with one already taken are skipped. If one rank offers the pairs ab, bc
// and cd, then ab is taken, bc is dropped for its b, and cd is taken, which makes four cards.
Group SheddingLogic::pairedCards(const Group& hand) const {
    Group paired;
    for (const Group& pair : getCouples(hand)) {
        if (std::ranges::none_of(pair, [&](Card card) { return paired.contain(card); }))
            paired.add(pair);
    }
    return paired;
}

}  // namespace korvani
