#pragma once

#include "Classes/ui/widgets/Button.hpp"

namespace korvani {

/// The local player's chips, and the way to more of them. The layouts of the lobby give it the tag 100.
class ChipButton : public Button {
public:
    static ChipButton* create();

private:
    class Impl;
};

}  // namespace korvani
