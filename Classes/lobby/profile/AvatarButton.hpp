#pragma once

#include "Classes/ui/widgets/Button.hpp"

namespace korvani {

/// The local player's picture and name, which open the profile.
class AvatarButton : public Button {
public:
    static AvatarButton* create();

private:
    class Impl;
};

}  // namespace korvani
