/*
 * Keeps sprite frames in one map by name, fills it from frame lists, and releases the textures of
 * sheets that are out of use. What is out of use is judged by holder counts, so an extra lasting
 * reference to a frame or texture keeps its sheet loaded.
 */
#include "engine/render/FrameCache.hpp"

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/FrameList.hpp"

namespace engine::frames {
namespace {

std::unordered_map<std::string, Ptr<SpriteFrame>>& byName() {
    static std::unordered_map<std::string, Ptr<SpriteFrame>> frames;
    return frames;
}

Rect pixelsOf(const FrameList::Entry& entry) {
    return {{static_cast<float>(entry.x), static_cast<float>(entry.y)},
            {static_cast<float>(entry.width), static_cast<float>(entry.height)}};
}

}  // namespace

void addList(const std::string& file) {
    static std::set<std::string> read;
    // The name is recorded before loading, so a list that fails is not tried again.
    if (!read.insert(file).second)
        return;
    const auto path = files::find(file);
    if (!path)
        return log::error(file + ": no such frame list in the resource folders");

    const auto list = readFrameList(*path);
    if (!list)
        return;
    if (Texture* texture = textures::load(list->texture)) {
        for (const FrameList::Entry& entry : list->frames)
            add(entry.name, make<SpriteFrame>(texture, pixelsOf(entry), director().contentScale()));
    }
}

void add(const std::string& name, SpriteFrame* frame) {
    // A later frame of the same name replaces the earlier one, also between lists.
    byName()[name] = frame;
}

void remove(const std::string& name) {
    byName().erase(name);
}

SpriteFrame* find(const std::string& name) {
    const auto found = byName().find(name);
    return found == byName().end() ? nullptr : found->second.get();
}

void releaseUnused() {
    std::unordered_map<Texture*, int> cachedFrames;
    std::unordered_set<Texture*> used;
    for (const auto& [name, frame] : byName()) {
        ++cachedFrames[frame->texture()];
        // The map itself is one holder, so a second means that somebody else keeps the frame.
        if (frame->holders() > 1)
            used.insert(frame->texture());
    }
    // A sheet with 12 frames here may have 13 holders: those frames and the texture cache. A 14th,
    // such as a canvas batch or a frame removed from the map but still held, prevents the release.
    for (const auto& [texture, frames] : cachedFrames) {
        // Beyond its frames here, the texture cache holds it, and so does a canvas that has drawn it.
        if (!used.contains(texture) && texture->holders() <= frames + 1)
            texture->release();
    }
}

SpriteFrame* get(const std::string& name) {
    SpriteFrame* frame = find(name);
    if (!frame)
        log::error(name + ": no such frame in the loaded sheets");
    return frame;
}

}  // namespace engine::frames
