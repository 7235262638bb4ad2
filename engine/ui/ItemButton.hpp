#pragma once

#include "engine/render/Sprite.hpp"

namespace engine {

/// An item of a `ListView` that shows when it is pressed. The list takes the touches for it.
class ItemButton : public Sprite {
public:
    ItemButton(SpriteFrame* normal, SpriteFrame* pressed, Size size) : normal_(normal), pressed_(pressed) {
        setFrame(normal);
        setSize(size);
    }

    virtual void setPressed(bool pressed) {
        const Size kept = size();
        setFrame(pressed ? pressed_ : normal_);
        setSize(kept);
    }

private:
    Ptr<SpriteFrame> normal_;
    Ptr<SpriteFrame> pressed_;
};

}  // namespace engine
