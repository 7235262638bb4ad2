/*
 * Holds the one set of services that the process uses.
 */
#include "platform/services/Services.hpp"

#include <optional>
#include <stdexcept>

namespace platform {
namespace {

std::optional<Services> installed;

}  // namespace

void install(const Services& services) {
    // Emplaced, not assigned: a struct of references has no copy assignment.
    installed.emplace(services);
}

const Services& services() {
    if (!installed)
        throw std::logic_error("the outside services are not installed");
    return *installed;
}

}  // namespace platform
