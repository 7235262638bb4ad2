/*
 * Turns resource names into paths by trying a process-wide list of folders in order, and reads
 * whole files. A name must pass `staysInside` before it is joined to a folder, and the first
 * folder with a regular file of that name wins.
 */
#include "engine/storage/Files.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& searchFolders() {
    static std::vector<fs::path> folders;
    return folders;
}

bool staysInside(std::string_view name) {
    const fs::path path(name);
    // Joining an absolute name would discard the folder, and a ".." part could climb out of it. So
    // "a/../b" is refused although it stays inside, while "a..b" passes.
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

const std::string& assetFolder() {
    static const std::string folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

void addSearchFolder(const std::string& folder) {
    searchFolders().push_back(fs::path(assetFolder()) / folder);
}

void removeSearchFolder(const std::string& folder) {
    std::erase(searchFolders(), fs::path(assetFolder()) / folder);
}

std::optional<std::string> find(std::string_view name) {
    if (!staysInside(name))
        return std::nullopt;
    for (const fs::path& folder : searchFolders()) {
        std::error_code ignored;
        // With an error code, an unreadable folder counts as a miss instead of throwing.
        if (fs::is_regular_file(folder / name, ignored))
            return folder / name;
    }
    return std::nullopt;
}

std::optional<std::string> read(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine::files
