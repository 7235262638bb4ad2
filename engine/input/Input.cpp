/*
 * Routes a single touch, the wheel and the keyboard to nodes of the running scene or to the
 * focused text target. beginTouch offers the touch from the topmost node down and keeps those that
 * claim it in claimants_; moves, the end and cancellation then go to that list alone, wherever the
 * finger is. Callbacks may change the list while it is being walked, so the loops over it run on
 * copies.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

#include "engine/scene/Director.hpp"

namespace engine {
namespace {

bool sceneListens() {
    return director().runningScene() && !director().isInTransition();
}

bool canBeTouched(const Node* node) {
    return node->isRunning() && !node->isPaused();
}

}  // namespace

Input& input() {
    // Never destroyed, like the director whose nodes it points at.
    static Input& shared = *new Input;
    return shared;
}

/// In the order of drawing.
void Input::collectTouchable(Node* node, Point location, std::vector<Node*>& found) {
    if (!node->isVisible() || (node->scrollsChildren() && !node->contains(location)))
        return;
    auto child = node->children_.begin();
    // Stops at the first child whose zOrder is zero or more, so children_ must be sorted by
    // zOrder. Negative ones count as behind the node itself.
    for (; child != node->children_.end() && (*child)->zOrder() < 0; ++child)
        collectTouchable(*child, location, found);
    if (node->touchable_)
        found.push_back(node);
    for (; child != node->children_.end(); ++child)
        collectTouchable(*child, location, found);
}

/// Topmost first.
std::vector<Node*> Input::touchableAt(Point location) {
    std::vector<Node*> found;
    if (sceneListens())
        collectTouchable(director().runningScene(), location, found);
    std::ranges::reverse(found);
    return found;
}

void Input::beginTouch(Point location) {
    // Runs before touch_ is overwritten, so claimants of the earlier touch are told of that one
    // and not of the new one.
    cancelTouch();
    if (!sceneListens())
        return;
    touch_ = {location, location, location};
    touchBegan.emit(location);
    for (Node* node : touchableAt(location)) {
        const Claim claim = canBeTouched(node) ? node->onTouchBegan(touch_) : Claim::None;
        if (claim != Claim::None)
            claimants_.emplace_back(node);
        if (claim == Claim::Swallow)
            return shareWithScrollers(node);
    }
}

void Input::shareWithScrollers(const Node* swallower) {
    // Scrolling ancestors are still asked after a swallow, so a drag that begins on a button can
    // move the view around it.
    for (Node* node = swallower->parent(); node; node = node->parent()) {
        if (node->scrollsChildren() && canBeTouched(node) && node->onTouchBegan(touch_) != Claim::None)
            claimants_.emplace_back(node);
    }
}

void Input::follow(Point location) {
    touch_.previous = std::exchange(touch_.location, location);
    cancelClaims([](const Node* node) { return !canBeTouched(node); });
}

void Input::moveTouch(Point location) {
    follow(location);
    for (Node* node : std::vector(claimants_)) {
        // An earlier onTouchMoved may have called takeOverTouch; a claimant cancelled that way
        // must not hear of this move.
        if (std::ranges::count(claimants_, node, &Ptr<Node>::get) > 0)
            node->onTouchMoved(touch_);
    }
}

void Input::endTouch(Point location) {
    follow(location);
    // The list is emptied first, so a callback that calls cancelTouch finds no claimant to cancel
    // after the end.
    for (Node* node : std::exchange(claimants_, {}))
        node->onTouchEnded(touch_);
}

void Input::cancelTouch() {
    cancelClaims([](const Node*) { return true; });
}

void Input::takeOverTouch(const Node* node) {
    cancelClaims([node](const Node* claimant) { return claimant != node; });
}

void Input::cancelClaims(const std::function<bool(const Node*)>& which) {
    for (Node* node : std::vector(claimants_)) {
        // Erasing before the call means that a nested cancel cannot reach the same claimant twice.
        if (which(node) && std::erase(claimants_, node) > 0)
            node->onTouchCancelled(touch_);
    }
}

void Input::turnWheel(Point location, float steps) {
    for (Node* node : touchableAt(location)) {
        if (canBeTouched(node) && node->onWheel(location, steps))
            return;
    }
}

void Input::pressKey(Key key) {
    if (focus_ && key != Key::Back)
        focus_->pressKey(key);
}

void Input::releaseKey(Key key) {
    if (focus_ && key == Key::Back)
        focus_->endEditing();
    else if (sceneListens())
        keyReleased.emit(key);
}

void Input::typeText(std::string_view text) {
    if (focus_)
        focus_->insertText(text);
}

}  // namespace engine
