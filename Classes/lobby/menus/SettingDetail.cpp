/*
 * Answers the items of the settings menu. The sound switch is the only one with a state:
 * SoundManager holds it, and the icon is redrawn from there, so the menu keeps no copy that could
 * differ. Tutorial and support both open the fan page.
 */
#include "Classes/lobby/menus/SettingDetail.hpp"

#include "Classes/app/services/ReviewUtils.hpp"
#include "Classes/lobby/menus/FanPage.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/SwitchIcon.hpp"

namespace korvani {

using namespace engine;

class SettingDetail::Impl final : public SettingDetail {
    void updateState() override { soundSprite_->updateState(SoundManager::getInstance()->soundEnable()); }

    void onAssignMember(Members& members) override {
        for (const char* name : {"btnSound", "btnTutorial", "btnSupport", "btnReview"})
            members.bind(name, buttons_.emplace_back());
        members.bind("soundSprite", soundSprite_);
        members.bind("background", background_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onSoundClicked", this, &Impl::onSoundClicked);
        selectors.bind("onTutorialClicked", openFanPage);
        selectors.bind("onSupportClicked", openFanPage);
        selectors.bind("onReviewClicked", &Impl::onReviewClicked);
    }

    void onLoaded() override {
        addFadedNodes({buttons_.begin(), buttons_.end()});
        // The sound icon is not in the button list, so it has to be named here to fade with the
        // rest.
        addFadedNodes({soundSprite_, background_});
        UIUtils::correctButtonsSize(buttons_);
    }

    void onSoundClicked() {
        // The click is played under the old setting, before the switch: turning the sound off is
        // still heard, turning it on is not.
        playSound(SoundId::ButtonClick);
        SoundManager* sounds = SoundManager::getInstance();
        sounds->setSoundEnable(!sounds->soundEnable());
        updateState();
    }

    static void onReviewClicked() {
        playSound(SoundId::ButtonClick);
        ReviewUtils::getInstance()->rate();
    }

    std::vector<ControlButton*> buttons_;
    SwitchIcon* soundSprite_ = nullptr;
    Sprite* background_ = nullptr;
};

SettingDetail* SettingDetail::create() {
    return make<Impl>();
}

}  // namespace korvani
