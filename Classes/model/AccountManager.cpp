/*
 * Changes the local player's record and then saves the whole of it as JSON. The record itself is
 * held by `GamerManager`, so nothing here keeps a second one in memory.
 */
#include "Classes/model/AccountManager.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/GamerManager.hpp"
#include "engine/base/Random.hpp"

namespace korvani {
namespace {

constexpr int AvatarCount = 30;

}  // namespace

AccountManager* AccountManager::getInstance() {
    static AccountManager instance;
    return &instance;
}

GamerInfo* AccountManager::getGamerInfo() const {
    return GamerManager::getInstance()->me();
}

void AccountManager::updateGamerInfo() {
    data::GamerInfoJson.set(getGamerInfo()->parse());
}

void AccountManager::updateGamerInfoByJsonFromServer(const std::string& json) {
    GamerManager::getInstance()->updateMe(json);
    updateGamerInfo();
}

void AccountManager::updateGamerInfoVia(AccountType type, const std::string& id, const std::string& token) {
    // The email is left at its default, and `applySignIn` writes that over the one held before.
    applySignIn(type, {.id = id, .token = token});
}

void AccountManager::updateGamerInfoViaFB(const platform::SocialUser& user) {
    applySignIn(AccountType::Facebook, user);
}

void AccountManager::applySignIn(AccountType type, const platform::SocialUser& user) {
    GamerInfo* const me = getGamerInfo();
    me->setThirdPartyId(user.id);
    me->setEmail(user.email);
    me->setToken(user.token);
    // Each sign-in draws a new avatar number, so the earlier choice is lost. Name and chips stay.
    me->setImgUrl(std::to_string(engine::random::between(1, AvatarCount)));
    me->setType(type);
    updateGamerInfo();
}

}  // namespace korvani
