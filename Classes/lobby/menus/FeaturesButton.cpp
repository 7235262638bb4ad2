/*
 * Makes the features button, after registering the FeaturesDetail loader so that a layout can name
 * that menu.
 */
#include "Classes/lobby/menus/FeaturesButton.hpp"

#include "Classes/lobby/menus/FeaturesDetail.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

class FeaturesButton::Impl final : public FeaturesButton {};

FeaturesButton* FeaturesButton::create() {
    zk::registerLoader<FeaturesDetail>("FeaturesDetail");
    return engine::make<Impl>();
}

}  // namespace korvani
