/*
 * Registers the SettingDetail loader under its own name first, and only then makes the button that
 * unfolds the menu.
 */
#pragma once

#include "Classes/lobby/menus/SettingDetail.hpp"
#include "Classes/ui/widgets/DetailButton.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

/// Unfolds the settings menu.
class SettingButton final : public DetailButton {
public:
    static SettingButton* create() {
        zk::registerLoader<SettingDetail>("SettingDetail");
        return engine::make<SettingButton>();
    }
};

}  // namespace korvani
