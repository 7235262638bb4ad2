#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finds the game's resources by name.
namespace engine::files {

/// The folder that the build fills with the resources: "assets", beside the folder of the program.
const std::string& assetFolder();

/// Searches `folder` after those added before. A relative one lies in the asset folder.
void addSearchFolder(const std::string& folder);
/// Searches it no more.
void removeSearchFolder(const std::string& folder);

/// The path of the first file of that name. A name can never lead out of the search folders.
std::optional<std::string> find(std::string_view name);

/// The bytes of the file at `path`.
std::optional<std::string> read(const std::string& path);

}  // namespace engine::files
