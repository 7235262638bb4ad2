/*
 * Builds a 256-entry lookup from a pair of codec tables on each call and runs the text through it;
 * decoding is the same pass with the tables swapped.
 */
#include "Classes/net/EncryptionUtils.hpp"

#include "platform/Settings.hpp"

namespace korvani::EncryptionUtils {
namespace {

using Table = platform::CodecTables::Table;

std::string substitute(std::string text, const Table& from, const Table& to) {
    std::array<unsigned char, 256> replacements{};
    for (std::size_t i = 0; i < from.size(); ++i)
        replacements[from[i]] = to[i];
    // The cast to `unsigned char` keeps bytes from 0x80 up from becoming negative indexes.
    for (char& byte : text)
        byte = static_cast<char>(replacements[static_cast<unsigned char>(byte)]);
    return text;
}

}  // namespace

std::string encode(const std::string& text) {
    const platform::CodecTables& codec = platform::settings().codec;
    return substitute(text, codec.source, codec.target);
}

std::string decode(const std::string& text) {
    const platform::CodecTables& codec = platform::settings().codec;
    return substitute(text, codec.target, codec.source);
}

}  // namespace korvani::EncryptionUtils
