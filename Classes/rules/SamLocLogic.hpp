#pragma once

#include <memory>

#include "Classes/rules/SheddingLogic.hpp"

namespace korvani {

/// Sam loc: suits never decide, only four of a kind beats a 2, and runs go from A 2 3 up to Q K A.
class Logic::SamLoc final : public SheddingLogic {
public:
    static std::unique_ptr<SamLoc> create() { return std::make_unique<SamLoc>(); }

    SamLoc();

    std::vector<Group> getInstants(const Group& hand) const override;

private:
    bool winsTieBreak(GroupType type, const Group& onTable, const Group& played) const override;
};

}  // namespace korvani
