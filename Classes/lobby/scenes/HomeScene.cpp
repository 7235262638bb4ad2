/*
 * Runs the lobby's main screen: it fills the game list, announces the daily gift, and takes the
 * player back to the login after a logout or a rejected version. onEnter registers the event
 * listeners before onEntered asks for the gift and sends the version code, so the answers find a
 * listener. The logout functions keep no state of their own. They pass control between
 * LoginServerManager and LoginNativeManager through result events, and each result handler marks
 * its own side as signed out before it asks about the other, which is what ends the exchange at
 * returnToLogin.
 */
#include "Classes/lobby/scenes/HomeScene.hpp"

#include <algorithm>

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/app/services/GameUtils.hpp"
#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/dialogs/QuitPrompt.hpp"
#include "Classes/lobby/gifts/DailyGiftDialog.hpp"
#include "Classes/lobby/gifts/VideoButton.hpp"
#include "Classes/lobby/invitations/InviteNode.hpp"
#include "Classes/lobby/menus/EventNode.hpp"
#include "Classes/lobby/menus/MailButton.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/zones/ZoneUIButton.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "Classes/ui/widgets/Background.hpp"
#include "engine/ui/ListView.hpp"
#include "platform/Settings.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float ZoneSlideSeconds = 5;
constexpr float DailyGiftDelay = 1;
constexpr int TapsToShowVersion = 10;

ListView* makeZoneList(Size size) {
    auto* list = make<ListView>();
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setAnchor({0.5f, 0.5f});
    list->setRelativePosition({0.5f, 0.5f});
    list->setSize(size);
    list->setScrollBar(colors::White, {2, 7});
    list->setItems({
        ZoneUIButton::create(ZoneButton::Thirteen::node()),
        ZoneUIButton::create(ZoneButton::ThirteenCounter::node()),
        ZoneUIButton::create(ZoneButton::ChinesePoker::node()),
        ZoneUIButton::create(ZoneButton::SamLoc::node()),
        ZoneUIButton::create(ZoneButton::Phom::node()),
        ZoneUIButton::create(ZoneButton::XiTo::node()),
    });
    // The cast holds only while setItems above is given nothing but ZoneUIButton. The tap is
    // passed to the button inside the item.
    list->setOnItemTapped([](Node* item) { static_cast<ZoneUIButton*>(item)->getButton()->onClicked(); });
    return list;
}

/// So that the first table list has something to show at once.
void requestTablesOnce() {
    static bool requested = false;
    // The exchange sets the flag and returns its old value, so only the first call goes on,
    // however many home screens are opened while the program runs.
    if (std::exchange(requested, true))
        return;
    TimeUtils::takeBegin(TimeUtils::TableDataStopwatch);
    for (const RoomIndex room : RoomHelper::getTypes())
        TableManager::getInstance()->requestData(GameTypeManager::getInstance()->getType(), room);
}

/// The wait that the server told of when it answered, less the time since.
int secondsToNextGift() {
    const int told = TaskManager::getInstance()->getDailyRemainTime();
    const long long since = TimeUtils::getDeltaSeconds(TimeUtils::GiftStopwatch);
    // Told 3600 seconds with 100 gone, the result is 3500; with 4000 gone it is 0, not -400. A
    // value of zero or less is handed on as it is.
    return told > 0 ? static_cast<int>(std::max<long long>(told - since, 0)) : told;
}

void announceDailyGift() {
    TaskManager* tasks = TaskManager::getInstance();
    // The chips and the wait are read for the event before both are cleared. Until new values are
    // set, a later announcement carries zero for both.
    event::DailyGiftRecieve.dispatch(tasks->getDailyChip(), secondsToNextGift());
    tasks->setDailyChip(0);
    tasks->setDailyRemainTime(0);
}

// The logout button starts at the server and the features menu on the device. Each result goes on to the
// other side if that is still signed in, and the last one returns to the login.

void returnToLogin() {
    // False keeps the login screen from probing the network and reconnecting by itself. The toast
    // is registered before runScene because it is shown when the transition ends.
    LoginScene* login = LoginScene::openSignedOut(false);
    login->addEndEnterTransitionCallback([] { toast("Đăng xuất thành công"); });
    login->runScene(true);
}

void onServerLogout(bool ok) {
    // A double tap is answered twice.
    if (!LoginServerManager::getInstance()->isLogin())
        return;
    if (!ok) {
        // Without this reset, a connection lost much later would be taken by onConnectionLost for
        // the end of this logout, and the player would be signed out.
        LoginServerManager::getInstance()->setLoggingOut(false);
        return toast("Đăng xuất không thành công");
    }
    // This must come before the device's logout, which ends in onNativeLogout. That handler asks
    // isLogin and would otherwise log out of the server a second time.
    LoginServerManager::getInstance()->updateStatus(false);
    if (LoginNativeManager::getInstance()->isLogin())
        LoginNativeManager::getInstance()->logout();
    else
        returnToLogin();
}

/// A connection that is gone has ended the login already, and would never answer.
void logOutOfServer() {
    if (SocketClient::getInstance()->isAvaliable())
        LoginServerManager::getInstance()->logout();
    else
        onServerLogout(true);
}

/// A connection that goes before the server has answered the logout has ended the login with it. Left
/// waiting, the player would be led back in by the lost connection's notice.
void onConnectionLost() {
    if (LoginServerManager::getInstance()->isLoggingOut())
        onServerLogout(true);
}

