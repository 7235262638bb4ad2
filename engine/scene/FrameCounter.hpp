#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace engine {

/// The frames drawn so far, for a benchmark to read while the program runs: with the environment variable
/// `KORVANI_FRAME_COUNTER` naming a file, the count is kept there as 8 bytes in the machine's order. Without
/// it, or when the file cannot be made, nothing is kept.
class FrameCounter {
public:
    static constexpr const char* FileVariable = "KORVANI_FRAME_COUNTER";

    FrameCounter();
    explicit FrameCounter(const std::string& path);
    FrameCounter(const FrameCounter&) = delete;
    ~FrameCounter();

    void countOne() {
        if (count_ != nullptr)
            count_->fetch_add(1, std::memory_order_relaxed);
    }

private:
    std::atomic<std::uint64_t>* count_ = nullptr;
};

}  // namespace engine
