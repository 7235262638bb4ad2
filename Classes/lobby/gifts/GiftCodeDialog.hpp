#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// Takes a gift code and sends it. The answer comes as `event::GiftCodeResult`, after the dialog has closed.
class GiftCodeDialog : public DialogBase {
public:
    static GiftCodeDialog* create();

    /// The caller shows it.
    static GiftCodeDialog* openDialog();

private:
    class Impl;
};

}  // namespace korvani
