#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/model/GamerInfo.hpp"

namespace korvani {

/// Every player the client has heard of. No record is ever freed or moved, so a pointer to one may be
/// kept, and two pointers are equal exactly when they mean the same player.
class GamerManager {
public:
    static GamerManager* getInstance();

    /// The local player, who starts as the stored copy. Never null.
    GamerInfo* me() const { return me_; }

    const std::map<std::string, GamerInfo*>& getGamers() const { return byName_; }
    GamerInfo* getGamer(const std::string& userName) const;

    /// Applies a player object to the record of its user name; null when it has none. `resetTemp` clears
    /// the turn and the result of the hand first, and `notify` raises `event::UpdateGamerInfo`.
    GamerInfo* updateGamer(const std::string& json, bool resetTemp, bool notify);

    /// Applies a player object to the local player, whatever its user name.
    void updateMe(const std::string& json);

    void requestUpdateMe();
    void requestUpdate(const GamerInfo* gamer);

private:
    GamerManager();

    GamerInfo* createRecord(const std::string& json);

    /// Enters the local player under the present user name, and under no earlier one: the account signed
    /// out of here may be at a table elsewhere, and its news must not land on the local player.
    void fileMe();

    std::vector<std::unique_ptr<GamerInfo>> records_;
    std::map<std::string, GamerInfo*> byName_;
    GamerInfo* me_;
    std::string myFiledName_;
};

}  // namespace korvani
