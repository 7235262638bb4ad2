#pragma once

#include <functional>
#include <set>
#include <string>

#include "server/net/Frame.hpp"

namespace korvani::server {

class Table;
struct Room;

/// The client's built-in pictures are "1" to this.
constexpr int AvatarCount = 30;

/// A person with an account, or a computer player. The `Roster` keeps each for as long as the server runs.
struct Player {
    /// 0 for a computer player.
    long long accountId = 0;
    std::string name;
    std::string avatar;
    long long chips = 0;
    int experience = 0;

    /// The part of them that is on its way to the disk with the results of hands, which nobody is shown
    /// until it is stored.
    long long unstoredChips = 0;
    int unstoredExperience = 0;

    /// In seconds since 1970.
    long long nextGiftTime = 0;

    /// When the last video was paid for, and how many were paid for on that day.
    long long lastVideoTime = 0;
    int videosThatDay = 0;

    /// Of the token that came with the registration; empty when none did.
    std::string tokenDigest;

    Table* table = nullptr;

    /// Leads to the player's client; empty while there is none.
    std::function<void(const Frame&)> line;

    /// The rooms whose tables that client has been told of.
    std::set<const Room*> knownRooms;

    bool isComputer() const { return accountId == 0; }
    void send(const Frame& frame) const;

    /// What anybody may know of the player: the chips and experience that are stored, and those of the hand
    /// in play.
    engine::ValueMap describe() const;

    /// Brings a client's record of this player up to date.
    Frame updateNotice() const;
};

}  // namespace korvani::server
