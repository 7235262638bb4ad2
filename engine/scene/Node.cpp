/*
 * Keeps a tree of nodes and carries life-cycle steps, actions and drawing down through it. Parents
 * hold counted references to their children, while `parent_` is a bare back pointer. `link` keeps
 * `children_` sorted by z-order, and `drawTree` relies on that. Hooks may change the tree, so the
 * life-cycle walks go over copies of the child list.
 */
#include "engine/scene/Node.hpp"

#include <algorithm>

#include "engine/action/Actions.hpp"
#include "engine/action/Scheduler.hpp"
#include "engine/layout/Attributes.hpp"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A child that is also held elsewhere outlives this node and must not keep a dangling parent.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

int Node::liveCount() {
    return liveNodes;
}

std::vector<Node*> Node::children() const {
    return {children_.begin(), children_.end()};
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    child->detach();
    link(child);
    if (running_)
        child->enter();
    // Asked again because the child's `onEnter` may have taken it out. In a scene still in
    // transition `entered_` is false, and the child finishes entering along with its parent.
    if (entered_ && child->running_)
        child->finishEntering();
}

void Node::addChild(Node* child, int zOrder) {
    child->setZOrder(zOrder);
    addChild(child);
}

void Node::removeFromParent() {
    // Detaching comes first, so actions started by the exit hooks are stopped too.
    detach();
    stopActionsDeep();
}

void Node::removeAllChildren() {
    for (Node* child : children())
        child->removeFromParent();
}

void Node::detach() {
    if (!parent_)
        return;
    if (running_) {
        beginLeaving();
        exit();
    }
    unlink();
}

void Node::moveUnder(Node* parent) {
    // Measured before the move, since the world position is reached through the old parent.
    const Point place = parent->toLocal(worldPosition());
    // When both parents are on stage, or both off it, only the links change: no `exit` runs, so
    // the subscriptions survive.
    if (running_ == parent->running_) {
        unlink();
        parent->link(this);
    } else {
        parent->addChild(this);
    }
    // Comes after linking, which may have applied a relative position; this call overrides and
    // clears it.
    setPosition(place);
}

void Node::setZOrder(int zOrder) {
    // An unchanged value returns early, so the node keeps its place among equals; a changed one
    // puts it behind the siblings that already have that z-order.
    if (std::exchange(zOrder_, zOrder) == zOrder)
        return;
    if (Node* parent = parent_) {
        unlink();
        parent->link(this);
    }
}

void Node::link(Node* child) {
    // The upper bound keeps arrival order among equals: a new 0 joining 0, 0, 1 lands at index 2.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                                [](const Ptr<Node>& sibling) { return sibling->zOrder_; });
    children_.emplace(place, child);
    child->parent_ = this;
    child->followParentSize();
}

void Node::unlink() {
    if (!parent_)
        return;
    // The erase below may drop the last reference while a caller is still working with this node.
    keepForFrame(this);
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::setPosition(Point position) {
    position_ = position;
    relativePosition_.reset();
}

void Node::setRelativePosition(Point fraction) {
    relativePosition_ = fraction;
    followParentSize();
}

void Node::followParentSize() {
    // A fraction of (0.5, 1) in a 480x320 parent gives (240, 320). Without a parent the old
    // position stays until `link` calls this again.
    if (parent_ && relativePosition_)
        position_ = parent_->size_.at(*relativePosition_);
}

void Node::setSize(Size size) {
    if (std::exchange(size_, size) == size)
        return;
    for (Node* child : children_)
        child->followParentSize();
    onResized();
}

Transform Node::parentTransform() const {
    return Transform::placing(size_.at(anchor_), position_, scale_, rotation_);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * parentTransform() : parentTransform();
}

bool Node::isShown() const {
    return visible_ && running_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, Opaque);
}

void Node::enter() {
    // The flag is set before any child or hook runs, so a nested call returns at once.
    if (std::exchange(running_, true))
        return;
    entered_ = false;
    paused_ = false;
    Scheduler::watch(this);
    for (Node* child : children()) {
        // An earlier child's hook may have removed this child or taken the whole node off stage.
        if (running_ && child->parent_ == this)
            child->enter();
    }
    if (running_)
        onEnter();
}

