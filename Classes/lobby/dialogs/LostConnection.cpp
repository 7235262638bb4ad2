#include "Classes/lobby/dialogs/LostConnection.hpp"

#include <algorithm>

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

bool isAtLogin() {
    return std::ranges::any_of(director().runningScene()->children(),
                               [](const Node* screen) { return dynamic_cast<const LoginScene*>(screen); });
}

/// A change of scene that was under way takes the notice along, unanswered.
void repeatIfStillCutOff() {
    if (!NetworkManager::getInstance()->isConnect() && !isAtLogin())
        offerToSignInAgain();
}

}  // namespace

void offerToSignInAgain() {
    // A logout under way goes on to the login screen, where the player asked to be.
    if (!LoginNativeManager::getInstance()->isLogin() || LoginServerManager::getInstance()->isLoggingOut())
        return;
    NotifyDialog* notice = NotifyDialog::openDialog("Mất kết nối", "Bạn đăng nhập lại nhé!");
    notice->setVisible(NotifyDialog::Button::Retry, [](DialogBase* dialog) {
        dialog->hideThen([] { LoginScene::openScene(false, true)->runScene(true); });
    });
    // A connection opened again from the login screen leaves it nothing to offer.
    event::ServerConected.listen(notice, [notice] { notice->hide(); });
    notice->keepUntilExit(Subscription([] { mainloop::post(repeatIfStillCutOff); }));
    notice->show();
}

}  // namespace korvani
