#pragma once

#include "engine/render/Sprite.hpp"

namespace engine {

/// A picture of which only a percentage shows.
class ProgressTimer : public Sprite {
public:
    enum class Kind {
        Bar,     ///< Fills from the left.
        Radial,  ///< Fills clockwise from the top.
    };

    ProgressTimer() = default;
    /// Takes the picture, the colour and the opacity of `sprite`.
    explicit ProgressTimer(const Sprite* sprite);

    void setKind(Kind kind) { kind_ = kind; }
    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;

private:
    Kind kind_ = Kind::Bar;
    float percentage_ = 0;
};

}  // namespace engine
