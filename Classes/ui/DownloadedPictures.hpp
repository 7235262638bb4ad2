#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/Forward.hpp"

namespace korvani {

/// The pictures fetched from addresses, kept in the frame cache under their address. When a new one
/// would pass the cap on their number or on their bytes, the least recently used of those that no node
/// shows are forgotten first; a picture on show is never taken from under its node.
class DownloadedPictures {
public:
    DownloadedPictures(std::size_t most, std::size_t mostBytes) : most_(most), mostBytes_(mostBytes) {}

    /// The one the program uses, with the caps of `engine::limits`.
    static DownloadedPictures& shared();

    /// Caches the whole of `texture` under `address` as the most recently used picture.
    engine::SpriteFrame* keep(const std::string& address, engine::Texture* texture);
    /// Makes the picture of `address`, if it is one of these, the most recently used.
    void markUsed(const std::string& address);

    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string address;
        std::size_t bytes;
    };

    bool isFull() const { return count() > most_ || bytes_ > mostBytes_; }
    void forget(const std::string& address);
    void makeRoom();

    std::size_t most_;
    std::size_t mostBytes_;
    std::size_t bytes_ = 0;
    /// The least recently used first.
    std::list<Entry> byUse_;
    std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
};

}  // namespace korvani
