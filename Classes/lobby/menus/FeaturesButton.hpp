/*
 * Registers the FeaturesDetail loader under its own name first, and only then makes the button
 * that unfolds the menu.
 */
#pragma once

#include "Classes/lobby/menus/FeaturesDetail.hpp"
#include "Classes/ui/widgets/DetailButton.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

/// Unfolds the features menu.
class FeaturesButton final : public DetailButton {
public:
    static FeaturesButton* create() {
        zk::registerLoader<FeaturesDetail>("FeaturesDetail");
        return engine::make<FeaturesButton>();
    }
};

}  // namespace korvani
