#pragma once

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

}  // namespace korvani::GReaderUtils
