#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.hpp"
#include "engine/action/Action.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Object.hpp"
#include "engine/base/Subscription.hpp"
#include "engine/base/Transform.hpp"
#include "engine/input/Touch.hpp"

namespace engine {

/// One element of the tree on screen. Its own space has the origin at the bottom left of its size; its
/// anchor, a fraction of that size, is the point that stands at its position in the parent's space.
class Node : public Object {
public:
    Node();
    Node(const Node&) = delete;
    ~Node() override;

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // The tree. A node that is taken out lives to the end of the frame, so these pointers stay good.

    Node* parent() const { return parent_; }
    /// By z-order, then by arrival. A copy, so the loop over it may change the tree.
    std::vector<Node*> children() const;
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Leaves the parent, and stops the actions of this node and of all below it.
    void removeFromParent();
    void removeAllChildren();
    /// Leaves the parent but keeps the actions, which go on once the node runs again.
    void detach();
    /// Changes parent while staying at the same place on screen, with actions and listeners untouched.
    void moveUnder(Node* parent);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Children below zero are drawn behind their parent.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    // Place and shape.

    Point position() const { return position_; }
    void setPosition(Point position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    /// Holds the position at these fractions of the parent's size, until `setPosition` is called.
    void setRelativePosition(Point fraction);
    Size size() const { return size_; }
    void setSize(Size size);
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Point scale() const { return scale_; }
    void setScale(Point scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform parentTransform() const;
    Transform worldTransform() const;
    Point toWorld(Point local) const { return worldTransform()(local); }
    Point toLocal(Point world) const { return worldTransform().inverse()(world); }
    Point worldPosition() const { return toWorld(size_.at(anchor_)); }
    /// In the parent's space.
    Rect bounds() const { return parentTransform().bounds({{}, size_}); }
    Rect worldBounds() const { return worldTransform().bounds({{}, size_}); }
    bool contains(Point world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, like all above it, and running.
    bool isShown() const;
    /// 0 to 255. It reaches the children only after `setFadesChildren(true)`.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    void setFadesChildren(bool fades) { fadesChildren_ = fades; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Life on stage. The director takes a scene through these four steps, in this order; a node added
    // to a running parent gets the entering ones at once.

    void enter();
    void finishEntering();
    void beginLeaving();
    void exit();
    bool isRunning() const { return running_; }

    /// Keeps a listener or a pending request until this node exits or is freed.
    void keepUntilExit(Subscription subscription);

    /// A paused node's actions and updates stand still, and it gets no touches.
    virtual void pause() { paused_ = true; }
    virtual void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Actions and updates. They advance only while the node is running.

    Action* run(Action* action);
    /// Runs `task` after a delay, as an action of this node: never once the node is gone.
    void after(float seconds, std::function<void()> task);
    void stopActions();
    void stopActionsDeep();
    bool hasActions() const;
    /// Calls `update` at that interval, or every frame.
    void startUpdates(float interval = 0);
    void stopUpdates() { updateInterval_.reset(); }

    /// Only touchable nodes are offered touches and the wheel.
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// Draws this node and all below it; `opacity` is what the parent passes down, from 0 to 1.
    void visit(Canvas& canvas, const Transform& parent, float opacity);

protected:
    // The hooks of the four steps. Each runs after those of the children.

    virtual void onEnter() {}
    virtual void onEntered() {}
    virtual void onLeaving() {}
    virtual void onExit() {}

    virtual void onResized() {}
    virtual void update(float /*seconds*/) {}

    /// Asked wherever the touch is, topmost node first: the hit test is the node's own.
    virtual Claim onTouchBegan(const Touch&) { return Claim::None; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// `steps` is positive towards the end of a list. True when the node used them.
    virtual bool onWheel(Point /*location*/, float /*steps*/) { return false; }
    /// Such a node hides its children outside its bounds from touches, and shares those they swallow.
    virtual bool scrollsChildren() const { return false; }

    virtual void draw(Canvas&, const Transform& /*world*/, float /*opacity*/) {}
    /// Draws the children and, between them, the node itself.
    virtual void drawTree(Canvas& canvas, const Transform& world, float opacity);
    const std::vector<Ptr<Node>>& childList() const { return children_; }

    // The hooks of the layout reader, in the order called.

    virtual void readAttributes(const Attributes& attributes);
    /// Where the children that the layout gives this node go.
    virtual Node* layoutParent() { return this; }
    virtual void onAssignMember(Members&) {}
    virtual void onResolveControlSelector(Selectors&) {}
    /// The whole file has been read. Children come first.
    virtual void onLoaded() {}

private:
    friend class Input;
    friend class LayoutBuilder;
    friend class Scheduler;

    void link(Node* child);
    void unlink();
    void followParentSize();
    void step(float seconds);
    bool needsSteps() const { return running_ && (updateInterval_ || !actions_.empty()); }

    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    std::optional<Point> relativePosition_;
    int zOrder_ = 0;
    int tag_ = -1;
    int opacity_ = Opaque;
    Color color_;

    bool visible_ = true;
    bool fadesChildren_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool paused_ = false;
    bool touchable_ = false;
    bool scheduled_ = false;

    std::optional<float> updateInterval_;
    float sinceUpdate_ = 0;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<Action>> actions_;
    std::vector<Subscription> subscriptions_;
    Ptr<Object> userObject_;
    std::string name_;
};

}  // namespace engine
