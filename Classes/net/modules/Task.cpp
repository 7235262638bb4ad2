/*
 * Turns two server messages into events: a version reply, which matters only when its code is
 * VersionInvalid, and a video notice that carries a number of chips.
 */
#include "Classes/model/Events.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Task;

void onVersionReply(const ServerMessage& reply) {
    if (reply.code() == Code::VersionInvalid)
        event::InvalidGameVersion.dispatch();
}

void onVideoReward(const ServerMessage& notice) {
    // A notice without the amount raises no event, so listeners do not receive the Absent marker
    // as chips.
    if (const int chips = notice.number("giftCoin"); chips != ServerMessage::Absent)
        event::VideoServerResult.dispatch(chips);
}

}  // namespace

void Module::Task::init() {
    bindActions({Codes::Version, Codes::VideoSuccess});
    bindEvent(Codes::Version, onVersionReply);
    bindEvent(Codes::VideoSuccess, onVideoReward);
}

}  // namespace korvani
