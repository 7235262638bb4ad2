#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// Lists the players who can be invited to the table. Whoever opens it asks the server for them.
class InviteDialog : public DialogBase {
public:
    static InviteDialog* create();

    /// The caller shows it.
    static InviteDialog* openDialog();

private:
    class Impl;
};

}  // namespace korvani
