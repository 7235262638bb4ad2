#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.hpp"

namespace engine {

struct Element;

/// The named animations that a layout gives a node, kept as that node's user object. They run as its
/// actions, one at a time, each starting from wherever the last one left things.
class Timelines : public Object {
public:
    explicit Timelines(Node* owner) : owner_(owner) {}

    /// Runs the timeline if `node` has one of that name, and says whether it did.
    static bool play(Node* node, const std::string& name);

    /// Reads a Timeline element, whose Animate children name nodes below the owner.
    void add(const Element& timeline);

private:
    Action* readAnimate(const Element& animate) const;

    Node* owner_;
    std::map<std::string, Ptr<Action>> byName_;
    Ptr<Action> playing_;
};

}  // namespace engine
