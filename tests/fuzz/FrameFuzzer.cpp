/*
 * Plays each input from libFuzzer as a frame script, its bytes unchanged.
 */
#include <cstdint>

#include "tests/support/FrameScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvani::test::playFrameScript({reinterpret_cast<const char*>(data), size});
    return 0;
}
