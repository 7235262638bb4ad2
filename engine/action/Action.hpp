#pragma once

#include "engine/Forward.hpp"
#include "engine/base/Object.hpp"

namespace engine {

/// Frame times are summed in floats, so a moment this close counts as reached.
constexpr float TimeTolerance = 1e-4f;

/// A change to a node over time. One object runs on one node at a time; `clone` gives another.
class Action : public Object {
public:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    /// A copy that has not begun.
    virtual Action* clone() const = 0;

    float duration() const { return duration_; }
    bool isActive() const { return target_ != nullptr; }

    void begin(Node& target);
    /// Moves on by `seconds`, and ends when the time is up. Does nothing unless active.
    virtual void advance(float seconds);
    /// Goes to a fraction of the duration. Does nothing unless active.
    void seek(float progress);
    /// Stops where it is. Safe from inside the action itself.
    void end();

protected:
    Action(const Action& other) : Object(other), duration_(other.duration_) {}

    Node& target() const { return *target_; }

    virtual void onBegin() {}
    /// `progress` runs from 0 to 1; an elastic ease takes it a little beyond.
    virtual void update(float progress) = 0;
    /// Called at the end and when stopped early.
    virtual void onEnd() {}

private:
    float duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
};

/// The base of an action that is cloned by copying it.
template <class Derived>
class Copyable : public Action {
public:
    using Action::Action;

    Action* clone() const override { return make<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace engine
