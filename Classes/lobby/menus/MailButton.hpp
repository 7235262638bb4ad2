#pragma once

#include "Classes/lobby/menus/NotifyButton.hpp"

namespace korvani {

/// Counts the letters that wait for the player.
class MailButton : public NotifyButton {
public:
    static MailButton* create();

private:
    class Impl;
};

}  // namespace korvani
