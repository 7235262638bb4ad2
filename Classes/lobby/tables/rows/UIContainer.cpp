#include "Classes/lobby/tables/rows/UIContainer.hpp"

#include <map>

#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "engine/scene/Director.hpp"

namespace korvani::UIContainer {
namespace {

/// At the design size.
constexpr float ListViewWidth = 460;

struct Pool {
    std::map<RoomIndex, Buttons> rooms;
    /// What a row shows until the list gives it a table.
    TableInfo placeholder{nullptr, 0, "1", 1, 4, 0, TimerType::Seconds30, false, 1000, false, true};
};

Pool& pool() {
    // Never destroyed, like the scene that shows the rows.
    static Pool& shared = *new Pool;
    return shared;
}

}  // namespace

void loadRowButtons(RoomIndex room, int count) {
    const float width = ListViewWidth / DesignSize.width * engine::windowSize().width;
    const auto maxRows = static_cast<unsigned>(std::max(data::MaxRowFooter.get(room), 1));
    TableInfo& placeholder = pool().placeholder;
    for (int built = 0; built < count; ++built) {
        placeholder.setId(placeholder.getId() + 1);
        placeholder.setIndex((placeholder.getIndex() + 1) % maxRows);
        if (RowButton* button = SheetRow::openRow(&placeholder, width, true))
            pool().rooms[room].emplace_back(button);
    }
}

const Buttons& getButtons(RoomIndex room) {
    return pool().rooms[room];
}

}  // namespace korvani::UIContainer
