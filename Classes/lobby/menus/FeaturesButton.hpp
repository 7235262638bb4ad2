#pragma once

#include "Classes/ui/widgets/DetailButton.hpp"

namespace korvani {

/// Unfolds the features menu.
class FeaturesButton : public DetailButton {
public:
    static FeaturesButton* create();

private:
    class Impl;
};

}  // namespace korvani
