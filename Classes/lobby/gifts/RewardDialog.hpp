#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// Congratulates the player on the chips of a video or a gift code.
class RewardDialog : public DialogBase {
public:
    static RewardDialog* create();

    /// The caller shows it.
    static RewardDialog* openDialog();
    /// Shows the dialog for that amount, whatever it is, with a burst of chips.
    static void announce(long long chip);

    virtual void setChip(long long chip) = 0;

private:
    class Impl;
};

}  // namespace korvani
