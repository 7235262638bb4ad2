/*
 * Keeps the player records and finds them by user name. `records_` owns them, while `byName_` and
 * `me_` only point at them, so a growing vector moves the owning pointers and not the players.
 * News goes through `updateGamer` or `updateMe` into a record and may then be announced as an
 * event, and `fileMe` brings the index in step with the local player's present name.
 */
#include "Classes/model/GamerManager.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/ModuleType.hpp"

namespace korvani {

GamerManager* GamerManager::getInstance() {
    // Never destroyed: whatever points at a player may outlive any static object.
    static auto* const instance = new GamerManager;
    return instance;
}

// `createRecord` needs `records_` to be constructed already, which holds because it is declared
// before `me_`. `fileMe` has to wait for the body, since `myFiledName_` is constructed last.
GamerManager::GamerManager() : me_(createRecord(data::GamerInfoJson.get())) {
    fileMe();
}

GamerInfo* GamerManager::getGamer(const std::string& userName) const {
    const auto found = byName_.find(userName);
    return found == byName_.end() ? nullptr : found->second;
}

GamerInfo* GamerManager::updateGamer(const std::string& json, bool resetTemp, bool notify) {
    const std::string name = GamerInfo(json).getUserName();
    if (name.empty())
        return nullptr;

    // A logout takes the name from the local player's record without telling us.
    fileMe();
    GamerInfo*& entry = byName_[name];
    if (!entry)
        entry = createRecord({});

    GamerInfo* const gamer = entry;
    if (resetTemp)
        gamer->resetTempData();
    gamer->update(json);
    if (notify)
        event::UpdateGamerInfo.dispatch(gamer);
    return gamer;
}

void GamerManager::updateMe(const std::string& json) {
    me_->update(json);
    // The index must be right before the event goes out, so that a listener who looks up the new
    // name finds this record.
    fileMe();
    if (me_->isUserNameValidate())
        event::UpdateGamerInfo.dispatch(me_);
}

void GamerManager::requestUpdateMe() {
    requestUpdate(me_);
}

void GamerManager::requestUpdate(const GamerInfo* gamer) {
    ModuleManager::getInstance()->exuteAction(ModuleType::Account, ModuleType::Account::Update, {}, gamer);
}

GamerInfo* GamerManager::createRecord(const std::string& json) {
    return records_.emplace_back(GamerInfo::create(json)).get();
}

// After a change from "an" to "binh", "an" is erased and "binh" leads to `me_`. A record that held
// "binh" before leaves the index but stays alive in `records_`.
void GamerManager::fileMe() {
    if (myFiledName_ == me_->getUserName())
        return;
    byName_.erase(myFiledName_);
    myFiledName_ = me_->getUserName();
    if (me_->isUserNameValidate())
        byName_[myFiledName_] = me_;
}

}  // namespace korvani
