#pragma once

#include "engine/scene/Application.hpp"
#include "engine/scene/Window.hpp"

namespace korvani {

class AppDelegate final : public engine::Application {
public:
    static constexpr engine::SurfaceBits Bits{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    /// The launch up to its first screen: the window, the resources for its size, and the services.
    static void prepare();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace korvani
