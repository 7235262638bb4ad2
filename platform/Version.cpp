/*
 * Returns the version and the build code from macros that the build has to define.
 */
#include "platform/Version.hpp"

namespace platform {

std::string applicationVersion() {
    return KORVANI_VERSION;
}

std::string buildCode() {
    return KORVANI_BUILD_CODE;
}

}  // namespace platform
