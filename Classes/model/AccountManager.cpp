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

void AccountManager::updateGamerInfoVia(AccountType type, const std::string& id) {
    applySignIn(type, id, {});
}

void AccountManager::updateGamerInfoViaFB(const platform::SocialUser& user) {
    applySignIn(AccountType::Facebook, user.id, user.email);
}

void AccountManager::applySignIn(AccountType type, const std::string& id, const std::string& email) {
    GamerInfo* const me = getGamerInfo();
    me->setThirdPartyId(id);
    me->setEmail(email);
    me->setImgUrl(std::to_string(engine::random::between(1, AvatarCount)));
    me->setType(type);
    updateGamerInfo();
}

}  // namespace korvani
