#pragma once

#include "Classes/rules/GroupType.hpp"
#include "Classes/ui/PictureSet.hpp"

namespace korvani::chinesepoker {

/// The label that names one row of a hand. `GroupType::Invalid` marks a row of a hand that is out of order.
class GroupCardType : public engine::Node {
public:
    static GroupCardType* create() { return engine::make<GroupCardType>(); }

    void setType(GroupType type, bool hideAll);

private:
    void onAssignMember(engine::Members& members) override;

    PictureSet<GroupType> labels_;
};

}  // namespace korvani::chinesepoker
