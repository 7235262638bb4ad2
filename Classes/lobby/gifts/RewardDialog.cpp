/*
 * Shows how many chips the player has won. The labels exist only once the layout has been loaded,
 * so setChip may be called on a dialog from openDialog but not on a bare one. announce does the
 * whole round: it opens, fills in the amount, arranges the burst and shows.
 */
#include "Classes/lobby/gifts/RewardDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/lobby/gifts/ChipBurst.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class RewardDialog::Impl final : public RewardDialog {
public:
    void setChip(long long chip) override {
        // The same amount appears twice, in full with commas here and in the short form within the
        // congratulation.
        chipLabel_->setText(format("%s chip", InfoUtils::formatWithCommas(chip).c_str()));
        notifyLabel_->setText(
            format("Chúc mừng, bạn đã nhận được %s chip!", InfoUtils::formatShort(chip).c_str()));
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("chipLabel", chipLabel_);
        members.bind("notifyLabel", notifyLabel_);
        members.bind("btnClose", btnClose_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onCloseClicked", this, &Impl::onCloseClicked);
    }

    void onEnter() override {
        RewardDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("RewardDialog");
    }

    Label* chipLabel_ = nullptr;
    Label* notifyLabel_ = nullptr;
    ControlButton* btnClose_ = nullptr;
};

RewardDialog* RewardDialog::create() {
    return make<Impl>();
}

RewardDialog* RewardDialog::openDialog() {
    return GReaderUtils::requireNode<RewardDialog>("dialog/RewardDialog");
}

void RewardDialog::announce(long long chip) {
    RewardDialog* dialog = openDialog();
    dialog->setChip(chip);
    // The burst is arranged before show, so that it is in place by the time the dialog appears.
    burstChipsWhenShown(dialog);
    dialog->show();
}

}  // namespace korvani
