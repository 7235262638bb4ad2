#pragma once

namespace korvani::server {

struct Player;
struct Request;
struct Venue;

/// The ways to free chips.
namespace rewards {

void claimDailyGift(Venue& venue, Player& player, const Request& request);
void redeemGiftCode(Venue& venue, Player& player, const Request& request);
void payForVideo(Venue& venue, Player& player, const Request& request);

}  // namespace rewards

}  // namespace korvani::server
