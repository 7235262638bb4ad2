#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

/// A window, of the node's size, on a larger `content()` that slides along one axis by drag or wheel. The
/// offset counts from the top of a vertical view and from the left of a horizontal one. Children of the
/// content that lie outside the window are not drawn.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView();

    /// Its size is the extent that scrolls.
    Node* content() const { return content_; }

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    /// `inset.x` is the bar's distance from the edge it runs along, `inset.y` from its two ends.
    void setScrollBar(Color color, Point inset);

    float offset() const { return offset_; }
    float maxOffset() const;
    void jumpTo(float offset);
    /// Starts fast and slows down. A touch or the wheel ends it.
    void scrollTo(float offset, float seconds);

protected:
    /// The touch has turned into a drag.
    virtual void onDragBegan() {}
    /// Whether the present touch is moving the content, or has caught it while it was flung.
    bool isDragging() const { return dragging_; }
    float lengthOf(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }

    void onResized() override { placeContent(); }
    void update(float seconds) override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, float steps) override;
    bool scrollsChildren() const override { return true; }
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;
    Node* layoutParent() override { return content_; }

private:
    class Content;

    void setOffset(float offset);
    void placeContent();
    float overshoot() const { return offset_ - std::clamp(offset_, 0.0f, maxOffset()); }
    float distanceAlong(Point from, Point to) const;
    void coast(float seconds);
    void drawScrollBar(Canvas& canvas, const Transform& world) const;

    Node* content_;
    Direction direction_ = Direction::Vertical;
    /// Whether the content can be pulled beyond its ends, and springs back.
    bool bounces_ = true;
    Color barColor_ = colors::White;
    Point barInset_{2, 7};
    /// Seconds for which the bar still shows.
    float barTime_ = 0;

    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool touched_ = false;
    bool dragging_ = false;
    Ptr<Action> glide_;
    /// Where the glide ends, while it is the wheel's.
    std::optional<float> wheelTarget_;
};

}  // namespace engine
