/*
 * Wraps a zone button, which must not be null, in a blank list item of the button's own size.
 */
#include "Classes/lobby/zones/ZoneUIButton.hpp"

#include "engine/render/FrameCache.hpp"

namespace korvani {

using namespace engine;

ZoneUIButton::ZoneUIButton(ZoneButton* zoneButton)
    : ItemButton(frames::get("blank.png"), frames::get("blank.png"), zoneButton->size()),
      button_(zoneButton) {
    zoneButton->setRelativePosition({0.5f, 0.5f});
    addChild(zoneButton);
}

}  // namespace korvani
