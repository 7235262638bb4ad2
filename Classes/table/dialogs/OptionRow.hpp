#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Forward.hpp"

namespace korvani {

/// A row of equal cells, each standing for a number, of which one is chosen.
class OptionRow {
public:
    /// Fills `area`. A cell's caption is its number followed by `unit`; `onChosen` hears only of touches.
    void build(engine::Node* area, const std::vector<int>& values, const std::string& unit,
               const std::function<void(int)>& onChosen);

    /// A number that has no cell changes nothing.
    void select(int value);

private:
    engine::RadioGroup* group_ = nullptr;
    std::map<int, engine::RadioButton*> buttons_;
};

}  // namespace korvani
