#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One node of a layout file, after styles, variables, repeats and includes have been worked in.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string className;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The file it was written in, for error lines.
    std::string file;
    /// The root of a nested file: the names below it are not seen from outside.
    bool ownsNames = false;

    const std::string* find(std::string_view name) const;
    void set(std::string_view name, std::string value);
};

/// The tree of the layout file `name`, parsed on the first call. Null, with the reason in the log, when the
/// file or one that it includes is missing or malformed.
const Element* parseLayout(const std::string& name);

}  // namespace engine
