#include "server/accounts/Rewards.hpp"

#include <algorithm>
#include <memory>

#include "Classes/net/Code.hpp"
#include "server/Venue.hpp"
#include "server/base/Words.hpp"

namespace korvani::server::rewards {
namespace {

constexpr long long SecondsADay = 86'400;

/// Days begin at midnight UTC.
int videosPaidOnDayOf(const Player& player, long long now) {
    return player.lastVideoTime / SecondsADay == now / SecondsADay ? player.videosThatDay : 0;
}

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

/// The answer tells the balance, so the gift waits behind the results on their way to the disk, and the
/// client has no answer that says it could not be stored: the claim waits until it is.
void claimDailyGift(Venue& venue, Player& player, const Request& request) {
    const Config& config = venue.config;
    const auto now = static_cast<long long>(venue.timeline.now());
    const auto given = std::make_shared<bool>(false);
    venue.ledger.record(
        [&venue, &player, now, given] {
            if (now < player.nextGiftTime)
                return true;
            const Config& terms = venue.config;
            return *given = venue.roster.giveDailyGift(player, terms.dailyGift, now + terms.dailyGiftSeconds);
        },
        [&player, &config, now, given, module = request.module, action = request.action] {
            player.send(
                {module, action,
                 joined(player.describe(), {{"giftCoin", *given ? config.dailyGift : 0},
                                            {"timeToNextGift", std::max(0LL, player.nextGiftTime - now)}})});
        });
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

/// The client reports a video as seen, which cannot be verified: so a video pays as often as one could be
/// watched, and no more. A refusal carries no amount, which the client ignores.
void payForVideo(Venue& venue, Player& player, const Request& request) {
    const Config& config = venue.config;
    const auto now = static_cast<long long>(venue.timeline.now());
    const int videosToday = videosPaidOnDayOf(player, now);
    const bool isFirst = player.videosThatDay == 0;
    const bool isDue =
        (isFirst || now - player.lastVideoTime >= config.videoSeconds) && videosToday < config.videosADay;
    if (!isDue || !venue.roster.payForVideo(player, config.videoReward, now, videosToday + 1))
        return player.send({request.module, request.action, {{"giftCoin", -1}}});
    player.send(player.updateNotice());
    player.send({request.module, request.action, {{"giftCoin", config.videoReward}}});
}

}  // namespace korvani::server::rewards
