#pragma once

#include <string>

/// What the game asks of the system that it runs on.
namespace korvani::GameUtils {

/// Opens the player's mail program on a new message to `address`, and says whether that worked.
bool sendEmail(const std::string& address);

/// Opens the page in the player's browser, and says whether that worked.
bool openUrl(const std::string& url);

std::string getVersion();
std::string getBuildCode();

}  // namespace korvani::GameUtils
