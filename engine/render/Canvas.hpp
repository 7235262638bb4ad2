#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Transform.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

enum class Blend { Normal, Additive };

/// One frame as a list of triangles in world space, gathered into as few batches as the overlaps allow.
class Canvas {
public:
    struct Vertex {
        Point position;
        Point coordinates;
        std::array<std::uint8_t, 4> color;
    };

    /// What triangles must share to be drawn in one call.
    struct State {
        Ptr<Texture> texture;
        Rect clip;
        /// The stencil value outside which nothing is drawn; 0 for none.
        int mask = 0;
        /// The triangles are the shape of that mask, and not to be seen.
        bool writesMask = false;

        bool operator==(const State&) const = default;
    };

    /// One fan as it was added: where it may touch the screen, and where its triangles end in the batch.
    struct Shape {
        Rect area;
        std::size_t end;
    };

    struct Batch {
        State state;
        std::vector<Vertex> vertices;
        std::vector<Shape> shapes;
    };

    /// Starts a frame of `size` points, to be shown in the pixels of `viewport`.
    void begin(Size size, Rect viewport);

    Size size() const { return size_; }
    Rect viewport() const { return viewport_; }
    float pixelsPerPoint() const { return viewport_.size.height / size_.height; }
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    /// Whether both would put the same pixels on screen: places are compared in whole device pixels.
    bool looksLike(const Canvas& other) const;

    /// Whether anything in this part of the world can be seen through the present clip.
    bool shows(const Rect& world) const { return world.overlaps(clips_.back()); }

    void fill(const Transform& world, const Rect& rect, Rgba color);
    /// Stretches `part` of the picture, given in fractions of it, over `rect`.
    void picture(const Transform& world, const Rect& rect, const SpriteFrame& frame, Rgba tint,
                 Blend blend = Blend::Normal, const Rect& part = {{}, {1, 1}});
    /// The picture stretched over `size` and cut to a fan, whose points are fractions, the hub first.
    void fan(const Transform& world, Size size, const SpriteFrame& frame, Rgba tint,
             std::span<const Point> points);

    void pushClip(const Rect& world);
    void popClip() { clips_.pop_back(); }

    /// Until `endMask`, draws only inside the convex `outline`. Masks do not nest.
    void beginMask(const Transform& world, std::span<const Point> outline);
    void endMask() { mask_ = 0; }

private:
    void addFan(Texture* texture, std::span<const Vertex> corners, bool writesMask = false);
    Batch& batchFor(const State& state, const Rect& area);

    Size size_;
    Rect viewport_;
    std::vector<Rect> clips_;
    int mask_ = 0;
    int masksMade_ = 0;

    /// Those beyond `used_` are empty, and kept for their memory.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

}  // namespace engine
