/*
 * Keeps fetched pictures in the engine's frame cache and drops old ones when there are too many. A
 * list holds the order of use, a map finds a list entry by address, and a running total counts the
 * bytes; keep and forget change all three together. Pictures still on show are passed over, so the
 * total can stay above a cap.
 */
#include "Classes/ui/DownloadedPictures.hpp"

#include "engine/base/Limits.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::size_t BytesPerPixel = 4;

}  // namespace

DownloadedPictures& DownloadedPictures::shared() {
    static DownloadedPictures pictures(limits::DownloadedPictures, limits::DownloadedPictureBytes);
    return pictures;
}

SpriteFrame* DownloadedPictures::keep(const std::string& address, Texture* texture) {
    // Without this, a second picture for the same address would leave the old entry in the list
    // and its bytes in the total.
    forget(address);
    auto* frame = make<SpriteFrame>(texture, director().contentScale());
    frames::add(address, frame);
    // A texture of 200 by 100 counts as 80,000 bytes.
    const std::size_t size = BytesPerPixel * static_cast<std::size_t>(texture->width()) *
                             static_cast<std::size_t>(texture->height());
    byUse_.push_back({address, size});
    entries_[address] = std::prev(byUse_.end());
    bytes_ += size;
    makeRoom();
    return frame;
}

void DownloadedPictures::markUsed(const std::string& address) {
    const auto found = entries_.find(address);
    // Splicing relinks the entry without copying it, so the iterator held in the map stays valid.
    if (found != entries_.end())
        byUse_.splice(byUse_.end(), byUse_, found->second);
}

void DownloadedPictures::forget(const std::string& address) {
    const auto found = entries_.find(address);
    if (found == entries_.end())
        return;
    bytes_ -= found->second->bytes;
    byUse_.erase(found->second);
    entries_.erase(found);
    frames::remove(address);
}

void DownloadedPictures::makeRoom() {
    // The newest is the last and stays, whatever it costs.
    for (auto entry = byUse_.begin(); isFull() && std::next(entry) != byUse_.end();) {
        const SpriteFrame* frame = frames::find(entry->address);
        // The copy and the step forward both come before forget, which erases this entry and still
        // needs the address afterwards.
        const std::string address = (entry++)->address;
        // The frame cache is one holder; any other is a node that shows it.
        if (!frame || frame->holders() <= 1)
            forget(address);
    }
}

}  // namespace korvani
