/*
 * Converts amounts of chips to text and back. Both display forms work on a string of decimal
 * digits: `digitsOf` raises a negative amount to 0, so no minus sign gets among the groups, and
 * `shortForm` or `dottedForm` then counts groups of three from the right. The helper holds no
 * state, so one const instance can be shared.
 */
#include "Classes/model/MoneyHelper.hpp"

#include <algorithm>
#include <string_view>

#include "engine/base/Text.hpp"

namespace korvani {
namespace {

constexpr std::size_t GroupDigits = 3;
constexpr std::size_t ShortDecimals = 2;
constexpr std::string_view Magnitudes = "KMBTPE";

std::string digitsOf(long long amount) {
    return std::to_string(std::max(amount, 0LL));
}

std::string shortForm(const std::string& digits) {
    // The 1 taken off keeps a full leading group: 999 drops none and 1000 drops one. The largest
    // `long long` has 19 digits and drops 18 / 3 = 6 groups, which still has a letter in
    // `Magnitudes`.
    const std::size_t groupsDropped = (digits.size() - 1) / GroupDigits;
    if (groupsDropped == 0)
        return digits;
    const std::size_t lead = digits.size() - groupsDropped * GroupDigits;
    std::string decimals = digits.substr(lead, ShortDecimals);
    // 1500 has the decimals "50" and becomes "1.5K"; 2000 loses both zeros and the point as well,
    // giving "2K".
    while (decimals.ends_with('0'))
        decimals.pop_back();
    return digits.substr(0, lead) + (decimals.empty() ? "" : ".") + decimals + Magnitudes[groupsDropped - 1];
}

std::string dottedForm(std::string digits) {
    // Working from the right keeps the positions further left valid after an insertion. For
    // 1234567 the dots go in at 4 and then at 1, and the loop ends at 1, so no dot ever leads the
    // text.
    for (std::size_t end = digits.size(); end > GroupDigits; end -= GroupDigits)
        digits.insert(end - GroupDigits, 1, '.');
    return digits;
}

}  // namespace

long long my_atoll(const char* text) {
    // Unsigned, because overflow of a signed number would be undefined instead of wrapping. An
    // empty text gives 0.
    unsigned long long value = 0;
    for (const unsigned char digit : std::string_view(text))
        value = value * 10 + digit - '0';
    return static_cast<long long>(value);
}

const MoneyHelper* MoneyHelper::sharedMoneyHelper() {
    static const MoneyHelper instance;
    return &instance;
}

long long MoneyHelper::getMoneyFromString(const std::string& text) const {
    return my_atoll(text.c_str());
}

std::string MoneyHelper::getMoneyFromLongLong(long long amount) const {
    return engine::format("%llu", static_cast<unsigned long long>(amount));
}

std::string MoneyHelper::getShortMoneyString(long long amount, const std::string& prefix,
                                             const std::string& suffix) const {
    return prefix + shortForm(digitsOf(amount)) + suffix;
}

std::string MoneyHelper::getDotsMoneyString(long long amount, const std::string& prefix,
                                            const std::string& suffix) const {
    return prefix + dottedForm(digitsOf(amount)) + suffix;
}

}  // namespace korvani
