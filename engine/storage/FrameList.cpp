/*
 * Reads and writes an XML property list whose root dictionary names a texture and holds an array
 * of frames. A value there is the element after its key, so reading goes through `valueOf` and
 * writing through `addValue`. Reading is all or nothing: the first bad frame refuses the whole
 * list.
 */
#include "engine/storage/FrameList.hpp"

#include <utility>

#include <pugixml.hpp>

#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"

namespace engine {
namespace {

using Entry = FrameList::Entry;

// Reader and writer both loop over this table, so a number added here reaches both.
constexpr std::pair<const char*, int Entry::*> Numbers[] = {
    {"x", &Entry::x}, {"y", &Entry::y}, {"width", &Entry::width}, {"height", &Entry::height}};

pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    for (const pugi::xml_node candidate : dict.children("key")) {
        // The parser's default options drop blank text and comments, so the next sibling is the
        // value element itself.
        if (candidate.child_value() == key)
            return candidate.next_sibling();
    }
    // An empty node stands for a missing key. It reads as an empty string or as the given default,
    // so callers need no separate test.
    return {};
}

pugi::xml_node addValue(pugi::xml_node dict, const char* key, const char* type) {
    dict.append_child("key").text() = key;
    return dict.append_child(type);
}

std::optional<Entry> readEntry(pugi::xml_node dict) {
    Entry entry{valueOf(dict, "name").child_value()};
    for (const auto& [key, number] : Numbers) {
        // A missing key gives -1 and is thus refused by the same test as a negative number.
        entry.*number = valueOf(dict, key).text().as_int(-1);
        if (entry.*number < 0 || entry.*number > limits::TextureSide)
            return std::nullopt;
    }
    // A position of 0 is valid, a side of 0 is not.
    if (entry.name.empty() || entry.width == 0 || entry.height == 0)
        return std::nullopt;
    return entry;
}

}  // namespace

std::optional<FrameList> readFrameList(const std::string& path) {
    const auto refuse = [&](const std::string& reason) {
        log::error(path + ": " + reason);
        return std::nullopt;
    };
    pugi::xml_document document;
    if (const auto parsed = document.load_file(path.c_str()); !parsed)
        return refuse(parsed.description());

    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    FrameList list{valueOf(root, "texture").child_value()};
    if (list.texture.empty() || !frames)
        return refuse("a frame list needs a texture and frames");
    for (const pugi::xml_node frame : frames) {
        auto entry = readEntry(frame);
        // Frames are counted from 1 in the message: with two already read, the bad one is frame 3.
        if (!entry)
            return refuse("frame " + std::to_string(list.frames.size() + 1) +
                          " needs a name and a rectangle");
        list.frames.push_back(std::move(*entry));
    }
    return list;
}

bool writeFrameList(const FrameList& list, const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("plist").append_child("dict");
    addValue(root, "texture", "string").text() = list.texture.c_str();
    pugi::xml_node frames = addValue(root, "frames", "array");
    for (const Entry& entry : list.frames) {
        const pugi::xml_node dict = frames.append_child("dict");
        addValue(dict, "name", "string").text() = entry.name.c_str();
        for (const auto& [key, number] : Numbers)
            addValue(dict, key, "integer").text() = entry.*number;
    }
    return document.save_file(path.c_str());
}

}  // namespace engine
