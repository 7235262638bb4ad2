/*
 * Binds signing in, registering and signing out, and turns the server's answers into events.
 * Login, the registration check and the registration share one reply handler, which is told the
 * action it serves. Registration has a writer of its own, because it sends a name that the
 * player's record does not hold yet.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Author;

/// The record keeps its name until the server has accepted the new one.
std::string writeRegistration(const engine::ValueMap& params, const GamerInfo* gamer) {
    const auto found = params.find("username");
    const std::string* const name = found == params.end() ? nullptr : found->second.getIf<std::string>();
    // Without a gamer or a usable "username" the request text is empty.
    if (!gamer || !name)
        return {};
    GamerInfo applicant(*gamer);
    applicant.setUserName(*name);
    return applicant.parseLoginRequest();
}

void onLoginReply(unsigned char action, const ServerMessage& reply) {
    // Told before the code is looked at, so that a reply with an invalid code counts as an answer
    // too.
    LoginServerManager::getInstance()->onReply();
    const int code = reply.code();
    if (!Code::isValid(code))
        return;
    if (code != Code::Success)
        return event::LoginServerResult.dispatch(code, "");

    // A success must bring a player. With an empty body it is reported as a data error for this
    // action, not as a login.
    const std::string player = reply.body().json();
    if (player.empty())
        event::ServerReponseDataError.dispatch(ModuleType::Author, action);
    else
        event::LoginServerResult.dispatch(code, player);
}

/// Every refusal is reported, whatever its code: a spinner waits for the result.
void onLogoutReply(const ServerMessage& reply) {
    const int code = reply.code();
    if (Code::isValid(code))
        event::LogoutServerResult.dispatch(code == Code::Success);
}

}  // namespace

void Module::Author::init() {
    bindGamerActions({Codes::Login, Codes::CheckRegister, Codes::Logout});
    bindAction(Codes::Register, writeRegistration);

    // The handler receives only the message, so the action is fixed as its first argument here.
    for (const unsigned char action : {Codes::Login, Codes::CheckRegister, Codes::Register})
        bindEvent(action, std::bind_front(onLoginReply, action));
    bindEvent(Codes::Logout, onLogoutReply);
    bindEvent(Codes::Kick, [](const ServerMessage&) { event::OnLoginKick.dispatch(); });
}

}  // namespace korvani
