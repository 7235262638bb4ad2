/*
 * Builds what clients are told of a player and passes it down the player's `line`, leaving out the
 * chips and experience that still wait for the disk.
 */
#include "server/accounts/Player.hpp"

#include <algorithm>
#include <array>

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"

namespace korvani::server {
namespace {

/// The experience that each star takes.
constexpr std::array Stars{10, 50, 200, 1000, 5000};

}  // namespace

void Player::send(const Frame& frame) const {
    if (line)
        line(frame);
}

engine::ValueMap Player::describe() const {
    const int shownExperience = experience - unstoredExperience;
    // Counts the thresholds reached, an exact hit included: 9 gives 0 stars, 50 gives 2, and 5000
    // or more gives 5.
    const auto stars = std::ranges::upper_bound(Stars, shownExperience) - Stars.begin();
    return {{"playerId", name},
            {"avatar", avatar},
            {"coin", chips - unstoredChips},
            {"experience", shownExperience},
            {"star", stars}};
}

Frame Player::updateNotice() const {
    return {
        ModuleType::Account, ModuleType::Account::Update, {{"code", Code::Success}, {"body", describe()}}};
}

}  // namespace korvani::server
