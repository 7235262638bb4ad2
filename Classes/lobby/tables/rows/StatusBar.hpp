#pragma once

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

/// How many of a table's seats are taken: a bar with one cell for each seat. `updateUIUX` draws it.
class StatusBar final : public TableNode {
public:
    static constexpr int MinTablePlayer = 0;
    static constexpr int RequireTableSize = 2;
    static constexpr int MaxTablePlayer = 6;

    static StatusBar* create() { return engine::make<StatusBar>(); }

    void setSize(int players);
    void setMaxSize(int seats);
    /// The seats of the game's largest table. Every bar starts where such a table's would.
    void setMaxConfigSize(int seats);

    void updateUIUX() override;

private:
    void onAssignMember(engine::Members& members) override;

    int players_ = 0;
    int seats_ = MaxTablePlayer;
    int mostSeats_ = 0;

    engine::NineSlice* background_ = nullptr;
    engine::NineSlice* taken_ = nullptr;
    engine::NineSlice* full_ = nullptr;
    engine::NineSlice* border_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace korvani
