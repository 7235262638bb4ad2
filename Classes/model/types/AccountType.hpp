#pragma once

#include <array>
#include <string>

#include "Classes/model/types/EnumTable.hpp"

namespace korvani {

enum class AccountType { Facebook, GameCenter, Google };

namespace AccountUtils {

constexpr std::array<AccountType, 3> getTypes() {
    return {AccountType::Facebook, AccountType::GameCenter, AccountType::Google};
}

/// What the login request sends as "playerType"; empty for an unknown type.
inline std::string getName(AccountType type) {
    return rowOf<const char*>(std::array{"Facebook", "GameCenter", "Google"}, type, "");
}

}  // namespace AccountUtils

}  // namespace korvani
