#pragma once

#include "Classes/lobby/gifts/ChipOfferDialog.hpp"

namespace korvani {

/// Shows the wait for the next daily gift, and offers a video or says why there is none.
class FreeChipDialog : public ChipOfferDialog {
public:
    static FreeChipDialog* create();

    /// No video can be watched at a table. The caller shows the dialog.
    static FreeChipDialog* openDialog(int seconds, bool inTable);

private:
    class Impl;
};

}  // namespace korvani
