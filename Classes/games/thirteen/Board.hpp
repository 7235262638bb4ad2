#pragma once

#include "Classes/table/board/SheddingBoard.hpp"

namespace korvani::thirteen {

/// The board of Tien len mien nam and of Tien len dem la.
class Board final : public SheddingBoard {
public:
    Board();

    /// From now on the table's layout classes are those of Tien len.
    static Board* create();

    GameType getType() const override { return GameType::Thirteen; }

private:
    DialogBase* openSettings(TableInfo* table) const override;
};

}  // namespace korvani::thirteen
