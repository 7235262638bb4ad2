#pragma once

#include <memory>

#include "Classes/rules/SheddingLogic.hpp"

namespace korvani {

/// Tien len, both mien nam and dem la: suits break ties, no run holds a 2, and runs of pairs cut the 2s.
class Logic::Thirteen final : public SheddingLogic {
public:
    static std::unique_ptr<Thirteen> create() { return std::make_unique<Thirteen>(); }

    Thirteen();

    GroupType parseType(const Group& group) const override;
    std::vector<Group> getGroups(GroupType type, const Group& hand) const override;
    std::vector<Group> getInstants(const Group& hand) const override;
    bool isSequenceType(const Group& group, int width) const override;
    std::vector<Group> getSequenceRanks(const Group& hand, int length, int width) const override;

private:
    bool isSixCouple(const Group& group) const;
};

}  // namespace korvani
