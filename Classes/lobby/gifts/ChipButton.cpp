#include "Classes/lobby/gifts/ChipButton.hpp"

#include <algorithm>
#include <limits>

#include "Classes/lobby/gifts/FreeChipDialog.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/AlertSprite.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int LobbyTag = 100;
constexpr int MostSeconds = std::numeric_limits<int>::max();

/// The seconds since the daily gift came due: negative while it is still to come.
int getRemainTime() {
    const long long waited = TimeUtils::getDeltaSeconds(TimeUtils::GiftStopwatch);
    return static_cast<int>(
        std::clamp<long long>(waited - data::RemainGiftTime.get(), -MostSeconds, MostSeconds));
}

}  // namespace

class ChipButton::Impl final : public ChipButton {
public:
    void onClicked() override {
        playSound(SoundId::ButtonClick);
        // The mark never moves, so only the clicks just after the very first are ignored.
        if (!RepeatGate::isOpen("ChipButton", 2 * RepeatGate::OneSecond))
            return;
        const bool inTable = tag() != LobbyTag;
        const int remainTime = getRemainTime();
        if (remainTime >= 0 && !inTable)
            TaskManager::getInstance()->dailyGift();
        else
            // At a table a gift that is due has no wait left, whenever it came due.
            FreeChipDialog::openDialog(std::max(-remainTime, 0), inTable)->offer();
    }

private:
    void onAssignMember(Members& members) override {
        ChipButton::onAssignMember(members);
        members.bind("chipLabel", chipLabel_);
        members.bind("icon", icon_);
        members.bind("alertSprite", alert_);
    }

    void onLoaded() override {
        addOverlay(chipLabel_);
        addOverlay(icon_);
        alert_->setVisible(false);
    }

    void onEnter() override {
        ChipButton::onEnter();
        showChips();
        event::GamerInfoNotifyEvent.listen(this, &Impl::showChips);
        startUpdates(1);
    }

    /// A gift that comes due is left for the home screen to ask for.
    void update(float) override {
        if (getRemainTime() >= 0)
            data::RemainGiftTime.set(data::GiftTimeUnknown);
        if (data::RemainGiftTime.get() == data::GiftTimeUnknown)
            stopUpdates();
    }

    void showChips() {
        chipLabel_->setText(
            InfoUtils::formatAmount(AccountManager::getInstance()->getGamerInfo()->getChip()));
    }

    Label* chipLabel_ = nullptr;
    Sprite* icon_ = nullptr;
    AlertSprite* alert_ = nullptr;
};

ChipButton* ChipButton::create() {
    return make<Impl>();
}

}  // namespace korvani
