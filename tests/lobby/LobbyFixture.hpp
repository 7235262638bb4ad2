#pragma once

#include <algorithm>

#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani::test {

/// The client before a scripted server, with what the tests of every lobby screen look at.
struct LobbyFixture : Client {
    /// Those of the running scene.
    static std::size_t openDialogs() {
        zk::ZKDialogManager* manager = zk::ZKDialogManager::getInstance();
        manager->getCurrentScene();
        return manager->getDialogs().size();
    }
    static bool isWaiting() { return find<WaitingDialog>(); }

    long timesHeard(const std::string& sound) const { return std::ranges::count(sounds, sound); }
    long clicksHeard() const { return timesHeard("button_click.mp3"); }

    /// Matches a request by its codes and by a piece of its text.
    static testing::Matcher<Request> asks(unsigned char module, unsigned char action,
                                          const std::string& part = "") {
        return testing::FieldsAre(module, action, testing::HasSubstr(part));
    }

    /// Ends once the banner has slid in.
    void invitedBy(const std::string& name, const Table& table = {}) {
        server.send(ModuleType::Invite, ModuleType::Invite::Received,
                    {{"zoneId", GameTypeHelper::getModuleByType(table.game)},
                     {"roomId", table.room},
                     {"tableId", table.id},
                     {"betCoin", table.bet},
                     {"password", table.password},
                     {"invitePlayer", Player{.seat = 2, .name = name}.toJson()}});
        settle();
    }

    ScriptedServer server;
};

}  // namespace korvani::test
