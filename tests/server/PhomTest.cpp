/*
 * Plays one two-seat hand of Phom from the deal to NewGame, sending raw moves and telling from the
 * frames each seat heard what the table accepted and how much the other seat may see.
 */
#include "tests/server/HouseFixture.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani::server {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Event = struct ModuleType::Game::Phom;
// Phom names both a type and a value in that scope: the struct keyword above selects the type,
// this line the value.
constexpr unsigned char Zone = ModuleType::Game::Phom;

using Phom = HouseFixture;

TEST_F(Phom, EverybodyDrawsOneCardInSecretAndDiscardsOne) {
    gather(GameType::Phom, 2);
    deal({{1, "3s"}, {2, "4s"}});
    const auto discard = [&](int number, const char* text) {
        seat(number).move(Event::PlayerPlaceCard, {{"card", card(text).getIndex()}});
    };

    discard(1, "3s");
    seat(1).move(Event::PlayerGetCard);
    // This second draw must go unanswered, like the discard before any draw and the discard of the
    // 4s, which seat 2 holds.
    seat(1).move(Event::PlayerGetCard);
    discard(1, "4s");
    EXPECT_THAT(seat(2).heard(Zone, Event::PlayerPlaceCard), IsEmpty());
    EXPECT_THAT(seat(2).heard(Zone, Event::PlayerGetCard), SizeIs(1));
    EXPECT_EQ(at(seat(2).last(Zone, Event::PlayerGetCard), "body.card"), engine::Value());
    // Ten is nine cards plus the one drawn; seat 2's copy of the draw has an empty card.
    EXPECT_THAT(cardsAt(seat(1).last(Zone, Event::PlayerGetCard), "body.cards"), SizeIs(10));
    EXPECT_EQ(at(seat(1).last(Zone, Event::StartPlaceCard), "playerIdx"), 1) << "shows his button";

    seat(1).signIn(ModuleType::Author::Login);
    wait(3);
    EXPECT_THAT(cardsAt(seat(1).last(Zone, Event::DealCards), "cards"), SizeIs(10))
        << "a restore deals again";

    discard(1, "3s");
    EXPECT_EQ(at(seat(2).last(Zone, Event::PlayerPlaceCard), "body.card"), card("3s").getIndex());
    EXPECT_EQ(at(seat(2).last(Zone, Event::PlayerPlaceCard), "body.cards"), engine::Value());
    EXPECT_THAT(cardsAt(seat(1).last(Zone, Event::PlayerPlaceCard), "body.cards"), SizeIs(9))
        << "what he has left";
    seat(2).move(Event::PlayerGetCard);
    discard(2, "4s");
    wait(3);
    EXPECT_THAT(seat(1).heard(TableModule, Control::NewGame), SizeIs(1));
}

}  // namespace
}  // namespace korvani::server
