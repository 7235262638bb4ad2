/*
 * Maps eight bytes of a file into memory and keeps an atomic count there, so counting a frame
 * takes no system call. An empty path or a failure yields a null pointer, which `countOne` and the
 * destructor both check.
 */
#include "engine/scene/FrameCounter.hpp"

#include <cstdlib>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/Log.hpp"

namespace engine {
namespace {

using Count = std::atomic<std::uint64_t>;
// Another process reads the raw bytes, so the atomic may hold nothing besides the number.
static_assert(Count::is_always_lock_free && sizeof(Count) == sizeof(std::uint64_t));

std::string fileOfTheVariable() {
    const char* path = std::getenv(FrameCounter::FileVariable);
    return path != nullptr ? path : "";
}

/// Shared with the file, so that a reader sees each count as it is made, at no cost to the loop.
Count* mapped(const std::string& path) {
    if (path.empty())
        return nullptr;
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    void* memory = MAP_FAILED;
    // Truncation left the file empty, and touching a mapped page wholly beyond a file's end raises
    // SIGBUS.
    if (file >= 0 && ftruncate(file, sizeof(Count)) == 0)
        memory = mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    // The mapping stays valid without the descriptor.
    if (file >= 0)
        close(file);
    if (memory == MAP_FAILED) {
        log::warning("cannot count the frames in " + path);
        return nullptr;
    }
    return new (memory) Count(0);
}

}  // namespace

FrameCounter::FrameCounter() : FrameCounter(fileOfTheVariable()) {}

FrameCounter::FrameCounter(const std::string& path) : count_(mapped(path)) {}

FrameCounter::~FrameCounter() {
    if (count_ != nullptr)
        munmap(count_, sizeof(Count));
}

}  // namespace engine
