/*
 * Builds the free-chip dialog on the general chip offer, adding a message line and the rule that
 * nobody watches a video at a table. openDialog loads the layout, then hands over the table flag
 * and the wait. Both must be set before the caller shows the dialog, since entering picks the
 * message from the flag.
 */
#include "Classes/lobby/gifts/FreeChipDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

/// A longer wait only means that the server has not named one yet.
constexpr int LongestWaitSeconds = 24 * 60 * 60;

}  // namespace

class FreeChipDialog::Impl final : public FreeChipDialog {
public:
    void setInTable(bool inTable) { inTable_ = inTable; }

    void setTime(int seconds) override {
        // A wait of exactly 86400 seconds still goes to the base as a time; from 86401 on, only
        // the dashes appear.
        if (seconds > LongestWaitSeconds)
            timeLabel()->setText("__:__");
        else
            FreeChipDialog::setTime(seconds);
    }

private:
    bool canWatchVideo() const override { return !inTable_ && FreeChipDialog::canWatchVideo(); }

    void onAssignMember(Members& members) override {
        FreeChipDialog::onAssignMember(members);
        members.bind("messageLabel", message_);
    }

    void onEnter() override {
        FreeChipDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("FreeChipDialog");
        message_->setText(inTable_ ? "Không thể xem video trong bàn chơi!"
                                   : "Rất tiếc, không có video lúc này!");
    }

    Label* message_ = nullptr;
    bool inTable_ = false;
};

FreeChipDialog* FreeChipDialog::create() {
    return make<Impl>();
}

FreeChipDialog* FreeChipDialog::openDialog(int seconds, bool inTable) {
    auto* dialog = GReaderUtils::requireNode<Impl>("dialog/FreeChipDialog");
    dialog->setInTable(inTable);
    dialog->setTime(seconds);
    return dialog;
}

}  // namespace korvani
