#include "Classes/lobby/scenes/LoginScene.hpp"

#include <algorithm>

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/app/services/GameUtils.hpp"
#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/dialogs/QuitPrompt.hpp"
#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "platform/Settings.hpp"

namespace korvani {

using namespace engine;

namespace {

GamerInfo* me() {
    return AccountManager::getInstance()->getGamerInfo();
}

void forgetGameIdentity() {
    LoginServerManager::getInstance()->updateStatus(false);
    me()->clearGamerInfo();
    AccountManager::getInstance()->updateGamerInfo();
}

void offerRetry(const std::string& title, NotifyDialog::ButtonAction retry) {
    NotifyDialog* notice = NotifyDialog::openDialog(title, "Bạn muốn thử lại?");
    notice->setVisible(NotifyDialog::Button::Retry, std::move(retry));
    notice->show();
}

/// The old connection goes quietly. Its close would be announced as a loss, whose Retry leads back here.
void connect() {
    SocketClient::getInstance()->abandon();
    SocketClient::getInstance()->reconect();
}

void probeNetwork() {
    NetworkManager::getInstance()->checkInternet();
}

void connectOnceOnline() {
    AnalyticHandler::getInstance()->logGamePlay("Reconnect", "", 1);
    WaitingDialog* waiting = WaitingDialog::openDialog();
    event::InternetConnection.listen(waiting, [waiting](bool online) {
        if (!online)
            return offerRetry("Không có kết nối internet",
                              [](DialogBase* notice) { notice->hideThen(probeNetwork); });
        connect();
        waiting->hide();
    });
    waiting->addShowEndedCallback(probeNetwork)->show();
}

void onConnectionTrouble() {
    offerRetry("Lỗi kết nối server", [](DialogBase* notice) {
        connect();
        notice->hide();
    });
}

void onServerConnected() {
    LoginServerManager* server = LoginServerManager::getInstance();
    if (LoginNativeManager::getInstance()->isLogin() && server->isRegister())
        server->login();
    else if (!me()->getThirdPartyId().empty())
        server->checkRegister();
}

/// What the server told of the daily gift was of the account signed in before, which may not be the next.
void forgetDailyGift() {
    TaskManager::getInstance()->setDailyChip(0);
    TaskManager::getInstance()->setDailyRemainTime(0);
    data::RemainGiftTime.set(data::GiftTimeUnknown);
}

void signIn(AccountType type) {
    playSound(SoundId::ButtonClick);
    AnalyticHandler::getInstance()->logSocial(AccountUtils::getName(type), "Click", "");
    forgetGameIdentity();
    forgetDailyGift();
    LoginNativeManager::getInstance()->login(type);
}

void goOnToServer(AccountType type, bool ok) {
    const std::string account = AccountUtils::getName(type);
    if (!ok)
        return toast(format("Không đăng nhập được %s!", account.c_str()));
    if (me()->getThirdPartyId().empty())
        return toast(format("Không lấy được username %s, nhờ bạn đăng nhập lại!", account.c_str()));

    // The request would be dropped without a connection. A new one sends it when it opens. So is one that
    // still owes an earlier sign-in its reply replaced, lest that reply be taken for this one's.
    if (SocketClient::getInstance()->isAvaliable() && !LoginServerManager::getInstance()->awaitsReply())
        LoginServerManager::getInstance()->checkRegister();
    else if (!SocketClient::getInstance()->isConnecting())
        connect();
}

void onServerResult(int code, const std::string& player) {
    LoginServerManager::getInstance()->updateStatus(code == Code::Success);
    if (code == Code::Success) {
        AccountManager::getInstance()->updateGamerInfoByJsonFromServer(player);
        HomeScene::openScene()->runScene(true);
    } else if (code == Code::PlayerNotExist || code == Code::InCorrectFormat) {
        event::RequireUsername.dispatch();
    } else {
        NotifyDialog::openDialog("Lỗi đăng nhập", code)->show();
    }
}

/// The dialog that will be on top once those sliding out have gone, or null.
zk::ZKDialog* staysOnTop() {
    const auto dialogs = zk::ZKDialogManager::getInstance()->getDialogs();
    const auto staying = std::ranges::find_if(dialogs.rbegin(), dialogs.rend(),
                                              [](const zk::ZKDialog* dialog) { return !dialog->isHiding(); });
    return staying == dialogs.rend() ? nullptr : *staying;
}

/// A quick refusal of a name finds the dialog that sent it still sliding out, and a name asked for again
/// after a lost connection finds the notices of that loss on their way out over the one being typed.
void askForUsername() {
    if (!dynamic_cast<RegisterDialog*>(staysOnTop()))
        RegisterDialog::openDialog()->show();
}

void writeToSupport() {
    playSound(SoundId::ButtonClick);
    AnalyticHandler::getInstance()->logSocial("Email", "Click", "");
    GameUtils::sendEmail(platform::settings().supportMail);
}

}  // namespace

class LoginScene::Impl final : public LoginScene {
public:
    void setReconnects(bool reconnects) { reconnects_ = reconnects; }

private:
    Scene* getTransition(Scene* scene) override {
        return scene->withTransition(Transition::Fade, TransitionSceneTime);
    }

