#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

class GamerInfo;

/// The popup of a player at the table: anybody may throw a tomato or an egg, and the host may kick.
class GamerInfoDialog : public DialogBase {
public:
    static GamerInfoDialog* create();

    /// The caller shows it. Null without its layout.
    static GamerInfoDialog* openDialog(GamerInfo* gamer);

private:
    class Impl;
};

}  // namespace korvani
