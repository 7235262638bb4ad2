#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// The local player's profile, and the way to another picture.
class MeInfoDialog : public DialogBase {
public:
    static MeInfoDialog* create();

    /// The caller shows it.
    static MeInfoDialog* openDialog();

private:
    class Impl;
};

}  // namespace korvani
