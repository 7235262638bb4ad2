#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// Asks a new player for a user name and sends it. The answer comes as `event::LoginServerResult`.
class RegisterDialog : public DialogBase {
public:
    static RegisterDialog* create();

    /// The caller shows it.
    static RegisterDialog* openDialog();

private:
    class Impl;
};

}  // namespace korvani
