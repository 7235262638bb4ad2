/*
 * Makes the settings button, after registering the SettingDetail loader so that a layout can name
 * that menu.
 */
#include "Classes/lobby/menus/SettingButton.hpp"

#include "Classes/lobby/menus/SettingDetail.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

class SettingButton::Impl final : public SettingButton {};

SettingButton* SettingButton::create() {
    zk::registerLoader<SettingDetail>("SettingDetail");
    return engine::make<Impl>();
}

}  // namespace korvani
