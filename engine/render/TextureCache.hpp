#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture.hpp"
#include "engine/storage/TextureArchive.hpp"

/// The textures of the resource folders, by file name: archives or plain pictures.
namespace engine::textures {

void setArchiveKey(const ArchiveKey& key);

/// Reads the file unless that was done before. Null, with the reason in the log, when it cannot be read.
Texture* load(const std::string& file);

/// The same on another thread, one file at a time. `done` runs on the main loop, also after a failure.
void loadInBackground(const std::string& file, std::function<void()> done);

/// Blocks until the file being read, if any, is ready for the next frame.
void waitForBackground();

}  // namespace engine::textures
