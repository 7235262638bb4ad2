/*
 * Packs a picture into an encrypted file with a checksum and reads it back. Writing compresses the
 * pixels behind a short header, derives the counter block from that content, encrypts it and puts
 * the checksum in front. Reading undoes this in reverse and stops at the first check that fails,
 * each with its own message.
 */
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
// The counter block therefore starts at byte 8 of the file and the encrypted content at byte 24.
constexpr std::size_t FileHeaderBytes = 2 * WordBytes;
constexpr std::size_t ContentHeaderBytes = 3 * WordBytes;

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* writableBytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

std::string word(std::uint32_t value) {
    // Shifts fix the byte order on every machine: 258 becomes the bytes 02 01 00 00.
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// `index` counts words, not bytes: word 1 is the checksum in a file and the width in the content.
// The caller makes sure that the text is long enough.
std::uint32_t wordAt(std::string_view text, std::size_t index) {
    const std::uint8_t* bytes = bytesOf(text) + index * WordBytes;
    // The top byte is widened first, since shifting it as an int could reach the sign bit.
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
    // Counter mode gives out as many bytes as it takes in, so the output has the size of the input
    // and no padding or final step is needed.
    if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, bytesOf(joinedKey), bytesOf(counter)) ||
        !EVP_EncryptUpdate(cipher.get(), writableBytesOf(output), &length, bytesOf(input), length))
        return std::nullopt;
    return output;
}

/// Taken from the content, so that no two pictures share a key stream and builds are repeatable.
std::string counterFor(std::string_view content) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytesOf(content), content.size(), writableBytesOf(digest));
    // The digest has 32 bytes, of which the block takes the first 16. The block is stored
    // unencrypted, so reading takes it from the file and need not know how it was made.
    return digest.substr(0, CounterBytes);
}

std::optional<std::string> toContent(const Image& image) {
    // The bound covers the worst case, so the buffer cannot be too small. `compress2` then sets
    // `size` to the length really used, and the rest is cut off.
    uLongf size = compressBound(image.pixels.size());
    std::string stream(size, '\0');
    if (compress2(writableBytesOf(stream), &size, image.pixels.data(), image.pixels.size(), Z_BEST_SPEED) !=
        Z_OK)
        return std::nullopt;
    stream.resize(size);
    return std::string(Signature) + word(image.width) + word(image.height) + stream;
}

std::optional<Image> fromContent(std::string_view content) {
    const std::uint32_t width = wordAt(content, 1);
    const std::uint32_t height = wordAt(content, 2);
    // Tested before the buffer is allocated, so that a nonsensical header cannot ask for a huge
    // one.
    if (std::min(width, height) == 0 || std::max(width, height) > limits::TextureSide)
        return std::nullopt;
    uLongf size = Image::PixelBytes * width * height;
    Image image{static_cast<int>(width), static_cast<int>(height), std::vector<std::uint8_t>(size)};
    const std::string_view stream = content.substr(ContentHeaderBytes);
    // `size` comes back as the number of bytes unpacked. A 10 by 10 picture must yield exactly
    // 400: a longer stream fails in zlib, while a shorter one succeeds there and is caught by the
    // comparison.
    if (uncompress(image.pixels.data(), &size, bytesOf(stream), stream.size()) != Z_OK ||
        size != image.pixels.size())
        return std::nullopt;
    return image;
}

}  // namespace

std::optional<Image> readTextureArchive(const std::string& path, const ArchiveKey& key) {
    const auto refuse = [&](const char* reason) {
        log::error(path + ": " + reason);
        return std::nullopt;
    };
    const auto file = files::read(path);
    if (!file)
        return refuse("the texture archive cannot be read");
    // At least 8 + 16 + 12 = 36 bytes are needed. The fixed offsets below and the header reads in
    // `fromContent` rely on this.
    if (!file->starts_with(Signature) || file->size() < FileHeaderBytes + CounterBytes + ContentHeaderBytes)
        return refuse("not a texture archive");
    const std::string_view body = std::string_view(*file).substr(FileHeaderBytes);
    // The checksum covers the counter block as well as the content.
    if (wordAt(*file, 1) != checksum(body))
        return refuse("the texture archive is damaged");
    const auto content = applyCipher(body.substr(CounterBytes), key, body.substr(0, CounterBytes));
    // Another key turns the signature into noise. As the checksum has already matched, damage is
    // ruled out as the likely cause.
    if (!content || !content->starts_with(Signature))
        return refuse("wrong key: the texture archive was packed under another one");
    auto image = fromContent(*content);
    if (!image)
        return refuse("the texture archive holds no picture of a usable size");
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
    // Flushing before the stream is tested lets a write error that shows up late still turn the
    // result to false.
    return static_cast<bool>(file << Signature << word(checksum(body)) << body << std::flush);
}

}  // namespace engine
