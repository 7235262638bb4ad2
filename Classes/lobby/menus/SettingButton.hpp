#pragma once

#include "Classes/ui/widgets/DetailButton.hpp"

namespace korvani {

/// Unfolds the settings menu.
class SettingButton : public DetailButton {
public:
    static SettingButton* create();

private:
    class Impl;
};

}  // namespace korvani
