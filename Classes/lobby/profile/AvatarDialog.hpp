#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// The pictures that the player may take. It closes when the server confirms a change.
class AvatarDialog : public DialogBase {
public:
    static AvatarDialog* create();

    /// The caller shows it.
    static AvatarDialog* openDialog();

private:
    class Impl;
};

}  // namespace korvani
