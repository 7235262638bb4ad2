#pragma once

#include <string>

#include "Classes/model/GamerInfo.hpp"
#include "platform/services/SocialLogin.hpp"

namespace korvani {

/// The local player's account, and its stored copy.
class AccountManager {
public:
    static AccountManager* getInstance();

    /// The same record as `GamerManager::me()`.
    GamerInfo* getGamerInfo() const;

    /// Saves the local player. The three updates below do so themselves.
    void updateGamerInfo();
    void updateGamerInfoByJsonFromServer(const std::string& json);
    void updateGamerInfoVia(AccountType type, const std::string& id, const std::string& token = "");
    void updateGamerInfoViaFB(const platform::SocialUser& user);

    /// The user name typed into the register dialog.
    const std::string& getInputUsername() const { return inputUsername_; }
    void setInputUsername(std::string name) { inputUsername_ = std::move(name); }

private:
    AccountManager() = default;

    void applySignIn(AccountType type, const platform::SocialUser& user);

    std::string inputUsername_;
};

}  // namespace korvani
