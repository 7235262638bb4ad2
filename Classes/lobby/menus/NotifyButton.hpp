#pragma once

#include "Classes/ui/widgets/Button.hpp"
#include "Classes/zk/ZKData.hpp"
#include "Classes/zk/ZKEvent.hpp"

namespace korvani {

class CounterSprite;

/// A button with a numbered badge in its corner.
class NotifyButton : public Button {
protected:
    static constexpr engine::Color Red{207, 34, 51};
    static constexpr engine::Color Green{28, 157, 94};

    /// 0 hides the badge.
    void setBadge(int number, engine::Color background);
    /// Shows the stored count, and until exit shows and stores each count that `changed` brings.
    void followCounter(const zk::ZKEvent<int>& changed, const zk::ZKData<int>& stored,
                       engine::Color background);

    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;

private:
    CounterSprite* counter_ = nullptr;
};

}  // namespace korvani
