#pragma once

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/TableView.hpp"
#include "Classes/lobby/tables/rows/UIContainer.hpp"
#include "tests/lobby/LobbyFixture.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"

namespace korvani::test {

/// A signed-in player with 100,000 chips, and a small pool of rows for each room.
struct TableListFixture : LobbyFixture {
    using Select = struct ModuleType::Table::Select;

    static constexpr int PooledRows = 12;

    TableListFixture() {
        launchEmpty();
        server.signIn();
        LoginNativeManager::getInstance()->updateState(AccountType::Facebook, true);
        for (const RoomIndex room : RoomHelper::getTypes())
            UIContainer::loadRowButtons(room, PooledRows);
    }

    /// The table list is built once in a process, from the rows pooled by then.
    void SetUp() override { RUN_IN_A_PROCESS_OF_ITS_OWN(); }

    /// Others than the local player.
    static std::vector<Player> seated(int count) {
        std::vector<Player> players;
        for (int seat = 1; seat <= count; ++seat)
            players.push_back({seat, "guest" + std::to_string(seat)});
        return players;
    }

    void enter(GameType game, bool wait = false) {
        TableSelectScene::openScene(game, wait)->runScene(true);
        settle();
    }

    void list(const std::vector<Table>& tables, RoomIndex room = RoomIndex::Common,
              GameType game = GameType::Thirteen) {
        server.listTables(game, room, tables);
        settle();
    }

    /// Enters and answers the request for the first room.
    void browse(const std::vector<Table>& tables, GameType game = GameType::Thirteen) {
        enter(game);
        list(tables, RoomIndex::Common, game);
        server.takeRequests();
    }

    /// The numbers of the tables on show, from the top.
    static std::vector<int> numbers() {
        std::vector<int> shown;
        for (engine::Node* row : find<TableView>()->items())
            shown.push_back(std::stoi(texts(row).front()));
        return shown;
    }

    static Request dataRequest(int room, int zone = 35) {
        return {ModuleType::Table::Select, Select::Data,
                R"({"roomId":)" + std::to_string(room) + R"(,"search":"","zoneId":)" + std::to_string(zone) +
                    "}"};
    }
};

}  // namespace korvani::test
