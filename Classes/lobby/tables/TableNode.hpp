#pragma once

#include <vector>

#include "engine/scene/Node.hpp"

namespace korvani {

/// The base of the table list's widgets. They are drawn for the design size and then fitted to the window.
class TableNode : public engine::Node {
public:
    /// Fits the children that are `TableNode`s.
    virtual void updateUIUX();

protected:
    /// Notes where each of `nodes` stands now, as a fraction of this node's width.
    void initPercentX(const std::vector<engine::Node*>& nodes);
    /// Puts those nodes at the same fractions of the present width.
    void updatePositionX();

private:
    struct Placement {
        engine::Node* node;
        float fraction;
    };

    std::vector<Placement> placements_;
};

}  // namespace korvani
