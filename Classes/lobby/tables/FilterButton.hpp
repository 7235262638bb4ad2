#pragma once

#include "Classes/lobby/tables/FilterDetail.hpp"
#include "Classes/ui/widgets/DetailButton.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

/// Folds and unfolds the filters of the table list.
class FilterButton final : public DetailButton {
public:
    static FilterButton* create() {
        zk::registerLoader<FilterDetail>("FilterDetail");
        return engine::make<FilterButton>();
    }
};

}  // namespace korvani
