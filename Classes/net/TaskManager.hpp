#pragma once

#include <string>

#include "Classes/model/types/ThrowableItem.hpp"

namespace korvani {

class GamerInfo;

/// The requests of buttons and dialogs. None reports a failure: without a connection it is dropped.
class TaskManager {
public:
    static TaskManager* getInstance();

    void watchVideoDone();
    void dailyGift();
    void requestInvitablePlayers();
    void sendGiftCode(const std::string& code);
    void sendVersionCode(int version);

    // These are about the current table, and send nothing without one.
    void updateReadyState(bool ready);
    void beginGame();
    void throwItem(ThrowableItem item, const GamerInfo* target);
    void kick(const GamerInfo* target);
    void sendMessage(const std::string& text);
    void buzz();
    void emotion(int number);
    void chatText(int number);
    void inviteViaId(const std::string& userName);

    /// The chips of the daily gift and the seconds until the next, as the server last told them.
    long long getDailyChip() const { return dailyChip_; }
    void setDailyChip(long long chip) { dailyChip_ = chip; }
    int getDailyRemainTime() const { return dailyRemainTime_; }
    void setDailyRemainTime(int seconds) { dailyRemainTime_ = seconds; }

private:
    TaskManager() = default;

    long long dailyChip_ = 0;
    int dailyRemainTime_ = 0;
};

}  // namespace korvani
