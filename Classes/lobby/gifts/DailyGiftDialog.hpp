#pragma once

#include "Classes/lobby/gifts/ChipOfferDialog.hpp"

namespace korvani {

/// Tells of the chips that the day has brought, or of how long the next gift will be.
class DailyGiftDialog : public ChipOfferDialog {
public:
    static DailyGiftDialog* create();

    /// The caller shows it.
    static DailyGiftDialog* openDialog(long long chip, int seconds);
    /// Shows the dialog, with a burst of chips for a gift. Nothing when there is neither gift nor wait.
    static void announce(long long chip, int seconds);

    virtual void setChip(long long chip) = 0;

private:
    class Impl;
};

}  // namespace korvani
