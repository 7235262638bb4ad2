#pragma once

#include <string>

/// The byte substitution that every frame passes through, by the codec tables of the settings. It hides
/// nothing from a determined reader. A byte that the tables lack becomes 0.
namespace korvani::EncryptionUtils {

std::string encode(const std::string& text);
std::string decode(const std::string& text);

}  // namespace korvani::EncryptionUtils
