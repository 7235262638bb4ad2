#pragma once

#include "Classes/lobby/menus/NotifyButton.hpp"

namespace korvani {

/// Counts the news from the player's friends.
class FriendsButton : public NotifyButton {
public:
    static FriendsButton* create();

private:
    class Impl;
};

}  // namespace korvani
