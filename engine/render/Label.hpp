#pragma once

#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

/// Text in the node's colour, anchored at its centre. The node takes the size of the text, which is
/// rasterised when first drawn, at the size it has on screen.
class Label : public Node {
public:
    enum class Align { Left, Centre, Right };

    explicit Label(std::string_view text = {}, std::string font = "regular", float fontSize = 12);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    void setFont(std::string font, float size);

    /// Lines break between words at this width, which becomes the node's. 0 for none.
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float width);
    /// A text that would be wider gets smaller letters. 0 for no limit.
    void setMaxWidth(float width);

protected:
    void onExit() override { rasters_.clear(); }
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;

private:
    struct Line {
        std::string text;
        float width;
    };
    struct Raster {
        Ptr<SpriteFrame> letters;
        Ptr<SpriteFrame> outline;
    };

    void layOut();
    void addWrapped(std::string_view paragraph);
    void rasterise(int pixelSize);

    std::string text_;
    std::string font_;
    float fontSize_;
    float wrapWidth_ = 0;
    float maxWidth_ = 0;
    Align align_ = Align::Centre;
    float outlineWidth_ = 0;
    Color outlineColor_ = colors::Black;

    std::vector<Line> lines_;
    /// Below 1 when the text had to shrink into `maxWidth_`.
    float shrink_ = 1;

    std::vector<Raster> rasters_;
    int pixelSize_ = 0;
    float lastWantedSize_ = 0;
};

}  // namespace engine
