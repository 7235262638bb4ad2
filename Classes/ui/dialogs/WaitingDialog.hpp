#pragma once

#include "Classes/model/types/WaitingEventType.hpp"
#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// The spinner shown while the client waits for the server. Only its owner closes it.
class WaitingDialog : public DialogBase {
public:
    static WaitingDialog* create();

    /// The caller shows it.
    static WaitingDialog* openDialog();

    /// Hides the dialog when `event::DoneWaiting` reports `type`, and then runs `next`, if given.
    WaitingDialog* hideOn(WaitingEventType type, Callback next = {});

private:
    class Impl;
};

}  // namespace korvani
