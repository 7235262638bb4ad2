#pragma once

#include <cstddef>

/// The caps on everything that comes from outside the program.
namespace engine::limits {

constexpr std::size_t MessageBytes = 4 << 20;
constexpr std::size_t HttpBodyBytes = 4 << 20;
constexpr int JsonDepth = 64;

/// No more is read of a list in a message whose cost would grow with the square of its length.
constexpr std::size_t ShortListEntries = 256;

/// The longest side, in pixels, of a downloaded picture and of one of our own.
constexpr int DownloadedPictureSide = 2048;
/// How many downloaded pictures are kept at once, and the bytes of their pixels in all.
constexpr std::size_t DownloadedPictures = 100;
constexpr std::size_t DownloadedPictureBytes = 64 << 20;
constexpr int TextureSide = 8192;

/// A label shows no more of its text than this.
constexpr std::size_t LabelCharacters = 1000;
/// A player's name is shown with no more characters than a new name may have; a longer one is cut short.
constexpr std::size_t NameCharacters = 20;

/// The practice server's caps on a client: one request, what it leaves unread, and two of its texts.
constexpr std::size_t RequestBytes = 16 << 10;
constexpr std::size_t UnsentBytes = 1 << 20;
constexpr std::size_t ChatBytes = 200;
constexpr std::size_t SocialIdBytes = 128;

/// The most connections the practice server takes; fewer when the limit on open files is lower.
constexpr std::size_t Connections = 10'000;

}  // namespace engine::limits
