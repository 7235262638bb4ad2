#pragma once

#include <string>
#include <vector>

#include "engine/storage/FrameList.hpp"
#include "engine/storage/TextureArchive.hpp"
#include "tools/packer/Picture.hpp"

namespace packer {

/// Pictures drawn side by side into one texture. Every operation throws ArtError.
class Sheet {
public:
    Sheet(std::string name, const std::vector<Picture>& pictures, int scale);

    /// Writes NAME.plist and NAME.tex into `folder`.
    void save(const std::string& folder, const engine::ArchiveKey& key) const;

    /// Writes the texture as a PNG, each frame on a patch of felt that shows its bounds.
    void savePreview(const std::string& path) const;

private:
    std::string name_;
    engine::Image texture_;
    std::vector<engine::FrameList::Entry> frames_;
};

}  // namespace packer
