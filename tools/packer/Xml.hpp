#pragma once

#include <string>

#include <pugixml.hpp>

/// Between XML and text. Faults throw std::invalid_argument.
namespace packer::xml {

pugi::xml_document load(const std::string& file);
pugi::xml_document parse(const std::string& text);

std::string toText(pugi::xml_node node);

/// The text of all that lies between the node's tags, elements included.
std::string contentOf(pugi::xml_node node);

/// Gives the node the attribute unless it has it.
void setDefault(pugi::xml_node node, const char* name, const std::string& value);

}  // namespace packer::xml
