#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where the pictures of one sheet lie in its texture: the content of a ".plist" file.
struct FrameList {
    /// In pixels, from the top left of the texture.
    struct Entry {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Entry&) const = default;
    };

    /// The file name of the texture archive, such as "cards.tex".
    std::string texture;
    std::vector<Entry> frames;
};

/// A failure is logged as one error with the file and the reason.
std::optional<FrameList> readFrameList(const std::string& path);

bool writeFrameList(const FrameList& list, const std::string& path);

}  // namespace engine
