/*
 * Holds the one Settings object of the process, built at the first call and shared by reference.
 */
#include "platform/Settings.hpp"

namespace platform {

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace platform
