#pragma once

#include <string>

namespace korvani {

/// Reads every character as a digit, unchecked, and wraps around on overflow.
long long my_atoll(const char* text);

/// Amounts of chips as texts. The short and the dotted form show a negative amount as 0.
class MoneyHelper {
public:
    static const MoneyHelper* sharedMoneyHelper();

    long long getMoneyFromString(const std::string& text) const;

    /// Plain digits, the amount taken as unsigned.
    std::string getMoneyFromLongLong(long long amount) const;

    /// 12345 gives "12.34K": the digits that do not fit are dropped, not rounded.
    std::string getShortMoneyString(long long amount, const std::string& prefix,
                                    const std::string& suffix) const;

    /// 1234567 gives "1.234.567".
    std::string getDotsMoneyString(long long amount, const std::string& prefix,
                                   const std::string& suffix) const;
};

}  // namespace korvani
