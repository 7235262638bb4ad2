#include "Classes/lobby/gifts/ChipButton.hpp"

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

/// As the stored wait, this makes the home screen ask the server for the gift.
constexpr int AskTheServer = MostSeconds;

/// The seconds since the daily gift came due: negative while it is still to come.
int getRemainTime() {
    const long long waited = TimeUtils::getDeltaMicroseconds("GiftTime", false) / RepeatGate::OneSecond;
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
        if (getRemainTime() >= 0 && !inTable)
            TaskManager::getInstance()->dailyGift();
        else
            FreeChipDialog::openDialog(std::abs(getRemainTime()), inTable)->offer();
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

    void update(float) override {
        if (getRemainTime() >= 0)
            data::RemainGiftTime.set(AskTheServer);
        if (data::RemainGiftTime.get() == AskTheServer)
            stopUpdates();
    }

    void showChips() {
        chipLabel_->setText(
            InfoUtils::formatWithCommas(AccountManager::getInstance()->getGamerInfo()->getChip()));
    }

    Label* chipLabel_ = nullptr;
    Sprite* icon_ = nullptr;
    AlertSprite* alert_ = nullptr;
};

ChipButton* ChipButton::create() {
    return make<Impl>();
}

}  // namespace korvani
