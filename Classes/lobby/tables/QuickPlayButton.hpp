#pragma once

#include "Classes/ui/widgets/Button.hpp"

namespace korvani {

/// Asks for a seat at any fitting table of the chosen game and room.
class QuickPlayButton final : public Button {
public:
    static QuickPlayButton* create() { return engine::make<QuickPlayButton>(); }

    void onClicked() override;
};

}  // namespace korvani
