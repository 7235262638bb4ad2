/*
 * Plays the local player's turns at a live table and compares the screen with the server's own
 * data. playToTheEnd repeats takeTurn, which has selectPlay raise the cards and then taps the
 * button to play or to pass. The reconnecting methods leave the table through a cut connection and
 * wait for it to open again.
 */
#include "tests/support/client/TableTour.hpp"

#include "Classes/model/InfoUtils.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "server/computers/SheddingTactics.hpp"
#include "server/table/Table.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani::test {

namespace {

/// In which the three others may all have their turns, several times over.
constexpr float LongestWait = 240;

}  // namespace

bool TableTour::comesToShow(std::string_view path, float seconds) {
    return waitUntil([path] { return find(path); }, seconds);
}

void TableTour::getReady() {
    ASSERT_TRUE(comesToShow("btnReady", LongestWait));
    tap("btnReady");
}

void TableTour::dropOutAndReturn(float absence) {
    server.cutConnection(me().name);
    // The server advances with the client's frames, so the table moves on during the absence.
    wait(absence);
    ASSERT_TRUE(comesToSee("Mất kết nối"));
    settle();
    tap("btnRetry");
    // The old scene has to go first, or the next wait would be met by it at once.
    ASSERT_TRUE(waitUntil([] { return !find<GameScene>(); }));
    ASSERT_TRUE(reaches<GameScene>());
}

void TableTour::reconnect() {
    ASSERT_NO_FATAL_FAILURE(dropOutAndReturn());
    wait(1.5f);
}

bool TableTour::selectPlay() {
    const std::vector<Card> required = seating::me()->getRequireCards();
    const Group choice = server::tactics::choosePlay(
        *Logic::getInstance(), {.hand = Group(cardsIn(MyHand)),
                                .board = Group(brightIn(OnTable)),
                                .requiredCard = required.empty() ? Card() : required.front(),
                                .shortestHand = Rank::Count});
    for (const CardSprite* sprite : spritesIn(MyHand)) {
        // A tap toggles a card, so only those in the wrong state are touched. With 3 and 4 raised
        // and 4 and 5 chosen, it taps 3 and 5.
        if (sprite->isSelected() != choice.contain(sprite->getCard()))
            tap(gripOf(sprite->getCard()));
    }
    return !choice.empty();
}

void TableTour::takeTurn() {
    expectHandAsOnServer();
    tap(selectPlay() ? "btnFire" : "btnPassTurn");
    ASSERT_TRUE(waitUntil([] { return !find("btnFire"); }, 0.2f)) << "the server did not take the move";
}

void TableTour::playToTheEnd() {
    const auto isOver = [] { return !seating::table()->playing(); };
    // A fatal failure in takeTurn only leaves takeTurn, so the loop has to ask for failures
    // itself.
    while (!HasFailure() && !isOver()) {
        ASSERT_TRUE(waitUntil([&] { return isOver() || find("btnFire"); }, LongestWait));
        if (!isOver())
            takeTurn();
    }
    wait(1);
    EXPECT_THAT(cardsIn("botGamer/showCards"), testing::UnorderedElementsAreArray(server.cardsOf(me().name)));
    expectChipsAsOnServer();
}

void TableTour::expectHandAsOnServer() {
    EXPECT_THAT(cardsIn(MyHand), testing::UnorderedElementsAreArray(server.cardsOf(me().name)));
}

void TableTour::expectChipsAsOnServer() {
    EXPECT_THAT(texts(find("btnChip")), testing::Contains(InfoUtils::formatWithCommas(me().chips)));
    for (const server::Player* player : me().table->players())
        EXPECT_TRUE(player == &me() || sees(InfoUtils::formatShort(player->chips))) << player->name;
}

}  // namespace korvani::test