    void onKeyBack() override { askToQuit(); }

    void onAssignMember(Members& members) override {
        members.bind("btnFacebook", btnFacebook_);
        members.bind("btnGPService", btnGPService_);
        members.bind("btnGameCenter", btnGameCenter_);
        members.bind("btnHelp", btnHelp_);
        members.bind("background", background_);
        members.bind("versionLabel", versionLabel_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onFacebookClicked", [this] { choose(AccountType::Facebook); });
        selectors.bind("onGameServiceClicked", [this](ControlButton* sender) {
            choose(sender == btnGameCenter_ ? AccountType::GameCenter : AccountType::Google);
        });
        selectors.bind("onHelpClicked", writeToSupport);
    }

    void onLoaded() override {
        btnGameCenter_->setVisible(false);
        btnGPService_->setVisible(true);
        versionLabel_->setText(format("v%s", GameUtils::getVersion().c_str()));
    }

    void onEnter() override {
        LoginScene::onEnter();
        UIUtils::fitScreen(background_);
        UIUtils::correctButtonsSize({btnFacebook_, btnGPService_, btnGameCenter_, btnHelp_});
        event::ServerConected.listen(this, onServerConnected);
        event::ServerConectError.listen(this, onConnectionTrouble);
        event::ServerLostConnect.listen(this, onConnectionTrouble);
        event::LoginServerResult.listen(this, &Impl::onReply);
        event::RequireUsername.listen(this, askForUsername);
        event::LoginNativeResult.listen(this, &Impl::onNativeResult);
        AdsUtils::getInstance()->hideBanner();
    }

    void onEntered() override {
        LoginScene::onEntered();
        AnalyticHandler::getInstance()->logScreen("LoginScene");
        if (reconnects_)
            connectOnceOnline();
    }

    void choose(AccountType type) {
        awaited_ = LoginNativeManager::answeredFor(type);
        signIn(type);
    }

    void onNativeResult(AccountType type, bool ok) {
        LoginNativeManager::getInstance()->updateState(type, ok);
        if (awaited_.value_or(type) != type)
            return;
        awaited_.reset();
        goOnToServer(type, ok);
    }

    /// While the device signs in again, an answer for the account before would be kept under the new one's
    /// social id.
    void onReply(int code, const std::string& player) {
        if (!awaited_)
            onServerResult(code, player);
    }

    ControlButton* btnFacebook_ = nullptr;
    ControlButton* btnGPService_ = nullptr;
    ControlButton* btnGameCenter_ = nullptr;
    ControlButton* btnHelp_ = nullptr;
    Sprite* background_ = nullptr;
    Label* versionLabel_ = nullptr;
    bool reconnects_ = false;
    /// The sign-in on the device that was asked for last, until it ends. What an earlier one brings is
    /// dropped.
    std::optional<AccountType> awaited_;
};

LoginScene* LoginScene::create() {
    return make<Impl>();
}

LoginScene* LoginScene::openScene(bool first, bool reconnect) {
    auto* scene = GReaderUtils::requireNode<Impl>("LoginScene");
    scene->setReconnects(reconnect && !first);
    return scene;
}

LoginScene* LoginScene::openSignedOut(bool reconnect) {
    me()->clearSocialInfo();
    forgetGameIdentity();
    return openScene(false, reconnect);
}

}  // namespace korvani
