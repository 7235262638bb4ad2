#pragma once

#include <functional>
#include <string>

#include "engine/layout/Members.hpp"

/// Turns the XML files described in docs/layouts.md into trees of nodes.
namespace engine::layout {

using Loader = std::function<Node*()>;

/// Elements called `className` are made by `loader` from now on, in place of any earlier one.
void registerLoader(const std::string& className, Loader loader);
void unregisterLoader(const std::string& className);

/// The root of the layout file `name`, given without ".xml". Null, with the reason in the log, when the
/// file cannot be read or names a class that has no loader; null too, after `complaint`, when a class of the
/// file binds a member or a callback that the file does not give it.
Node* open(const std::string& name, const Names::Complaint& complaint);

}  // namespace engine::layout