void onLogoutClicked() {
    AnalyticHandler::getInstance()->logNoneGamePlay("Logout", "", 1);
    // Set before the request goes out, so that a connection lost while the answer is pending is
    // recognised by onConnectionLost.
    LoginServerManager::getInstance()->setLoggingOut(true);
    logOutOfServer();
}

void onNativeLogout(AccountType type, bool /*ok*/) {
    // The device counts as signed out whatever the result says, so a failed device logout still
    // leads on to the server or to the login.
    LoginNativeManager::getInstance()->updateState(type, false);
    if (LoginServerManager::getInstance()->isLogin())
        logOutOfServer();
    else
        returnToLogin();
}

/// The notice stays: this version cannot play.
void askToUpdate() {
    NotifyDialog* notice =
        NotifyDialog::openDialog("Cập nhật QUELNY", "Bạn vui lòng cập nhật rồi chơi tiếp nha.");
    notice->setVisible(NotifyDialog::Button::Ok,
                       [](DialogBase*) { GameUtils::openUrl(platform::settings().storePageUrl); });
    notice->show();
}

void onVersionRejected() {
    // The login opens without reconnecting and without an animation. The notice hangs on the end
    // of the transition, which BaseScene reports in either case, so it appears over the login and
    // not over the screen that is leaving.
    LoginScene* login = LoginScene::openScene(false, false);
    login->addEndEnterTransitionCallback(askToUpdate);
    login->runScene(false);
}

}  // namespace

class HomeScene::Impl final : public HomeScene {
    Scene* getTransition(Scene* scene) override {
        return scene->withTransition(Transition::MoveInFromLeft, TransitionSceneTime);
    }

    void onKeyBack() override { askToQuit(); }

    void onAssignMember(Members& members) override {
        // The bound names have to match those in the layout. onLoaded and onEnter use these fields
        // directly, so the binding has to come first.
        members.bind("btnLogout", btnLogout_);
        members.bind("btnShowInfo", btnShowInfo_);
        members.bind("background", background_);
        members.bind("scrollView", scrollView_);
        members.bind("eventNode", eventNode_);
        members.bind("videoButton", videoButton_);
        members.bind("mailButton", mailButton_);
        members.bind("versionLabel", versionLabel_);
        members.bind("inviteNode", inviteNode_);
        members.bind("gamesContainer", gamesContainer_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onLogoutClicked", onLogoutClicked);
        selectors.bind("onShowInfoClicked", this, &Impl::onShowInfoClicked);
    }

    void onLoaded() override {
        mailButton_->setVisible(false);
        versionLabel_->setVisible(false);
        versionLabel_->setText(
            format("v%s b%s", GameUtils::getVersion().c_str(), GameUtils::getBuildCode().c_str()));
    }

    void onEnter() override {
        // The base call subscribes to the back key, which reaches askToQuit through onKeyBack.
        HomeScene::onEnter();
        UIUtils::fitScreen(background_);
        showZones();
        event::LogoutNativeResult.listen(this, onNativeLogout);
        event::LogoutServerResult.listen(this, onServerLogout);
        event::ServerLostConnect.listen(this, onConnectionLost);
        event::DailyGiftRecieve.listen(this, DailyGiftDialog::announce);
        InviteNode::listen(this, inviteNode_);
        event::InvalidGameVersion.listen(this, onVersionRejected);
        requestTablesOnce();
        AdsUtils::getInstance()->hideBanner();
    }

    void onEntered() override {
        HomeScene::onEntered();
        AnalyticHandler::getInstance()->logScreen("HomeScene");
        // Signing in resets this value to unknown, so the first home screen after it asks the
        // server. Otherwise the chips and the wait that TaskManager holds are announced after a
        // short delay.
        if (data::RemainGiftTime.get() == data::GiftTimeUnknown)
            TaskManager::getInstance()->dailyGift();
        else
            after(DailyGiftDelay, announceDailyGift);
        TaskManager::getInstance()->sendVersionCode(GameVersion);
    }

    /// The list takes the place of the layout's scroll view, and slides back from the last game to the first.
    void showZones() {
        // The scroll view is fitted first because the list takes over its size. It is removed
        // last, and the exchange leaves scrollView_ null, so nothing after this may use it and the
        // method can run only once per screen.
        UIUtils::fitScrollView(scrollView_);
        ListView* list = makeZoneList(scrollView_->size());
        gamesContainer_->addChild(list);
        std::exchange(scrollView_, nullptr)->removeFromParent();
        list->jumpTo(list->maxOffset());
        list->scrollTo(0, ZoneSlideSeconds);
    }

    void onShowInfoClicked() {
        // The count is static and goes on across home screens. Taps 10, 20 and 30 show the label,
        // and a new screen starts with it hidden again, so it takes the next multiple of ten to
        // bring it back.
        static int taps = 0;
        if (++taps % TapsToShowVersion == 0)
            versionLabel_->setVisible(true);
    }

    ControlButton* btnLogout_ = nullptr;
    ControlButton* btnShowInfo_ = nullptr;
    Background* background_ = nullptr;
    ScrollView* scrollView_ = nullptr;
    EventNode* eventNode_ = nullptr;
    VideoButton* videoButton_ = nullptr;
    MailButton* mailButton_ = nullptr;
    Label* versionLabel_ = nullptr;
    Node* inviteNode_ = nullptr;
    Node* gamesContainer_ = nullptr;
};

HomeScene* HomeScene::create() {
    return make<Impl>();
}

HomeScene* HomeScene::openScene() {
    return GReaderUtils::requireNode<HomeScene>("HomeScene");
}

}  // namespace korvani
