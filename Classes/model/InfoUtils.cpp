/*
 * Turns amounts and durations into label text. The digits come from `MoneyHelper`; what is decided
 * here is the full or the short form, the sign and the units of time.
 */
#include "Classes/model/InfoUtils.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Classes/model/MoneyHelper.hpp"
#include "engine/base/Text.hpp"

namespace korvani::InfoUtils {

std::string formatWithCommas(long long amount) {
    return MoneyHelper::sharedMoneyHelper()->getDotsMoneyString(amount, "", "");
}

std::string formatShort(long long amount) {
    return MoneyHelper::sharedMoneyHelper()->getShortMoneyString(amount, "", "");
}

namespace {

/// "999.999.999" is as wide as a label of chips may grow.
constexpr long long LongestInFull = 999'999'999;

}  // namespace

// 999999999 still gives "999.999.999", and 1000000000 gives "1B".
std::string formatAmount(long long amount) {
    return amount > LongestInFull ? formatShort(amount) : formatWithCommas(amount);
}

std::string formatEarned(long long amount) {
    // The smallest amount has no opposite; one chip more changes nothing that is shown.
    const long long size = std::abs(std::max(amount, -std::numeric_limits<long long>::max()));
    // The sign is taken from `amount` and put in front by hand, because `MoneyHelper` would show a
    // negative amount as 0.
    const char* sign = amount > 0 ? "+" : amount < 0 ? "-" : "";
    return sign + formatAmount(size);
}

long long getChip(const std::string& text) {
    return MoneyHelper::sharedMoneyHelper()->getMoneyFromString(text);
}

// Smaller units are cut off, not rounded: 7199 seconds give "01h:59m" and 93784 give "01d:02h".
std::string formatTime(int seconds) {
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    constexpr int Day = 24 * Hour;
    if (seconds >= Day)
        return engine::format("%02dd:%02dh", seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour)
        return engine::format("%02dh:%02dm", seconds / Hour, seconds % Hour / Minute);
    return engine::format("%02dm:%02ds", seconds / Minute, seconds % Minute);
}

}  // namespace korvani::InfoUtils
