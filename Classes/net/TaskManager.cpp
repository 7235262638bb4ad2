/*
 * Turns the presses of buttons and dialogs into messages to the server. What concerns only the
 * player goes out through `request`, while what happens at a table goes through `requestAtTable`,
 * which adds the ids of the table. Buzzes, emotions and ready-made phrases are chat messages with
 * a fixed prefix, so they all pass through `sendMessage`.
 */
#include "Classes/net/TaskManager.hpp"

#include "Classes/model/PositionManager.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/net/TableRequest.hpp"
#include "engine/base/Text.hpp"

namespace korvani {
namespace {

void request(unsigned char module, unsigned char action, const engine::ValueMap& params = {}) {
    ModuleManager::getInstance()->exuteAction(module, action, params);
}

// Requests name another player by this number, not by a user name or a pointer.
int seatOf(const GamerInfo* gamer) {
    return PositionManager::getInstance()->getPositionPlaceBy(gamer);
}

}  // namespace

TaskManager* TaskManager::getInstance() {
    // Created on the first call and kept until the program ends, so callers must not delete it.
    static TaskManager instance;
    return &instance;
}

void TaskManager::watchVideoDone() {
    request(ModuleType::Task, ModuleType::Task::VideoSuccess);
}

void TaskManager::dailyGift() {
    request(ModuleType::Gift, ModuleType::Gift::Daily);
}

void TaskManager::requestInvitablePlayers() {
    request(ModuleType::Invite, ModuleType::Invite::Get);
}

void TaskManager::sendGiftCode(const std::string& code) {
    request(ModuleType::Gift, ModuleType::Gift::Code, {{"giftCode", code}});
}

void TaskManager::sendVersionCode(int version) {
    request(ModuleType::Task, ModuleType::Task::Version, {{"version", version}});
}

void TaskManager::updateReadyState(bool ready) {
    requestAtTable(ModuleType::Table::Other, ModuleType::Table::Other::Control::Ready, {{"ready", ready}});
}

void TaskManager::beginGame() {
    requestAtTable(ModuleType::Table::Other, ModuleType::Table::Other::Control::Begin);
}

void TaskManager::throwItem(ThrowableItem item, const GamerInfo* target) {
    // The seat is looked up before `requestAtTable` checks for a table, so the lookup runs even
    // when nothing is sent.
    requestAtTable(ModuleType::Chat, ModuleType::Chat::Throw,
                   {{"thingToThrough", item}, {"toPlayerIdx", seatOf(target)}});
}

void TaskManager::kick(const GamerInfo* target) {
    requestAtTable(ModuleType::Chat, ModuleType::Chat::Kick,
                   {{"kick", true}, {"kickPlayerIdx", seatOf(target)}});
}

void TaskManager::sendMessage(const std::string& text) {
    requestAtTable(ModuleType::Chat, ModuleType::Chat::Send, {{"message", text}});
}

void TaskManager::buzz() {
    sendMessage("MESSAGE:BUZZ");
}

void TaskManager::emotion(int number) {
    // Only the number travels, not the picture: 7 goes out as "MESSAGE:EMOTION:7".
    sendMessage(engine::format("MESSAGE:EMOTION:%d", number));
}

void TaskManager::chatText(int number) {
    // As with emotions, 3 becomes "MESSAGE:CHATTEXT:3", and the receiver has to find the phrase
    // for it.
    sendMessage(engine::format("MESSAGE:CHATTEXT:%d", number));
}

void TaskManager::inviteViaId(const std::string& userName) {
    requestAtTable(ModuleType::Invite, ModuleType::Invite::Send, {{"invitePlayerId", userName}});
}

}  // namespace korvani
