/*
 * Binds the profile update and, when the server accepts one, copies the player in the reply's body
 * into the local record; a refusal changes nothing here.
 */
#include "Classes/net/Code.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

void onUpdateReply(const ServerMessage& reply) {
    if (reply.code() == Code::Success)
        reply.body().updateGamer(GamerUpdate::Notify);
}

}  // namespace

void Module::Account::init() {
    bindGamerActions({ModuleType::Account::Update});
    bindEvent(ModuleType::Account::Update, onUpdateReply);
}

}  // namespace korvani
