#pragma once

#include "engine/base/Text.hpp"
#include "engine/render/FrameCache.hpp"

// Emotions and quick-chat lines travel as numbers. A number without a picture gives null.
namespace korvani {

inline engine::SpriteFrame* emotionFrame(int number) {
    return engine::frames::find(engine::format("icon-%d.png", number));
}

inline engine::SpriteFrame* chatTextFrame(int number) {
    return engine::frames::find(engine::format("chat-txt-default-%d.png", number));
}

}  // namespace korvani
