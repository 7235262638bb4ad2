#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Signal.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

enum class Key { Back = 6, Enter, Backspace, Delete, Left, Right, Home, End };

/// What the keyboard writes into.
class TextTarget {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void endEditing() = 0;

protected:
    ~TextTarget() = default;
};

/// Takes the finger, the wheel and the keys to the running scene. Places are in world space. Nothing
/// gets through during a transition.
class Input {
public:
    void beginTouch(Point location);
    void moveTouch(Point location);
    void endTouch(Point location);
    void cancelTouch();
    void turnWheel(Point location, float steps);
    void pressKey(Key key);
    void releaseKey(Key key);
    void typeText(std::string_view text);

    /// Leaves the present touch to `node` alone; the others that claimed it see it cancelled.
    void takeOverTouch(const Node* node);

    TextTarget* focus() const { return focus_; }
    void setFocus(TextTarget* target) { focus_ = target; }

    /// Every new touch, before any node is asked and whether or not one swallows it.
    Signal<Point> touchBegan;
    Signal<Key> keyReleased;

private:
    static void collectTouchable(Node* node, Point location, std::vector<Node*>& found);
    static std::vector<Node*> touchableAt(Point location);
    void shareWithScrollers(const Node* swallower);
    void follow(Point location);
    void cancelClaims(const std::function<bool(const Node*)>& which);

    Touch touch_;
    std::vector<Ptr<Node>> claimants_;
    TextTarget* focus_ = nullptr;
};

Input& input();

}  // namespace engine
