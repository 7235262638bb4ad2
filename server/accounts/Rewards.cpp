#include "server/accounts/Rewards.hpp"

#include <algorithm>

#include "Classes/net/Code.hpp"
#include "server/Venue.hpp"
#include "server/base/Words.hpp"

namespace korvani::server::rewards {
namespace {

int redeem(Venue& venue, Player& player, const std::string& code) {
    const auto gift = venue.config.giftCodes.find(code);
    if (gift == venue.config.giftCodes.end())
        return Code::GiftCodeNotExist;
    if (venue.roster.hasRedeemed(player, code))
        return Code::GiftCodeRecieved;
    if (gift->second == 0)
        return Code::GiftCodeOut;
    return venue.roster.redeem(player, code, gift->second) ? Code::Success : Code::Unknown;
}

}  // namespace

void claimDailyGift(Venue& venue, Player& player, const Request& request) {
    const Config& config = venue.config;
    const auto now = static_cast<long long>(venue.timeline.now());
    const bool given = now >= player.nextGiftTime &&
                       venue.roster.giveDailyGift(player, config.dailyGift, now + config.dailyGiftSeconds);
    player.send({request.module, request.action,
                 joined(player.describe(), {{"giftCoin", given ? config.dailyGift : 0},
                                            {"timeToNextGift", std::max(0LL, player.nextGiftTime - now)}})});
}

void redeemGiftCode(Venue& venue, Player& player, const Request& request) {
    const std::string typed = request.text("giftCode");
    const std::string code = lowerCase(typed);
    if (const int result = redeem(venue, player, code); result != Code::Success)
        return player.send(request.reply(result));

    // Neither this reply nor that of a video tells the client its new total.
    player.send(player.updateNotice());
    player.send(
        request.reply(Code::Success, {{"giftCode", typed}, {"giftCoin", venue.config.giftCodes.at(code)}}));
}

void payForVideo(Venue& venue, Player& player, const Request& request) {
    if (!venue.roster.addChips(player, venue.config.videoReward))
        return;
    player.send(player.updateNotice());
    player.send({request.module, request.action, {{"giftCoin", venue.config.videoReward}}});
}

}  // namespace korvani::server::rewards
