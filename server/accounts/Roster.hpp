#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/accounts/Database.hpp"
#include "server/accounts/Player.hpp"

namespace korvani::server {

/// Who a person is to the service that signed them in.
struct Identity {
    std::string provider;
    std::string id;

    auto operator<=>(const Identity&) const = default;
};

/// Every player, and the accounts on disk. A change that returns false could not be stored, and has
/// changed nothing.
class Roster {
public:
    /// What one hand did to one player.
    struct Outcome {
        Player* player;
        long long chips;
        int experience;
    };

    /// Throws when the database cannot be used.
    explicit Roster(const std::string& databasePath);

    /// The case of the letters does not matter.
    Player* find(const std::string& name);
    Player* find(const Identity& identity);

    /// Those who sit at no table: the people who are signed in, or the computer players.
    std::vector<Player*> idlePeople();
    std::vector<Player*> idleComputers();

    /// Null when the account cannot be stored.
    Player* enrol(const Identity& identity, const std::string& name, const std::string& avatar,
                  long long chips, const std::string& tokenDigest = "");

    bool keepToken(Player& player, const std::string& tokenDigest);

    bool setAvatar(Player& player, const std::string& avatar);
    bool addChips(Player& player, long long chips);
    bool giveDailyGift(Player& player, long long chips, long long nextGiftTime);
    bool payForVideo(Player& player, long long chips, long long time, int videosThatDay);
    bool hasRedeemed(const Player& player, const std::string& code);
    bool redeem(Player& player, const std::string& code, long long chips);

    /// Stores a hand in one transaction, or nothing of it. The players in memory have had their share as it
    /// was played: the `Ledger` sees that it reaches the disk.
    bool storeHand(const std::vector<Outcome>& outcomes);

    /// How long a change waits for another program to let go of the file.
    void setPatience(int milliseconds) { database_.setPatience(milliseconds); }

private:
    Player* admit(const Database::Row& account);
    bool addLaterColumns();

    /// Runs `statement`, if there is one, and credits the chips, as one transaction.
    bool credit(Player& player, long long chips, const char* statement, const Database::Row& parameters);

    Database database_;

    /// By the name in lower case.
    std::map<std::string, Player> players_;
    std::map<Identity, Player*> people_;
    std::vector<Player*> computers_;
};

}  // namespace korvani::server
