/*
 * Wraps pugixml so that markup can go to text, be edited there and come back, with failures turned
 * into exceptions.
 */
#include "tools/packer/Xml.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/storage/Files.hpp"

namespace packer::xml {

pugi::xml_document load(const std::string& file) {
    const auto text = engine::files::read(file);
    if (!text)
        throw std::invalid_argument("cannot be read");
    return parse(*text);
}

pugi::xml_document parse(const std::string& text) {
    pugi::xml_document document;
    // Line ends between elements are kept, as they part the rows of a table.
    const auto parsed = document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
        throw std::invalid_argument("line " + std::to_string(line) + ": " + parsed.description());
    }
    return document;
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indentation or line ends, which would otherwise show up in table rows and
    // drawn text.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

std::string contentOf(pugi::xml_node node) {
    std::string text;
    for (const pugi::xml_node child : node)
        text += toText(child);
    return text;
}

void setDefault(pugi::xml_node node, const char* name, const std::string& value) {
    // An attribute that is present but empty counts as set and is kept.
    if (!node.attribute(name))
        node.append_attribute(name) = value.c_str();
}

}  // namespace packer::xml
