#pragma once

#include "Classes/lobby/zones/ZoneButton.hpp"
#include "engine/ui/ItemButton.hpp"

namespace korvani {

/// The list item round a zone button.
class ZoneUIButton final : public engine::ItemButton {
public:
    explicit ZoneUIButton(ZoneButton* zoneButton);

    static ZoneUIButton* create(ZoneButton* zoneButton) { return engine::make<ZoneUIButton>(zoneButton); }

    ZoneButton* getButton() const { return button_; }

private:
    ZoneButton* button_;
};

}  // namespace korvani
