#pragma once

#include <string>

/// Chips and times as labels show them.
namespace korvani::InfoUtils {

/// "1.234.567", with the dots that Vietnamese uses.
std::string formatWithCommas(long long amount);

/// "1.23M".
std::string formatShort(long long amount);

/// "1.234.567", or the short form for an amount too long to be read in full in a label ("9.22E").
std::string formatAmount(long long amount);

/// Chips won or lost, signed: "+1.234", "-500", and "0" for a player who broke even. Amounts too long for
/// the widgets that show them are shortened ("+1.23B", "-9.22E").
std::string formatEarned(long long amount);

/// The amount that a text of digits stands for.
long long getChip(const std::string& text);

/// The two largest units: "01d:01h", "01h:00m" or "59m:59s".
std::string formatTime(int seconds);

}  // namespace korvani::InfoUtils
