#pragma once

#include <cstdint>

namespace korvani {

/// What a group of cards is under the rules of a game. Each value is one bit or a union of others, and
/// is compared whole: names that share a value are the same type.
enum class GroupType : std::uint64_t {
    Invalid = 1ULL << 0,

    // The plays of Tien len and Sam loc. "S" is a single, "C" a pair, "Foak" four of a kind and a
    // "DSequence" a run of pairs.
    STwo = 1ULL << 1,
    SNormal = 1ULL << 2,
    Single = STwo | SNormal,
    CTwo = 1ULL << 3,
    CNormal = 1ULL << 4,
    Couple = CTwo | CNormal,
    Triple = 1ULL << 5,
    Foak = 1ULL << 6,
    Sequence3 = 1ULL << 7,
    Sequence4 = 1ULL << 8,
    Sequence5 = 1ULL << 9,
    Sequence6 = 1ULL << 10,
    Sequence7 = 1ULL << 11,
    Sequence8 = 1ULL << 12,
    Sequence9 = 1ULL << 13,
    Sequence10 = 1ULL << 14,
    Sequence11 = 1ULL << 15,
    Sequence12 = 1ULL << 16,
    Sequence = Sequence3 | Sequence4 | Sequence5 | Sequence6 | Sequence7 | Sequence8 | Sequence9 |
               Sequence10 | Sequence11 | Sequence12,
    DSequence3 = 1ULL << 17,
    DSequence4 = 1ULL << 18,
    DSequence5 = 1ULL << 19,
    DSequence6 = 1ULL << 20,
    DSequence = DSequence3 | DSequence4 | DSequence5 | DSequence6,

    // Their instant wins.
    SixCouple = 1ULL << 21,
    FoakOfTwo = 1ULL << 22,
    Instant = Sequence12 | DSequence5 | DSequence6 | SixCouple | FoakOfTwo,
    FiveCouple = 1ULL << 31,
    SameColor = 1ULL << 39,
    TreeTriple = 1ULL << 40,

    // The groups of three and five of Mau binh, and what they are built from.
    SAce = 1ULL << 23,
    OneSingle = Single | SAce,
    TwoSingle = 1ULL << 25,
    ThreeSingle = 1ULL << 26,
    TwoCouple = 1ULL << 27,
    Nothing = 1ULL << 28,
    Couple3Single = Couple | ThreeSingle,
    CoupleSingle = Couple3Single,
    Single2Couple = OneSingle | TwoCouple,
    Triple2Single = Triple,
    SeqNormal = Sequence5,
    Suitable = 1ULL << 29,  ///< A flush.
    TripleCouple = Triple | Couple,
    FoakNormal = Foak | Single,
    FoakAce = Foak | SAce,
    FoakSingle = Foak | OneSingle,
    SeqInSuitNormal = Suitable | SeqNormal,
    SeqInSuitUp = Suitable | SAce | SeqNormal,  ///< A straight flush with an ace and a king.
    SeqInSuit = SeqInSuitUp,
    InvalidTructure = 1ULL << 30,

    // The special hands of thirteen of Mau binh.
    Sequence13 = 1ULL << 32,
    DragonHead = Sequence13,
    TreeSeq = 1ULL << 33,
    TreeSuitable = 1ULL << 34,
    FourTriple = 1ULL << 35,
    FiveCoupleTriple = FiveCouple | Triple,
    SixCoupleSingle = SixCouple | OneSingle,
    TwelveBlackRed = 1ULL << 36,  ///< Twelve cards of one black suit.
    TwelveRedBlack = 1ULL << 37,  ///< Twelve cards of one red suit.
    CardsInSuit = 1ULL << 38,
    Dragon = DragonHead | CardsInSuit,

    // Phom: a meld, and a meld short of one card.
    PhomGroup = Triple | Foak | Sequence,
    Prepair = Couple | PhomGroup,
};

/// Whether every bit of `type` is one of `family`: `liesWithin(type, GroupType::Sequence)` tells a run.
constexpr bool liesWithin(GroupType type, GroupType family) {
    return (static_cast<std::uint64_t>(type) & ~static_cast<std::uint64_t>(family)) == 0;
}

/// The type of a run of 3 to 12 cards.
constexpr GroupType sequenceType(int length) {
    return GroupType{static_cast<std::uint64_t>(GroupType::Sequence3) << (length - 3)};
}

/// The type of a run of 3 to 6 pairs.
constexpr GroupType dSequenceType(int length) {
    return GroupType{static_cast<std::uint64_t>(GroupType::DSequence3) << (length - 3)};
}

}  // namespace korvani
