#pragma once

#include <functional>
#include <string>

#include "engine/base/Subscription.hpp"

/// Named events with an untyped payload, delivered at once and in the manner of a `Signal`.
namespace engine::events {

Subscription subscribe(const std::string& name, std::function<void(const void* payload)> listener);

void dispatch(const std::string& name, const void* payload);

/// Removes every listener of the event, whoever added it.
void clear(const std::string& name);

}  // namespace engine::events
