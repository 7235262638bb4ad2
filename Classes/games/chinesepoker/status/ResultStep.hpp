#pragma once

#include "Classes/model/types/RoundType.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani::chinesepoker {

/// The banner that names the round of the comparison. Only its timelines make its pictures appear.
class ResultStep : public zk::Unpausable<engine::Node> {
public:
    static ResultStep* create() { return engine::make<ResultStep>(); }

    void showRound(RoundType round);
    /// Hides every picture.
    void clear();

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override { clear(); }
};

}  // namespace korvani::chinesepoker
