#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "tests/games/chinesepoker/ChinesePokerTable.hpp"

namespace korvani::test {
namespace {

using namespace engine;
using chinesepoker::RoundType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

constexpr float RoundSeconds = 3.5f;
const std::string Rival = "6s 6c 8d  Ts Tc Qd Qh 8s  3h 4h 7h Jh 2h";
const std::string Special = "As Kh Qs  Js 2s 4s 6d 8h  3c 5c 7c 9c Td";

struct Comparison : ChinesePokerTable {
    static bool isPlaying() { return GamerManager::getInstance()->me()->isPlaying(); }

    static auto sameCards(const std::string& hand) { return UnorderedElementsAreArray(cards(hand)); }

    void sitWithAces() {
        Table table = tableOfFour();
        table.chiAt = true;
        sit(table);
    }

    /// Checks that each round comes at its moment and no sooner, and that the hand ends after the last.
    void expectRounds(const std::vector<std::pair<RoundType, const char*>>& rounds) {
        std::vector<RoundType> shown;
        const Subscription listener = event::chinesepoker::OnCompareDetail.addListener(
            [&](RoundType round) { shown.push_back(round); });
        deal();
        compare({{1, "me"}});
        wait(0.05f);
        for (const auto& [round, title] : rounds) {
            EXPECT_THAT(shown, IsEmpty());
            wait(0.2f);
            EXPECT_THAT(std::exchange(shown, {}), ElementsAre(round));
            EXPECT_TRUE(find(std::string("resultStep/") + title));
            EXPECT_EQ(shownNodes(find("resultStep")).size(), 2) << "the band and one title";
            wait(RoundSeconds - 0.2f);
        }
        EXPECT_TRUE(isPlaying());
        wait(0.2f);
        EXPECT_FALSE(isPlaying());
        EXPECT_THAT(shown, IsEmpty());
    }
};

TEST_F(Comparison, HasFourRoundsWithoutTheAces) {
    using enum RoundType;
    sit();
    expectRounds({{Top, "round1"}, {Middle, "round2"}, {Bottom, "round3"}, {End, "roundEnd"}});
}

TEST_F(Comparison, HasFiveRoundsWithTheAces) {
    using enum RoundType;
    sitWithAces();
    expectRounds(
        {{Top, "round1"}, {Middle, "round2"}, {Bottom, "round3"}, {Ace, "roundAce"}, {End, "roundEnd"}});
}

TEST_F(Comparison, EachRoundShowsItsCardsItsChiAndItsChips) {
    sitWithAces();
    deal();
    compare({{1, "me", Ordinary, {-1, -3, 0, 1, -6}}, {3, "binh", Rival, {1, 3, 0, -1, 6}}});
    settle();
    EXPECT_FALSE(find("btnRangeDone"));
    EXPECT_FALSE(find("timerBar"));

    const struct {
        std::string mine, rivals;
        Words rivalsLabels, texts;
    } rounds[] = {
        {"3s 7d Ah", "6s 6c 8d", {"couple"}, {"Thua -1 chi", "-1.000", "Thắng 1 chi", "+1.000"}},
        {"9s 9h 4c Jd 2d", "Ts Tc Qd Qh 8s", {"2CoupleSingle"}, {"Thua -3 chi", "-3.000", "+3.000"}},
        {"Ks Kc Kd 5s 5h", "3h 4h 7h Jh 2h", {"suitable"}, {"Thắng 0 chi", "0"}},
        {"Ah", "", {}, {"Thua -1 chi", "Thắng 1 chi"}},
        {Ordinary, Rival, {}, {"Thua -6 chi", "-6.000", "Thắng 6 chi", "+6.000"}},
    };
    for (const auto& round : rounds) {
        EXPECT_EQ(cardsAt("botGamer"), cards(Ordinary));
        EXPECT_EQ(litCardsAt("botGamer"), cards(round.mine));
        EXPECT_THAT(litCardsAt("topGamer"), sameCards(round.rivals));
        EXPECT_EQ(labelsAt("topGamer"), round.rivalsLabels);
        EXPECT_THAT(texts(), IsSupersetOf(round.texts));
        EXPECT_EQ(findAll("earnChip").size(), 2) << "the two who were not compared show nothing";
        wait(RoundSeconds);
    }
}

TEST_F(Comparison, ALossIsRedOnItsOwnGroundAndAnythingElseYellow) {
    sit();
    deal();
    compare({{1, "me", Ordinary, {2, -3, 0}}});
    settle();
    for (const bool isLoss : {false, true, false}) {
        EXPECT_EQ(find("earnChip/labelChip")->color(), isLoss ? colors::Red : colors::Yellow);
        EXPECT_EQ(find("earnChip/chipSub") != nullptr, isLoss);
        EXPECT_EQ(find("earnChip/chipPlus") != nullptr, !isLoss);
        wait(RoundSeconds);
    }
}

TEST_F(Comparison, ASpecialHandLiesOpenThroughoutAndAPenaltyComesAtTheEnd) {
    sit();
    deal();
    compare({{1, "me", Ordinary, {0, 0, 0, 0, -12}, WinnerRank::Third},
             {3, "binh", Special, {0, 0, 0, 0, 12}, WinnerRank::Win}});
    settle();
    EXPECT_THAT(litCardsAt("topGamer"), sameCards(Special));
    EXPECT_EQ(labelsAt("topGamer"), Words{"dragonHeadSprite"});
    EXPECT_EQ(findAll("earnChip").size(), 1);
    EXPECT_FALSE(find("collapse3"));

    wait(3 * RoundSeconds);
    EXPECT_EQ(labelsAt("topGamer"), Words{"dragonHeadSprite"});
    EXPECT_TRUE(sees("Thắng 12 chi"));
    EXPECT_TRUE(find("botGamer/collapse3"));
}

TEST_F(Comparison, OneThatIsCutShortLeavesTheNextHandAlone) {
    sit();
    deal();
    compare({{1, "me"}, {3, "binh", Rival}});
    wait(1);
    server.newGame();
    deal(Rival);
    wait(5 * RoundSeconds);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(litCardsAt("botGamer"), cards(Rival));
    EXPECT_THAT(cardsAt("topGamer"), IsEmpty());
    EXPECT_FALSE(find("resultStep"));
    EXPECT_FALSE(find("earnChip"));

    // The top row was last seen alone, in the place of the middle one.
    compare({{3, "binh", Special, {}, WinnerRank::Win}});
    settle();
    EXPECT_THAT(cardsAt("topGamer"), sameCards(Special));
    EXPECT_GT(find("topGamer/top")->position().y, find("topGamer/mid")->position().y);
}

TEST_F(Comparison, EachStartsWithoutTheTitleThatEndedTheLastOne) {
    sit();
    for (int hand = 1; hand <= 2; ++hand) {
        deal();
        compare({{1, "me"}});
        wait(0.05f);
        EXPECT_THAT(shownNodes(find("resultStep")), IsEmpty()) << "hand " << hand;
        wait(5 * RoundSeconds);
        EXPECT_TRUE(find("resultStep/roundEnd"));
        server.newGame();
        settle();
    }
}

TEST_F(Comparison, OneThatOvertakesTheDealLeavesNothingToArrange) {
    sit();
    server.deal(ids(Ordinary));
    wait(0.5f);
    compare({{1, "me"}, {3, "binh", Rival}});
    wait(RoundSeconds - 1);
    EXPECT_EQ(litCardsAt("botGamer"), cards("3s 7d Ah"));
    EXPECT_FALSE(find("btnReRange"));
    EXPECT_FALSE(find("timerBar"));
    EXPECT_FALSE(find("topGamer/dealCards"));
}

TEST_F(Comparison, ASecondOneLeavesTheFirstToEndTheHand) {
    sit();
    deal();
    compare({{1, "me"}});
    wait(3 * RoundSeconds);
    compare({{1, "me"}});
    wait(RoundSeconds + 0.2f);
    EXPECT_FALSE(isPlaying());
}

TEST_F(Comparison, RowsThatMakeNoHandAreLeftUnnamed) {
    sitWithAces();
    server.deal({0, 0, 0, 99, -7, 4, 4, 52, 8, 9, 10, 11, 12});
    wait(4);
    EXPECT_THAT(labelsAt("botGamer"), IsEmpty());

    const std::vector<std::vector<int>> rows{{1, 2, 3, 5, 6, 7}, {400}};
    server.play(Codes::Compare, {{"players", seatMap({{3, "binh", {{"cards", rows}}}})}});
    settle();
    EXPECT_THAT(labelsAt("topGamer"), IsEmpty());
    EXPECT_TRUE(sees("Thắng 0 chi"));
    wait(5 * RoundSeconds);
    EXPECT_FALSE(isPlaying());
}

TEST_F(Comparison, ChipsBeyondCountingKeepTheirSignAndAreShortened) {
    Table table = tableOfFour();
    table.bet = 5'000'000'000'000'000'000;
    sit(table);
    deal();
    compare({{1, "me", Ordinary, {2}}, {3, "binh", Rival, {-2}}});
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"+9.22E", "-9.22E"}));
}

}  // namespace
}  // namespace korvani::test
