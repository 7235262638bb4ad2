#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Node.hpp"

namespace korvani::GReaderUtils {

/// The root of the layout file `name`, with its timelines attached. Null when the file cannot be read.
engine::Node* openNode(const std::string& name);

/// The same, and null too when the root is not a `T`.
template <class T>
T* openNode(const std::string& name) {
    return dynamic_cast<T*>(openNode(name));
}

/// For a layout that the game cannot go on without. Throws std::runtime_error, which ends the program with
/// the reason, where `openNode` would give null.
template <class T>
T* requireNode(const std::string& name) {
    if (T* root = openNode<T>(name))
        return root;
    throw std::runtime_error("cannot go on without the layout " + name + ".xml");
}

}  // namespace korvani::GReaderUtils
