/*
 * Checks with tables of worked cases how amounts of money and spans of time are turned into text,
 * and how digits are read back as an amount. The stopwatch test moves the engine's clock by hand,
 * so its readings are exact.
 */
#include <limits>

#include <gmock/gmock.h>

#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/MoneyHelper.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "engine/base/Clock.hpp"

namespace korvani {
namespace {

TEST(Money, IsShownShortOrDotted) {
    // The short form cuts after two decimals without rounding and drops zeros at the end: 1009 is
    // 1.009 thousand and becomes "1K", while 999999 stays "999.99K" and does not turn into "1M".
    // Negative amounts are shown as 0.
    const std::tuple<long long, const char*, const char*> cases[] = {
        {-5, "0", "0"},
        {999, "999", "999"},
        {1009, "1K", "1.009"},
        {1010, "1.01K", "1.010"},
        {12345, "12.34K", "12.345"},
        {100500, "100.5K", "100.500"},
        {999999, "999.99K", "999.999"},
        {1050000, "1.05M", "1.050.000"},
        {2500000000000, "2.5T", "2.500.000.000.000"},
        {std::numeric_limits<long long>::max(), "9.22E", "9.223.372.036.854.775.807"},
    };
    for (const auto& [amount, shortForm, dotted] : cases) {
        EXPECT_EQ(InfoUtils::formatShort(amount), shortForm);
        EXPECT_EQ(InfoUtils::formatWithCommas(amount), dotted);
    }
    // The amount is raised to 0 first, and the prefix and suffix are put around it all the same.
    EXPECT_EQ(MoneyHelper::sharedMoneyHelper()->getShortMoneyString(-1, "+", "$"), "+0$");
}

TEST(Money, WonOrLostIsSignedAndShortWhenItWouldNotFit) {
    using Limits = std::numeric_limits<long long>;
    // The change to the short form comes at a thousand million. The smallest value is a case of
    // its own, since its positive counterpart does not fit in a long long.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {2000, "+2.000"},
        {-500, "-500"},
        {999'999'999, "+999.999.999"},
        {-1'000'000'000, "-1B"},
        {1'234'567'890'123, "+1.23T"},
        {Limits::max(), "+9.22E"},
        {Limits::min(), "-9.22E"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(InfoUtils::formatEarned(amount), text);
    EXPECT_EQ(InfoUtils::formatAmount(999'999'999), "999.999.999");
    EXPECT_EQ(InfoUtils::formatAmount(Limits::max()), "9.22E");
}

TEST(Money, IsReadFromDigitsAndWrapsAround) {
    EXPECT_EQ(InfoUtils::getChip(""), 0);
    EXPECT_EQ(InfoUtils::getChip("007"), 7);
    // This is 2^64 + 5, so reading it modulo 2^64 leaves 5.
    EXPECT_EQ(InfoUtils::getChip("18446744073709551621"), 5);
}

TEST(Time, IsShownInItsTwoLargestUnits) {
    // Whatever lies below the second unit is cut off: 90061 seconds are 1 day, 1 hour, 1 minute
    // and 1 second, shown as "01d:01h".
    const std::pair<int, const char*> cases[] = {
        {0, "00m:00s"},     {3599, "59m:59s"},  {3600, "01h:00m"},
        {86399, "23h:59m"}, {86400, "01d:00h"}, {90061, "01d:01h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(InfoUtils::formatTime(seconds), text);
}

TEST(Stopwatch, StartsAtItsFirstReadingAndRestartsOnlyWhenAsked) {
    engine::clock::advance(9);
    // The first reading of a key starts its stopwatch and therefore gives 0, not the 9 seconds
    // already on the clock.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("0", false), 0);
    engine::clock::advance(1);
    TimeUtils::takeBegin(0);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("0", false), 1'000'000);
    engine::clock::advance(1);
    // The reading is taken before the restart, so it still gives both seconds, and the next one
    // gives 0.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("0", true), 2'000'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("0", false), 0);
    // The number 0 and the text "0" are separate keys: this one was started by takeBegin a second
    // ago and is untouched by the restart.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(0, false), 1'000'000);
}

}  // namespace
}  // namespace korvani
