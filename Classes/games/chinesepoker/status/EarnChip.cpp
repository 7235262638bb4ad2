/*
 * Shows one round's result as a text and a chip amount, with a plus or minus picture and a
 * matching colour. The concrete widget stays private to this source and is reached through the
 * abstract type that create returns.
 */
#include "Classes/games/chinesepoker/status/EarnChip.hpp"

#include "Classes/model/InfoUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

// The using declaration keeps the inherited one-argument show callable, since the override below
// would otherwise hide it.
class EarnChip::ChinesePoker::Impl final : public ChinesePoker {
public:
    using ChinesePoker::show;

    void show(const std::string& text, long long chips) override {
        // Zero is no loss: 0 gets yellow and the plus picture, -1 red and the minus.
        const bool isLoss = chips < 0;
        labelEarn_->setText(text);
        labelChip_->setText(InfoUtils::formatEarned(chips));
        labelChip_->setColor(isLoss ? colors::Red : colors::Yellow);
        chipPlus_->setVisible(!isLoss);
        chipSub_->setVisible(isLoss);
    }

    void reset() override {
        labelEarn_->setText("");
        labelChip_->setText("");
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("labelEarn", labelEarn_);
        members.bind("labelChip", labelChip_);
        members.bind("chipPlus", chipPlus_);
        members.bind("chipSub", chipSub_);
    }

    Label* labelEarn_ = nullptr;
    Label* labelChip_ = nullptr;
    Sprite* chipPlus_ = nullptr;
    Sprite* chipSub_ = nullptr;
};

EarnChip::ChinesePoker* EarnChip::ChinesePoker::create() {
    return make<Impl>();
}

}  // namespace korvani
