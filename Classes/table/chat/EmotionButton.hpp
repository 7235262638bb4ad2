#pragma once

#include "Classes/ui/widgets/DetailButton.hpp"

namespace korvani {

/// Unfolds the panel of emotions.
class EmotionButton final : public DetailButton {
public:
    static EmotionButton* create();
};

}  // namespace korvani
