/*
 * Receives the daily gift and the answers to gift codes. The daily amount and waiting time are
 * kept in `TaskManager`, while the result of a code goes straight out as an event.
 */
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Gift;

void onDailyGift(const ServerMessage& notice) {
    // Whoever the player is, the record is updated, but the amounts and the waiting time are kept
    // only when it is me.
    if (notice.updateGamer(GamerUpdate::Notify) != GamerManager::getInstance()->me())
        return;
    const int secondsToNext = notice.get<int>("timeToNextGift");
    TaskManager::getInstance()->setDailyChip(notice.get<long long>("giftCoin"));
    TaskManager::getInstance()->setDailyRemainTime(secondsToNext);
    data::RemainGiftTime.set(secondsToNext);
    // The stored seconds count from this moment, so the stopwatch starts together with them.
    TimeUtils::takeBegin(TimeUtils::GiftStopwatch);
}

void onGiftCodeReply(const ServerMessage& reply) {
    const int code = reply.code();
    if (!Code::isValid(code))
        return;
    // A refusal is reported with an empty code and 0 chips, so listeners must look at the result
    // first.
    if (code != Code::Success)
        return event::GiftCodeResult.dispatch(code, "", 0);
    const ServerMessage gift = reply.body();
    event::GiftCodeResult.dispatch(code, gift.get<std::string>("giftCode"), gift.get<long long>("giftCoin"));
}

}  // namespace

void Module::Gift::init() {
    bindActions({Codes::Daily, Codes::Code});
    bindEvent(Codes::Daily, onDailyGift);
    bindEvent(Codes::Code, onGiftCodeReply);
}

}  // namespace korvani
