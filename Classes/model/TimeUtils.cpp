/*
 * Keeps the start times in one map shared by all callers and measures from them.
 */
#include "Classes/model/TimeUtils.hpp"

#include <map>

#include "engine/base/Clock.hpp"

namespace korvani::TimeUtils {
namespace {

std::map<Key, std::int64_t>& marks() {
    static std::map<Key, std::int64_t> instance;
    return instance;
}

}  // namespace

void takeBegin(const Key& key) {
    marks()[key] = engine::clock::now();
}

bool hasBegun(const Key& key) {
    return marks().contains(key);
}

long long getDeltaMicroseconds(const Key& key, bool reset) {
    const std::int64_t now = engine::clock::now();
    // A new key is filed with `now`, so its first reading is 0; a known mark stays. `mark` is a
    // copy, so the reset below does not alter the result.
    const std::int64_t mark = marks().try_emplace(key, now).first->second;
    if (reset)
        takeBegin(key);
    return now - mark;
}

long long getDeltaSeconds(const Key& key) {
    constexpr long long Microseconds = 1'000'000;
    return getDeltaMicroseconds(key, false) / Microseconds;
}

}  // namespace korvani::TimeUtils
