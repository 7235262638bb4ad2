/*
 * Shows the chips of a daily gift, or the wait for the next one. The amount and the time are
 * filled in before the base class sets the button actions and shows the dialog.
 */
#include "Classes/lobby/gifts/DailyGiftDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/lobby/gifts/ChipBurst.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class DailyGiftDialog::Impl final : public DailyGiftDialog {
public:
    void setChip(long long chip) override {
        chipLabel_->setText(InfoUtils::formatWithCommas(chip));
        // The two parts exclude each other: 500 chips show the gift, 0 shows the wait.
        existChip_->setVisible(chip > 0);
        waiting()->setVisible(chip <= 0);
    }

private:
    void onAssignMember(Members& members) override {
        // The base class binds the waiting part and the time label, which setChip and setTime rely
        // on.
        DailyGiftDialog::onAssignMember(members);
        members.bind("chipLabel", chipLabel_);
        members.bind("existChip", existChip_);
    }

    void onEnter() override {
        DailyGiftDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("DailyGiftDialog");
    }

    Label* chipLabel_ = nullptr;
    Node* existChip_ = nullptr;
};

DailyGiftDialog* DailyGiftDialog::create() {
    return make<Impl>();
}

DailyGiftDialog* DailyGiftDialog::openDialog(long long chip, int seconds) {
    auto* dialog = GReaderUtils::requireNode<DailyGiftDialog>("dialog/DailyGiftDialog");
    dialog->setChip(chip);
    dialog->setTime(seconds);
    return dialog;
}

void DailyGiftDialog::announce(long long chip, int seconds) {
    // With no chips and 60 seconds left the dialog still opens; with both at zero it does not.
    if (chip <= 0 && seconds <= 0)
        return;
    DailyGiftDialog* dialog = openDialog(chip, seconds);
    // The burst has to be hooked up before offer shows the dialog.
    if (chip > 0)
        burstChipsWhenShown(dialog);
    dialog->offer();
}

}  // namespace korvani
