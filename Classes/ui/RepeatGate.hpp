#pragma once

#include <string>

/// Keeps a button from acting twice on a double tap. The marks last for the process and may be shared.
namespace korvani::RepeatGate {

constexpr long long OneSecond = 1'000'000;

/// True for the first press under this mark, and then once `microseconds` have passed since it last moved.
bool isOpen(const std::string& mark, long long microseconds = OneSecond);

/// The same, and a press that passes moves the mark.
bool pass(const std::string& mark, long long microseconds = OneSecond);

}  // namespace korvani::RepeatGate
