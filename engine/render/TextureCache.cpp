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

/// What the reader learns of a file. An archive's pixels stay in it until the texture is first drawn, so a
/// sheet costs no memory before a screen shows it.
struct Reading {
    std::string path;
    int width = 0;
    int height = 0;
    std::optional<Image> pixels;
};

std::optional<Reading> read(const std::string& path, const ArchiveKey& key) {
    if (path.ends_with(TextureArchiveExtension)) {
        const auto size = checkTextureArchive(path, key);
        return size ? std::optional(Reading{path, size->width, size->height, std::nullopt}) : std::nullopt;
    }
    auto image = decodeImage(files::read(path).value_or(""), limits::TextureSide);
    if (!image) {
        log::warning(path + ": not a picture that can be read");
        return std::nullopt;
    }
    return Reading{path, image->width, image->height, std::move(image)};
}

Texture* unpackedWhenDrawn(const Reading& reading, const ArchiveKey& key) {
    const auto unpack = [path = reading.path, width = reading.width, height = reading.height,
                         key]() -> std::optional<Image> {
        auto image = readTextureArchive(path, key);
        if (image && (image->width != width || image->height != height)) {
            log::error(path + ": the texture archive was replaced while the game ran");
            return std::nullopt;
        }
        return image;
    };
    return make<Texture>(reading.width, reading.height, unpack);
}

Texture* keep(const std::string& file, std::optional<Reading> reading) {
    if (!reading)
        return nullptr;
    Texture* texture = reading->pixels ? make<Texture>(std::move(*reading->pixels))
                                       : unpackedWhenDrawn(*reading, cache().key);
    return cache().byFile.try_emplace(file, texture).first->second;
}

void readFront();

void finishFront(std::optional<Reading> reading) {
    const Request request = std::move(cache().requests.front());
    cache().requests.pop_front();
    keep(request.file, std::move(reading));
    if (!cache().requests.empty())
        readFront();
    request.done();
}

void readFront() {
    const std::string& file = cache().requests.front().file;
    const auto path = cache().byFile.contains(file) ? std::nullopt : locate(file);
    cache().reader = std::jthread([path, key = cache().key] {
        auto reading = path ? read(*path, key) : std::nullopt;
        mainloop::post([reading = std::move(reading)]() mutable { finishFront(std::move(reading)); });
    });
}

}  // namespace

void setArchiveKey(const ArchiveKey& key) {
    cache().key = key;
}

Texture* load(const std::string& file) {
    if (const auto found = cache().byFile.find(file); found != cache().byFile.end())
        return found->second;
    const auto path = locate(file);
    return path ? keep(file, read(*path, cache().key)) : nullptr;
}

void loadInBackground(const std::string& file, std::function<void()> done) {
    cache().requests.push_back({file, std::move(done)});
    if (cache().requests.size() == 1)
        readFront();
}

void waitForBackground() {
    if (cache().reader.joinable())
        cache().reader.join();
}

}  // namespace engine::textures
