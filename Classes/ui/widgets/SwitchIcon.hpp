#pragma once

#include "engine/render/Sprite.hpp"

namespace korvani {

/// The picture of an on/off switch.
class SwitchIcon final : public engine::Sprite {
public:
    static SwitchIcon* create() { return engine::make<SwitchIcon>(); }

    void updateState(bool on) { setFrame(on ? "btn-switch-yellow-on.png" : "btn-switch-red-off.png"); }
};

}  // namespace korvani
