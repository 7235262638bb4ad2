#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/layout/Timelines.hpp"

namespace korvani {

/// The logo, which plays its timeline a moment after it appears.
class LogoSprite final : public zk::Unpausable<engine::Node> {
public:
    static LogoSprite* create() { return engine::make<LogoSprite>(); }

private:
    void onEnter() override {
        after(2, [this] { engine::Timelines::play(this, "animation"); });
    }
};

}  // namespace korvani
