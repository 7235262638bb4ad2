#pragma once

#include <string>

#include "engine/scene/Node.hpp"

namespace korvani::GReaderUtils {

/// The root of the layout file `name`, with its timelines attached. Null when the file cannot be read, and
/// when it lacks a member or a callback that one of its classes binds: the caller goes on without it, and
/// the log names the file, the member and the binding.
engine::Node* openNode(const std::string& name);

/// The same, and null too when the root is not a `T`.
template <class T>
T* openNode(const std::string& name) {
    return dynamic_cast<T*>(openNode(name));
}

/// Throws std::runtime_error with what was wrong with the layout `name`, which ends the program.
[[noreturn]] void cannotGoOnWithout(const std::string& name);

/// For a layout that the game cannot go on without. Where `openNode` would give null, the program ends
/// with the reason.
template <class T>
T* requireNode(const std::string& name) {
    if (T* root = openNode<T>(name))
        return root;
    cannotGoOnWithout(name);
}

}  // namespace korvani::GReaderUtils
