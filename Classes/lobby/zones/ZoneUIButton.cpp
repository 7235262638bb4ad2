#include "Classes/lobby/zones/ZoneUIButton.hpp"

#include "engine/render/FrameCache.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float PressedScale = 0.96f;

}  // namespace

ZoneUIButton::ZoneUIButton(ZoneButton* zoneButton)
    : ItemButton(frames::get("blank.png"), frames::get("blank.png"), zoneButton->size()),
      button_(zoneButton) {
    zoneButton->setRelativePosition({0.5f, 0.5f});
    addChild(zoneButton);
}

void ZoneUIButton::setPressed(bool pressed) {
    button_->setScale(pressed ? PressedScale : 1);
}

}  // namespace korvani