void Node::finishEntering() {
    if (std::exchange(entered_, true))
        return;
    for (Node* child : children()) {
        if (running_ && child->parent_ == this)
            child->finishEntering();
    }
    if (running_)
        onEntered();
}

void Node::beginLeaving() {
    for (Node* child : children())
        child->beginLeaving();
    onLeaving();
}

void Node::exit() {
    if (!std::exchange(running_, false))
        return;
    entered_ = false;
    for (Node* child : children())
        child->exit();
    // Taken out first, since the end of one may add another.
    std::exchange(subscriptions_, {}).clear();
    onExit();
}

void Node::keepUntilExit(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

Action* Node::run(Action* action) {
    actions_.emplace_back(action);
    action->begin(*this);
    // On a node that is off stage the action waits, and `enter` calls `watch` again.
    Scheduler::watch(this);
    return action;
}

void Node::after(float seconds, std::function<void()> task) {
    run(act::sequence({act::delay(seconds), act::call(std::move(task))}));
}

void Node::stopActions() {
    // The list is emptied first, so an action added while another ends goes into the new list and
    // is not lost.
    for (Action* action : std::exchange(actions_, {}))
        action->end();
}

void Node::stopActionsDeep() {
    stopActions();
    for (Node* child : children_)
        child->stopActionsDeep();
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](Action* action) { return action->isActive(); });
}

void Node::startUpdates(float interval) {
    updateInterval_ = interval;
    sinceUpdate_ = 0;
    Scheduler::watch(this);
}

void Node::step(float seconds) {
    // The copy holds references, so an action may start or stop others here. The check is repeated
    // for each one, because an action may pause the node or take it out.
    for (Action* action : std::vector(actions_)) {
        if (running_ && !paused_)
            action->advance(seconds);
    }
    std::erase_if(actions_, [](Action* action) { return !action->isActive(); });

    if (!running_ || paused_ || !updateInterval_)
        return;
    sinceUpdate_ += seconds;
    // The update receives the whole time gathered, and no remainder is carried over: with an
    // interval of 0.1 and steps of 0.04, the third step calls `update(0.12)` and counting restarts
    // at zero. An interval of 0 updates on each step.
    if (sinceUpdate_ + TimeTolerance >= *updateInterval_)
        update(std::exchange(sinceUpdate_, 0));
}

void Node::visit(Canvas& canvas, const Transform& parent, float opacity) {
    if (visible_)
        drawTree(canvas, parent * parentTransform(), opacity);
}

void Node::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    // An opacity of 128 under a passed-down 0.5 draws at about 0.25; the children still get 0.5
    // unless `fadesChildren_` is set.
    const float own = opacity * opacity_ / Opaque;
    const float passedDown = fadesChildren_ ? own : opacity;
    auto child = children_.begin();
    // Stops at the first child that is not below zero, and the second loop resumes there after the
    // node itself is drawn. These are live iterators, so nothing called while drawing may change
    // this node's children.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(canvas, world, passedDown);
    if (own > 0)
        draw(canvas, world, own);
    for (; child != children_.end(); ++child)
        (*child)->visit(canvas, world, passedDown);
}

void Node::readAttributes(const Attributes& attributes) {
    // Each present value serves as the fallback for its attribute, so what the constructor or
    // earlier code set holds where the layout is silent.
    setSize(attributes.size("size", size_));
    setPosition(attributes.place("pos", position_));
    setZOrder(attributes.integer("z", zOrder_));
    setOpacity(attributes.integer("opacity", opacity_));
    name_ = attributes.text("name", name_);
    tag_ = attributes.integer("tag", tag_);
    anchor_ = attributes.pair("anchor", anchor_);
    scale_ = attributes.pair("scale", scale_);
    rotation_ = attributes.number("rotation", rotation_);
    color_ = attributes.color("color", color_);
    visible_ = attributes.flag("visible", visible_);
    fadesChildren_ = attributes.flag("fadesChildren", fadesChildren_);
}

}  // namespace engine
