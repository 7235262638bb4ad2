/*
 * Answers the items of the features menu. Clicks on ranking, sharing, gift codes and signing out
 * pass through acceptClick, which drops quick repeats, while the fan page has its own handler.
 * Signing out is the long path: it marks the sign-out as under way, shows a waiting dialog, and
 * calls the native logout once that dialog has appeared.
 */
#include "Classes/lobby/menus/FeaturesDetail.hpp"

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/gifts/GiftCodeDialog.hpp"
#include "Classes/lobby/menus/FanPage.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"

namespace korvani {

using namespace engine;

namespace {

/// Whether the click counts. One that does is heard.
bool acceptClick(const std::string& mark, long long microseconds = RepeatGate::OneSecond) {
    // A refused repeat returns before the sound, so it is silent as well as ignored.
    if (!RepeatGate::pass(mark, microseconds))
        return false;
    playSound(SoundId::ButtonClick);
    return true;
}

void promiseForLater(const std::string& mark) {
    if (acceptClick(mark))
        toast("Chức năng sẽ được cập nhật ở version sau.");
}

void onGiftClicked() {
    if (acceptClick("GiftClicked"))
        GiftCodeDialog::openDialog()->show();
}

void onLogoutClicked() {
    if (!acceptClick("LogoutClicked", 2 * RepeatGate::OneSecond))
        return;
    LoginServerManager::getInstance()->setLoggingOut(true);
    WaitingDialog* waiting = WaitingDialog::openDialog();
    // The logout starts only when the waiting dialog has finished showing, so the result cannot
    // arrive before there is a dialog to hide.
    waiting->addShowEndedCallback([] { LoginNativeManager::getInstance()->logout(); });
    event::LogoutServerResult.listen(waiting, &WaitingDialog::hide);
    // A lost connection hides the dialog too, or it would go on waiting for a server result that
    // no longer comes.
    event::ServerLostConnect.listen(waiting, &WaitingDialog::hide);
    waiting->show();
}

}  // namespace

class FeaturesDetail::Impl final : public FeaturesDetail {
    // No item of this menu mirrors a setting, so there is nothing to refresh.
    void updateState() override {}

    void onAssignMember(Members& members) override {
        // Each name adds one slot to the list, so a button named here also gets the fading and the
        // size correction in onLoaded.
        for (const char* name : {"btnRanking", "btnGift", "btnFanpage", "btnLogout", "btnShare"})
            members.bind(name, buttons_.emplace_back());
        members.bind("background", background_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onRankingClicked", [] { promiseForLater("RankingClicked"); });
        selectors.bind("onShareClicked", [] { promiseForLater("ShareClicked"); });
        selectors.bind("onGiftClicked", onGiftClicked);
        selectors.bind("onFanpageClicked", openFanPage);
        selectors.bind("onLogoutClicked", onLogoutClicked);
    }

    void onLoaded() override {
        addFadedNodes({buttons_.begin(), buttons_.end()});
        addFadedNodes({background_});
        UIUtils::correctButtonsSize(buttons_);
    }

    std::vector<ControlButton*> buttons_;
    Sprite* background_ = nullptr;
};

FeaturesDetail* FeaturesDetail::create() {
    return make<Impl>();
}

}  // namespace korvani
