/*
 * Keeps one texture per file name, read either at once or by a background thread. Background
 * requests wait in a queue whose front is the one in progress; the thread only finds the pixels,
 * and posts them to the main loop, where the cache is changed and the next read starts. The cache
 * therefore needs no lock.
 */
#include "engine/render/TextureCache.hpp"

#include <deque>
#include <map>
#include <memory>
#include <thread>

#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/storage/Files.hpp"

namespace engine::textures {
namespace {

struct Request {
    std::string file;
    std::function<void()> done;
};

struct Cache {
    ArchiveKey key{};
    std::map<std::string, Ptr<Texture>> byFile;
    /// The front one is being read.
    std::deque<Request> requests;
    std::jthread reader;
};

Cache& cache() {
    static Cache shared;
    return shared;
}

std::optional<std::string> locate(const std::string& file) {
    auto path = files::find(file);
    if (!path)
        log::error(file + ": no such texture in the resource folders");
    return path;
}

std::optional<Image> readImage(const std::string& path, const ArchiveKey& key) {
    if (path.ends_with(TextureArchiveExtension))
        return readTextureArchive(path, key);
    auto image = decodeImage(files::read(path).value_or(""), limits::TextureSide);
    if (!image)
        log::warning(path + ": not a picture that can be read");
    return image;
}

/// A sheet can give back its pixels, since its archive is there to read them again.
Texture::Source rereading(const std::string& path, const ArchiveKey& key, const Image& image) {
    // Holds copies, as the texture keeps this function long after the arguments are gone. The size
    // must match because frames store their areas as fractions of the old one.
    return [path, key, width = image.width, height = image.height]() -> std::optional<Image> {
        auto again = readTextureArchive(path, key);
        if (again && (again->width != width || again->height != height)) {
            log::error(path + ": the texture archive was replaced while the game ran");
            return std::nullopt;
        }
        return again;
    };
}

Texture* keep(const std::string& file, const std::optional<std::string>& path, std::optional<Image> image) {
    if (!image)
        return nullptr;
    Texture* texture = nullptr;
    if (path->ends_with(TextureArchiveExtension)) {
        Texture::Source source = rereading(*path, cache().key, *image);
        texture = make<Texture>(std::move(*image), std::move(source));
    } else {
        texture = make<Texture>(std::move(*image));
    }
    // If `load` read the same file while the thread was busy with it, the first texture stays, so
    // pointers already handed out remain valid.
    return cache().byFile.try_emplace(file, texture).first->second;
}

void readFront();

void finishFront(const std::optional<std::string>& path, std::optional<Image> image) {
    const Request request = std::move(cache().requests.front());
    cache().requests.pop_front();
    keep(request.file, path, std::move(image));
    // Comes before `done`, which may queue another file. Were the order reversed, a file added to
    // an empty queue would be started by `loadInBackground` and then again here.
    if (!cache().requests.empty())
        readFront();
    request.done();
}

void readFront() {
    const std::string& file = cache().requests.front().file;
    // A file already cached or not found still passes through the thread without a path, so its
    // `done` runs later and in turn.
    const auto path = cache().byFile.contains(file) ? std::nullopt : locate(file);
    // Assigning joins the previous thread, whose last act was to post its result.
    cache().reader = std::jthread([path, key = cache().key] {
        auto image = path ? readImage(*path, key) : std::nullopt;
        mainloop::post([path, image = std::move(image)]() mutable { finishFront(path, std::move(image)); });
    });
}

}  // namespace

void setArchiveKey(const ArchiveKey& key) {
    // Reaches only reads begun afterwards, since running reads and existing sources hold their own
    // copies.
    cache().key = key;
}

Texture* load(const std::string& file) {
    if (const auto found = cache().byFile.find(file); found != cache().byFile.end())
        return found->second;
    const auto path = locate(file);
    return path ? keep(file, path, readImage(*path, cache().key)) : nullptr;
}

void loadInBackground(const std::string& file, std::function<void()> done) {
    cache().requests.push_back({file, std::move(done)});
    // A size of 1 means that nothing was being read; otherwise `finishFront` gets to this request
    // in turn.
    if (cache().requests.size() == 1)
        readFront();
}

void waitForBackground() {
    // After the join the result has been posted, but it enters the cache only when the main loop
    // runs it.
    if (cache().reader.joinable())
        cache().reader.join();
}

}  // namespace engine::textures
