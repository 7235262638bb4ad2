#include <ctime>

#include "Classes/app/Context.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/TableView.hpp"
#include "Classes/lobby/tables/rows/UIContainer.hpp"
#include "Classes/model/Data.hpp"
#include "bench/Figure.hpp"
#include "engine/base/Text.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace std::chrono_literals;

constexpr int FewRows = 10;

/// Every table of one `round` differs from that of the next, and the bets come in no order.
std::string listReply(int round) {
    std::string tables;
    for (int id = 1; id <= MaxRow; ++id) {
        tables += engine::format(
            R"(%s{"tableId":%d,"maxPlayers":4,"curentPlayers":%d,"betCoin":%d,"secure":false,"timeOut":%d})",
            id == 1 ? "" : ",", id, (id + round) % 5, 500 * (1 + (id * 37 + round) % 101),
            15 << ((id + round) % 3));
    }
    return R"({"code":0,"body":{"zoneId":35,"roomId":0,"maxPlayersConfig":4,"tables":[)" + tables + "]}}";
}

/// The list on a screen that takes each frame's drawing and shows it nowhere, sorted by the bet.
class TableList final : public test::Client {
public:
    TableList() {
        launchEmpty();
        server_.signIn();
        UIContainer::loadRowButtons(RoomIndex::Common, MaxRow);
        // The profile is the list's own, and holds none of what a launch before it stored.
        data::MaxRowFooter.set(MaxRow, RoomIndex::Common);
        data::TableHeaderSort.set(HeaderIndex::Bet, GameType::Thirteen);
        TableSelectScene::openScene(GameType::Thirteen, false)->runScene(false);
        settle();
        receive();
        settle();
    }

    static TableList& shared() {
        static TableList& list = *new TableList;
        return list;
    }

    void receive() {
        server_.push(ModuleType::Table::Select, ModuleType::Table::Select::Data, replies_[++received_ % 2]);
        drawFrame();
    }

    /// The processor time of a second's scrolling, down and up again, in a list of that many rows.
    double timeScrolling(int rows) {
        data::MaxRowFooter.set(rows, RoomIndex::Common);
        receive();
        TableView* list = find<TableView>();
        const std::clock_t start = std::clock();
        for (int step = -30; step < 30; ++step) {
            list->jumpTo(4.0f * (30 - std::abs(step)));
            drawFrame();
        }
        return static_cast<double>(std::clock() - start);
    }

private:
    void TestBody() override {}

    void drawFrame() {
        frame();
        engine::director().draw();
    }

    test::ScriptedServer server_;
    const std::array<std::string, 2> replies_{listReply(0), listReply(1)};
    int received_ = 0;
};

void showTables(benchmark::State& state) {
    TableList& list = TableList::shared();
    for (auto _ : state)
        list.receive();
    if (TableList::find<TableView>()->items().size() != MaxRow)
        state.SkipWithError("the tables are not on screen");
}

void scroll(benchmark::State& state) {
    TableList& list = TableList::shared();
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few += list.timeScrolling(FewRows);
        many += list.timeScrolling(MaxRow);
    }
    bench::reportRatio(state, many / few);
}

const bench::Figure Show("Table list: a reply of 400 tables on screen", 16ms, showTables);
const bench::Figure Scroll("Table list: a scrolling frame, 400 rows against 10", 1.5, scroll);

}  // namespace
}  // namespace korvani
