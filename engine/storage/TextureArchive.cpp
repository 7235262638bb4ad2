#include "engine/storage/TextureArchive.hpp"

#include <algorithm>
#include <fstream>
#include <memory>

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/Files.hpp"

// An archive, with numbers as 32 bits, low byte first:
//
//     signature | CRC-32 of all that follows | counter block | AES-128-CTR of the content
//     content:  signature | width | height | the pixels as a zlib stream
//
// The checksum needs no key, so a damaged file is never mistaken for a wrong key.

namespace engine {
namespace {

constexpr std::string_view Signature = "QTEX";
constexpr std::size_t WordBytes = 4;
constexpr std::size_t CounterBytes = 16;
constexpr std::size_t FileHeaderBytes = 2 * WordBytes;
constexpr std::size_t ContentHeaderBytes = 3 * WordBytes;
constexpr const char* UnusableSize = "the texture archive holds no picture of a usable size";

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* writableBytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

std::string word(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

std::uint32_t wordAt(std::string_view text, std::size_t index) {
    const std::uint8_t* bytes = bytesOf(text) + index * WordBytes;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytesOf(bytes), bytes.size()));
}

/// Encrypts and decrypts: in counter mode they are the same operation.
std::optional<std::string> applyCipher(std::string_view input, const ArchiveKey& key,
                                       std::string_view counter) {
    const std::string joinedKey = word(key[0]) + word(key[1]) + word(key[2]) + word(key[3]);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int length = static_cast<int>(input.size());
    if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, bytesOf(joinedKey), bytesOf(counter)) ||
        !EVP_EncryptUpdate(cipher.get(), writableBytesOf(output), &length, bytesOf(input), length))
        return std::nullopt;
    return output;
}

/// Taken from the content, so that no two pictures share a key stream and builds are repeatable.
std::string counterFor(std::string_view content) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytesOf(content), content.size(), writableBytesOf(digest));
    return digest.substr(0, CounterBytes);
}

std::optional<std::string> toContent(const Image& image) {
    uLongf size = compressBound(image.pixels.size());
    std::string stream(size, '\0');
    if (compress2(writableBytesOf(stream), &size, image.pixels.data(), image.pixels.size(), Z_BEST_SPEED) !=
        Z_OK)
        return std::nullopt;
    stream.resize(size);
    return std::string(Signature) + word(image.width) + word(image.height) + stream;
}

std::optional<Image> unpack(std::string_view stream, const ArchiveSize& size) {
    uLongf bytes = Image::PixelBytes * size.width * size.height;
    Image image{size.width, size.height, std::vector<std::uint8_t>(bytes)};
    if (uncompress(image.pixels.data(), &bytes, bytesOf(stream), stream.size()) != Z_OK ||
        bytes != image.pixels.size())
        return std::nullopt;
    return image;
}

std::nullopt_t refuse(const std::string& path, const char* reason) {
    log::error(path + ": " + reason);
    return std::nullopt;
}

/// An archive whose whole file is sound, and whose key and size have been read from its first block.
struct Opened {
    std::string file;
    ArchiveSize size;

    std::string_view body() const { return std::string_view(file).substr(FileHeaderBytes); }
    std::string_view counter() const { return body().substr(0, CounterBytes); }
    std::string_view content() const { return body().substr(CounterBytes); }
};

std::optional<Opened> open(const std::string& path, const ArchiveKey& key) {
    auto file = files::read(path);
    if (!file)
        return refuse(path, "the texture archive cannot be read");
    if (!file->starts_with(Signature) || file->size() < FileHeaderBytes + CounterBytes + ContentHeaderBytes)
        return refuse(path, "not a texture archive");
    Opened opened{std::move(*file), {}};
    if (wordAt(opened.file, 1) != checksum(opened.body()))
        return refuse(path, "the texture archive is damaged");
    // In counter mode the header can be deciphered alone.
    const auto header = applyCipher(opened.content().substr(0, ContentHeaderBytes), key, opened.counter());
    if (!header || !header->starts_with(Signature))
        return refuse(path, "wrong key: the texture archive was packed under another one");
    const std::uint32_t width = wordAt(*header, 1);
    const std::uint32_t height = wordAt(*header, 2);
    if (std::min(width, height) == 0 || std::max(width, height) > limits::TextureSide)
        return refuse(path, UnusableSize);
    opened.size = {static_cast<int>(width), static_cast<int>(height)};
    return opened;
}

}  // namespace

std::optional<ArchiveSize> checkTextureArchive(const std::string& path, const ArchiveKey& key) {
    const auto opened = open(path, key);
    return opened ? std::optional(opened->size) : std::nullopt;
}

std::optional<Image> readTextureArchive(const std::string& path, const ArchiveKey& key) {
    const auto opened = open(path, key);
    if (!opened)
        return std::nullopt;
    const auto content = applyCipher(opened->content(), key, opened->counter());
    auto image =
        content ? unpack(std::string_view(*content).substr(ContentHeaderBytes), opened->size) : std::nullopt;
    if (!image)
        return refuse(path, UnusableSize);
    return image;
}

bool writeTextureArchive(const Image& image, const std::string& path, const ArchiveKey& key) {
    const auto content = toContent(image);
    if (!content)
        return false;
    const std::string counter = counterFor(*content);
    const auto encrypted = applyCipher(*content, key, counter);
    if (!encrypted)
        return false;
    const std::string body = counter + *encrypted;
    std::ofstream file(path, std::ios::binary);
    return static_cast<bool>(file << Signature << word(checksum(body)) << body << std::flush);
}

}  // namespace engine
