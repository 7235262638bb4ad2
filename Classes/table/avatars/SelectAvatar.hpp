#pragma once

#include "Classes/table/avatars/AvatarNode.hpp"

namespace korvani {

/// A cell of the avatar chooser. It shows the built-in picture of its tag, and a tap gives that to its
/// player.
class AvatarNode::Select : public AvatarNode {
public:
    static Select* create();

private:
    class Impl;
};

}  // namespace korvani
